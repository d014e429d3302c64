#pragma once

// A steel section encased in reinforced concrete. The steel takes moment up to its allowable
// stress and the bars the rest; the two share the shear as they share the strength in bending.

#include "design/beam/design.h"

namespace morva::design::beam {

struct SteelSection {
  double yield;    ///< kgf/cm²
  double depth;    ///< cm
  double web;      ///< Thickness, cm.
  double modulus;  ///< The smaller elastic section modulus, cm³.

  /// At 0.66 of the yield strength, t-m.
  [[nodiscard]] double allowable_moment() const { return yield * modulus * 6.6e-6_sp; }

  /// At 0.4 of the yield strength, t.
  [[nodiscard]] double allowable_shear() const { return yield * depth * web * 0.0004_sp; }
};

struct SrcDesign {
  BeamDesign concrete;
  double required_web = 0;  ///< cm
};

[[nodiscard]] SrcDesign design_src_beam(const Basis& basis, const Beam& beam,
                                        const SteelSection& steel);

}  // namespace morva::design::beam
