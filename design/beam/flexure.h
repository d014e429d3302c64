#pragma once

// Main steel for bending. Every section is a rectangle as wide as the web.

#include "design/beam/basis.h"
#include "design/beam/envelope.h"

namespace morva::design::beam {

struct SectionSteel {
  double tension = 0;
  double compression = 0;
  bool too_small = false;  ///< Compression steel is needed, but cannot work at its depth.
};

/// The steel that carries a moment, before any minimum.
[[nodiscard]] SectionSteel steel_for_moment(const Basis& basis, const Rectangle& section,
                                            double moment);

struct StationSteel {
  Faces<double> areas;
  bool too_small;
};

/// Both faces of a station, with the minimums. Each moment is positive in its own sense.
[[nodiscard]] StationSteel design_station(const Basis& basis, const Rectangle& section,
                                          Station station, double sagging, double hogging);

struct FlexuralSteel {
  SteelAreas areas;
  bool too_small = false;
};

/// `carried` is the moment of either sense that an encased steel section takes first.
[[nodiscard]] FlexuralSteel design_flexure(const Basis& basis, const Geometry& beam,
                                           const MomentEnvelope& moments, double carried = 0);

/// The envelope with its mid-span moments raised to half of those at the ends, after these are
/// offset by the hogging moments of `dead_load`, the first load condition.
[[nodiscard]] MomentEnvelope with_mid_span_floors(MomentEnvelope moments,
                                                  const BeamForces& dead_load, Method method);

/// Mpr: the moment at which a section yields, with its steel at 1.25 Fy and no reduction factor.
[[nodiscard]] double probable_moment(const Material& material, const Rectangle& section,
                                     double tension, double compression);

}  // namespace morva::design::beam
