#pragma once

// A wall as a flanged section under axial force and bending in its own plane.

#include "design/column/section/strength.h"
#include "design/wall/geometry.h"

namespace morva::design::wall {

/// The end steel that one load needs, as a fraction of the wall's area. It lies in four equal
/// layers, at d' from the two faces of each end column. The web between the columns has vertical
/// bars of the ratio `web_steel`. A positive moment compresses the left end.
[[nodiscard]] double end_steel_ratio(const WallSection& wall, const Material& material,
                                     const column::DesignMethod& method, double web_steel,
                                     column::PlaneLoad load);

}  // namespace morva::design::wall
