/*
 * Designs a concrete beam with a steel section inside by splitting the shear between the two.
 * Flexure comes first, because its bars set each part's share and, in a ductile beam, the shears
 * that go with hinges at the ends. The concrete's part then goes through design_web, while the
 * steel's part sets the web thickness returned beside the design. Torsion steel is added to the
 * flexural bars last, so it affects neither the shares nor the hinge shears.
 */
#include "design/beam/src_design.h"

#include <algorithm>

#include "design/beam/detailing.h"
#include "design/beam/flexure.h"

namespace morva::design::beam {
namespace {

/// The parts of a shear that the concrete and the steel take.
struct Shares {
  AlongSpan<double> concrete{};
  AlongSpan<double> steel{};  ///< At the ends only.
};

/// The top bars times their lever arm are the concrete's section modulus.
Shares shares_of(const Geometry& beam, const SteelAreas& bars, const SteelSection& steel) {
  Shares shares;
  for (const auto end : ends) {
    // 20 cm² of top bars at an effective depth of 50 cm give 20 × 43.75 = 875 cm³; beside a steel
    // section of 1750 cm³ the concrete takes a third of the shear.
    const double modulus = bars.top[end] * (0.875 * beam.at(end).effective_depth());
    const double sum = finite_result(modulus + steel.modulus, "a section modulus");
    shares.concrete[end] = modulus / sum;
    shares.steel[end] = steel.modulus / sum;
  }
  // Mid-span takes the larger end share for the concrete, while its steel share stays 0.
  shares.concrete[middle] = std::max(shares.concrete[left], shares.concrete[right]);
  return shares;
}

/// The shears with a hinge at each end.
struct CapacityShears {
  AlongSpan<double> concrete{};
  AlongSpan<double> steel{};
};

CapacityShears capacity_shears(const Material& material, const Beam& beam, const SteelAreas& bars,
                               const SteelSection& steel, const Shares& shares) {
  const double net_span = beam.geometry.net_span;
  const auto strength = [&](double area) {  // With a lever arm of 0.8 d, t-m.
    // The factor is 0.8 times 1e-5, which turns kgf-cm into t-m: a depth of 50, an area of 20 and
    // a yield of 4200 give 33.6 t-m.
    return beam.geometry.at(left).effective_depth() * area * material.steel_yield * 8e-6;
  };
  AlongSpan<double> sway{};
  // Sway in one direction pulls the top bars at one end and the bottom bars at the other, so each
  // sum pairs opposite faces.
  sway[left] = (strength(bars.bottom[right]) + strength(bars.top[left])) / net_span;
  sway[right] = (strength(bars.top[right]) + strength(bars.bottom[left])) / net_span;
  sway[middle] = std::max(sway[left], sway[right]);
  // Both ends yield, hence 2 × 1e-5: a yield of 2400, a modulus of 1000 and a net span of 6 m give
  // 8 t.
  const double steel_sway = 2e-5 * steel.yield * steel.modulus / net_span;

  const auto& [end_i, end_j, quarter_i, quarter_j] = beam.forces.gravity;
  const AlongSpan<double> gravity{
      end_i.greatest, std::max(quarter_i.value_or(quarter_j).greatest, quarter_j.greatest),
      end_j.greatest};

  CapacityShears shears;
  for (const auto station : stations) {
    shears.concrete[station] = shares.concrete[station] * gravity[station] + sway[station];
    shears.steel[station] = shares.steel[station] * gravity[station] + steel_sway;
    finite_result(shears.concrete[station] + shears.steel[station], "a capacity shear");
  }
  // Replaces the loop's value, which held the sway part alone because the steel has no share at
  // mid-span.
  shears.steel[middle] = std::min(shears.steel[left], shears.steel[right]);
  return shears;
}

/// The web for a shear in t: at yield in shear, Fy / sqrt(3), and with a safety factor of 1.5.
constexpr double web_factor_at_yield = 1732.1;
// Both factors are sqrt(3) × 1000 kgf per tonne, and this one has the safety factor as well:
// 1732.05 × 1.5 = 2598.1.
constexpr double web_factor_allowable = 2598.1;

}  // namespace

SrcDesign design_src_beam(const Basis& basis, const Beam& beam, const SteelSection& steel) {
  const auto& [geometry, forces, torsion] = beam;
  const auto flexure = design_flexure(basis, geometry, forces.moments, steel.allowable_moment());
  const auto shares = shares_of(geometry, flexure.areas, steel);
  // A beam that is not ductile gets zeros, which drop out of the maximum for the web below.
  const auto capacity = basis.ductile
                            ? capacity_shears(basis.material, beam, flexure.areas, steel, shares)
                            : CapacityShears{};

  BeamDesign design;
  design.moments = forces.moments;
  design.too_small_for_flexure = flexure.too_small;
  AlongSpan<ShearDemand> demands{};
  for (const auto station : stations) {
    // Also fills the shears of the design, which the hinge test after the loop reads.
    const double shear = design.shears[station] = forces.shears[station].force;
    const double share = shares.concrete[station] * shear;
    // A ductile beam's concrete also takes twice what the yielded steel leaves over.
    const double concrete = basis.ductile
                                ? std::max({share, lateral_reduction * capacity.concrete[station],
                                            2 * (shear - capacity.steel[station])})
                                : share;
    demands[station] = {.shear = concrete,
                        .total_shear = shear - share + concrete,
                        .torsion = torsion.factored(station, basis.method, false),
                        .torsion_limited = torsion.limited};
  }
  design.web = design_web(basis, geometry, demands);
  if (forms_hinges(basis, design.shears[left], design.shears[right])) {
    design.hoops = design_hoops(geometry, design.web);
  }
  design.steel =
      with_torsion_steel(basis.material, geometry, flexure.areas, design.web.torsion_steel);
  // Counted from the areas with torsion steel included, so the bars cover both needs.
  design.bars = count_bars(basis, design.steel.faces);

  double web_force = 0;
  for (const auto end : ends) {
    // The steel's share of the design shear has the safety factor and the hinge shear only the
    // factor at yield; the worse of the two at either end decides. A force of 20 t by the first,
    // with a yield of 2400 and a depth of 40 cm, needs 51962 / 96000 = 0.54 cm of web.
    web_force = std::max({web_force, shares.steel[end] * design.shears[end] * web_factor_allowable,
                          capacity.steel[end] * web_factor_at_yield});
  }
  return {design, web_force / (steel.yield * steel.depth)};
}

}  // namespace morva::design::beam
