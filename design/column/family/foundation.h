#pragma once

#include "design/column/family/column_level.h"

namespace morva::design::column {

/// The forces at the foot of a column without factors, in t and t-cm. Load condition 1 is taken as
/// the dead load, 2 and 3 as live loads, 4 and 6 as earthquakes along X, and 5 and 7 along Y.
struct FoundationLoads {
  struct Plane {
    double dead_moment;
    double live_moment;  ///< The largest in size of the two live loads and their sum
    double earthquake_moment;
    double earthquake_axial;
  };

  double dead_axial;
  double live_axial;
  PerAxis<Plane> along;
};

[[nodiscard]] FoundationLoads foundation_loads(const ColumnLevel& column);

}  // namespace morva::design::column
