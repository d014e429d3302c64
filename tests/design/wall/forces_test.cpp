/*
 * Checks how wall forces from the analysis become design loads. Panel rows, one for each load
 * condition, are turned into conditions by `panel_forces` and then combined by factors. Others
 * cover the geometry this rests on, namely end columns and end zones, and the sharing of load
 * between web and end columns. Panel moments are in t-m and the resulting design moments in t-cm.
 */
#include "design/wall/forces.h"

#include <gmock/gmock.h>

namespace morva::design::wall {
namespace {

/// Ag = 16800 cm², zones of 3600 cm², 540 cm apart.
constexpr WallSection symmetric{600, 20, {60, 60, 60}, {60, 60, 60}};

Conditions panel(const std::vector<PanelForces>& given) {
  LoadRows<PanelForces> rows;
  for (const auto& row : given) rows.push_back(row);
  return panel_forces(rows, {});
}

// One combination goes in, so its load is the only one to read. Factors match the conditions by
// position, and `tie` decides which end is reported when both are equally large.
column::PlaneLoad factored(const Conditions& conditions, const std::vector<double>& factors,
                           OnATie tie = OnATie::bottom) {
  return factored_loads(conditions, std::array{Combination{factors}}, tie).front();
}

TEST(WallGeometry, AnEndNoWiderThanTheWebTakesAFifthOfTheLength) {
  struct Case {
    const char* name;
    WallEnd given;
    WallEnd designed;
  };
  // A fifth of 500 cm is 100 cm. An end wider than the 20 cm web keeps its zone even beyond that,
  // while a narrower one keeps its width and has only its zone capped.
  const std::vector<Case> cases{
      {"a column stays", {50, 40, 150}, {50, 40, 150}},
      {"a short zone stays", {20, 40, 40}, {20, 100, 40}},
      {"a long zone is cut", {15, 40, 150}, {15, 100, 100}},
      {"no column", {0, 0, 0}, {20, 100, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto end = with_end_columns({500, 20, {60, 60, 60}, c.given}).right;
    EXPECT_EQ(end.width, c.designed.width);
    EXPECT_NEAR(end.depth, c.designed.depth, 1e-5);
    EXPECT_NEAR(end.zone, c.designed.zone, 1e-5);
  }
}

TEST(WallGeometry, AnEndZoneTakesInTheWebThatItReaches) {
  // Left: 2000 cm² at 20 cm and 1000 cm² at 65 cm, so 35 cm. Right: 6000 cm² at 50 cm.
  const auto zones = end_zones({535, 20, {50, 40, 90}, {60, 100, 100}});
  EXPECT_DOUBLE_EQ(zones.left_area, 3000);
  // The centroids lie at 35 and 535 - 50 = 485 cm, 450 cm apart. The arms divide this inversely to
  // the areas: 450 · 6000 / 9000 = 300 on the left.
  EXPECT_DOUBLE_EQ(zones.lever_arm, 450);
  EXPECT_DOUBLE_EQ(zones.left_arm(), 300);
  EXPECT_DOUBLE_EQ(zones.right_arm(), 150);
}

TEST(WallForces, TellsAShearPanelFromAFlexuralOne) {
  struct Case {
    const char* name;
    std::vector<PanelForces> rows;
    double moment;
    double shear;
  };
  // The same numbers mean different things. With no axial force or shear in the panel, -250 and
  // -300 are a stress and a force, but equal and opposite values are end moments. One axial force
  // makes every row flexural, even from a row whose factor is 0, and the larger end, -300, then
  // gives 30000 with its sign turned.
  const std::vector<Case> cases{
      {"stress and force", {{}, {-250, -300, 0, 0}}, 0, -300},
      {"pure bending", {{}, {-250, 250, 0, 0}}, -25000, 0},
      {"an axial force in another row", {{0, 0, -1, 0}, {-250, -300, 0, 0}}, 30000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto load = factored(panel(c.rows), {0, 1});
    EXPECT_EQ(load.moment, c.moment);
    EXPECT_EQ(load.shear, c.shear);
  }
}

TEST(WallForces, CombinesEachEndByItself) {
  // Bottom gives -90 - 60 = -150 and top 100 + 50 = 150. Taking the larger end of each row first
  // would give 160.
  EXPECT_EQ(factored(panel({{-90, 100, 0, 3}, {-60, 50, 0, -3}}), {1, 1}).moment, -15000);
  const Conditions tied{{{0, 70, -70, 0}}};
  EXPECT_EQ(factored(tied, {1}, OnATie::bottom).moment, 70);
  EXPECT_EQ(factored(tied, {1}, OnATie::top).moment, -70);
}

TEST(WallForces, TheColumnsCoupleBendsTheWallUnderDeadAndLiveLoadOnly) {
  WallForces forces{};
  forces.left[2].axial = forces.left[3].axial = 300;
  forces.right[2].axial = forces.right[3].axial = 100;
  const auto wall = whole_wall(forces, end_zones(symmetric));
  // Each column is 270 cm from the centroid, so the couple is (300 - 100) · 270. The fourth
  // condition has the same forces but adds only their sum.
  EXPECT_EQ(factored(wall, {0, 0, 1, 0}).moment, 200 * 270);
  EXPECT_EQ(factored(wall, {0, 0, 0, 1}).moment, 0);
  EXPECT_EQ(factored(wall, {0, 0, 0, 1}).axial, 400);
  EXPECT_EQ(left_column(forces, symmetric)[2].axial, 300);
  EXPECT_EQ(right_column(forces, symmetric)[2].axial, 100);
}

TEST(WallForces, TheWebPassesItsDeadAndLiveLoadToTheEndColumns) {
  // 168 t is 10 kgf/cm², or 36 t on a zone; 54 t-m is 10 t on each.
  const WallForces forces{
      panel({{54, -20, -168, 9}, {20, 54, 0, 20}, {}, {540, 0, -900, 150}}), {}, {}};
  const auto left = left_column(forces, symmetric);
  const auto right = right_column(forces, symmetric);
  EXPECT_NEAR(left[0].axial, 46, 1e-9);
  EXPECT_NEAR(right[0].axial, 26, 1e-9);
  EXPECT_NEAR(left[1].axial, -10, 1e-9);
  EXPECT_NEAR(right[1].axial, 10, 1e-9);
  EXPECT_EQ(left[3].axial, 0);
  EXPECT_NEAR(bearing_stress(forces.web, symmetric), 10, 1e-9);
}

}  // namespace
}  // namespace morva::design::wall
