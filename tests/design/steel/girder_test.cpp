/*
 * Checks the design of steel girders from section records and beam forces to bending ratios,
 * plastic shear and advice on thicker plates. Each case adds its force rows in one combination,
 * passes them to check_girder with end and middle sections, a span and a method, and reads the
 * governing result. The sections are chosen so that a single rule decides the allowable, which
 * lets each expected value be written as a short formula.
 */
#include <cmath>

#include "design/steel/girder_input.h"
#include "tests/design/steel/fixtures.h"

namespace morva::design::steel {
namespace {

using enum GirderMethod;
using Kind = CompressionFlange::Kind;

/// Under one combination, which adds all the rows.
GirderCheck check(const Girder& girder, const std::vector<BeamForces>& rows, GirderMethod method) {
  BeamRecord beam;
  beam.length = girder.span;
  for (const auto& row : rows) beam.rows.push_back(row);
  // Every row gets a factor of 1, so their order matters just where the plastic check treats dead
  // load, live loads and earthquake differently.
  const Combination sum{std::vector<double>(rows.size(), 1)};
  return check_girder(girder, combine(beam, {sum}), method);
}

const GirderSection h = girder_section(h_40_by_20);

/// d 60, Af 10 and no rT, so that FB is 1400 Cb / L up to the cap; ry 3, Sx 1000.
const GirderSection light =
    girder_section(section_record(-1, 2, {2400, 60, 10, 1, 0, 3, 1000, 1100, 10}));

// Signs act as marks, and the stored flange area is positive either way. A negative area drops the
// radius, a negative inertia alone changes nothing here, and both together mark a compact box that
// keeps its radius. In the last record the inertia fits flanges of 2 and two webs of 1, and the
// web thickness is the sum of both webs.
TEST(GirderSection, ReadsTheMarksOfADirectRecord) {
  const struct {
    int type;
    double inertia, area;
    Kind kind;
    double radius;
  } cases[] = {{2, 900, 10, Kind::plain, 4},
               {2, -900, 10, Kind::plain, 4},
               {2, 900, -10, Kind::plain, 0},
               {1, 900, 10, Kind::plain, 0},
               {2, -900, -10, Kind::compact_box, 4}};
  for (const auto& [type, inertia, area, kind, radius] : cases) {
    const auto record = section_record(-1, type, {2400, 60, 10, 1, inertia, 3, 30, 33, area, 4});
    EXPECT_THAT(girder_section(record).flange, testing::FieldsAre(10, radius, kind, testing::_));
  }
  const auto box = girder_section(section_record(-1, 3, {2400, 40, 20, 2, 1}));
  EXPECT_EQ(box.web_thickness, 2);
  EXPECT_NEAR(box.inertia, (20 * cube(40) - 18 * cube(36)) / 12, 1e-9);
}

TEST(GirderCheck, ChoosesTheUnbracedLengthAndItsMoments) {
  const BeamForces fixed_ends{-12, 12, 6, 12, 12};  // Cb 1 for the span, 2.3 for each half
  const BeamForces sway{12, 12, 0, -4, 4};          // Cb 2.3 for the span, 1.75 for each half
  const BeamForces sagging{6, 0, 6, 0, 0};          // Cb 1 for the first half
  // The bracing limit shortens the unbraced length to 1.96 m when the real one is longer; a span
  // of 1.5 m keeps its own length.
  const double cap = (970.0 / 2400 + 0.25) * 3;
  const struct {
    std::string_view name;
    BeamForces row;
    double span;
    bool supported;
    GirderMethod method;
    double expected;
  } cases[] = {
      {"fixed ends", fixed_ends, 6, false, elastic, 1400.0 / 6},
      {"sway", sway, 6, false, plastic, 1400 * 2.3 / 6},
      {"fixed ends, supported", fixed_ends, 6, true, elastic, 1400 * 2.3 / 3},
      {"sway, supported", sway, 6, true, elastic, 1400 * 1.75 / 3},
      {"the worse half", sagging, 6, true, elastic, 1400.0 / 3},
      {"limited, the span governs", fixed_ends, 6, false, plastic_with_bracing_limit, 1400 / cap},
      {"limited, a half governs", sagging, 6, false, plastic_with_bracing_limit, 1400 / cap},
      {"limited and supported", sway, 6, true, plastic_with_bracing_limit, 1400 * 1.75 / cap},
      {"within the limit", fixed_ends, 1.5, false, plastic_with_bracing_limit, 1400 / 1.5},
  };
  for (const auto& [name, row, span, supported, method, expected] : cases) {
    const auto result = check({light, light, span, supported}, {row}, method);
    EXPECT_NEAR(result.bending[0].allowable, expected, 0.001) << name;
  }
}

// The middle moment over the lighter section, 900000 / 1000, exceeds the 732 at the ends, yet the
// allowable comes from the end section's flange, 40 cm² on a depth of 40.
TEST(GirderCheck, EachMomentMeetsItsOwnSection) {
  const auto result = check({h, light, 6, false}, {{-12, 12, 9, 12, 12}}, elastic);
  EXPECT_NEAR(result.bending[0].acting, 900, 1e-9);
  EXPECT_NEAR(result.bending[0].allowable, 840000.0 * 40 / (40 * 600), 0.001);
}

TEST(GirderCheck, AShortCompactBoxKeepsItsAllowableUnderTheBracingLimit) {
  const auto box = girder_section(section_record(1, 3, {2400, 60, 20, 0.6, 0.6}));
  const std::vector<BeamForces> rows{{6, 0, 6, 0, 0}};
  EXPECT_NEAR(check({box, box, 14, false}, rows, plastic_with_bracing_limit).bending[0].allowable,
              1440, 0.001);
  // Between ends of another shape only the area of its flange counts.
  const double cap = (970.0 / 2400 + 0.25) * box.weak_radius;
  EXPECT_NEAR(check({h, box, 14, false}, rows, plastic_with_bracing_limit).bending[0].allowable,
              840000 * 12 / (60 * 100 * cap), 0.001);
}

// The web is settled first, 48000 / 40 / 960 = 1.25, and its gain in modulus is taken off before
// the flange is sized.
TEST(GirderCheck, AdvisesTheFlangeThatMakesUpTheModulus) {
  // 30 t-m need S = 2083.3; the thicker web gives 0.25 x 40² / 6 of what is lacking.
  const auto result = check({h, h, 3, false}, {{-30, 30, 15, 48, 48}}, elastic);
  EXPECT_NEAR(result.thicker_web.value(), 1.25, 1e-6);
  EXPECT_NEAR(result.thicker_flange.value(), 2 + (2083.33 - 1639.73 - 66.67) * 40 / (20 * 36 * 36),
              1e-4);
  const auto sound = check({h, h, 3, false}, {{-12, 12, 6, 12, 12}}, elastic);
  EXPECT_FALSE(sound.thicker_web || sound.thicker_flange || sound.plastic);
}

// The factored shear is 1.3 × (12 + 10) t. The hinge shear takes 0.75 of the 12 t from dead load,
// leaves out the earthquake's own shear, and adds two plastic moments over the 200 cm span. Its
// 1331 exceeds 0.55 Fy = 1320, so the web grows slightly.
TEST(GirderCheck, PlasticShearComesFromFactoredLoadsAndFromHinges) {
  // Dead load, no live loads, then an earthquake.
  const std::vector<BeamForces> rows{{-4, 4, 2, 12, 12}, {}, {}, {10, 10, 0, -10, 10}};
  const auto result = check({h, h, 2, false}, rows, plastic);
  const double hinges = (750 * 12 + 2 * 2400 * 1844 / 200.0) / 40;
  EXPECT_NEAR(result.plastic.value().factored_stress, 1.3 * 22000 / 40, 0.001);
  EXPECT_NEAR(result.plastic->hinge_stress, hinges, 0.001);
  EXPECT_NEAR(result.thicker_web.value(), hinges / 1320, 1e-6);
  EXPECT_NEAR(result.plastic->flange.value().limit, 8.777 - 0.125, 0.001);

  EXPECT_FALSE(check({h, h, 2, false}, {{-4, 0.09, 2, 12, 12}}, plastic).plastic);
}

// Hinge shear alone asks for 1.009 cm. The bending ratio of 1.27 calls for a stronger section,
// whose hinges bring more shear, so the thickness is multiplied by a second ratio of 1.235.
TEST(GirderCheck, AnOverstressedPlasticBeamNeedsAWebForItsStrongerHinges) {
  const auto result = check({h, h, 2, false}, {{-30, 30, 15, 12, 12}}, plastic);
  const double hinges = 2 * 2400 * 1844 / 200.0;
  const double ratio = 3e6 / 1639.73 / 1440;
  EXPECT_NEAR(result.thicker_web.value(),
              (9000 + hinges) / 40 / 1320 * (9000 + ratio * hinges) / 40 / 1320, 1e-4);
}

// The minimum web is depth × √Fy / 3470, with √2500 = 50, or 1.30 cm here. The record gives no
// flange thickness, so the flange result must stay empty instead of being judged on a zero.
TEST(GirderCheck, ASlenderPlasticWebIsThickenedAndAnUnknownFlangeIsNotJudged) {
  const auto thin = girder_section(section_record(-1, 2, {2500, 90, 20, 1, 0, 0, 3000, 3300}));
  const auto result = check({thin, thin, 9, false}, {{-4, 4, 2, 3, 3}}, plastic);
  EXPECT_NEAR(result.thicker_web.value(), 90 * 50 / 3470.0, 1e-9);
  EXPECT_FALSE(result.plastic.value().flange);
}

}  // namespace
}  // namespace morva::design::steel
