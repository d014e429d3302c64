/*
 * Designs stirrups and torsion steel from shear and torsion. design_web calls design_section_shear
 * at each station, which turns the demand into stresses, compares them with what the concrete
 * takes and converts the excess into steel. Its result then feeds design_hoops, which needs the
 * end spacings, and with_torsion_steel, which needs the largest torsion steel. Both design methods
 * share the formulas, and stress_factor scales the stresses for working-stress design. Nothing is
 * kept between calls.
 */
#include "design/beam/shear.h"

#include <algorithm>
#include <cmath>

#include "design/beam/envelope.h"

namespace morva::design::beam {
namespace {

/// Stresses in kgf/cm².
struct ShearStresses {
  double vu;   ///< Of the shear that the concrete and its stirrups carry.
  double vt;   ///< Of the total shear.
  double vtu;  ///< Of the torsion; 0 when it is small enough to neglect.
  double vc;   ///< What the concrete takes of vu.
  double vtc;  ///< What the concrete takes of vtu.
};

/// Working-stress design allows this part of the stresses of strength design.
double stress_factor(Method method) { return method == Method::strength ? 1 : 0.55; }

/// x² y, with x the shorter side.
double torsion_modulus(const Rectangle& section) {
  return square(std::min(section.width, section.depth)) * std::max(section.width, section.depth);
}

// Relies on read_geometry having refused sections without width or effective depth, since both are
// divisors here.
ShearStresses stresses_of(const Basis& basis, const Rectangle& section, const ShearDemand& demand) {
  const double a = stress_factor(basis.method);
  const double s = std::sqrt(basis.material.concrete_strength);
  const double phi = basis.method == Method::strength ? 0.85 : 1;
  const double area = phi * section.width * section.effective_depth();
  ShearStresses stress{.vu = std::abs(demand.shear) * kgf_per_tonne / area,
                       .vt = std::abs(demand.total_shear) * kgf_per_tonne / area,
                       .vtu = std::abs(demand.torsion) * 300000 / (phi * torsion_modulus(section)),
                       .vc = 0.53 * a * s,
                       .vtc = 0.64 * a * s};
  // None of the three can be negative, so one check of the sum finds an overflow or a NaN in any
  // of them.
  finite_result(stress.vu + stress.vt + stress.vtu, "a shear stress");
  // For a concrete strength of 210, s is 14.49, so under strength design a torsion stress up to
  // 5.80 is dropped and a limited one is held to 15.94.
  if (stress.vtu <= 0.4 * a * s) stress.vtu = 0;
  if (demand.torsion_limited) stress.vtu = std::min(stress.vtu, 1.1 * a * s);
  // Both must be nonzero, since each is a divisor below. With vt = 10 and vtu = 12, ct is 1, and
  // both concrete stresses fall to 0.71 of their value.
  if (stress.vtu != 0 && stress.vt != 0) {
    // Shear and torsion share the concrete along a quarter circle.
    const double ct = square(stress.vtu / (1.2 * stress.vt));
    stress.vc /= std::sqrt(1 + ct);
    stress.vtc /= std::sqrt(1 + 1 / ct);
  }
  return stress;
}

ShearStatus status_of(const ShearStresses& stress) {
  const auto exceeds = [&](double times) {
    return stress.vu > times * stress.vc || stress.vtu > times * stress.vtc;
  };
  // The severer limit goes first, because whatever exceeds five times also exceeds three times.
  // With vc = 7.7, a vu of 25 passes 23.1 and asks for close stirrups, and one of 40 passes 38.5
  // and is too much for the section.
  if (exceeds(5)) return ShearStatus::section_too_small;
  return exceeds(3) ? ShearStatus::close_stirrups : ShearStatus::adequate;
}

double least_stirrups(const Basis& basis, double width) {
  const double least = 352 * width / basis.material.tie_yield;
  // A width of 40 cm and a yield of 2800 give 5.03 cm² per metre; where the construction is not
  // plain reinforced concrete, 0.1 × 40 = 4.0 is enough.
  return basis.construction == Construction::reinforced ? least : std::min(least, 0.1 * width);
}

/// What the steel found, half the effective depth, the size of the stirrup and 30 cm allow.
int spacing_of(const Material& material, const Rectangle& section, double stirrups) {
  return integer_part(
      std::min({material.tie_area * cm_per_metre / stirrups, section.effective_depth() / 2,
                (section.width + section.depth - 2 * stirrup_inset) / 4, 30.0}));
}

int quarter_depth(const Geometry& beam) {
  return integer_part(beam.at(left).effective_depth() / 4);
}

}  // namespace

double Torsion::factored(Station station, Method method, bool with_lateral_load) const {
  // Working-stress design uses the plain sum, and the reduction for lateral load does not apply to
  // it.
  if (method == Method::working_stress) return dead[station] + live[station];
  return (1.4_sp * dead[station] + 1.7_sp * live[station]) *
         (with_lateral_load ? lateral_reduction : 1);
}

SectionShear design_section_shear(const Basis& basis, const Rectangle& section,
                                  const ShearDemand& demand) {
  const auto stress = stresses_of(basis, section, demand);
  const double fyv = basis.material.tie_yield;
  const double fv = stress_factor(basis.method) * fyv;
  const double least = least_stirrups(basis, section.width);
  // Concrete that carries the whole shear leaves a negative excess, which counts as 0. An excess
  // of 8 kgf/cm² on 40 cm at fv = 2800 needs 8 × 40 × 100 / 2800 = 11.4 cm² per metre.
  const double Av = std::max((stress.vu - stress.vc) * section.width * cm_per_metre / fv, 0.0);

  double At = 0;  // One leg, cm² per metre.
  double Al = 0;
  if (stress.vtu > 0) {
    const double x = std::min(section.width, section.depth);
    const double x1 = x - stirrup_inset;
    const double y1 = std::max(section.width, section.depth) - stirrup_inset;
    // The cap of 1.5 is reached once the stirrup is about 2.55 times as long as it is wide.
    const double alpha = std::min(0.33 * y1 / x1 + 0.66, 1.5);
    At = std::max((stress.vtu - stress.vtc) * torsion_modulus(section) * cm_per_metre /
                      (3 * alpha * x1 * y1 * fv),
                  0.0);
    const double ratio = stress.vtu / (stress.vtu + stress.vt);
    // Can be negative, and then 2 At decides. With x = 40, a ratio of 0.5, fyv = 2800, At = 2 and
    // least = 5 it is 20 - 5 = 15, more than 2 At = 4; for x1 + y1 = 80 that makes Al = 15 × 80 ×
    // 0.01 = 12 cm².
    const double least_per_metre = x * ratio * 2800 / fyv - std::max(2 * At, least);
    Al = std::max(2 * At, least_per_metre) * (x1 + y1) * 0.01;
  }
  // At is one leg and Av both, hence the doubling before the minimum is applied to the sum.
  return {.status = status_of(stress),
          .stirrups = finite_result(std::max(Av + 2 * At, least), "the stirrup area"),
          .torsion_steel = finite_result(Al, "the torsion steel")};
}

WebSteel design_web(const Basis& basis, const Geometry& beam,
                    const AlongSpan<ShearDemand>& demands) {
  WebSteel web;
  for (const auto station : stations) {
    auto [status, stirrups, Al] = design_section_shear(basis, beam.at(station), demands[station]);
    int spacing = spacing_of(basis.material, beam.at(station), stirrups);
    if (station == middle) {
      // Only the ends are held to a quarter of the depth.
      web.middle_too_small = status == ShearStatus::section_too_small;
    } else {
      if (status == ShearStatus::close_stirrups) spacing = std::min(spacing, quarter_depth(beam));
      // Taking the maximum relies on ShearStatus being declared in order of severity.
      web.status = std::max(web.status, status);
    }
    web.stirrups[station] = stirrups;
    web.spacing[station] = spacing;
    web.torsion_steel = std::max(web.torsion_steel, Al);
  }
  // Has to wait until the loop has set both ends. Ends at 10 and 14 cm hold mid-span to 15 cm,
  // even if its own shear would allow 25.
  const int closer_end = std::min(web.spacing[left], web.spacing[right]);
  web.spacing[middle] = std::min(web.spacing[middle], integer_part(1.5 * closer_end));
  return web;
}

bool forms_hinges(const Basis& basis, double left_shear, double right_shear) {
  return basis.ductile && std::min(left_shear, right_shear) >= 0.005;
}

EndHoops design_hoops(const Geometry& beam, const WebSteel& web) {
  const double zone = std::trunc(2 * beam.at(left).effective_depth());
  const auto hoops_at = [&](Station end) {
    // The lower bound of 1 keeps the division below from meeting a zero. With an effective depth
    // of 54.5 and stirrups at 15, the zone is 109 cm and the spacing 13, and 109 / 13 + 1 gives 9
    // hoops.
    const int spacing = std::max(std::min(quarter_depth(beam), web.spacing[end]), 1);
    return Hoops{integer_part(zone / spacing + 1), spacing};
  };
  return {hoops_at(left), hoops_at(right)};
}

LongitudinalSteel with_torsion_steel(const Material& material, const Geometry& beam,
                                     const SteelAreas& flexural, double Al) {
  const double side = beam.end_depth > deepest_without_side_bars ? beam.end_depth : 0;
  // Half of Al over half the perimeter. For Al = 12, a width of 40 and a depth of 80 this is 0.05
  // cm² per cm, so the sides get 8 and each face 2 before the change of yield strength; at a depth
  // of 50 the sides get none and each face 6.
  const double per_cm = 0.5 * Al / (beam.width + side);
  LongitudinalSteel steel{flexural, 2 * per_cm * side};
  double largest = 0;
  for (auto* face : {&steel.faces.top, &steel.faces.bottom}) {
    for (double& area : *face) {
      // Al is reckoned at the yield strength of the stirrups, so the share of the main bars is
      // converted to theirs.
      area += material.tie_yield * per_cm * beam.width / material.steel_yield;
      largest = std::max(largest, area);
    }
  }
  // Side bars that are needed at all get at least a tenth of the largest face area, converted back
  // to the stirrups' yield strength. Without torsion the sides stay at 0, however deep the beam.
  if (steel.sides != 0) {
    steel.sides = std::max(steel.sides, 0.1 * material.steel_yield * largest / material.tie_yield);
  }
  return steel;
}

}  // namespace morva::design::beam
