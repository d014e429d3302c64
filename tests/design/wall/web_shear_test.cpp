/*
 * Checks the web steel that `design_web` chooses for shear, and its warning that a wall is too
 * small, against hand figures. One wall is run through strength, ductile and working stress
 * design, with the expected steel in both directions given as ratios. A last test covers which
 * load is reported as governing.
 */
#include "design/wall/web_shear.h"

#include <gmock/gmock.h>

#include "tests/design/wall/materials.h"

namespace morva::design::wall {
namespace {

using column::PlaneLoad;
using column::strength_design;
using column::working_stress_design;

// With Fc 280, d = 480 cm and √Fc B2 d = 160.64 t.
constexpr WallSection wall{600, 20, {20, 120}, {20, 120}};

TEST(WebShear, MatchesHandFigures) {
  struct Case {
    const char* name;
    column::DesignMethod method;
    bool ductile;
    double fyv;
    // In cm. Compared with the 600 cm length, it decides how much of the horizontal steel the
    // vertical must match: all at 0.5, less at 1.5 and just the minimum at 3.
    double height;
    PlaneLoad load;
    double horizontal;
    double vertical;
    bool too_small = false;
  };
  // For 300 t: 300 / 0.85 - 139.8 = 213.2 t, over 4.2 · 20 · 480, gives 0.005287. Ductile design
  // uses 0.6 and the full 600 cm: (200 / 0.6 - 159.6) / (4.2 · 12000) = 0.003446. At a height of
  // 900 cm the vertical ratio is 0.0025 + 0.5 · (2.5 - 1.5) · (0.006173 - 0.0025) = 0.004336. The
  // upper limit is tested apart from the steel, so a wall can be too small with minimum steel.
  const std::vector<Case> cases{
      {"no shear", strength_design, false, 4200, 300, {}, 0.002, 0.002},
      {"no shear, mild bars", strength_design, false, 2800, 300, {}, 0.0025, 0.0025},
      {"no shear, ductile", strength_design, true, 4200, 300, {}, 0.0025, 0.0025},
      {"web cracks at 139.8 t", strength_design, false, 4200, 300, {0, 0, 300}, 0.005287, 0.005287},
      {"bending cracks at 104.1 t",
       strength_design,
       false,
       4200,
       900,
       {240, 300000, -300},
       0.006173,
       0.004336},
      {"above 425.7 t", strength_design, false, 4200, 300, {0, 0, 600}, 0.014041, 0.014041, true},
      {"above it, though compression lets the concrete carry 739.8 t",
       strength_design,
       false,
       4200,
       300,
       {3000, 0, 600},
       0.002,
       0.002,
       true},
      {"ductile and squat: 159.6 t",
       strength_design,
       true,
       4200,
       300,
       {0, 0, 200},
       0.003446,
       0.003446},
      {"ductile and tall: 106.4 t",
       strength_design,
       true,
       4200,
       1800,
       {0, 0, 200},
       0.004502,
       0.0025},
      {"ductile, above 425.7 t",
       strength_design,
       true,
       4200,
       300,
       {0, 0, 260},
       0.005431,
       0.005431,
       true},
      {"tension leaves 24.5 t",
       working_stress_design,
       false,
       4200,
       300,
       {-100, 0, 150},
       0.007738,
       0.007738},
      {"reduced stresses: 38.5 t, at most 154.2 t",
       column::design_method(-1),
       false,
       2800,
       300,
       {100, 0, 155},
       0.008665,
       0.008665,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto web = design_web(wall, c.height, concrete(280, 4200, c.fyv), c.method, c.ductile,
                                std::array{c.load});
    EXPECT_NEAR(web.horizontal, c.horizontal, 1e-6);
    EXPECT_NEAR(web.vertical, c.vertical, 1e-6);
    EXPECT_EQ(web.too_small, c.too_small);
  }
}

TEST(WebShear, ReportsTheFirstLargestShearWithItsSignOnlyInDuctileDesign) {
  // The second and third loads tie in size, so index 1 shows that the earlier one is kept.
  const std::vector<PlaneLoad> loads{{0, 0, 50}, {0, 0, -80}, {0, 0, 80}};
  for (const bool ductile : {false, true}) {
    const auto web = design_web(wall, 300, concrete(280), strength_design, ductile, loads);
    EXPECT_EQ(web.governing, 1);
    EXPECT_EQ(web.shear, ductile ? -80 : 80);
  }
}

}  // namespace
}  // namespace morva::design::wall
