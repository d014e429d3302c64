#pragma once

// The tables that frame cards refer to by row number. Rows count from 1, and 0 means none.

#include <vector>

#include "analysis/model/control.h"

namespace morva::analysis {

// A property is its card with the defaults and the derived section values filled in, and with its
// row number as `id`.
using ColumnProperty = ColumnPropertyCard;
using BeamProperty = BeamPropertyCard;

using LoadingRow = Placed<BeamLoadingCard>;

/// General types: each names one row of a table for every story.
struct GeneralTypes {
  std::vector<std::vector<int>> rows;     ///< Of each type, top story first.
  std::vector<std::array<int, 4>> cards;  ///< As echoed: TYPE, level, ID, GEN.

  /// `type` counts from 1, and 0 is no member.
  [[nodiscard]] int row_at(int type, int story) const {
    return type == 0 ? 0 : rows[type - 1][story];
  }
};

struct Properties {
  std::vector<ColumnProperty> columns;  ///< Of panels and braces too.
  std::vector<BeamProperty> beams;
  std::vector<LoadingRow> loadings;
  GeneralTypes column_types;
  GeneralTypes beam_types;
  GeneralTypes loading_types;
};

/// With an ID of 0 or more the section is the rectangle B by D, or the circle D when B is 0, and
/// is stiff in its major direction only.
[[nodiscard]] ColumnProperty column_section(ColumnPropertyCard card);

/// With an ID of 0 or more the section is a T, or a rectangle, without torsional stiffness.
[[nodiscard]] BeamProperty beam_section(BeamPropertyCard card);

[[nodiscard]] Properties read_properties(const Control& control, CardReader& cards,
                                         RecordFile& records);

/// A line, level or row number, which a card may give as a real.
[[nodiscard]] int read_number(Card& card, std::string_view item, Range allowed);

/// A number that is echoed and has no other use.
inline constexpr Range any_number{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

/// The loading rows that a card may name. Without any, there is no load and the number is ignored.
[[nodiscard]] Range loading_rows(const Properties& properties);

}  // namespace morva::analysis
