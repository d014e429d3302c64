/*
 * Designs one reinforced-concrete beam, first for bending and then in repeated passes for shear
 * and torsion. The bending steel gives a first count of bars. Each pass takes the shears, which
 * depend on those bars where hinges form, designs the web for them, and counts the bars again with
 * the torsion steel added. The passes end when no end needs more bars than the last count gave it.
 */
#include "design/beam/rc_design.h"

#include <algorithm>

#include "design/beam/detailing.h"
#include "design/beam/flexure.h"

namespace morva::design::beam {
namespace {

AlongSpan<ShearDemand> demands_of(const AlongSpan<GoverningShear>& shears, const Torsion& torsion,
                                  Method method) {
  AlongSpan<ShearDemand> demands{};
  for (const auto station : stations) {
    const auto [force, lateral] = shears[station];
    demands[station] = {.shear = force,
                        .total_shear = force,
                        .torsion = torsion.factored(station, method, lateral),
                        .torsion_limited = torsion.limited};
  }
  return demands;
}

bool adds_end_bars(const BarCounts& recount, const BarCounts& bars) {
  // Only a rise counts: a recount of 4 bars against 5 settles the design, and the 5 are kept.
  return std::ranges::any_of(ends, [&](Station end) {
    return recount.top[end] > bars.top[end] || recount.bottom[end] > bars.bottom[end];
  });
}

}  // namespace

BeamDesign design_rc_beam(const Basis& basis, const Beam& beam, const BeamForces& dead_load,
                          const Neighbours& neighbours) {
  const auto& [geometry, forces, torsion] = beam;
  const auto& material = basis.material;
  BeamDesign design;
  design.moments = with_mid_span_floors(forces.moments, dead_load, basis.method);
  const auto flexure = design_flexure(basis, geometry, design.moments);
  design.too_small_for_flexure = flexure.too_small;
  design.bars = count_bars(
      basis, basis.ductile ? matched_to_neighbours(flexure.areas, material, beam, neighbours)
                           : flexure.areas);

  // Torsion steel can add end bars, which raise the capacity shears, which change the torsion
  // steel. Real beams settle in two or three passes.
  constexpr int most_passes = 1000;
  auto shears = forces.shears;
  // Decided once, from the envelope's own end shears, before capacity shears replace them.
  const bool hinges = forms_hinges(basis, shears[left].force, shears[right].force);
  for (int pass = 0; pass < most_passes; ++pass) {
    if (hinges) shears = with_capacity_shears(shears, material, beam, design.bars);
    design.web = design_web(basis, geometry, demands_of(shears, torsion, basis.method));
    // Each pass starts again from the bending steel, so that the torsion steel of an earlier pass
    // is not added twice.
    design.steel = with_torsion_steel(material, geometry, flexure.areas, design.web.torsion_steel);
    design.steel.faces = with_running_steel(design.steel.faces);
    const auto recount = count_bars(basis, design.steel.faces);
    if (adds_end_bars(recount, design.bars)) {
      design.bars = recount;
      continue;
    }
    // The end bars stay, since the web was designed with them and they are no fewer than the
    // recount's. Mid-span was not compared, so it takes the recount.
    design.bars.top[middle] = recount.top[middle];
    design.bars.bottom[middle] = recount.bottom[middle];
    for (const auto station : stations) design.shears[station] = shears[station].force;
    if (hinges) design.hoops = design_hoops(geometry, design.web);
    return design;
  }
  throw arithmetic_error("the number of end bars");
}

double largest_steel_ratio(const Geometry& beam, const SteelAreas& areas) {
  double largest = 0;
  for (const auto station : stations) {
    // The larger face, not the sum of both: areas of 20 and 12 at depth 50 and width 40 give 20 /
    // 50 / 40 = 0.01.
    const double area = std::max(areas.top[station], areas.bottom[station]);
    largest = std::max(largest, area / beam.at(station).effective_depth() / beam.width);
  }
  return largest;
}

}  // namespace morva::design::beam
