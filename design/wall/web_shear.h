#pragma once

// The bars of a wall's web, which follow from the shear in its plane.

#include <span>

#include "design/column/section/ties.h"
#include "design/wall/geometry.h"

namespace morva::design::wall {

/// The ratios are those of the bars at both faces to the web's section.
struct WebSteel {
  double horizontal = 0;   ///< ρh
  double vertical = 0;     ///< ρn
  bool too_small = false;  ///< Some shear is more than the web may carry with any steel.
  int governing = 0;       ///< The first load with the largest shear, from 0
  double shear = 0;        ///< VU of that load, t: its size, but signed in ductile strength design
};

/// `story_height` is in cm.
[[nodiscard]] WebSteel design_web(const WallSection& wall, double story_height,
                                  const Material& material, const column::DesignMethod& method,
                                  bool ductile, std::span<const column::PlaneLoad> loads);

}  // namespace morva::design::wall
