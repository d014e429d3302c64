#pragma once

// In ductile design a column must be stronger than the beams that frame into it. The last four
// combinations are kept for that.

#include <vector>

#include "design/column/joints.h"

namespace morva::design::column {

inline constexpr int capacity_combinations = 4;

/// The forces of the combinations that are designed: as they are listed, and as they are designed.
struct LevelLoads {
  std::vector<Forces> factored;
  std::vector<ColumnLoad> loads;
};

struct StrongColumnRule {
  int story_count;
  JointTable joints;
  StiffnessTable stiffnesses;

  /// The column's share, by stiffness, of 1.2 times the beams' strength at its top or its bottom
  /// joint, whichever is larger; t-cm.
  [[nodiscard]] PerAxis<double> capacity_moments(int column, int level) const;

  /// Gives the last four combinations those moments, along Y and X under the largest compression
  /// and then under the smallest. A pair is dropped when that is at most 0.1 fc' Ag.
  [[nodiscard]] LevelLoads loads_of(const ColumnLevel& column) const;
};

}  // namespace morva::design::column
