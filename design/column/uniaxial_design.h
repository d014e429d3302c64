#pragma once

// The design of a column at one level for each of its two moments by itself.

#include <vector>

#include "design/column/concrete_column.h"
#include "design/column/section/bar_layout.h"
#include "design/column/section/uniaxial.h"

namespace morva::design::column {

struct UniaxialDesign {
  struct Direction {
    int steel_combination = 0;  ///< From 0
    int tie_combination = 0;
    double axial = 0;  ///< Of the first of these
    double moment = 0;
    double ratio = 0;
    int tie_spacing = 0;  ///< Of ties with two legs, cm
  };

  /// Under Y a circle has the combinations of X, with their moment along Y.
  PerAxis<Direction> along;
  std::vector<PerAxis<double>> ratios;  ///< Of each combination
  RequiredSteel required;
};

/// `end_share` is ENDR.
[[nodiscard]] UniaxialDesign design_uniaxially(const ConcreteColumn& column, double end_share,
                                               const DepthSearch& search);

}  // namespace morva::design::column
