/*
 * Gives the forces and moments of a rectangular section for a neutral axis at a chosen angle and
 * depth. The constructor fixes the angle and reduces each bar to a place and a depth along the
 * normal, so that a trial depth costs only one pass over the bars and a closed formula for the
 * concrete. Both public strength methods end in the same private one and differ in the axis depth
 * they pass to it.
 */
#include "design/column/section/inclined_axis.h"

#include <algorithm>
#include <cmath>

namespace morva::design::column {

// The normal must not be all 0, as it is divided by its sum. The balanced depth reads normal_,
// which therefore has to stay declared before it.
InclinedAxis::InclinedAxis(const StressLaw& law, PerAxis<double> bar_spread, PerAxis<double> normal)
    : law_(law),
      normal_{normal.x / (normal.x + normal.y), normal.y / (normal.x + normal.y)},
      balanced_depth_(
          law.balanced_depth(0.5 * (1 + bar_spread.x * normal_.x + bar_spread.y * normal_.y))) {
  for (const auto axis : both_axes) {
    auto& group = groups_[axis];
    for (int bar = 0; bar < bars_in_group; ++bar) {
      PerAxis<double> place;
      place[axis] = (bar < bars_in_group / 2 ? 0.5 : -0.5) * bar_spread[axis];
      // The remainder runs from 0 to 4 on each face, which puts the bars at -0.4, -0.2, 0, 0.2 and
      // 0.4 of the spread.
      place[across(axis)] = (bar % (bars_in_group / 2) - 2) * 0.2_sp * bar_spread[across(axis)];
      group.x[bar] = place.x;
      group.y[bar] = place.y;
      // As the parts of the normal add up to 1, the compressed corner has depth 0 and the opposite
      // one depth 1.
      group.depth[bar] = 0.5 - place.x * normal_.x - place.y * normal_.y;
    }
  }
}

BiaxialStrength InclinedAxis::at(double c) const { return strength(c, c); }

BiaxialStrength InclinedAxis::within_section(double c) const {
  if (c <= 0.01_sp) {
    const BiaxialResultant all_yielded{-bars_in_group, {}};
    return {{}, {all_yielded, all_yielded}};
  }
  return strength(std::min(c, 1 / law_.beta1), c);
}

/// The bars' distances count from `axis_depth`; `c` sets the slope of the strain.
BiaxialStrength InclinedAxis::strength(double axis_depth, double c) const {
  const double block_depth = std::min(law_.beta1 * axis_depth, 1.0);
  const double stress_slope = 1 / law_.yield_distance(c);
  const auto resultant_of = [&](const Group& group) {
    BiaxialResultant sum;
    for (int bar = 0; bar < bars_in_group; ++bar) {
      const double elastic = (axis_depth - group.depth[bar]) * stress_slope;
      const double stress = std::max(std::min(elastic, 1.0), -1.0) -
                            (group.depth[bar] < block_depth ? law_.omega : 0);
      sum.axial += stress;
      sum.moment.x += stress * group.x[bar];
      sum.moment.y += stress * group.y[bar];
    }
    return BiaxialResultant{sum.axial, {std::abs(sum.moment.x), std::abs(sum.moment.y)}};
  };
  return {concrete(block_depth), {resultant_of(groups_.x), resultant_of(groups_.y)}};
}

BiaxialResultant InclinedAxis::concrete(double block_depth) const {
  constexpr double third = 0.333333_sp;
  constexpr double half_stress = 0.5 * block_stress;
  const double corner_depth = std::min(block_depth, 1 - block_depth);
  // Returning here also keeps a zero part of the normal from dividing 0 by 0 below.
  if (corner_depth <= 0) return {block_stress, {}};

  const Axis steep = normal_.x > normal_.y ? Axis::x : Axis::y;
  // The full block has no moment about the centre, so a corner left out gives the same moment as a
  // corner pressed. With a normal of 0.6 and 0.4, depths of 0.3 and 0.7 both have legs of 0.5 and
  // 0.75.
  if (corner_depth <= normal_[across(steep)]) {  // A corner is all that is in the block, or out.
    const PerAxis<double> leg{corner_depth / normal_.x, corner_depth / normal_.y};
    const double force = half_stress * leg.x * leg.y;
    return {corner_depth == block_depth ? force : block_stress - force,
            {force * (0.5 - leg.x * third), force * (0.5 - leg.y * third)}};
  }
  // A strip across the section, and a wedge behind it.
  const double strip = 1 - (1 - block_depth) / normal_[steep];
  const double wedge = normal_[across(steep)] / normal_[steep];
  BiaxialResultant block{half_stress * (2 * strip + wedge), {}};
  block.moment[steep] = half_stress * ((0.5 - wedge * third) * wedge + (1 - wedge - strip) * strip);
  // The strip spans the full width and adds nothing in this direction; the wedge has an area of
  // wedge / 2 and an arm of 1/6.
  block.moment[across(steep)] = block_stress * wedge / 12;
  return block;
}

}  // namespace morva::design::column
