/*
 * Turns story weights into static lateral forces and then into load cases. weights_above_ground()
 * gathers heights and weight moments, distribute() shares each direction's base shear by them, and
 * set_lateral_cases() places the forces beside the centres of mass. Stories run from the top down,
 * and the vectors of a result share their index.
 */
#include "analysis/model/seismic_forces.h"

#include <algorithm>

namespace morva::analysis {
namespace {

/// The share of the base shear that stands for the higher modes; the period is in seconds.
double top_share(double period) { return period > 0.7 ? std::min(0.07 * period, 0.25) : 0; }

}  // namespace

SeismicForces weights_above_ground(const std::vector<Story>& stories, int basement_count) {
  // Ground is the elevation of the highest basement story: with 6 stories and 2 basements that is
  // index 4, level 2.
  const double ground =
      basement_count == 0 ? 0 : stories[stories.size() - basement_count].elevation;
  SeismicForces result;
  for (const auto& story : stories) {
    const double weight = story.level > basement_count ? story.floor.weight : 0;
    result.heights.push_back(story.elevation - ground);
    result.weight_moments.push_back(result.heights.back() * weight);
    result.weight += weight;
    result.weight_moment_sum += result.weight_moments.back();
  }
  return result;
}

SeismicForces distribute(const std::vector<Story>& stories, const SeismicInput& input) {
  auto result = weights_above_ground(stories, input.basement_count);
  const auto direction = [&](double coefficient, double period, double added_at_top) {
    const double shear = coefficient * result.weight;
    SeismicDirection forces{shear, top_share(period) * shear, {}};
    for (std::size_t n = 0; n < stories.size(); ++n) {
      // With a shear of 100, a top force of 10 and weight moments of 60 and 30, the floors get 60
      // and 30, and the top one 10 more below. Basement floors take their own coefficient times
      // weight, outside the base shear.
      forces.forces.push_back(stories[n].level > input.basement_count
                                  ? result.weight_moments[n] * (shear - forces.top_force) /
                                        result.weight_moment_sum
                                  : input.basement_coefficient * stories[n].floor.weight);
    }
    forces.forces.front() += forces.top_force + added_at_top;
    return forces;
  };
  const auto added = input.top_forces.value_or(TopForceCard{});
  result.x = direction(input.coefficient_x, input.period_x, added.force_x);
  result.y = direction(input.coefficient_y, input.period_y, added.force_y);
  return result;
}

void set_lateral_cases(std::vector<Story>& stories, const SeismicForces& forces) {
  constexpr double accidental_eccentricity = 0.05;
  for (std::size_t n = 0; n < stories.size(); ++n) {
    auto& story = stories[n];
    const double fx = forces.x.forces[n];
    const double fy = forces.y.forces[n];
    const double x = story.centre_x;
    const double y = story.centre_y;
    const double ex = accidental_eccentricity * story.floor.size_x;
    const double ey = accidental_eccentricity * story.floor.size_y;
    // Each force acts on both sides of the centre in turn, to twist the floor either way. A floor
    // measuring 20 across the force shifts it by 1.
    story.loads = {
        {{fx, 0, x, y + ey}, {0, fy, x + ex, y}, {fx, 0, x, y - ey}, {0, fy, x - ex, y}}};
  }
}

}  // namespace morva::analysis
