/*
 * Checks how steel areas become whole bars: the count at each station, their split into layers,
 * and the side bars.
 */
#include "design/beam/detailing.h"

#include "tests/design/beam/fixtures.h"

namespace morva::design::beam {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

TEST(Detailing, BarsRunOnFromStationToStation) {
  auto basis = usual_basis();
  basis.material.main_bar_area = 1;
  const SteelAreas areas{.top = {7.04, 0, 4.06}, .bottom = {2, 9, 0}};
  const auto bars = count_bars(basis, areas);
  // An excess of 0.04 bar is ignored, while 0.06 takes another bar. The middle needs no top steel
  // but keeps 3 bars beside the 7; a steel reinforced beam keeps 2.
  EXPECT_THAT(bars.top, ElementsAre(7, 3, 5));
  EXPECT_THAT(bars.bottom, ElementsAre(4, 9, 4));
  basis.construction = Construction::steel_reinforced;
  EXPECT_THAT(count_bars(basis, areas).top, ElementsAre(7, 2, 5));
}

TEST(Detailing, SplitsBarsIntoTwoLayersAtMost) {
  // A single bar left over joins the outer layer. The inner layer holds no more than one full
  // layer, so 8 bars at 3 per layer become 5 and 3.
  const struct {
    int per_layer, count, outer, inner;
  } cases[] = {{4, 3, 3, 0}, {4, 5, 5, 0}, {4, 6, 4, 2}, {3, 8, 5, 3}, {1, 4, 4, 0}, {0, 2, 2, 0}};
  for (const auto& [per_layer, count, outer, inner] : cases) {
    EXPECT_THAT(split_into_layers(count, per_layer), FieldsAre(outer, inner)) << count;
  }
  // 18.5 cm hold 2.91 pitches of 6.35 cm, or 2.83 of the 6.54 cm of an SRC beam.
  auto basis = usual_basis();
  // Two whole pitches fit, which makes three bars.
  EXPECT_EQ(bars_per_layer(basis, 32), 3);
  basis.construction = Construction::steel_reinforced;
  EXPECT_EQ(bars_per_layer(basis, 32), 4);
}

TEST(Detailing, ChoosesTheFewestAndThenTheSmallestSideBars) {
  // Depth alone calls for bars from 60 on, even with no area. An area beyond reach ends at the
  // largest count instead of overflowing.
  const struct {
    int main_bar;
    double depth, area;
    int count, bar;
  } cases[] = {
      {8, 59, 0, 0, 4},   {8, 60, 0, 2, 4}, {8, 101, 0, 6, 4},
      {8, 60, 3, 2, 5},   {8, 60, 8, 2, 6},  // 2 x 2.85 x 1.5
      {5, 60, 4.5, 4, 4}, {3, 60, 6, 6, 4}, {8, 60, 1e300, at_least(0).high, 8},
  };
  for (const auto& [main_bar, depth, area, count, bar] : cases) {
    auto material = usual_basis().material;
    material.main_bar = main_bar;
    EXPECT_THAT(choose_side_bars(material, depth, area), FieldsAre(count, bar)) << area;
  }
}

}  // namespace
}  // namespace morva::design::beam
