/*
 * Sizes the ties of a column for shear and for confinement. For each load duty_of deducts the
 * concrete's share from the shear and states what the ties can carry, by ductile, strength or
 * working-stress rules. design_ties turns that into an area per metre, keeps the largest above the
 * minimum and records the worst shear code. Confinement comes last, because its area is raised to
 * the final shear area.
 */
#include "design/column/section/ties.h"

#include <algorithm>
#include <cmath>

#include "platform/failure.h"

namespace morva::design::column {
namespace {

constexpr double shear_factor = 0.85_sp;
constexpr double cover_of_core = 4;

/// 1000 / 140: how the concrete's share grows with the axial stress in t/cm².
constexpr double gain_by_compression = 7.142857_sp;

double core_area(const Section& section, double cover) {
  const double depth = section.depth - 2 * cover;
  return section.is_circle() ? pi / 4 * square(depth) : (section.width - 2 * cover) * depth;
}

/// The rectangle that carries shear; a circle counts as one of the same area.
struct Web {
  // For a circle the effective depth reaches from the compressed face to the centroid of the far
  // half of the bar ring, which lies 2/π of the ring's radius beyond the centre. With D = 50 and
  // d' = 6 that is 25 + 12.1 = 37.1 cm.
  explicit Web(const Section& section)
      : width(section.is_circle() ? 0.88623_sp * section.depth : section.width),
        effective_depth(section.is_circle()
                            ? 0.8183_sp * section.depth - 0.6366_sp * section.bar_cover
                            : section.depth - section.bar_cover) {}

  double width;
  double effective_depth;
};

/// What one load leaves to the ties. Forces in kgf.
struct TieDuty {
  // What remains after the concrete's share; it is negative when the concrete carries more than
  // the load asks.
  double shear;
  double per_tie_area;   ///< What 1 cm² per cm of height carries
  double halving_limit;  ///< Above this shear the spacing is halved; twice it is too much.

  [[nodiscard]] ShearCode code() const {
    if (shear > 2 * halving_limit) return ShearCode::section_too_small;
    return shear > halving_limit ? ShearCode::halve_spacing : ShearCode::adequate;
  }
};

TieDuty duty_of(const Section& section, const Material& material, const TieRules& rules,
                const PlaneLoad& load) {
  const Web web(section);
  const double d = web.effective_depth;
  const double root_fc = std::sqrt(material.concrete_strength);
  const double web_strength = root_fc * web.width * d;
  const double stress = load.axial / section.area();
  const double shear = kgf_per_tonne * std::abs(load.shear);

  // Ductility is tested first, so the design method has no say in a ductile column.
  if (rules.ductility != Ductility::none) {
    const double core = core_area(
        section, rules.core == TieRules::Core::inside_bars ? section.bar_cover : cover_of_core);
    // Below 0.12 fc' of axial stress, and so under any tension, the concrete of a ductile column
    // counts for nothing.
    const double concrete = kgf_per_tonne * stress < 0.12_sp * material.concrete_strength
                                ? 0
                                : 0.53_sp * (1 + gain_by_compression * stress) * root_fc * core;
    return {shear / shear_factor - concrete, (d - section.bar_cover) * material.tie_yield,
            1.06_sp * web_strength};
  }
  if (rules.method.by_strength) {
    // Tension wears the concrete's share down four times as fast as compression builds it up; it
    // is gone at -0.035 t/cm², and the maximum with 0 stops it from adding to the shear.
    const double gain = stress >= 0 ? gain_by_compression : 4 * gain_by_compression;
    const double concrete = std::max(0.53_sp * (1 + gain * stress) * web_strength, 0.0);
    return {shear / shear_factor - concrete, d * material.tie_yield, 1.06_sp * web_strength};
  }
  const double allowable = rules.method.shear_stress_factor * web_strength;
  const double gain = stress >= 0 ? 8.5 : 57.0;
  const double concrete = std::max(0.29_sp * (1 + gain * stress) * allowable, 0.0);
  return {shear - concrete, d * allowable_tie_stress(material), 0.58_sp * allowable};
}

}  // namespace

Ties design_ties(const Section& section, const Material& material, const TieRules& rules,
                 std::span<const PlaneLoad> loads) {
  const double web_width = Web(section).width;
  Ties ties;
  ties.shear_area = rules.minimum == TieRules::Minimum::by_yield
                        ? 352 * web_width / material.tie_yield
                        : 0.1_sp * web_width;
  for (int n = 0; n < count_of(loads); ++n) {
    const auto duty = duty_of(section, material, rules, loads[n]);
    const double area = finite_result(cm_per_metre * duty.shear / duty.per_tie_area, "a tie area");
    ties.shear_area = std::max(ties.shear_area, area);
    // This relies on the enumerators of ShearCode standing in order of severity.
    ties.code = std::max(ties.code, duty.code());
    // The governing load is chosen by shear alone, so another load, with less help from the
    // concrete, may have set the tie area.
    if (std::abs(loads[n].shear) >= std::abs(loads[ties.governing].shear)) ties.governing = n;
  }
  ties.confinement_area =
      std::max(confinement_ties(section, material, rules.ductility), ties.shear_area);
  return ties;
}

double confinement_ties(const Section& section, const Material& material, Ductility ductility) {
  if (ductility == Ductility::none) return 0;
  const double strength_ratio = material.concrete_strength / material.tie_yield;
  // The shell outside the core, relative to the core. A 60 by 60 column has 3600 / 2704 - 1 =
  // 0.33, so 30 times the shell is 9.9: the least value 12 governs full ductility, but not the 9
  // of reduced confinement.
  const double shell = section.area() / core_area(section, cover_of_core) - 1;
  if (section.is_circle()) {
    return (section.depth - outside_confining_ties) * strength_ratio * std::max(22.5 * shell, 6.0);
  }
  const double least = ductility == Ductility::reduced_confinement ? 9 : 12;
  return (section.width - outside_confining_ties) * strength_ratio * std::max(30 * shell, least);
}

double allowable_tie_stress(const Material& material) {
  return material.tie_yield >= 4200 ? 1690 : 1400;
}

}  // namespace morva::design::column
