#pragma once

// The design of a column at one level for both moments together.

#include <optional>

#include "design/column/concrete_column.h"
#include "design/column/section/bar_layout.h"
#include "design/column/section/biaxial.h"
#include "design/column/section/uniaxial.h"

namespace morva::design::column {

struct BiaxialDesign {
  double axial_steel = 0;
  std::optional<SplitRatios> splits;  ///< Of a rectangle, unless no steel balances its loads
  UniaxialSteel ring;                 ///< Of a circle
  PerAxis<Ties> ties;

  /// What the bar file is to provide; nothing for a rectangle without `splits`.
  std::optional<RequiredSteel> required;
};

[[nodiscard]] BiaxialDesign design_biaxially(const ConcreteColumn& column);

}  // namespace morva::design::column
