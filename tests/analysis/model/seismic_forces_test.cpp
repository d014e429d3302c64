/*
 * Checks how seismic forces are shared among three stories: a base shear from weight and
 * coefficient, a top force that depends on the period, and the way the results reach the lateral
 * loads.
 */
#include "analysis/model/seismic_forces.h"

#include "tests/support/workspace.h"

namespace morva::analysis {
namespace {

using ::testing::DoubleNear;
using ::testing::Pointwise;

/// Floors of 400, 600 and 500 at 10, 7 and 4 above the base.
std::vector<Story> three_stories() {
  std::vector<Story> stories(3);
  const double weights[] = {400, 600, 500};
  for (int n = 0; n < 3; ++n) {
    stories[n].level = 3 - n;
    stories[n].elevation = 10 - 3 * n;
    stories[n].floor = {weights[n], 20, 10};
  }
  return stories;
}

TEST(SeismicForces, TheTopForceGrowsWithThePeriodUpToAQuarter) {
  // Only the floors above level 1 count, so V = 0.1 x (400 + 600) = 100. At 0.8 the top force is
  // 0.07 x 0.8 x 100 = 5.6; at 5 it is held to 0.25 x 100.
  const struct {
    double coefficient, period, top_force;
  } cases[] = {{0.1, 0.7, 0}, {0.1, 0.8, 5.6}, {0.1, 5, 25}, {-0.1, 0.8, -5.6}, {-0.1, 5, -25}};
  for (const auto& [coefficient, period, top_force] : cases) {
    const auto forces = distribute(three_stories(), {{coefficient, period, 0, 0, 0, 1}, {}});
    EXPECT_NEAR(forces.x.top_force, top_force, 1e-12) << coefficient << ", " << period;
  }
}

TEST(SeismicForces, TheRestGoesByWeightTimesHeightAboveTheBasement) {
  auto stories = three_stories();
  const auto forces = distribute(stories, {{0.105, 0, 0.1, 1, 0.02, 1}, TopForceCard{0, 3}});
  // Heights of 6 and 3 above level 1 split 105 into 60 and 45; level 1 takes 0.02 x 500 = 10.
  EXPECT_THAT(forces.x.forces, Pointwise(DoubleNear(1e-9), {60, 45, 10}));
  // The period of 1 sets 0.07 x 100 = 7 aside for the top, and the card adds 3.
  EXPECT_NEAR(forces.y.forces.front(), 93.0 * 4 / 7 + 7 + 3, 1e-9);

  // The loads are built from the stories alone, so the forces must be stored there first.
  set_lateral_cases(stories, forces);
  const auto loads = lateral_loads({stories, {}, {}});
  EXPECT_THAT(loads.row(loads.rows() - 1), Pointwise(DoubleNear(1e-9), {-5, 10, 5, -10}));
}

}  // namespace
}  // namespace morva::analysis
