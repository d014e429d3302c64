/*
 * Checks how a concrete column with an encased steel shape divides its loads between the two.
 * share_loads gives the shape what it can carry and returns either a ConcreteColumn with the
 * remaining loads and a reduced strength, or a Misfit. That concrete part then goes through the
 * ordinary steel, tie and biaxial design. Slenderness and the shape's own webs are checked
 * separately. Loads are in t and t-cm, and X runs along the section's depth.
 */
#include "design/composite/sharing.h"

#include "design/column/biaxial_design.h"
#include "design/column/uniaxial_design.h"
#include "tests/support/workspace.h"

namespace morva::design::composite {
namespace {

using column::ConcreteColumn;
using ::testing::DoubleNear;
using ::testing::Each;

constexpr Material material{.concrete_strength = 280,
                            .steel_yield = 4200,
                            .tie_yield = 2800,
                            .steel_modulus = 2040000,
                            .main_bar = 8,
                            .tie_bar = 4,
                            .cover = 4,
                            .main_bar_area = 5.07,
                            .tie_area = 2.54};

constexpr Section rectangle{.width = 50, .depth = 60, .bar_cover = 5};
constexpr Section circle{.width = 0, .depth = 60, .bar_cover = 5};

/// Of Fy 2500, with a web of 1 cm that lies along X.
ColumnShape h_along_x(double depth, double width, double flange) {
  return column_shape(
      {.id = 1, .type = -2, .values = {2500, depth, width, 1, flange}, .place = {}});
}

/// A = 116, SX = 1639.73, SY = 266.97.
const ColumnShape shape = h_along_x(40, 20, 2);

// std::get throws if the sharing ends in a misfit, so the sections passed here must have room for
// the shape.
ConcreteColumn concrete_of(const Section& section, const ColumnLoad& load,
                           const ColumnShape& encased = shape) {
  return std::get<ConcreteColumn>(share_loads(section, material, encased, std::array{load}));
}

// The moment is divided by 1.5 - slenderness / 100, held between 0.1 and 1. So 120 gives 0.3,
// while 145 would give 0.05 and is held at a factor of 10. The x slenderness stays at 30, which
// shows that the directions do not mix.
TEST(Slenderness, RaisesTheMomentsOfItsOwnDirection) {
  const std::pair<double, double> cases[] = {{20, 1},           {50, 1},   {60, 100.0 / 90},
                                             {120, 100.0 / 30}, {145, 10}, {400, 10}};
  for (const auto& [slenderness, factor] : cases) {
    const auto load = with_slenderness({{7, {100, 100}, {3, 3}}}, {30, slenderness}).front();
    EXPECT_DOUBLE_EQ(load.moment.y, 100 * factor) << slenderness;
    EXPECT_EQ(load.moment.x, 100);
    EXPECT_EQ(load.axial, 7);
  }
}

// Each direction takes its own largest shear regardless of sign, here from different loads: 80 for
// Y from the first and 38.48 for X from the second.
TEST(Shape, NeedsTheWebThatCarriesTheLargestShear) {
  // 38.49 t is 2500 / (1.5 √3) on 40 × 1 cm, and 80 t is more than that on 20 × 4 cm.
  const std::vector<ColumnLoad> loads{{0, {}, {10, -80}}, {0, {}, {-38.48, 5}}};
  const auto webs = check_webs(shape, loads);
  EXPECT_NEAR(webs.x.required, 1, 0.001);
  EXPECT_FALSE(webs.x.is_too_thin());
  EXPECT_NEAR(webs.y.required, 4.157, 0.001);
  EXPECT_TRUE(webs.y.is_too_thin());
}

// The parts of mx and my in use are added. A quarter of each uses half the shape and leaves p / 2
// for axial force. With 3 mx and my the sum is 4, so the shape takes a quarter of each moment and
// no axial force. What is left never changes sign: an axial force below the shape's remaining
// capacity drops to zero.
TEST(Sharing, GivesTheShapeTheMomentsFirstAndThenTheAxialForce) {
  // At 0.66 Fy = 1650 kgf/cm², in t-cm and t.
  constexpr double mx = 1.65 * 1639.733;
  constexpr double my = 1.65 * 266.967;
  constexpr double p = 1.65 * 116;
  const struct {
    std::string_view name;
    ColumnLoad whole, left;
  } cases[] = {
      {"axial force alone", {300, {}, {}}, {300 - p, {}, {}}},
      {"half bent", {300, {mx / 4, my / 4}, {}}, {300 - p / 2, {}, {}}},
      {"the shape suffices", {90, {mx / 2, 0}, {}}, {}},
      {"it does in tension", {-90, {0, my / 2}, {}}, {}},
      {"more tension", {-150, {mx / 2, 0}, {}}, {p / 2 - 150, {}, {}}},
      {"bent four times over", {300, {3 * mx, my}, {}}, {300, {2.25 * mx, 0.75 * my}, {}}},
  };
  for (const auto& [name, whole, left] : cases) {
    const auto found = concrete_of(rectangle, whole).loads.front();
    EXPECT_NEAR(found.axial, left.axial, 0.001) << name;
    EXPECT_NEAR(found.moment.x, left.moment.x, 0.01) << name;
    EXPECT_NEAR(found.moment.y, left.moment.y, 0.01) << name;
  }
}

// Where little width is free, the concrete's share is divided by the part that works. In the
// narrow section, X gives 100 / (1 + 600 / 984.4) = 62.13, and 62.13 / 0.6 = 103.55, more than the
// whole shear. The strength loses 15 times the flange area of 40 over the gross area.
TEST(Sharing, DividesTheShearByAreasAndTheStrengthByTheFlange) {
  const struct {
    std::string_view name;
    Section section;
    PerAxis<double> shear;
    double strength;
  } cases[] = {
      // 100 / (1 + 15 × 40 / (55 × 50 × 7/8)) and 100 / (1 + 15 × 80 / (45 × 60 × 7/8))
      {"a third of the width is free", rectangle, {80.04, -66.32}, 280 * (1 - 600.0 / 3000)},
      // The shape leaves 3 × 5/25 of the width along X, and 3 × 10/50 along Y.
      {"less is", {25, 50, 5}, {103.55, -70.28}, 280 * (1 - 600.0 / 1250)},
      // As a square of 53.17 cm, of which 3 × 13.17/53.17 works along Y.
      {"a circle", circle, {78.88, -87.63}, 280 * (1 - 600 / 2827.44)},
  };
  for (const auto& [name, section, shear, strength] : cases) {
    const auto concrete = concrete_of(section, {0, {}, {100, -100}});
    EXPECT_NEAR(concrete.loads.front().shear.x, shear.x, 0.01) << name;
    EXPECT_NEAR(concrete.loads.front().shear.y, shear.y, 0.01) << name;
    EXPECT_NEAR(concrete.material.concrete_strength, strength, 0.001) << name;
  }
}

// In floating point 100 * 0.55 comes out slightly above 55, so the equal widths must be compared
// with a tolerance. The square equal to the 45 cm circle has a side of 39.9, just under the
// shape's 40. A flange of 55 × 6 fails because 15 × 330 = 4950 exceeds the gross 4900, leaving no
// strength.
TEST(Sharing, LeavesNoConcreteAroundAShapeThatIsTooLarge) {
  const struct {
    std::string_view name;
    Section section;
    ColumnShape encased;
    Misfit misfit;
  } cases[] = {
      {"too deep for X", {60, 38, 5}, shape, Misfit::shape_too_wide},
      {"just as wide, from metres",
       {100 * 0.55, 70, 5},
       h_along_x(40, 55, 1),
       Misfit::shape_too_wide},
      {"beyond a circle's square", {0, 45, 5}, shape, Misfit::shape_too_wide},
      {"a flange of 55 x 6", {70, 70, 5}, h_along_x(55, 55, 6), Misfit::flange_too_large},
  };
  for (const auto& [name, section, encased, misfit] : cases) {
    const auto sharing = share_loads(section, material, encased, std::array{ColumnLoad{}});
    EXPECT_THAT(sharing, ::testing::VariantWith<Misfit>(misfit)) << name;
  }
}

// The axial steel uses the reduced strength, 280 × (1 - 600 / 3000) = 224, while the shear formula
// keeps √280. The 491.4 t shrink to 300 once the shape has taken its 191.4.
TEST(ConcretePart, HasItsOwnMinimaAndTheFullStrengthInShear) {
  const auto idle = concrete_of(rectangle, {});
  EXPECT_NEAR(idle.steel_for_axial_load(), 0.004 * 3000, 1e-4);
  EXPECT_NEAR(idle.ties().x.shear_area, 5, 1e-4);
  EXPECT_NEAR(idle.ties().y.shear_area, 6, 1e-4);
  EXPECT_NEAR(concrete_of(circle, {}).ties().x.shear_area, 5.317, 0.001);

  // (3125 × 300 - 0.85 × 224 × 3000) / (4200 - 0.85 × 224)
  EXPECT_NEAR(concrete_of(rectangle, {491.4, {}, {}}).steel_for_axial_load(), 91.36, 0.01);
  // 100 (40021 - 0.29 √280 × 50 × 55) / (1400 × 55)
  EXPECT_NEAR(concrete_of(rectangle, {0, {}, {50, 0}}).ties().x.shear_area, 34.64, 0.01);
}

TEST(ConcretePart, InTensionWithoutMomentsNeedsTheBarsOfATie) {
  // The shape takes 191.4 t of the tension and leaves 100 t to the bars.
  const auto concrete = concrete_of(rectangle, {-291.4, {}, {}});
  const double ratio = 100000 / (0.4 * 4200) / 3000;
  EXPECT_THAT(design_biaxially(concrete).splits,
              ::testing::Optional(Each(DoubleNear(ratio, 2e-4))));

  // Each direction by itself adds the least eccentricity.
  const double by_direction = design_uniaxially(concrete, 0.9, column::coarse_search).along.x.ratio;
  EXPECT_GT(by_direction, ratio);
  EXPECT_LT(by_direction, 1.2 * ratio);
}

}  // namespace
}  // namespace morva::design::composite
