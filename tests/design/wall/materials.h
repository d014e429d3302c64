#pragma once

#include "design/common/levels.h"

namespace morva::design::wall {

/// With the bar centres 6 cm from the faces.
inline Material concrete(double fc, double fy = 4200, double fyv = 4200) {
  Material material{};
  material.concrete_strength = fc;
  material.steel_yield = fy;
  material.tie_yield = fyv;
  material.steel_modulus = 2.04e6;
  material.cover = 6;
  return material;
}

}  // namespace morva::design::wall
