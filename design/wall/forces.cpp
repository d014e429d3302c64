/*
 * Turns the analysis forces of a wall's web and end columns into the loads for its design. Panel
 * rows are first brought to a common sign and to centimetres. They are then either joined with the
 * end forces into those of the whole wall or shared out to the end columns, and at last multiplied
 * by the load factors. Axial compression is positive, and the first three conditions are treated
 * apart as vertical loads.
 */
#include "design/wall/forces.h"

#include "design/common/units.h"

#include <algorithm>
#include <cmath>

namespace morva::design::wall {
namespace {

/// Load condition 1 is the dead load, and 2 and 3 are live loads.
constexpr int vertical_conditions = 3;

/// Without a shear, the end moments of a flexural panel are opposite in the design data. A shear
/// panel has its stress and its force in their place, and those are of one sign.
bool is_shear_panel(const LoadRows<PanelForces>& rows) {
  const auto has_only_two_values = [](const PanelForces& row) {
    return row.axial == 0 && row.shear == 0;
  };
  const auto of_one_sign = [](const PanelForces& row) {
    return row.bottom_moment * row.top_moment > 0;
  };
  // All rows are judged together. End values of 3 and 5 in one row mark a shear panel if no row
  // has an axial force or a shear; 3 and -5, or zeros alone, do not.
  return std::all_of(rows.begin(), rows.end(), has_only_two_values) &&
         std::any_of(rows.begin(), rows.end(), of_one_sign);
}

double larger_moment(const MemberForces& forces, OnATie tie) {
  // Sizes are compared but the signed moment is returned. For -8 at the top and 8 at the bottom, a
  // tie at the top gives -8 and one at the bottom gives 8.
  const double excess = std::abs(forces.top_moment) - std::abs(forces.bottom_moment);
  return excess > 0 || (excess == 0 && tie == OnATie::top) ? forces.top_moment
                                                           : forces.bottom_moment;
}

/// `lever_arm` is negative for the right end, which a positive moment pulls.
Conditions with_share_of_web(Conditions column, const Conditions& web, double share,
                             double lever_arm) {
  // Later conditions keep the column's own axial force. With a share of 0.25, a web force of 80, a
  // moment of 6000 and an arm of 300, the left end gains 20 + 20 = 40 and the right end 20 - 20 =
  // 0.
  for (int n = 0; n < vertical_conditions; ++n) {
    column[n].axial += share * web[n].axial + larger_moment(web[n], OnATie::bottom) / lever_arm;
  }
  return column;
}

}  // namespace

Conditions panel_forces(const LoadRows<PanelForces>& rows, const column::ExtraLoad& extra) {
  const bool only_shear = is_shear_panel(rows);
  Conditions forces{};
  for (int n = 0; n < rows.size(); ++n) {
    const auto& row = rows[n];
    // A shear panel keeps only its force, which stands in the place of the top moment. Otherwise
    // the axial force and the top moment change sign: end moments of 4 and -4 T-M become 400 and
    // 400 in tonne-centimetres.
    forces[n] = only_shear ? MemberForces{.shear = row.top_moment}
                           : MemberForces{-row.axial, cm_per_metre * row.bottom_moment,
                                          -cm_per_metre * row.top_moment, row.shear};
  }
  // Added after the loop, which assigns whole entries and would overwrite them.
  forces[0].axial += extra.dead;
  forces[1].axial += extra.live;
  return forces;
}

Conditions whole_wall(const WallForces& forces, const EndZones& zones) {
  auto wall = forces.web;
  for (int n = 0; n < count_of(wall); ++n) {
    const double left = forces.left[n].axial;
    const double right = forces.right[n].axial;
    wall[n].axial += left + right;
    if (n >= vertical_conditions) continue;
    // Forces of 50 on the left and 30 on the right, both with arms of 200, give 10000 - 6000 =
    // 4000. Both end moments take it, as the couple is constant over the height.
    const double couple = left * zones.left_arm() - right * zones.right_arm();
    wall[n].bottom_moment += couple;
    wall[n].top_moment += couple;
  }
  return wall;
}

Conditions left_column(const WallForces& forces, const WallSection& wall) {
  const auto zones = end_zones(wall);
  return with_share_of_web(forces.left, forces.web, zones.left_area / wall.area(), zones.lever_arm);
}

Conditions right_column(const WallForces& forces, const WallSection& wall) {
  const auto zones = end_zones(wall);
  return with_share_of_web(forces.right, forces.web, zones.right_area / wall.area(),
                           -zones.lever_arm);
}

double bearing_stress(const Conditions& web, const WallSection& wall) {
  // The comparison keeps the sign, so the greatest compression is chosen and not the greatest
  // size. A force of 120 t on 24000 cm² gives 5 kgf/cm².
  const auto largest =
      std::ranges::max(std::span(web).first(vertical_conditions), {}, &MemberForces::axial);
  return kgf_per_tonne * largest.axial / wall.area();
}

std::vector<column::PlaneLoad> factored_loads(const Conditions& conditions,
                                              std::span<const Combination> combinations,
                                              OnATie tie) {
  std::vector<column::PlaneLoad> loads;
  loads.reserve(combinations.size());
  for (const auto& combination : combinations) {
    const auto sum = [&](double MemberForces::*force) {
      return finite_result(combination.of(conditions, force), "a factored force of a wall");
    };
    const MemberForces factored{sum(&MemberForces::axial), sum(&MemberForces::bottom_moment),
                                sum(&MemberForces::top_moment), sum(&MemberForces::shear)};
    // The end is chosen after the factors are applied, so the top may govern in one combination
    // and the bottom in another.
    loads.push_back({factored.axial, larger_moment(factored, tie), factored.shear});
  }
  return loads;
}

}  // namespace morva::design::wall
