/*
 * Checks the end steel that `end_steel_ratio` gives a wall under axial load and bending, in two
 * independent ways. A table compares it with hand figures, including loads for which no neutral
 * axis fits. A random test then puts the steel into `Fibres`, a slice model that finds the bending
 * strength by itself, and asks that it match the moment applied. Ratios refer to the gross area of
 * the wall, and loads go in as t and t-cm.
 */
#include "design/wall/flexure.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "tests/design/wall/materials.h"

namespace morva::design::wall {
namespace {

using column::strength_design;
using column::working_stress_design;

constexpr WallSection plain_wall{600, 20, {20, 120}, {20, 120}};
constexpr WallSection one_column{400, 20, {20, 80}, {100, 100}};

TEST(WallFlexure, MatchesHandFigures) {
  struct Case {
    const char* name;
    WallSection wall;
    Material material;
    column::DesignMethod method;
    double axial;
    double moment_tm;
    double percent;
  };
  const std::vector<Case> cases{
      {"no load", plain_wall, concrete(280), strength_design, 0, 0, 0},
      // The web's 18 cm² alone give φ Mn = 0.9 · 75.6 t · 2.91 m = 198 t-m.
      {"far within the web's strength", plain_wall, concrete(280), strength_design, 0, 5, 0},
      {"within the web's strength", plain_wall, concrete(280), strength_design, 0, 150, 0},
      {"just beyond it", plain_wall, concrete(280), strength_design, 0, 250, 0.04},
      // (1500 t / (0.8 · 0.4) - 0.85 · 210 · 16000) / (4200 - 178.5) = 455 cm².
      {"no neutral axis is deep enough", one_column, concrete(210), working_stress_design, 1500, 0,
       2.85},
      // 300 t / (0.4 · 4200) = 179 cm².
      {"no neutral axis is shallow enough", one_column, concrete(280), working_stress_design, -300,
       -10, 1.12},
      // 270 t-m / 0.9 less the web's 220 t-m, over 4200 · 2.9 m: 6.6 cm² of 10800.
      {"ends narrower than the web", WallSection{600, 20, {15, 120}, {15, 120}}, concrete(280),
       strength_design, 0, 270, 0.06},
  };
  for (const auto& c : cases) {
    // The trace adds the case name to a failure, since the loop shares its assertions.
    SCOPED_TRACE(c.name);
    // 0.0025 is the web steel, which carries part of the moment before the ends need any. The
    // factor 100 turns t-m into t-cm.
    const double ratio =
        end_steel_ratio(c.wall, c.material, c.method, 0.0025, {c.axial, 100 * c.moment_tm});
    EXPECT_NEAR(100 * ratio, c.percent, 0.01);
  }
}

/// The wall in slices of 1 mm or so, with its left face compressed. Forces in kgf, lengths in cm.
struct Fibres {
  WallSection wall;
  Material material;
  double web_steel;
  double end_steel;

  struct Sum {
    double axial = 0;
    double moment = 0;  ///< About the left face
    double area = 0;
    double area_moment = 0;
  };

  // Compression is positive and x runs from the compressed left face, where the strain is 0.003
  // for a neutral axis at depth `c`. `c` must be above zero because the strain divides by it.
  [[nodiscard]] Sum at(double c) const {
    const double fc = material.concrete_strength;
    const double fy = material.steel_yield;
    const double block = std::min(1.05 - 0.000714 * fc, 0.85) * c;
    const auto concrete_stress = [&](double x) { return x < block ? 0.85 * fc : 0; };
    const auto net_bar_stress = [&](double x) {
      // A bar displaces concrete that the slices have already counted, so that stress is taken off
      // within the block. For c = 100 cm, a bar at 50 cm has 2.04e6 · 0.003 · 0.5 = 3060 kgf/cm²
      // before the deduction.
      return std::clamp(2.04e6 * 0.003 * (c - x) / c, -fy, fy) - concrete_stress(x);
    };
    Sum sum;
    const auto add = [&](double x, double force) {
      sum.axial += force;
      // The minus sign lets tension far from the left face count as a positive moment.
      sum.moment -= force * x;
    };
    const auto slice = [&](double from, double to, double width, double steel) {
      constexpr int count = 500;
      const double area = width * (to - from) / count;
      for (int n = 0; n < count; ++n) {
        const double x = from + (n + 0.5) * (to - from) / count;
        add(x, area * (concrete_stress(x) + steel * net_bar_stress(x)));
        sum.area += area;
        sum.area_moment += area * x;
      }
    };
    const double web_start = wall.left.depth;
    const double web_end = wall.length - wall.right.depth;
    // The ends are sliced without steel, as their bars are added separately below.
    slice(0, web_start, wall.left.width, 0);
    slice(web_start, web_end, wall.thickness, web_steel);
    slice(web_end, wall.length, wall.right.width, 0);
    // The end steel sits in four equal rows, 6 cm from the faces of each end, which is the cover
    // that `concrete` sets. This has to follow the slices, because the steel is a share of the
    // area they add up.
    for (const double x : {6.0, web_start - 6, web_end + 6, wall.length - 6}) {
      add(x, end_steel * sum.area / 4 * net_bar_stress(x));
    }
    return sum;
  }

  /// About the centroid.
  [[nodiscard]] double moment_strength(double axial) const {
    // Bisection works because the axial force grows with the depth of the neutral axis. After 24
    // halvings a range of 18000 cm is down to about 0.001 cm. `high` stays above zero, so `at` can
    // divide by it.
    double low = 0;
    double high = 20 * wall.length;
    for (int halving = 0; halving < 24; ++halving) {
      const double middle = 0.5 * (low + high);
      (at(middle).axial < axial ? low : high) = middle;
    }
    const auto sum = at(high);
    // Adding N times the distance to the centroid moves the moment there from the left face.
    return sum.moment + axial * sum.area_moment / sum.area;
  }
};

TEST(WallFlexure, TheEndSteelJustCarriesItsLoadInAFibreModel) {
  std::mt19937 random(1);
  const auto between = [&](double low, double high) {
    // Plain remainders of a fixed seed give the same walls with every standard library, which the
    // standard distributions do not promise. The braces below also fix the order of the draws.
    return low + (high - low) * static_cast<double>(random() % 1000) / 1000;
  };
  int governed_by_bending = 0;
  for (int n = 0; n < 200; ++n) {
    SCOPED_TRACE(n);
    const WallSection wall{between(300, 900),
                           between(15, 35),
                           {between(15, 90), between(40, 100)},
                           {between(15, 90), between(40, 100)}};
    // Bars of 6500 kgf/cm² never yield in compression.
    const auto material = concrete(between(210, 420), n % 4 == 0 ? 6500 : 4200);
    const double web_steel = between(0.002, 0.008);
    const double crushing_load = material.concrete_strength * wall.area();
    const double axial = between(-0.1, 0.8) * crushing_load;
    const double moment = between(0.03, 0.25) * crushing_load * wall.length;

    // Working stress design allows 0.4 of the strength, so the load is scaled down by that and the
    // model can be compared at its full strength. Dividing by 1000 turns kgf into t.
    const column::PlaneLoad load{0.4 * axial / 1000, 0.4 * moment / 1000};
    const double ratio = end_steel_ratio(wall, material, working_stress_design, web_steel, load);
    const double strength = Fibres{wall, material, web_steel, ratio}.moment_strength(axial);
    EXPECT_GT(strength / moment, 0.99);
    const double for_axial_load =
        axial_steel(wall.area(), material, working_stress_design, load.axial) / wall.area();
    // When axial load sets the steel, the wall may have bending strength to spare. Only steel
    // beyond that amount must fit the moment from above as well.
    if (ratio > for_axial_load) {
      ++governed_by_bending;
      EXPECT_LT(strength / moment, 1.01);
    }
    // Turning the wall round and reversing the moment is the same problem, so the results must
    // agree to the last bit.
    EXPECT_EQ(ratio, end_steel_ratio(wall.mirrored(), material, working_stress_design, web_steel,
                                     {load.axial, -load.moment}));
  }
  // Without this, the upper limit could pass by hardly ever being reached.
  EXPECT_GT(governed_by_bending, 100);
}

}  // namespace
}  // namespace morva::design::wall
