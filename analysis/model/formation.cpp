/*
 * Assembles one level of a frame into a running condensation and then removes the freedoms of that
 * level's joints. The members and the loads of every bay go in first, because elimination needs
 * the complete stiffness and load of a joint. A movement that is loaded but not resisted comes
 * back from the elimination as a freedom number, and becomes a refusal that names the column line.
 */
#include "analysis/model/formation.h"

#include "analysis/model/vertical_loads.h"

namespace morva::analysis {
namespace {

void add_joint_loads(Condensation& condensation, const Segment& plane, LinePair lines,
                     const VerticalCases& cases) {
  for (int load_case = 0; load_case < vertical_case_count; ++load_case) {
    const auto add = [&](int line, double in_plane_moment, double downward_force) {
      const int joint = LevelFreedoms::joint(line);
      // The end moment acts in the plane of the bay, so its direction splits it between the two
      // rotations: with sin 0 and cos 1 all of it goes to the second, with its sign turned.
      condensation.add_load(joint, load_case, in_plane_moment * plane.sin);
      condensation.add_load(joint + 1, load_case, -in_plane_moment * plane.cos);
      condensation.add_load(joint + LevelFreedoms::vertical, load_case, -downward_force);
    };
    const auto& actions = cases[load_case];
    add(lines.first, -actions.moment_i, actions.shear_i);
    add(lines.second, actions.moment_j, actions.shear_j);
  }
}

}  // namespace

void condense_level(Condensation& condensation, const FrameType& frame, const Level& level,
                    const BeamLoadRules& rules) {
  for (int line = 0; line < count_of(level.columns); ++line) {
    if (level.columns[line].property != nullptr) {
      condensation.add(column_element(frame, level, line));
    }
  }
  for (int index = 0; index < count_of(level.bays); ++index) {
    const auto& bay = level.bays[index];
    if (bay.beam != nullptr) condensation.add(beam_element(frame, bay));
    // This stands outside the test for a beam, so the loads of a bay without one still reach its
    // joints.
    add_joint_loads(condensation, frame.segment(bay.lines), bay.lines,
                    joint_actions(frame, level, index, rules));
  }
  for (const auto& panel : level.panels) condensation.add(panel_element(frame, level, panel));
  for (const auto& brace : level.braces) condensation.add(brace_element(frame, level, brace));

  if (const auto loose = condensation.eliminate(level.index)) {
    constexpr std::array movements{"turns about X", "turns about Y", "moves down"};
    // The quotient is the line counted from 0 and the remainder picks the movement, so `movements`
    // must keep the order of a joint's freedoms.
    Place(frame.name_of(level, "column line", *loose / LevelFreedoms::per_joint))
        .refuse(join("the joint ", movements[*loose % LevelFreedoms::per_joint],
                     " under the vertical loads with nothing to resist it; allowed: loads that "
                     "members carry down to the base"));
  }
}

}  // namespace morva::analysis
