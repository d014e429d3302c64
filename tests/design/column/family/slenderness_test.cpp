/*
 * Tests how the slenderness of a column is found and how it enlarges the moment. The fitted length
 * factor is held against the root of the chart's equation, the slenderness ratios against lengths
 * and radii worked out by hand, and the magnifier against a critical load of known size.
 */
#include "design/column/family/slenderness.h"

#include <cmath>
#include <numbers>

#include "tests/support/workspace.h"

namespace morva::test {
namespace {

using namespace design::column;

/// The root of the alignment chart's equation for a frame that sways.
double exact_length_factor(double top, double bottom) {
  // Just above k = 1 the right side of the equation falls towards minus infinity, so a larger left
  // side means that k is still too small. The value 1 itself, where the tangent vanishes, is an
  // end of the bracket and is not evaluated.
  double low = 1;
  double high = 4;
  while (high - low > 1e-6) {
    const double k = (low + high) / 2;
    const double x = std::numbers::pi / k;
    ((top * bottom * x * x - 36) / (6 * (top + bottom)) > x / std::tan(x) ? low : high) = k;
  }
  return low;
}

// The fit may be off by 2 per cent while both stiffness ratios are at most 4, and by 7 per cent
// beyond that. Zero or negative ratios must still give a finite factor, and ratios above 10 count
// as 10.
TEST(Slenderness, TheFitFollowsTheAlignmentChart) {
  for (double top = 1; top <= 10; top += 0.5) {
    for (double bottom = 1; bottom <= 10; bottom += 0.5) {
      EXPECT_NEAR(alignment_chart(top, bottom) / exact_length_factor(top, bottom), 1,
                  std::max(top, bottom) <= 4 ? 0.02 : 0.07)
          << top << " " << bottom;
    }
  }
  EXPECT_NEAR(alignment_chart(0, -3), 1.30999, 1e-5);
  EXPECT_EQ(alignment_chart(50, 1e300), alignment_chart(10, 10));
}

TEST(Slenderness, ADirectionWithoutJointDataTakesTheLengthOfTheOther) {
  const Level level;
  ColumnLevel column{};
  column.level = &level;
  column.size = {60, 30};
  column.clear_height = 300;
  // The columns meeting at each joint are added and divided by its beams: (3 + 1) / 2 = 2 at the
  // top and (1 + 7) / 2 = 4 at the bottom. The length is 2 * 300 = 600, and Y, which has no data,
  // must use it too.
  column.restraint.x = {.column_above = 3,
                        .column = 1,
                        .column_below = 7,
                        .beams_top = 2,
                        .beams_bottom = 2,
                        .length_factor = 2};

  Control control;
  const auto swaying = slenderness_of(column, control);
  EXPECT_NEAR(swaying.x.ratio, alignment_chart(2, 4) * 600 * std::sqrt(12) / 60, 1e-4);
  EXPECT_NEAR(swaying.y.ratio, 1.30999 * 600 * std::sqrt(12) / 30, 1e-3);

  control.unit_length_factors = true;
  // A size of 0 along Y makes the column a circle of diameter 60, whose radius of gyration is 60 /
  // 4 = 15.
  column.size.y = 0;
  const auto circle = slenderness_of(column, control).y;
  EXPECT_NEAR(circle.ratio, 600 / 15.0, 1e-4);
  EXPECT_NEAR(circle.inertia, std::numbers::pi * square(square(60)) / 64, 10);
}

TEST(Slenderness, MomentMagnifier) {
  // π² * 0.4 * 15100 * 16 * 200000 / 600² is a critical load of 529.9 t.
  const struct {
    std::string_view name;
    double ratio;
    int method;
    double axial, dead_factor, magnifier;
    bool warns;
  } cases[] = {
      {"stocky", 22, 0, 185.46, 0, 1, false},
      {"half of 0.7 Pc", 23, 0, 185.46, 0, 2, false},
      {"half of 0.4 Pc, even where sections take 0.35", 23, -1, 105.98, 0, 2, false},
      {"half of the moment sustained", 23, 0, 185.46, 1, 4, false},
      {"no more than all of it", 23, 0, 92.73, 5, 2, false},
      {"no less than none of it", 23, 0, 185.46, -1, 2, false},
      {"tension", 23, 0, -100, 0, 1, false},
      {"buckled", 23, 0, 400, 0, 1, true},
  };
  // The magnifier is 1 / (1 - P / (phi Pc)), so half the limit gives 2. With 500 of the 1000
  // sustained, Pc shrinks by 1.5 and 185.46 / 247.3 = 0.75 gives 4. The sustained share is held
  // between 0 and 1. A buckled column keeps its moment and is reported instead.
  for (const auto& [name, ratio, method, axial, dead_factor, magnifier, warns] : cases) {
    Level level;
    level.material.concrete_strength = 256;
    level.combinations = {{{dead_factor}}};
    std::array loads{PlaneLoad{axial, 1000}};
    const auto unstable = magnify(loads, {6, 200000, ratio}, 500, level, design_method(method));
    EXPECT_NEAR(loads[0].moment / 1000, magnifier, 0.002) << name;
    EXPECT_EQ(unstable.size(), warns ? 1 : 0) << name;
  }
}

}  // namespace
}  // namespace morva::test
