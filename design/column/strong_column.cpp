/*
 * Overwrites the spare combinations at the end of a column's list with moments that come from the
 * beams, then turns the list into design loads. loads_of takes the range of compression from the
 * column's own combinations and the moments from capacity_moments, and cuts off the spare places
 * it does not fill. Both only read the tables of the rule.
 */
#include "design/column/strong_column.h"

#include <algorithm>

namespace morva::design::column {
namespace {

/// A tenth of fc' Ag, t.
double small_axial_load(const ColumnLevel& column) {
  const auto section = column.section();
  const double area = section.is_circle() ? 0.7854_sp * square(section.depth) : section.area();
  // For 280 kgf/cm² and 2500 cm² this gives 70 t: the factor holds both the tenth and the step
  // from kgf to t.
  return column.level->material.concrete_strength * area * 0.0001_sp;
}

}  // namespace

PerAxis<double> StrongColumnRule::capacity_moments(int column, int level) const {
  constexpr double overstrength = 120;  // 1.2, and from t-m to t-cm
  PerAxis<double> moments;
  for (const auto axis : both_axes) {
    const auto stiffness_at = [&](int at) {
      return at <= story_count ? stiffnesses.at(column, at)[axis] : 0;
    };
    // Joint n lies between levels n and n + 1: with stiffnesses 3 below and 1 above, the lower
    // column takes 3/4.
    const auto share_at = [&](int joint) {
      const double moment = overstrength * joints.at(column, joint)[axis].moment_strength;
      const double sum = stiffness_at(joint) + stiffness_at(joint + 1);
      return finite_result(sum == 0 ? moment : moment * stiffness_at(level) / sum,
                           "a column's share of the beams' strength");
    };
    moments[axis] = std::max(share_at(level), level > 1 ? share_at(level - 1) : 0);
  }
  return moments;
}

LevelLoads StrongColumnRule::loads_of(const ColumnLevel& column) const {
  constexpr int first_with_earthquake = 3;
  auto factored = factored_forces(column);
  const int own_count = count_of(factored) - capacity_combinations;

  double smallest = factored[first_with_earthquake].axial;
  double largest = smallest;
  for (int n = first_with_earthquake; n < own_count; ++n) {
    smallest = std::min(smallest, factored[n].axial);
    largest = std::max(largest, factored[n].axial);
  }

  const auto moments = capacity_moments(column.column, column.level->number);
  int count = own_count;
  for (const double axial : {largest, smallest}) {
    // The larger compression comes first, so when it fails the smaller need not be tried.
    if (axial <= small_axial_load(column)) break;
    for (const auto axis : {Axis::y, Axis::x}) {
      auto& forces = factored[count++];
      forces.axial = axial;
      forces.along[axis].bottom = forces.along[axis].top = moments[axis];
    }
  }
  factored.resize(count);

  auto loads = design_loads(factored);
  // The added combinations bring moments and compression into the design, but no shear.
  for (int n = own_count; n < count; ++n) loads[n].shear = {};
  return {std::move(factored), std::move(loads)};
}

}  // namespace morva::design::column
