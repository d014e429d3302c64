#pragma once

// Ductile design of an RC beam: its ends must yield in bending before it can fail in shear.

#include <optional>

#include "design/beam/design.h"

namespace morva::design::beam {

/// The probable moments of one end.
struct EndStrength {
  double hogging = 0;
  double sagging = 0;
};

[[nodiscard]] EndStrength end_strength(const Material& material, const Geometry& beam,
                                       const BarCounts& bars, Station end);

/// The shears, raised to those of the reduced gravity load with a hinge at each end.
[[nodiscard]] AlongSpan<GoverningShear> with_capacity_shears(AlongSpan<GoverningShear> shears,
                                                             const Material& material,
                                                             const Beam& beam,
                                                             const BarCounts& bars);

/// The end steel of the beams across the two joints, where bars can run through.
struct Neighbours {
  std::optional<Faces<double>> at_left;
  std::optional<Faces<double>> at_right;
};

/// The steel that the next beam will need at its left end, for the `moments` there.
[[nodiscard]] Faces<double> expected_end_steel(const Basis& basis, const Rectangle& section,
                                               Extremes moments);

/// Raises the end steel towards the neighbours' in whole bars, as far as the beam has shear
/// strength to spare for the stronger hinges.
[[nodiscard]] SteelAreas matched_to_neighbours(SteelAreas areas, const Material& material,
                                               const Beam& beam, const Neighbours& neighbours);

}  // namespace morva::design::beam
