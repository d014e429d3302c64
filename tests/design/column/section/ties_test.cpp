/*
 * Checks the tie steel and bar arrangement of concrete columns against hand-worked figures. Loads
 * in tonnes go through design_ties or confinement_ties to give steel in cm²/m, while lay_out_bars
 * turns required areas into bar counts, tie legs and spacings. The two halves share the material
 * and sections below but do not feed each other, so the layouts start from made-up tie areas.
 * Changing a shared constant shifts the expected numbers of both halves.
 */
#include "design/column/section/ties.h"

#include "design/column/section/bar_layout.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

using namespace design::column;
using ::testing::FieldsAre;
using enum ShearCode;

// √fc' is 16; bars 8 and 4.
constexpr design::Material material{256, 4200, 2800, 2040000, 8, 4, 5, 5.07, 2.54};

// bw d = 40 * 54 = 2160, and Ag = 2400.
constexpr Section rectangle{40, 60, 6};

// bw = 53.17, d = 45.28, and Ag = 2827.
constexpr Section circle{0, 60, 6};

// A case name spells out its arithmetic in kgf. For the second, 34 t / 0.85 is 40000, 0.53 × 16 ×
// 2160 is 18317, and 168 t of compression raises that by 1 + 168000 / (140 × 2400) = 1.5. The
// divisor 1512 is 2800 × 54 / 100, which gives cm² per metre. An area is still expected when the
// code reports a section that is too small.
TEST(Ties, ShearAreasAndCodes) {
  const TieRules strength{strength_design};
  // Full ductility overrides the working-stress choice: the expected figures still turn 17 t into
  // 17000 / 0.85 = 20000.
  const TieRules ductile{working_stress_design, Ductility::full};
  const struct {
    std::string_view name;
    Section section;
    TieRules rules;
    double axial, shear, area;
    ShearCode code;
  } cases[] = {
      {"352 bw / fyv", rectangle, strength, 0, 5, 5.03, adequate},
      {"(40000 - 18317 * 1.5) / 1512", rectangle, strength, 168, -34, 8.28, adequate},
      {"tension: (40000 - 18317 * 0.5) / 1512", rectangle, strength, -42, 34, 20.40, adequate},
      {"no concrete: 40000 is above 36634", rectangle, strength, -200, 34, 26.46, halve_spacing},
      {"81683 is above 73267", rectangle, strength, 0, 85, 54.02, section_too_small},
      {"(40000 - 20417) / 1268", circle, strength, 0, 34, 15.45, adequate},
      {"(30000 - 10022 * 1.085) / 756", rectangle, {design_method(1)}, 24, 30, 25.30, adequate},
      {"(30000 - 8294 * 0.43) / 756", rectangle, {design_method(2)}, -24, 30, 34.97, halve_spacing},
      {"below 0.12 fc': 20000 / 1344", rectangle, ductile, 73, 17, 14.88, adequate},
      {"(40000 - 8.48 * 1664 * 1.5) / 1344", rectangle, ductile, 168, 34, 14.01, adequate},
  };
  for (const auto& [name, section, rules, axial, shear, area, code] : cases) {
    const auto ties = design_ties(section, material, rules, std::array{PlaneLoad{axial, 0, shear}});
    EXPECT_NEAR(ties.shear_area, area, 0.01) << name;
    EXPECT_EQ(ties.code, code) << name;
  }
}

TEST(Ties, TheWorstLoadGovernsTheAreaAndTheLastLargestShearIsNamed) {
  // The second load needs the most steel, 40000 / 1512 = 26.46, because its tension cancels the
  // concrete's share. The shears of 36 and -36 tie in size, and the later one, index 2, is
  // reported.
  const PlaneLoad loads[] = {{168, 0, 36}, {-200, 0, 34}, {168, 0, -36}, {0, 0, 1}};
  const auto ties = design_ties(rectangle, material, {strength_design}, loads);
  EXPECT_THAT(ties,
              FieldsAre(::testing::DoubleNear(26.46, 0.01), ties.shear_area, halve_spacing, 2));
}

TEST(Ties, Confinement) {
  const struct {
    std::string_view name;
    Section section;
    Ductility ductility;
    double area;
  } cases[] = {
      {"30 * 30.4 * (2400 / 1664 - 1)", rectangle, Ductility::reduced_confinement, 403.38},
      {"12 * 90.4", {100, 100, 6}, Ductility::full, 1084.8},
      {"9 * 90.4", {100, 100, 6}, Ductility::reduced_confinement, 813.6},
      {"22.5 * 50.4 * (3600 / 2704 - 1)", circle, Ductility::full, 375.76},
      {"6 * 90.4", {0, 100, 6}, Ductility::reduced_confinement, 542.4},
  };
  for (const auto& [name, section, ductility, area] : cases) {
    // Multiplying by fyv / fc' leaves the factor times the core width. For the 100 cm square, 30 ×
    // (10000 / 8464 - 1) is 5.4, so the floors of 12 and 9 govern.
    EXPECT_NEAR(confinement_ties(section, material, ductility) * 2800 / 256, area, 0.01) << name;
  }
}

BarLayout layout_of(Section section, PerAxis<double> faces, double axial = 0) {
  const Ties ties{10, 10};
  return lay_out_bars(section, material, {faces, axial, {ties, ties}}, {10, Ductility::none});
}

// The area covers both faces of a rectangle but the whole ring of a circle. So 70 / 5.07 needs 14
// bars, 5 + 2 on each face, and 100 / 5.07 needs 20, as 16 + 4. A face has at least 2 bars and a
// ring 6, and rounding may add a bar, as 18 for the 17 that 85 cm² needs.
TEST(BarLayout, LayersHoldTheBarsThatAreNeeded) {
  // The pitch is 6.54 cm: 5 bars fit on a face of 40 cm, and 18 on the ring of a circle of 50 cm.
  const Section ring{0, 50, 6.5};
  const struct {
    Section section;
    double area;
    int first, second;
  } cases[] = {
      {rectangle, 1, 2, 0},   {rectangle, 50, 5, 0}, {rectangle, 70, 5, 2}, {rectangle, 80, 6, 2},
      {rectangle, 130, 7, 6}, {ring, 10, 6, 0},      {ring, 85, 18, 0},     {ring, 100, 16, 4},
      {ring, 120, 18, 6},     {ring, 130, 18, 9},    {ring, 200, 20, 20},
  };
  for (const auto& [section, area, first, second] : cases) {
    EXPECT_THAT(layout_of(section, {area, 0}).rows.x, FieldsAre(first, second, 0, area));
  }
}

// The 50 cm² divide like the sides, 40 to 60, into 20 and 30. A face that already has more keeps
// it and the other supplies the rest: 35 on one leaves 15 for the other. Steel that adds up to 55
// stays as it is.
TEST(BarLayout, TheLighterFacesMakeUpTheAxialSteel) {
  const struct {
    PerAxis<double> given, raised;
  } cases[] = {
      {{10, 20}, {20, 30}}, {{25, 5}, {25, 25}}, {{5, 35}, {15, 35}}, {{45, 10}, {45, 10}}};
  for (const auto& [given, raised] : cases) {
    const auto rows = layout_of(rectangle, given, 50).rows;
    EXPECT_DOUBLE_EQ(rows.x.area, raised.x);
    EXPECT_DOUBLE_EQ(rows.y.area, raised.y);
  }
}

TEST(BarLayout, TieLegsAndSpacings) {
  // A flagged area counts like any other. 60 cm²/m at 10 cm are 4.7 legs of 1.27 cm².
  const RequiredSteel steel{{20, 20}, 0, {Ties{60, 60, halve_spacing}, Ties{12, 20}}};
  const auto ordinary = lay_out_bars(rectangle, material, steel, {10, Ductility::none});
  // The 4.7 legs round up to 5, of which the closed tie supplies 2.
  EXPECT_EQ(ordinary.rows.x.extra_tie_legs, 3);
  EXPECT_EQ(ordinary.rows.y.extra_tie_legs, 0);
  EXPECT_EQ(ordinary.end_spacing, 10);
  EXPECT_EQ(ordinary.middle_spacing, 10);
  EXPECT_EQ(lay_out_bars(rectangle, material, steel, {10, Ductility::full}).end_spacing, 7);

  // Two legs give 40 cm²/m at 6.35 cm, and 25 cm²/m at 10.2 cm.
  const auto ring =
      lay_out_bars(circle, material, {{40, 0}, 0, {Ties{25, 40}, {}}}, {10, Ductility::full});
  // Spacings round down to whole centimetres, since rounding up would leave less steel than
  // required.
  EXPECT_EQ(ring.end_spacing, 6);
  EXPECT_EQ(ring.middle_spacing, 10);
}

}  // namespace
}  // namespace morva::test
