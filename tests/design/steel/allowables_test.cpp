/*
 * Checks the allowable stresses for steel members: compression by slenderness, bending by the kind
 * of flange, and shear by the slenderness of the web. Expected values come from a textbook column,
 * from the formulas written out, or from properties that must hold everywhere, such as a curve
 * that keeps falling. Stresses are in kgf/cm², member lengths in bending are in metres, and
 * section sizes are in centimetres.
 */
#include "design/steel/allowables.h"

#include <cmath>

#include "tests/support/workspace.h"

namespace morva::design::steel {
namespace {

using Kind = CompressionFlange::Kind;

// Gere, Mechanics of Materials, 7th ed., problem 11.9-2: Fy 340 MPa, r 78 mm.
TEST(ColumnCurve, AgreesWithATextbookColumn) {
  // The curve scales with E, so a unit in which the book's 200 GPa are 2,100,000 reproduces it.
  constexpr double mpa = 2100000 / 200000.0;
  const std::pair<double, double> table[] = {{3, 177.4}, {6, 134.1}, {9, 77.4}, {12, 43.5}};
  for (const auto& [length, stress] : table) {
    EXPECT_NEAR(allowable_compression(340 * mpa, length / 0.078) / mpa, stress, 0.05) << length;
  }
}

// At Cc both branches give 12/23 of Fy / 2, so a point just below it and Cc itself must agree. For
// Fy 2400, Cc is 131.4 and the stress 626. Each whole step up to 300 must lower the stress
// strictly, which rules out a flat stretch or a jump upwards.
TEST(ColumnCurve, FallsSteadilyAndItsBranchesMeet) {
  for (const double Fy : {2400.0, 3300.0, 4600.0}) {
    const double Cc = std::sqrt(41452300 / Fy);
    for (const double slenderness : {Cc - 1e-9, Cc}) {
      EXPECT_NEAR(allowable_compression(Fy, slenderness), Fy / 2 * 12 / 23, 0.01);
    }
    for (double slenderness = 0; slenderness < 300; ++slenderness) {
      EXPECT_LT(allowable_compression(Fy, slenderness + 1), allowable_compression(Fy, slenderness));
    }
  }
}

// With r the smaller end moment over the larger, Cb is 1.75 + 1.05 r + 0.3 r², at most 2.3. Equal
// signs mean double curvature: 1 and 3 give 1.75 + 0.35 + 0.033. The order of the ends does not
// matter, and two zero moments count as r = 0 instead of dividing by zero.
TEST(MomentGradient, RunsFromUniformBendingToDoubleCurvature) {
  const std::array<double, 3> cases[] = {{5, -5, 1},           {0, 5, 1.75}, {0, 0, 1.75},
                                         {5, 5, 2.3},          {-4, 2, 1.3}, {2, -4, 1.3},
                                         {1, 3, 2.1 + 0.3 / 9}};
  for (const auto& [m1, m2, Cb] : cases) {
    EXPECT_NEAR(moment_gradient_factor({m1, m2, 1}), Cb, 1e-6) << m1 << ' ' << m2;
  }
}

// The larger of the rT and area rules counts, up to 0.6 Fy = 1440. At 10 m the area rule gives 560
// for a flange of 40 cm² against 299 from rT, but just 140 for one of 10 cm². A compact box keeps
// the full 1440 up to a limit between 73 and 74 widths, then falls back to the plain rules.
TEST(AllowableBending, TakesTheRuleOfEachKindOfFlange) {
  const struct {
    std::string_view name;
    CompressionFlange flange;
    double length, expected;
  } cases[] = {
      {"stocky, l/rT 50", {10, 5}, 2.5, 1440},
      {"inelastic, l/rT 100", {10, 5}, 5, (2.0 / 3 - 2400 * 1e4 / 1.075e8) * 2400},
      {"elastic, l/rT 200", {10, 5}, 10, 11950000 / 4e4},
      {"a heavy flange", {40, 5}, 10, 840000.0 * 40 / (60 * 1000)},
      {"a heavy flange, capped", {200, 5}, 5, 1440},
      {"area only", {10, 0}, 2.5, 840000.0 * 10 / (60 * 250)},
      {"no area given", {0, 5}, 50, 1440},
      {"weak axis", {.kind = Kind::weak_axis}, 50, 1800},
      {"compact box, l/b 73", {10, 5, Kind::compact_box, 10}, 7.3, 1440},
      {"compact box, l/b 74", {10, 5, Kind::compact_box, 10}, 7.4, 11950000 / square(148)},
  };
  for (const auto& [name, flange, length, expected] : cases) {
    EXPECT_NEAR(allowable_bending({2400, 60, flange}, {1, -1, length}), expected, 0.001) << name;
  }
  EXPECT_NEAR(allowable_bending({2400, 60, {10, 5}}, {1, 0, 10}), 1.75 * 11950000 / 4e4, 0.001);
}

// A third of the 36 cm web adds 12 cm² to the H flange's 40. The box adds 12 cm² from each web,
// standing 14.5 cm from the middle, to its 60.
TEST(CompressionFlange, IncludesAThirdOfTheWeb) {
  EXPECT_NEAR(h_flange({40, 20, 1, 2}).radius, std::sqrt((2 * 8000 + 12) / 12.0 / 52), 1e-12);

  const auto box = box_flange(2500, {.depth = 40, .width = 30, .web = 1, .flange = 2});
  EXPECT_NEAR(box.radius, std::sqrt((4500 + 2 * (1 + 12 * square(14.5))) / 84), 1e-12);
  EXPECT_EQ(box.kind, Kind::compact_box);
  EXPECT_EQ(box_flange(2500, {40, 80, 1, 2}).kind, Kind::plain);
}

TEST(Web, YieldsOrBucklesByItsSlenderness) {
  const std::pair<double, double> cases[] = {
      {40, 960}, {80, 2400 * 0.94340 / 2.89}, {150, 16821000 / square(150) / 2.89}};
  for (const auto& [depth, expected] : cases) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_NEAR((Web{2400, depth, 1}.allowable_stress()), expected, 0.01) << depth;
  }
}

TEST(Web, AdviceCarriesTheShear) {
  // 48 t on 40 cm² is 1200 against an allowable 960, so the web grows by 1200 / 960. At 38 t the
  // stress is 950 and the given thickness stays.
  EXPECT_NEAR((Web{2400, 40, 1}.advised_thickness(48)), 1.25, 1e-7);
  EXPECT_EQ((Web{2400, 40, 1}.advised_thickness(38)), 1);
  for (const double thickness : {0.05, 0.4, 0.8, 2.0}) {
    for (const double shear : {5.0, 100.0, 5000.0}) {
      // A thicker web lowers the stress and may also raise the allowable, so the advice is put
      // back into a new web and checked there, over slender and stocky cases.
      const Web advised{2400, 90, Web{2400, 90, thickness}.advised_thickness(shear)};
      EXPECT_LE(advised.stress(shear), advised.allowable_stress() * (1 + 1e-8));
    }
  }
}

}  // namespace
}  // namespace morva::design::steel
