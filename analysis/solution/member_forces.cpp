#include "analysis/solution/member_forces.h"

#include <algorithm>

#include "analysis/model/vertical_loads.h"

namespace morva::analysis {
namespace {

// Places in a row of forces.
constexpr int column_major_shear = 6;
constexpr int wall_shear = 3;
constexpr int beam_torque = 0;
constexpr int beam_moment_i = 1;
constexpr int beam_moment_j = 2;
constexpr int quarter_shear_i = 6;
constexpr int quarter_shear_j = 7;

/// Completes the forces of a beam whose ends have moved, and adds those of its own loads. The
/// moments from the joints are those at the ends of the clear span.
ForceRow beam_row(const ForceRow& from_joints, double clear_span, const SpanActions& loads) {
  const double shear = (from_joints[beam_moment_i] + from_joints[beam_moment_j]) / clear_span;
  const double moment_i = from_joints[beam_moment_i] + loads.moment_i;
  const double moment_j = from_joints[beam_moment_j] - loads.moment_j;
  return {from_joints[beam_torque],
          moment_i,
          moment_j,
          loads.simple_moment - (moment_i - moment_j) / 2,
          loads.shear_i - loads.near_load_i + shear,
          loads.shear_j - loads.near_load_j - shear,
          loads.shear_i - loads.quarter_load_i + shear,
          loads.shear_j - loads.quarter_load_j - shear};
}

/// Finds the forces of one member after the other, in the same storage.
class ForceRecovery {
 public:
  ForceRecovery(const Matrix& displacements, const ForceRules& rules)
      : displacements_(displacements),
        rules_(rules),
        results_(most_forces, displacements.columns()),
        cases_(basic_case_count + rules.dynamic.listed_modes) {}

  MemberForces forces_of(const Element& element) {
    resolve(element);
    return combine(element.force_count);
  }

  MemberForces beam_forces(const FrameType& frame, const Level& level, int bay) {
    resolve(beam_element(frame, level.bays[bay]));
    const auto loads = beam_actions(frame, level, bay, rules_.beam_loads);
    const double clear_span = frame.clear_span(level.bays[bay]);
    const bool one_quarter_shear = rules_.quarter_shears == QuarterShears::larger;
    for (int n = 0; n < count_of(cases_); ++n) {
      const bool is_vertical = n < vertical_case_count;
      auto& row = cases_[n] =
          beam_row(cases_[n], clear_span, is_vertical ? loads[n] : SpanActions{});
      if (one_quarter_shear && is_vertical) {
        row[quarter_shear_i] = larger(row[quarter_shear_i], row[quarter_shear_j]);
      }
    }
    return combine(one_quarter_shear ? most_forces - 1 : most_forces);
  }

  /// Adds one force of the last member to its sum under each load condition. The sign applies to
  /// the static cases alone, since the others are magnitudes.
  void add_to(ShearSums& sums, int force, double sign) const {
    for (int condition = 0; condition < count_of(rules_.conditions); ++condition) {
      for (int n = 0; n < basic_case_count; ++n) {
        sums[condition] +=
            (n < static_case_count ? sign : 1) * rules_.conditions[condition][n] * cases_[n][force];
      }
    }
  }

 private:
  void resolve(const Element& element) {
    std::ranges::fill(cases_, ForceRow{});
    for (int force = 0; force < element.force_count; ++force) {
      const auto result = results_.row(force);
      std::ranges::fill(result, 0);
      add_rows(result, 0, element.freedom_count, [&](int n) {
        return WeightedRow{element.forces[force][n], displacements_.row(element.freedoms[n])};
      });
      const auto basic = rules_.dynamic.basic_cases(result);
      for (int n = 0; n < basic_case_count; ++n) cases_[n][force] = basic[n];
      for (int mode = 0; mode < rules_.dynamic.listed_modes; ++mode) {
        cases_[basic_case_count + mode][force] = result[static_case_count + mode];
      }
    }
  }

  [[nodiscard]] MemberForces combine(int count) const {
    MemberForces member{count, {}};
    member.rows.reserve(rules_.conditions.size() + rules_.dynamic.listed_modes);
    for (const auto& factors : rules_.conditions) {
      add_rows(member.rows.emplace_back(), 0, basic_case_count, [&](int n) {
        return WeightedRow{factors[n], cases_[n]};
      });
    }
    member.rows.insert(member.rows.end(), cases_.begin() + basic_case_count, cases_.end());
    return member;
  }

  const Matrix& displacements_;
  const ForceRules& rules_;
  Matrix results_;               ///< Each force in all columns of the displacements.
  std::vector<ForceRow> cases_;  ///< The basic cases, and then the listed modes.
};

}  // namespace

LevelForces level_forces(const FrameType& frame, const Level& level, const Matrix& displacements,
                         const ForceRules& rules) {
  ForceRecovery recovery(displacements, rules);
  LevelForces forces;
  forces.columns.resize(level.columns.size());
  for (int line = 0; line < count_of(level.columns); ++line) {
    if (level.columns[line].property == nullptr) continue;
    forces.columns[line] = recovery.forces_of(column_element(frame, level, line));
    // The column on the last line is taken to face the others.
    const bool is_last = line == count_of(level.columns) - 1;
    recovery.add_to(forces.column_shears, column_major_shear, is_last ? -1 : 1);
  }
  forces.beams.resize(level.bays.size());
  for (int bay = 0; bay < count_of(level.bays); ++bay) {
    if (level.bays[bay].beam != nullptr)
      forces.beams[bay] = recovery.beam_forces(frame, level, bay);
  }
  for (const auto& panel : level.panels) {
    forces.panels.push_back(recovery.forces_of(panel_element(frame, level, panel)));
    if (panel.is_flexural_panel()) recovery.add_to(forces.wall_shears, wall_shear, 1);
  }
  for (const auto& brace : level.braces) {
    forces.braces.push_back(recovery.forces_of(brace_element(frame, level, brace)));
  }
  return forces;
}

}  // namespace morva::analysis
