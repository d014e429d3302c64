/*
 * Designs one level of a wall: the web, the steel of both ends for bending in the wall's plane,
 * the end columns for bending across it, and the bearing stress. The web comes first because its
 * vertical bars count towards the bending strength, which decides the end steel. Each end starts
 * with half of that steel and is raised where its zone needs more as a short column. Loads keep
 * the order of the combinations throughout, so a governing index always names a combination.
 */
#include "design/wall/design.h"

#include <algorithm>
#include <cmath>

#include "design/column/section/uniaxial.h"
#include "design/wall/flexure.h"

namespace morva::design::wall {
namespace {

using column::PlaneLoad;

struct GoverningRatio {
  double ratio = 0;
  int combination = 0;  ///< The first that needs it
};

// The strict comparison keeps the first of equal ratios: 0.01, 0.02, 0.02 gives combination 1.
// When no ratio exceeds 0, the result is a ratio of 0 with combination 0.
template <class RatioOf>
GoverningRatio largest_ratio(std::span<const PlaneLoad> loads, const RatioOf& ratio_of) {
  GoverningRatio largest;
  for (int n = 0; n < count_of(loads); ++n) {
    if (const double ratio = ratio_of(loads[n]); ratio > largest.ratio) largest = {ratio, n};
  }
  return largest;
}

// Holds references to the wall, its material and the control data, so these must outlive the
// designer.
class LevelDesigner {
 public:
  LevelDesigner(const WallLevel& wall, const column::Control& control)
      : wall_(wall), control_(control), material_(wall.level.material) {}

  [[nodiscard]] GoverningRatio bending(std::span<const PlaneLoad> loads, double web_steel) const {
    return largest_ratio(loads, [&](const PlaneLoad& load) {
      return end_steel_ratio(wall_.section, material_, control_.method, web_steel, load);
    });
  }

  /// Raises an end's steel to what its zone needs as a short column, when the two zones carry the
  /// wall's loads alone. `lever_arm` is negative for the right end, which a positive moment pulls.
  [[nodiscard]] EndSteel as_short_column(EndSteel steel, std::span<const PlaneLoad> loads,
                                         double area, double share, double lever_arm) const {
    for (int n = 0; n < count_of(loads); ++n) {
      // With a share of 0.3, an axial force of 100, a moment of 20000 and an arm of 400, the left
      // zone carries 30 + 50 = 80. The right zone, with an arm of -400, carries 30 - 50 = -20,
      // which is tension.
      const double axial = share * loads[n].axial + loads[n].moment / lever_arm;
      const double needed = std::max(column::axial_steel(area, material_, control_.method, axial),
                                     column::least_column_steel * area);
      // On a tie the later load wins. When the least column steel governs in every combination,
      // the last one is therefore reported.
      if (needed >= steel.area) steel = {needed, n, loads[n]};
    }
    return steel;
  }

  [[nodiscard]] EndColumn end_column(const WallEnd& end, const EndSupport& support,
                                     const Conditions& forces) const {
    // The end's depth lies along the wall and its width across it. The column bends across the
    // wall, so the width takes the place of the section's depth in bending.
    const column::Section section{end.depth, end.width, column::bar_cover(material_)};
    auto loads = factored_loads(forces, wall_.level.combinations, OnATie::top);

    EndColumn design;
    const auto slenderness =
        column::slenderness_of(section, support.clear_height, support.restraint, control_);
    // The first condition is the dead load, and the larger of its two end moments counts by size.
    const double dead_moment =
        std::max(std::abs(forces.front().bottom_moment), std::abs(forces.front().top_moment));
    design.slenderness = slenderness.ratio;
    // The moments are magnified in place, so this must come before the steel and the ties are
    // designed from `loads`.
    design.unstable = magnify(loads, slenderness, dead_moment, wall_.level, control_.method);

    const auto [ratio, governing] = column_steel(section, loads);
    design.steel_ratio = ratio;
    // A ratio of 0.02 on 2000 cm² with a share of 0.5 gives 20 cm² on the face.
    design.face_steel = control_.end_share * ratio * section.area();
    design.governing = governing;
    design.load = loads[governing];

    const column::TieRules rules{.method = control_.method,
                                 .ductility = control_.ductility,
                                 .core = column::TieRules::Core::inside_bars};
    design.ties = design_ties(section, material_, rules, loads);
    design.shear = std::abs(loads[design.ties.governing].shear);
    if (control_.is_ductile()) {
      // The order follows Confinement: legs along the wall first, then legs across it. Without
      // ductile design the optional stays empty.
      design.confinement = {
          confinement_ties(section.along(column::Axis::y), material_, control_.ductility),
          confinement_ties(section, material_, control_.ductility)};
    }
    return design;
  }

  /// The allowable stress falls to 0 as the story height reaches 40 web thicknesses.
  [[nodiscard]] Bearing bearing() const {
    // A height of 300 and a thickness of 15 give 1 - 0.5 = 0.5. Beyond 40 thicknesses the factor
    // is negative, and the maximum below holds the allowable stress at 0.
    const double stockiness = 1 - 0.025_sp * wall_.story_height / wall_.section.thickness;
    const double squat = 0.55_sp * control_.method.compression_factor * material_.concrete_strength;
    return {bearing_stress(wall_.forces.web, wall_.section), std::max(squat * stockiness, 0.0)};
  }

 private:
  [[nodiscard]] GoverningRatio column_steel(const column::Section& section,
                                            std::span<const PlaneLoad> loads) const {
    const column::UniaxialRules rules{control_.method, control_.end_share};
    // Each load needs the larger of two ratios, for bending with axial force and for axial force
    // alone. The second comes as an area and is divided by that of the section.
    return largest_ratio(loads, [&](const PlaneLoad& load) {
      const double axial = column::axial_steel(section.area(), material_, rules.method, load.axial);
      return std::max(uniaxial_ratio(section, material_, rules, load), axial / section.area());
    });
  }

  const WallLevel& wall_;
  const column::Control& control_;
  const Material& material_;
};

}  // namespace

WallDesign design_wall(const WallLevel& wall, const column::Control& control) {
  const LevelDesigner designer(wall, control);
  const auto& section = wall.section;
  const auto zones = end_zones(section);
  const auto loads =
      factored_loads(whole_wall(wall.forces, zones), wall.level.combinations, OnATie::bottom);

  const auto web = design_web(section, wall.story_height, wall.level.material, control.method,
                              control.is_ductile(), loads);
  const auto [ratio, governing] = designer.bending(loads, web.vertical);
  // A ratio of 0.01 on 30000 cm² gives 150 cm² for each end. The governing load is read even when
  // the ratio is 0, so there must be at least one combination.
  const EndSteel half{0.5 * ratio * section.area(), governing, loads[governing]};
  return {.web = web,
          .bending_ratio = ratio,
          .left_steel = designer.as_short_column(half, loads, zones.left_area, zones.left_share(),
                                                 zones.lever_arm),
          .right_steel = designer.as_short_column(half, loads, zones.right_area,
                                                  zones.right_share(), -zones.lever_arm),
          .left_column =
              designer.end_column(section.left, wall.left, left_column(wall.forces, section)),
          .right_column =
              designer.end_column(section.right, wall.right, right_column(wall.forces, section)),
          .bearing = designer.bearing()};
}

}  // namespace morva::design::wall
