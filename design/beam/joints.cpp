#include "design/beam/joints.h"

#include <algorithm>
#include <cmath>

#include "design/beam/ductile.h"

namespace morva::design::beam {
namespace {

/// 0.85 Vn in t, at a stress of 3.98 sqrt(Fc) over the column's effective area.
double joint_strength(const Basis& basis, double width, double depth) {
  constexpr double rectangular_factor = 0.0033830001269355425;
  constexpr double circular_factor = 0.0029303546092916207;
  const double root_fc = std::sqrt(basis.material.concrete_strength);
  const double cover = basis.bar_cover();
  const bool circular = width < 0.001 && depth > cover;
  const double strength =
      circular ? circular_factor * root_fc * depth * (0.8183_sp * depth - 0.6366_sp * cover)
               : rectangular_factor * root_fc * width * (depth - cover);
  return std::max(strength, 0.0);
}

}  // namespace

JointChain::JointChain(int most_joints) : most_joints_(most_joints), joints_(1) {}

void JointChain::add_bay(const BeamRecord& record) {
  if (record.end_i.line != last_line_) joints_.emplace_back();
  joints_.emplace_back();
  last_line_ = record.end_j.line;
  if (count_of(joints_) > most_joints_) {
    record.place().refuse("NCL (joints along the level)", joints_.size(),
                          join("at most ", most_joints_));
  }
}

void JointChain::add_beam(const BeamRecord& record, const Material& material, const Geometry& beam,
                          const BarCounts& bars) {
  for (const auto end : ends) {
    auto& joint = joints_[joints_.size() - (end == left ? 2 : 1)];
    const auto& column = end == left ? record.end_i : record.end_j;
    joint.story_height = record.mean_story_height;
    joint.column_width = cm_per_metre * column.width;
    joint.column_depth = cm_per_metre * column.depth;
    // Any mark but 0 keeps the beam's bars out of the joint, even one too small to stop them
    // running through to the next beam.
    if (record.stiff_link_mark != 0) continue;

    const auto force = [&](int count) {
      return 0.00125 * material.steel_yield * count * material.main_bar_area;
    };
    const auto [hogging, sagging] = end_strength(material, beam, bars, end);
    (end == left ? joint.right_beam : joint.left_beam) = {
        {force(bars.top[end]), force(bars.bottom[end])}, hogging, sagging};
  }
}

std::vector<JointCheck> JointChain::check(const Basis& basis) const {
  std::vector<JointCheck> checks;
  checks.reserve(joints_.size());
  for (const auto& joint : joints_) checks.push_back(check_joint(joint, basis));
  return checks;
}

JointCheck JointChain::check_joint(const Joint& joint, const Basis& basis) {
  // In each sense of sway one beam hogs and the other sags. The shear of the column relieves the
  // joint of a part of their bar forces.
  const auto sway = [&](const BeamEnd& hogs, const BeamEnd& sags) {
    const double moment = hogs.hogging + sags.sagging;
    const double column_shear = joint.story_height == 0 ? 0 : moment / joint.story_height;
    const double shear = hogs.bar_force.top + sags.bar_force.bottom - column_shear;
    return BeamJoint{finite_result(shear, "a joint shear"), moment};
  };
  const auto one_way = sway(joint.right_beam, joint.left_beam);
  const auto other_way = sway(joint.left_beam, joint.right_beam);
  const bool has_column = joint.column_depth >= 0.01;
  // 0.72 is 0.9 / 1.25: from probable moments to design strengths.
  return {.demand = {.shear = has_column ? std::max(one_way.shear, other_way.shear) : 0,
                     .moment_strength =
                         0.72_sp * std::max(one_way.moment_strength, other_way.moment_strength)},
          .shear_strength = joint_strength(basis, joint.column_width, joint.column_depth)};
}

}  // namespace morva::design::beam
