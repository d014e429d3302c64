/*
 * Checks the radii of gyration that brace sections get from their records, and the tension and
 * compression check built on them. Rolled shapes, pairs with a gap and directly given properties
 * all end as an area with a major and a minor radius. Those feed check_brace, which takes the
 * worst force of each sign and compares slenderness in both directions.
 */
#include <cmath>

#include "design/steel/brace_input.h"
#include "tests/design/steel/fixtures.h"

namespace morva::design::steel {
namespace {

// In a pair, half the gap is added to the centroid's distance from the back: the channels have
// 7.052 + 2 / 2 = 8.052, combined with their own 6.506. The direct pair does the same with 3.5 + 1
// / 2 and 3, giving 5, and being turned it lists that radius first.
TEST(BraceSection, HasTheRadiiOfItsShape) {
  // An angle 10 x 10 x 1 has A 19, I 180.004 and its centroid 2.868 from its back. A channel
  // 40 x 20 has r 6.506 about its weak axis, which is 7.052 from its back.
  const double angle = std::sqrt(180.004 / 19);
  const struct {
    std::string_view name;
    SectionRecord record;
    double area, major, minor;
  } cases[] = {
      {"H", h_40_by_20, 116, 16.814, 4.797},
      {"turned H", section_record(1, -7, {2400, 40, 20, 1, 2}), 116, 4.797, 16.814},
      {"channel", section_record(1, 1, {2400, 40, 20, 1, 2}), 116, 16.814, 6.506},
      {"angle", section_record(1, 3, {2400, 10, 10, 1, 1}), 19, angle, angle},
      {"tee", section_record(1, 4, {2400, 10, 10, 1, 1}), 19, angle, std::sqrt(1009 / 12.0 / 19)},
      {"two channels", section_record(1, 5, {2400, 40, 20, 1, 2, 2}), 232, 16.814,
       std::hypot(6.506, 8.052)},
      {"two angles", section_record(1, 6, {2400, 10, 10, 1, 1, 1}), 38, angle,
       std::hypot(angle, 3.368)},
      {"direct", section_record(-1, 2, {2400, 30, 6, 2}), 30, 6, 2},
      {"direct pair, turned", section_record(-1, -6, {2400, 30, 6, 3, 3.5, 1}), 60, 5, 6},
  };
  for (const auto& [name, record, area, major, minor] : cases) {
    const auto section = brace_section(record);
    EXPECT_DOUBLE_EQ(section.area, area) << name;
    EXPECT_NEAR(section.major_radius, major, 0.001) << name;
    EXPECT_NEAR(section.minor_radius, minor, 0.001) << name;
  }
}

// The lengths differ, so the larger radius governs: 600 / 4 = 150 against 200 / 2 = 100. The worst
// forces, 18 and -6, act on 20 cm². The slenderness limit is 200 once any force is compressive and
// 240 otherwise.
TEST(BraceCheck, TakesTheWorstTensionAndCompressionAndTheWeakerAxis) {
  const BraceSection section{2400, 20, 4, 2};
  const auto check = check_brace(section, {6, 2}, {10, -4, 18, -6});
  EXPECT_NEAR(check.tension.ratio(), 900.0 / 1440, 1e-6);
  EXPECT_NEAR(check.compression.ratio(), 300 / (10813650 / square(150)), 1e-9);
  EXPECT_EQ(check.slenderness_limit, 200);
  EXPECT_EQ(check_brace(section, {6, 2}, {10, 0}).slenderness_limit, 240);
}

}  // namespace
}  // namespace morva::design::steel
