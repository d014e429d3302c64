#pragma once

// The ties of a column whose longitudinal steel is given.

#include "design/column/concrete_column.h"

namespace morva::design::column {

struct CapacityTies {
  /// For the larger of each combination's shear and that of a column which yields at both ends.
  /// Marked as too small when the steel cannot carry an axial load.
  Ties shear;
  double joint_area = 0;  ///< AVjot
};

/// `steel` is ASx and ASy in cm², `clear_height` in cm, and `joint_shear` Vu of the two frames in
/// t. The column must have a load.
[[nodiscard]] PerAxis<CapacityTies> design_capacity_ties(const ConcreteColumn& column,
                                                         PerAxis<double> steel, double clear_height,
                                                         PerAxis<double> joint_shear);

}  // namespace morva::design::column
