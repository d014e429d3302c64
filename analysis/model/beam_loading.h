#pragma once

// Beam loading rows: each digit of a row's load code is one load, which takes the next values.

#include <vector>

#include "analysis/model/properties.h"
#include "analysis/model/span_actions.h"

namespace morva::analysis {

/// The digits of COB.
enum class LoadType {
  given_shears = 0,
  given_actions = 1,
  couple = 2,
  equal_panels = 3,
  nothing = 4,
  linear = 5,
  point = 6,
  equal_points = 7,
  unequal_panels = 8,
  reference = 9,
};

/// Where in the loading table some values stand.
struct LoadSource {
  const LoadingRow* row = nullptr;
  int first = 0;  ///< Among P1 to P10 and RL, from 0.
  int count = 0;

  /// 0 beyond the values taken.
  double operator[](int n) const { return n < count ? row->values.values[first + n] : 0; }

  [[noreturn]] void refuse(int n, std::string_view allowed) const;
};

/// One load, which is never a reference.
struct Load {
  LoadType type;
  LoadSource values;
  LoadSource panel_ends;  ///< Of unequal panels.
  double factor;          ///< In case I.
  double pattern_factor;  ///< In case II or III.

  // Positions on a span of this length.
  [[nodiscard]] double position(double length) const;  ///< Of a couple or a point load.
  [[nodiscard]] Stretch stretch(double length) const;  ///< Of a linear load.
  [[nodiscard]] double panel_end(int panel, double length) const;
};

/// The loads of a row, from 1, with those of the rows that it refers to. Refuses a row that no
/// span could carry.
[[nodiscard]] std::vector<Load> expand_loading(const std::vector<LoadingRow>& rows, int number);

/// Refuses positions that are out of order or off the span; `bay` is named in the report.
void check_positions(const Load& load, double length, std::string_view bay);

/// What differs between the releases in the treatment of beam loads.
struct BeamLoadRules {
  Fifths fifths;
  double equal_panel_margin;  ///< Added to a number of panels before its fraction is dropped.
  double unequal_panel_margin;
  SpanActions (*equal_point_loads)(double load, double spaces, const Span& span);

  /// The span on which a beam's own forces are found, from its length between the column lines.
  Span (*member_span)(const BeamProperty& beam, double length);
};

/// Loads on the full length, moments at the middle of the rigid zones, and shears DE - 0.1 further
/// in, but at most 0.15 of the clear span.
[[nodiscard]] Span centre_line_span(const BeamProperty& beam, double length);

[[nodiscard]] SpanActions actions_of(const Load& load, const Span& span,
                                     const BeamLoadRules& rules);

}  // namespace morva::analysis
