/*
 * Finds the ties of a column from the moments its given steel can carry, and those of its joint
 * from the joint shear. In each plane the capacity under a combination's axial load yields a
 * shear, which replaces the combination's own if larger, before the ties are designed. A circle is
 * handled once, under X.
 */
#include "design/column/capacity_ties.h"

#include <algorithm>
#include <cmath>

#include "design/column/section/uniaxial.h"

namespace morva::design::column {
namespace {

Ties shear_ties(const ConcreteColumn& column, Axis plane, PerAxis<double> steel,
                double clear_height) {
  const auto section = column.section.along(plane);
  // The steel of a circle is one ring held in X, so Y is not added.
  const double total = section.is_circle() ? steel.x : steel.x + steel.y;
  // The share of this plane's faces: with 30 and 20 cm², X gets 0.6 and Y 0.4.
  const UniaxialRules rules{column.method, steel[plane] / total};

  auto loads = column.loads_in(plane);
  bool overloaded = false;
  for (int n = 0; n < count_of(loads); ++n) {
    auto& load = loads[n];
    const auto capacity = moment_capacity(section, column.material, rules, total,
                                          {load.axial, column.loads[n].moment[plane]});
    overloaded = overloaded || !capacity;
    // Yielding at both ends gives twice the capacity over the clear height: 3000 t-cm over 300 cm
    // is 20 t, which replaces a shear of 15 t. Without a capacity the combination's own shear
    // stands.
    load.shear = std::max(std::abs(load.shear), 2 * capacity.value_or(0) / clear_height);
  }
  auto ties = design_ties(section, column.shear_material, column.tie_rules, loads);
  // Set after the design, whose own code it must override.
  if (overloaded) ties.code = ShearCode::section_too_small;
  return ties;
}

/// Under the smallest axial load, with which the concrete carries least.
double joint_ties(const ConcreteColumn& column, Axis plane, double shear) {
  const double axial = std::ranges::min(column.loads, {}, &ColumnLoad::axial).axial;
  return design_ties(column.section.along(plane), column.shear_material, column.tie_rules,
                     std::array{PlaneLoad{.axial = axial, .shear = shear}})
      .shear_area;
}

}  // namespace

PerAxis<CapacityTies> design_capacity_ties(const ConcreteColumn& column, PerAxis<double> steel,
                                           double clear_height, PerAxis<double> joint_shear) {
  const bool is_circle = column.section.is_circle();
  // Only X is designed for a circle, so it takes the larger of the two joint shears in size.
  if (is_circle) joint_shear.x = std::max(std::abs(joint_shear.x), std::abs(joint_shear.y));

  PerAxis<CapacityTies> ties;
  for (const auto plane : column.planes()) {
    ties[plane] = {shear_ties(column, plane, steel, clear_height),
                   joint_ties(column, plane, joint_shear[plane])};
  }
  if (is_circle) ties.x.joint_area = std::max(ties.x.joint_area, ties.x.shear.confinement_area);
  return ties;
}

}  // namespace morva::design::column
