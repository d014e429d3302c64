/*
 * Adds half a main bar's diameter, √(4A/π) from its area, to an RC cover.
 */
#include "design/beam/basis.h"

#include <cmath>

namespace morva::design::beam {

double Basis::bar_cover() const {
  if (construction == Construction::steel_reinforced) return material.cover;
  return material.cover + 0.5 * std::sqrt(1.273_sp * material.main_bar_area);
}

}  // namespace morva::design::beam
