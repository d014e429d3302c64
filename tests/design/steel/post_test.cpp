/*
 * Checks steel posts against figures worked out by hand, from the flange that resists lateral
 * buckling to the stress ratios and web thicknesses of a whole check. Most cases share one H
 * section, 40 by 20 cm with a 1 cm web and 2 cm flanges, so its area of 116 cm² and radius of
 * 4.7973 cm recur in the expected values. Loads are written in t and t-m and pass through
 * `check_under`, which converts them before calling `check_post`. Results are then read for each
 * plane of bending, X being the weak one for this section.
 */
#include <cmath>

#include "design/steel/post_level.h"
#include "design/steel/post_sections.h"
#include "tests/design/steel/fixtures.h"

namespace morva::design::steel {
namespace {

using enum PostMethod;
using Kind = CompressionFlange::Kind;

// Both planes get the same factor of 1 and the same length in metres, so the weak axis governs
// buckling: 400 / 4.7973 = 83.38 at 4 m.
Post h_post(double length) { return {post_section(h_40_by_20), {{1, length}, {1, length}}}; }

/// A combination with its moments in t-m.
struct PostLoad {
  double axial = 0;
  column::PlaneForces x = {};
  column::PlaneForces y = {};
};

PostCheck check_under(const Post& post, const std::vector<PostLoad>& loads, PostMethod method) {
  std::vector<Forces> forces;
  for (const auto& [axial, x, y] : loads) {
    // Moments become t-cm here, while axial load and shear stay in t. The order within a plane is
    // bottom, top, shear.
    forces.push_back(
        {axial, {{100 * x.bottom, 100 * x.top, x.shear}, {100 * y.bottom, 100 * y.top, y.shear}}});
  }
  return check_post(post, forces, method);
}

TEST(PostSection, GivesEachDirectionItsOwnFlange) {
  struct Expected {
    double area, radius;
    Kind kind = Kind::plain;
    double breadth = 0;  ///< Against which a compact box's unbraced length is measured.
  };
  // The radius takes in a third of the web: √((2 · 20³ / 12 + 12 / 12) / (40 + 12)) = 5.066 cm.
  const Expected h{40, 5.066};
  const Expected weak{0, 0, Kind::weak_axis};
  const struct {
    SectionRecord record;
    Expected x, y;
  } cases[] = {
      {h_40_by_20, weak, h},
      {section_record(1, -2, h_40_by_20.values), h, weak},
      {section_record(1, -1, h_40_by_20.values), {0, 0}, {40, 0}},
      // A box column's length is measured against its size in the plane of bending: B for X.
      {section_record(1, 3, {2500, 40, 30, 2, 1}),
       {40, std::sqrt((64000 / 12.0 + 2 * 28 / 3.0 * (8 / 12.0 + 2 * 361)) / (40 + 112 / 3.0)),
        Kind::plain, 30},
       {60, std::sqrt(9548 / 84.0), Kind::compact_box, 40}},
      {section_record(1, 4, {2400, 40, 39, 20, 10, 1, 2, 1.5}), {15, std::sqrt(126 / 27.0)}, h},
      {section_record(1, -5, {2400, 47, 40, 20, 16, 8, 1, 2, 2, 3}), h, {0, 0}},
  };
  // The order must follow the fields of the flange type, since FieldsAre matches by position. The
  // radius alone has a tolerance, as the hand figures are rounded.
  const auto like = [](const Expected& e) {
    return testing::FieldsAre(e.area, testing::DoubleNear(e.radius, 0.001), e.kind, e.breadth);
  };
  for (const auto& [record, x, y] : cases) {
    const auto section = post_section(record);
    EXPECT_THAT(section.along.x.flange, like(x)) << record.type;
    EXPECT_THAT(section.along.y.flange, like(y)) << record.type;
  }
}

TEST(PostCheck, CombinesTheStressesByTheSizeOfTheAxialLoad) {
  // Over 4 m: KL/r 83.38 and 23.79, FAA 1023.7, F'e 1555.4 and 19107; FBX 1800 and FBY 1440.
  const double x = 1e5 / 266.97 / 1800;  // of 1 t-m
  const double y = 1e5 / 1639.73 / 1440;
  // 58 t on 116 cm² is 500 kgf/cm². At 11.6 t the axial ratio is 100 / 1023.7 = 0.10 and the
  // ratios simply add up; at 58 t it is 0.49 and bending is amplified by 1 / (1 - fa / F'e). At
  // 23.2 t with equal end moments the sum at the ends, 0.986, exceeds the stability sum, 0.923.
  // The larger end moment counts, so 2 and -5 give 5.
  const struct {
    std::string_view name;
    PostLoad load;
    double expected;
  } cases[] = {
      {"tension", {-58, {1, 0}, {2, -5}}, 500 / 1440.0 + x + 5 * y},
      {"light", {11.6, {1, 0}, {2, -5}}, 100 / 1023.7 + x + 5 * y},
      {"stability",
       {58, {1, 0}, {2, -5}},
       500 / 1023.7 + 0.85 * x / (1 - 500 / 1555.4) + 0.85 * 5 * y / (1 - 500 / 19107.0)},
      {"yield at the ends", {23.2, {}, {20, 20}}, 200 / 1440.0 + 20 * y},
  };
  for (const auto& [name, load, expected] : cases) {
    EXPECT_NEAR(check_under(h_post(4), {load}, elastic).largest_ratio, expected, 0.0002) << name;
  }
}

TEST(PostCheck, BendingInOnePlaneBucklesOverTheLengthOfTheOther) {
  const Post post{post_section(h_40_by_20), {{1, 12}, {2, 3}}};
  const auto stress = check_under(post, {{0, {}, {5, -5}}}, elastic).stresses[0];
  // Bending in Y is checked over the 12 m of X, not its own 3 m: 840000 · 40 / (40 · 1200) = 700,
  // well under 1440.
  EXPECT_NEAR(stress.allowable_bending_y, 840000.0 * 40 / (40 * 1200), 0.001);
  EXPECT_NEAR(stress.allowable_axial, 10813650 / square(1200 / 4.7973), 0.01);
}

TEST(PostCheck, AColumnPastItsAllowableAxialStressNeverPasses) {
  // 50 t gives 431.03 against F'e = 388.86, so 1 - fa / F'e is negative and would turn the moment
  // into a relief. The fixed ratio stands in for that sum; without a moment the plain axial ratio
  // remains.
  EXPECT_EQ(check_under(h_post(8), {{50, {1, 0}}}, elastic).largest_ratio, buckled_ratio);
  EXPECT_NEAR(check_under(h_post(8), {{50}}, elastic).largest_ratio, 431.03 / 388.86, 0.0001);

  for (const double length : {2.0, 5.0, 8.0, 15.0, 40.0}) {
    // The factor 0.116 turns kgf/cm² on 116 cm² into t.
    const double allowed = allowable_compression(2400, 100 * length / 4.7973) * 0.116;
    for (double excess = 1.001; excess < 50; excess *= 1.2) {
      for (const double moment : {0.0, 0.01, 1.0, 30.0}) {
        const PostLoad load{excess * allowed, {moment, 0}, {moment, 0}};
        EXPECT_GT(check_under(h_post(length), {load}, elastic).largest_ratio, 1);
        const auto factored =
            check_under(h_post(length), {{1.7 * load.axial, load.x, load.y}}, plastic);
        // Both planes must fail, so the smaller ratio is the one tested.
        EXPECT_GT(std::min(factored.along.x.plastic.value().ratio,
                           factored.along.y.plastic.value().ratio),
                  1);
      }
    }
  }
}

TEST(PostCheck, PlasticRatioAllowsForLateralBuckling) {
  // The metres of length are not converted, so the divisor is 265 in place of 26500. The plastic
  // modulus is 40 · 38 + 36² / 4 = 1844 cm³.
  const double Mm = 2400 * 1844 * (1.07 - 4 / 4.7973 * std::sqrt(2400) / 265);
  const double Pe = 116 * 19107 * 23 / 12.0;
  const auto check = check_under(h_post(4), {{58, {}, {20, 0}}, {1}}, plastic);
  EXPECT_NEAR(check.along.y.plastic.value().ratio,
              58000 / (1.7 * 1023.7 * 116) + 0.85 * 2e6 / ((1 - 58000 / Pe) * Mm), 0.0001);

  // At 30 m the formula leaves no strength in bending.
  EXPECT_EQ(check_under(h_post(30), {{0, {}, {1, 0}}}, plastic).along.y.plastic.value().ratio,
            buckled_ratio);
  // The bending strength is below zero here, as 1.07 - 1.156 shows, yet a post without load must
  // still give 0 and not the buckled ratio.
  EXPECT_EQ(check_under(h_post(30), {PostLoad{}}, plastic).along.y.plastic.value().ratio, 0);
}

TEST(PostCheck, TheWebMustCarryTheShearOfYieldingBeams) {
  auto post = h_post(4);
  post.support.y.beam_moments = 264;
  post.support.y.mean_story_height = 4;
  const auto check = check_under(post, {{0, {0, 0, -96}, {0, 0, 10}}}, plastic);
  // 264 t-m over a 4 m storey is 66 t, and 66000 / (40 · 1) = 1650 kgf/cm². This outweighs the 10
  // t from the analysis.
  EXPECT_NEAR(check.along.y.plastic.value().shear_stress, 1650, 1e-9);
  EXPECT_NEAR(check.along.y.advised_thickness, 1650 / 1320.0, 1e-6);
  EXPECT_EQ(check.along.x.plastic.value().shear_stress, 0);
  // X has no beam moments, so the analysed 96 t decides, whatever its sign: 96000 / (20 · 960) = 5
  // cm.
  EXPECT_NEAR(check.along.x.advised_thickness, 96000.0 / 20 / 960, 1e-6);
}

TEST(PostRestraint, AddedBeamsCountOnlyWhereTheAnalysisHasNone) {
  // Only their I is read, so neither needs a yield stress.
  const std::vector sections{section_record(-1, 2, {0, 0, 0, 0, 12000}),
                             section_record(2, 2, {0, 40, 20, 1, 2})};
  const PostLocation location{1, {{1, 0}, {2, 2}}, {{{6, 1}, {7, 2}}}};
  const auto added = with_added_beams({}, location, sections);
  // 1e-8 turns cm⁴ into m⁴, so this end gets 2520 / 6 = 420 t-m.
  EXPECT_NEAR(added.beams_top, 2.1e7 * 12000e-8 / 6, 0.001);
  EXPECT_NEAR(added.beams_bottom, 420 + 2.1e7 * 32794.67e-8 / 7, 0.001);
  // Beams at one end are enough to keep the added ones out of both ends.
  EXPECT_EQ(with_added_beams({.beams_bottom = 5}, location, sections).beams_top, 0);
}

}  // namespace
}  // namespace morva::design::steel
