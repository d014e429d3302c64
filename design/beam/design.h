#pragma once

#include <optional>

#include "design/beam/basis.h"
#include "design/beam/envelope.h"
#include "design/beam/shear.h"

namespace morva::design::beam {

/// A beam that is ready to be designed.
struct Beam {
  Geometry geometry;
  Envelope forces;
  Torsion torsion;
};

/// What the design of any beam, RC or SRC, arrives at.
struct BeamDesign {
  MomentEnvelope moments;
  AlongSpan<double> shears{};
  LongitudinalSteel steel;
  BarCounts bars;
  WebSteel web;
  std::optional<EndHoops> hoops;
  bool too_small_for_flexure = false;
};

}  // namespace morva::design::beam
