/*
 * Supplies the strength factor φ, the material ratios and the steel for purely axial loads. The
 * method item picks a DesignMethod, whose strength_factor gives φ from the relative axial load.
 * Where the balanced load is small, factor_by_balance measures φ against that load instead. The
 * axial steel is sized for the largest compression and the largest tension, and the greater area
 * counts.
 */
#include "design/column/section/strength.h"

#include <algorithm>

#include "platform/failure.h"

namespace morva::design::column {
namespace {

constexpr double bending_factor = 0.9_sp;

/// Below this relative axial load a column begins to count as a beam.
constexpr double small_load = 0.1_sp;

}  // namespace

double DesignMethod::strength_factor(double relative_axial) const {
  // Working-stress design keeps one factor at every load. In strength design a relative load of
  // 0.05 gives 0.8, and the cap of 0.9 below holds for tension, where the line would go on rising.
  if (!by_strength || relative_axial >= small_load) return compression_factor;
  return std::min(bending_factor - 2 * relative_axial, bending_factor);
}

DesignMethod design_method(int method_item) {
  constexpr double reduced_shear = 0.8275_sp;
  switch (method_item) {
    case 0:
      return strength_design;
    case 1:
    case -2:
      return working_stress_design;
    case -1:
      return {false, 0.35_sp, reduced_shear};
    default:
      return {false, working_stress_design.compression_factor, reduced_shear};
  }
}

StressLaw::StressLaw(const Material& material)
    : beta1(material.beta1()),
      yield_strain(material.steel_yield / material.steel_modulus),
      omega(block_stress * material.concrete_strength / material.steel_yield) {}

double least_eccentricity(double depth) { return (1.52_sp + 0.03_sp * depth) / depth; }

bool factor_depends_on_balance(double factor, double bar_spread, double steel_yield) {
  return factor > strength_design.compression_factor && factor < bending_factor &&
         (bar_spread < 0.7_sp || steel_yield > 4220);
}

double factor_by_balance(double factor, double relative_axial, double balanced_axial) {
  // With a balanced load of 0.1 the limit is 0.07, so a load of 0.035 gets 0.8 and one of 0.07 or
  // more gets 0.7. A limit of 0.1 or more leaves the factor as it came.
  const double limit = strength_design.compression_factor * balanced_axial;
  if (limit >= small_load) return factor;
  return relative_axial < limit ? bending_factor - 0.2_sp * relative_axial / limit
                                : strength_design.compression_factor;
}

double axial_steel(double area, const Material& material, const DesignMethod& method,
                   double axial) {
  return axial_steel(area, material, method, std::array{ColumnLoad{axial, {}, {}}});
}

double axial_steel(double area, const Material& material, const DesignMethod& method,
                   std::span<const ColumnLoad> loads) {
  double compression = 0;
  double tension = 0;
  for (const auto& load : loads) {
    compression = std::max(compression, load.axial);
    tension = std::max(tension, -load.axial);
  }
  const double fc = material.concrete_strength;
  const double fy = material.steel_yield;
  const double phi = method.strength_factor(kgf_per_tonne * compression / (fc * area));
  // The 1250 is 1000 kgf per tonne over the usable share 0.8. For 500 t on 2500 cm² with fc' 280,
  // fy 4200 and φ 0.7 this gives (892857 - 595000) / 3962, about 75 cm². It is negative when the
  // concrete suffices, and the tension term, at least 0, then wins.
  const double for_compression =
      (1250 * compression / phi - block_stress * fc * area) / (fy - block_stress * fc);
  const double for_tension = kgf_per_tonne * tension / (phi * fy);
  return std::max(finite_result(for_compression, "the steel for an axial load"), for_tension);
}

}  // namespace morva::design::column
