/*
 * Checks a steel beam for bending and shear and suggests thicker plates where they are needed.
 * combine comes first: it turns the forces of the load conditions into one load per combination,
 * plus the extreme shears that the plastic checks need. check_girder then finds the bending stress
 * and ratio of each combination, the shear stress of the end section and, if the method and the
 * end moments call for them, the plastic checks. The advice on plates comes last, because it
 * builds on the largest ratio and on the plastic results.
 */
#include "design/steel/girder_check.h"

#include <algorithm>
#include <cmath>

namespace morva::design::steel {
namespace {

/// Load conditions 1 to 3 are dead and live load, 4 to 7 earthquake.
constexpr int gravity_conditions = 3;
constexpr int known_conditions = 7;

/// Combinations 1 to 3 are taken as those of gravity alone.
constexpr int gravity_combinations = 3;

// Each component is maximised on its own, so the result need not be a load that occurs in any one
// combination. Without loads it is all zeros.
GirderLoad largest_of(const std::vector<GirderLoad>& loads) {
  GirderLoad largest;
  for (const auto force : {&GirderLoad::moment_i, &GirderLoad::span_moment, &GirderLoad::moment_j,
                           &GirderLoad::shear_i, &GirderLoad::shear_j}) {
    for (const auto& load : loads) largest.*force = larger(largest.*force, std::abs(load.*force));
  }
  return largest;
}

// End moments of 6 and 4 t-m on a 5 m span account for 2 t, which is added to the shear at i and
// taken off the shear at j.
double simple_span_shear(const GirderLoad& load, double span) {
  const double from_moments = (load.moment_i + load.moment_j) / span;
  return larger(std::abs(load.shear_i + from_moments), std::abs(load.shear_j - from_moments));
}

/// The longest length beside a plastic hinge that may go without lateral support.
double bracing_limit(const GirderSection& section) {
  // The radius is in cm but the result is in m, ready to compare with the span: a yield stress of
  // 2500 and a radius of 5 give 0.638 * 5 = 3.19 m.
  return (970 / section.yield_stress + 0.25) * section.weak_radius;
}

/// The lower allowable of the two halves of the span.
double allowable_of_halves(const BentSection& section, const GirderLoad& load, double length) {
  // The span moment is the far end of the first half and the near end of the second, hence its
  // opposite signs in the two calls.
  return std::min(allowable_bending(section, {load.moment_i, -load.span_moment, length}),
                  allowable_bending(section, {load.span_moment, load.moment_j, length}));
}

/// The section without the benefit of being a compact box: only the area of its flange counts.
BentSection without_box_rule(BentSection section) {
  if (section.flange.kind == CompressionFlange::Kind::compact_box) {
    section.flange = {.area = section.flange.area};
  }
  return section;
}

// With a support at mid-span only the middle section decides, over half the span at most.
// Otherwise the end section is tried over the whole span, and the halves of the middle section
// count too if a bracing limit shortens that length. For a span of 8 m and a limit of 6 m, the
// ends are taken over 6 m and the halves over 4 m.
double allowable_for(const Girder& girder, const GirderLoad& load, double longest_unbraced) {
  const double half = std::min(girder.span / 2, longest_unbraced);
  if (girder.supported_at_middle) return allowable_of_halves(girder.middle, load, half);

  const double length = std::min(girder.span, longest_unbraced);
  const double whole = allowable_bending(girder.ends, {load.moment_i, load.moment_j, length});
  // The exact comparison works because std::min returns one of its arguments unchanged. Equality
  // means that the bracing limit does not govern.
  if (length == girder.span || girder.ends.is_stocky_box(length)) return whole;
  return std::min(whole, allowable_of_halves(without_box_rule(girder.middle), load, half));
}

GirderStress bending_stress(const Girder& girder, const GirderLoad& load, double longest_unbraced) {
  const double end_moment = larger(std::abs(load.moment_i), std::abs(load.moment_j));
  // The factors turn t-m into kgf-cm: 10 t-m on a modulus of 500 cm³ is 2000 kgf/cm². End moments
  // go with the end section and the span moment with the middle one.
  const double acting = kgf_per_tonne * cm_per_metre *
                        larger(end_moment / girder.ends.elastic_modulus,
                               std::abs(load.span_moment) / girder.middle.elastic_modulus);
  const double allowable = allowable_for(girder, load, longest_unbraced);
  return {acting, allowable, acting / allowable};
}

/// The shear stress under 0.75 of the simple-span shear and `overstrength` times the plastic moment
/// at both ends.
double hinge_stress(const Girder& girder, const GirderForces& forces, double overstrength) {
  const auto& ends = girder.ends;
  // Twice the plastic moment over the span, where 0.02 also turns the span into cm. With Fy 2500,
  // Z 1000 and 5 m this is 10000 kgf, or 10 t after the division below.
  const double hinge_shear = ends.yield_stress * ends.plastic_modulus * 0.02_sp / girder.span;
  return ends.web().stress(0.75 * forces.simple_span_shear +
                           overstrength * hinge_shear / kgf_per_tonne);
}

PlasticGirderCheck plastic_check(const Girder& girder, const GirderForces& forces) {
  const auto& ends = girder.ends;
  const double Fy = ends.yield_stress;
  // Gravity of 10 t with earthquake of 2 t gives 17 t against 15.6 t, so gravity alone governs;
  // with 5 t of earthquake the second term wins with 19.5 t.
  const double factored_shear = larger(1.7_sp * forces.gravity_shear,
                                       1.3_sp * (forces.gravity_shear + forces.earthquake_shear));
  PlasticGirderCheck check{.factored_stress = ends.web().stress(factored_shear),
                           .hinge_stress = hinge_stress(girder, forces, 1),
                           .limit = plastic_shear_limit(Fy),
                           .flange = {},
                           .web = {ends.depth / ends.web_thickness, 3470 / std::sqrt(Fy)}};
  // Without an area the flange thickness would be 0 and the proportion a division by zero, so the
  // field stays empty. For Fy 2500 the limit is 8.6 - 0.1 = 8.5.
  if (ends.flange.area > 0) {
    check.flange = {ends.width / (2 * ends.flange_thickness()),
                    430 / std::sqrt(Fy) - 0.00025_sp * std::abs(Fy - 2900)};
  }
  return check;
}

/// Where the advice on the web starts in plastic design: it neither yields nor is too slender.
Web plastic_web(const GirderSection& ends, const PlasticGirderCheck& plastic) {
  auto web = ends.web().thickened_for(larger(plastic.factored_stress, plastic.hinge_stress));
  // Keeps depth over thickness within its limit: 60 cm at a limit of 69.4 needs at least 0.86 cm.
  web.thickness = larger(web.thickness, ends.depth / plastic.web.limit);
  return web;
}

/// The flange that makes up the modulus which an overstressed beam lacks, once its web is `web`
/// thick.
std::optional<double> thicker_flange(const GirderSection& ends, double ratio, double web) {
  const double d = ends.depth;
  const double tf = ends.flange_thickness();
  // Extra web thickness t adds t * d² / 6 to the modulus, so only what is left falls to the
  // flanges.
  const double lacking =
      (ratio - 1) * ends.elastic_modulus - (web - ends.web_thickness) * square(d) / 6;
  // When the flanges fill the whole depth, the divisor below would be 0.
  const bool solid = d == 2 * tf;
  if (lacking <= 0 || solid) return std::nullopt;
  // Both flanges grow inwards at constant depth. A lack of 100 cm³ with d 54, tf 2 and a width of
  // 20 needs 100 * 54 / (20 * 2500) = 0.108 cm more, so 2.108 cm.
  return tf + lacking * d / (ends.width * square(d - 2 * tf));
}

void advise_plates(GirderCheck& check, const Girder& girder, const GirderForces& forces,
                   double shear) {
  const auto& ends = girder.ends;
  const auto& plastic = check.plastic;
  // The web is settled before the flange, since thicker_flange credits the beam with the modulus
  // of the added web.
  double web = (plastic ? plastic_web(ends, *plastic) : ends.web()).advised_thickness(shear);
  if (check.largest_ratio > 1) {
    check.thicker_flange = thicker_flange(ends, check.largest_ratio, web);
    if (plastic) {  // The stronger beam that is needed will put more shear on its web.
      const double stress =
          larger(plastic->factored_stress, hinge_stress(girder, forces, check.largest_ratio));
      web *= larger(1, stress / plastic->limit);
    }
  }
  if (web != ends.web_thickness) check.thicker_web = web;
}

}  // namespace

bool GirderForces::needs_plastic_checks(GirderMethod method) const {
  // `largest` holds sizes over all combinations, so one end that stays below 0.1 t-m throughout is
  // enough.
  const bool pinned = largest.moment_i < 0.1_sp || largest.moment_j < 0.1_sp;
  return method != GirderMethod::elastic && !pinned;
}

GirderForces combine(const BeamRecord& beam, const std::vector<Combination>& combinations) {
  GirderForces forces{};
  forces.combinations.reserve(combinations.size());
  for (const auto& combination : combinations) {
    const GirderLoad load{.moment_i = combination.of(beam.rows, &BeamForces::moment_i),
                          .span_moment = combination.of(beam.rows, &BeamForces::span_moment),
                          .moment_j = combination.of(beam.rows, &BeamForces::moment_j),
                          .shear_i = combination.of(beam.rows, &BeamForces::shear_i),
                          .shear_j = combination.of(beam.rows, &BeamForces::shear_j)};
    // The number of loads stored so far is the index of this combination, so the test has to come
    // before the push_back.
    if (count_of(forces.combinations) < gravity_combinations) {
      forces.simple_span_shear =
          larger(forces.simple_span_shear, simple_span_shear(load, beam.length));
    }
    forces.combinations.push_back(load);
  }
  forces.largest = largest_of(forces.combinations);

  const Combination gravity{std::vector<double>(gravity_conditions, 1)};
  // The three conditions are summed with their signs before the size is taken, so opposite shears
  // offset each other.
  forces.gravity_shear = larger(std::abs(gravity.of(beam.rows, &BeamForces::shear_i)),
                                std::abs(gravity.of(beam.rows, &BeamForces::shear_j)));
  // Rows count from 0, so indices 3 to 6 are conditions 4 to 7, and `beam.rows` must hold at least
  // seven. They are compared one by one, not added.
  for (int condition = gravity_conditions; condition < known_conditions; ++condition) {
    forces.earthquake_shear =
        larger(forces.earthquake_shear, std::abs(beam.rows[condition].shear_j));
  }
  return forces;
}

GirderCheck check_girder(const Girder& girder, const GirderForces& forces, GirderMethod method) {
  GirderCheck check{};
  if (method == GirderMethod::plastic_with_bracing_limit) {
    check.bracing_limit = bracing_limit(girder.middle);
  }
  check.bending.reserve(forces.combinations.size());
  for (const auto& load : forces.combinations) {
    // Without a bracing limit the span stands in for it, which makes allowable_for treat the beam
    // as limited by its span only.
    check.bending.push_back(
        bending_stress(girder, load, check.bracing_limit.value_or(girder.span)));
    check.largest_ratio = larger(check.largest_ratio, check.bending.back().ratio);
  }

  const double shear = larger(forces.largest.shear_i, forces.largest.shear_j);
  check.shear_stress = girder.ends.web().stress(shear);
  check.allowable_shear = girder.ends.web().allowable_stress();
  // Has to be filled before advise_plates, which takes an empty `plastic` to mean that only the
  // elastic rules apply.
  if (forces.needs_plastic_checks(method)) check.plastic = plastic_check(girder, forces);
  advise_plates(check, girder, forces, shear);
  return check;
}

}  // namespace morva::design::steel
