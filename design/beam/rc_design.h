#pragma once

#include "design/beam/design.h"
#include "design/beam/ductile.h"

namespace morva::design::beam {

/// `dead_load` is the beam's first load condition. `neighbours` count in ductile design only.
[[nodiscard]] BeamDesign design_rc_beam(const Basis& basis, const Beam& beam,
                                        const BeamForces& dead_load,
                                        const Neighbours& neighbours = {});

/// The largest steel ratio of any face at any station.
[[nodiscard]] double largest_steel_ratio(const Geometry& beam, const SteelAreas& areas);

}  // namespace morva::design::beam
