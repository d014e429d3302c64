/*
 * Picks the unfactored foot forces of a column out of its load conditions. Conditions beyond NLD
 * hold zeros, so they add nothing. The earthquake moment and axial load are sizes without sign,
 * and may come from different conditions.
 */
#include "design/column/family/foundation.h"

#include <algorithm>
#include <cmath>

namespace morva::design::column {

FoundationLoads foundation_loads(const ColumnLevel& column) {
  const auto condition = [&](int number) -> const Forces& { return column.conditions[number - 1]; };
  const auto larger_size = [](double a, double b) { return std::max(std::abs(a), std::abs(b)); };
  const auto smaller_in_size = [](double a, double b) { return std::abs(a) < std::abs(b); };

  FoundationLoads loads{condition(1).axial, condition(2).axial + condition(3).axial, {}};
  for (const auto axis : both_axes) {
    const auto moment = [&](int number) { return condition(number).along[axis].bottom; };
    const int earthquake = axis == Axis::x ? 4 : 5;
    loads.along[axis] = {
        .dead_moment = moment(1),
        .live_moment = std::max({moment(2), moment(3), moment(2) + moment(3)}, smaller_in_size),
        .earthquake_moment = larger_size(moment(earthquake), moment(earthquake + 2)),
        .earthquake_axial =
            larger_size(condition(earthquake).axial, condition(earthquake + 2).axial)};
  }
  return loads;
}

}  // namespace morva::design::column
