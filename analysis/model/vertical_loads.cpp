/*
 * Works out the fixed-end actions of a bay for each vertical case, once as they act on the joints
 * and once as the beam itself feels them. Both ways start from the loads on the bay's loading row
 * and then add weights to the first case alone. They differ in the span they use, in which walls
 * count, and in the weights of braces, columns and wall ends, which go to the joints only. A frame
 * without vertical load gets zeros throughout.
 */
#include "analysis/model/vertical_loads.h"

#include <algorithm>
#include <cmath>

namespace morva::analysis {
namespace {

VerticalCases loading_actions(const FrameType& frame, const Level& level, int bay, const Span& span,
                              const BeamLoadRules& rules) {
  VerticalCases cases{};
  // Row 0 means that the bay has no loads.
  const int row = level.bays[bay].loading_row;
  if (row == 0) return cases;
  for (const auto& load : frame.loadings.at(row)) {
    const auto actions = actions_of(load, span, rules);
    // Each load is entered twice, with its full factor in the first case and with its pattern
    // factor in the case that the bay's place in the pattern selects.
    cases.front().add(actions, load.factor);
    cases[level.pattern_case(bay)].add(actions, load.pattern_factor);
  }
  return cases;
}

/// A weight `w` per unit length, over the whole span.
SpanActions even_weight(double w, double length, double critical_distance = 0) {
  // The end moment is w * L^2 / 12, and 1.5 times that is the w * L^2 / 8 of a simple span. For w
  // = 2 and L = 6 the moments are 6 at the ends and 9 in the middle, the shears 6 and the quarter
  // loads 3.
  const double moment = w * square(length) / 12;
  return {.moment_i = moment,
          .moment_j = moment,
          .shear_i = w * length / 2,
          .shear_j = w * length / 2,
          .simple_moment = 1.5 * moment,
          .quarter_load_i = w * length / 4,
          .quarter_load_j = w * length / 4,
          .near_load_i = w * critical_distance,
          .near_load_j = w * critical_distance};
}

/// Per unit length, of the part below the slab.
double own_weight(const BeamProperty& beam) {
  // The flange thickness is taken off the depth, so the slab's own weight is not included.
  return (beam.depth - beam.flange_thickness) * beam.unit_weight * beam.width;
}

/// A wall that stands on a bay.
struct Wall {
  LinePair lines{};
  double weight = 0;  ///< Per unit length.

  /// MIN SA and TORS I of a wall's property are the plan areas of its two end pieces.
  double first_end_weight = 0;
  double second_end_weight = 0;

  [[nodiscard]] double end_weight_on(int line) const {
    if (line == lines.first) return first_end_weight;
    return line == lines.second ? second_end_weight : 0;
  }
};

/// The first panel of the story above whose lines pass the test; weightless when there is none.
template <class Test>
Wall wall_above(const FrameType& frame, const Level& level, Test stands_on_bay) {
  const auto* const above = frame.level_above(level);
  if (above == nullptr) return {};
  const auto panel = std::ranges::find_if(above->panels, stands_on_bay, &StoryMember::lines);
  if (panel == above->panels.end()) return {};
  const auto& section = *panel->property;
  // Weight per unit of plan area. A clear height of 3 at a unit weight of 24 gives 72, so a width
  // of 0.2 makes 14.4 per unit length and an end piece of 0.5 weighs 36.
  const double per_area = clear_height(section, *above) * section.unit_weight;
  return {panel->lines, per_area * section.width, per_area * section.minor_shear_area,
          per_area * section.torsion_constant};
}

/// Of all braces across the bay in the story below.
double brace_weight(const FrameType& frame, const Level& level, const Bay& bay) {
  double weight = 0;
  for (const auto& brace : level.braces) {
    if (!brace.lines.joins_same_lines(bay.lines)) continue;
    const auto& section = *brace.property;
    // The length of a brace is the diagonal of the clear opening: 5 for a clear span of 4 and a
    // clear height of 3.
    weight += section.unit_weight * section.area *
              std::sqrt(square(frame.clear_span(bay)) + square(clear_height(section, level)));
  }
  return weight;
}

/// The bays that end on a line share the weight of the column below equally.
double column_weight_share(const Level& level, int line) {
  const auto* const section = level.columns[line].property;
  if (section == nullptr) return 0;
  // The callers ask only for the end lines of a bay on this level, so the count is at least 1.
  // Where two bays meet, each takes half.
  const auto bay_ends = std::ranges::count_if(level.bays, [&](const Bay& bay) {
    return bay.lines.first == line || bay.lines.second == line;
  });
  return section->unit_weight * section->area * level.height / static_cast<double>(bay_ends);
}

}  // namespace

VerticalCases joint_actions(const FrameType& frame, const Level& level, int bay,
                            const BeamLoadRules& rules) {
  if (!frame.has_vertical_load) return {};
  const auto& given = level.bays[bay];
  const double length = frame.loaded_span(given);
  // A span given by its length alone has both faces at 0, so the moments are those at its very
  // ends.
  auto cases = loading_actions(frame, level, bay, {length}, rules);

  const auto wall =
      wall_above(frame, level, [&](LinePair panel) { return panel.covers(given.lines); });
  const double half_of_braces = brace_weight(frame, level, given) / 2;
  const auto weight_on = [&](int line) {
    // Each end takes half of the braces, its own share of the column, and the wall's end piece
    // only where the wall ends on that line. These weights enter as shears and add no fixed-end
    // moment.
    return wall.end_weight_on(line) + half_of_braces + column_weight_share(level, line);
  };
  cases.front()
      .add(even_weight(wall.weight + own_weight(given.section()), length))
      .add({.shear_i = weight_on(given.lines.first), .shear_j = weight_on(given.lines.second)});

  // Carries the moments from the ends of the clear span to the joints, by adding shear times rigid
  // length: a shear of 10 over 0.3 adds 3. It runs after the weights have been added, so their
  // shears take part.
  if (frame.loads_on_clear_span) {
    for (auto& actions : cases) {
      actions.moment_i += given.section().rigid_i * actions.shear_i;
      actions.moment_j += given.section().rigid_j * actions.shear_j;
    }
  }
  return cases;
}

VerticalCases beam_actions(const FrameType& frame, const Level& level, int bay,
                           const BeamLoadRules& rules) {
  if (!frame.has_vertical_load) return {};
  const auto& given = level.bays[bay];
  const auto span = rules.member_span(given.section(), frame.span(given));
  auto cases = loading_actions(frame, level, bay, span, rules);

  // Wider than the test for the joints: a panel that the bay's lines cover counts as well as one
  // that covers the bay. Its weight per unit length is applied to the whole clear span.
  const auto wall = wall_above(frame, level, [&](LinePair panel) {
    return panel.covers(given.lines) || given.lines.covers(panel);
  });
  // The weights act on the clear span, whereas the loads above use the span that the release's
  // rules choose.
  cases.front().add(even_weight(wall.weight + own_weight(given.section()), frame.clear_span(given),
                                span.critical_distance));
  return cases;
}

}  // namespace morva::analysis
