/*
 * Compares the shear and torsion design of a beam with hand calculations, first for one section
 * and then for the whole web. Section results give a status, stirrup steel and lengthwise torsion
 * steel; the web turns three stations into spacings, from which hoops are counted. The last test
 * distributes the torsion steel over the faces and sides and adds it to the bending steel.
 */
#include "design/beam/shear.h"

#include "tests/design/beam/fixtures.h"

namespace morva::design::beam {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using enum ShearStatus;

// Each station gets the same value for both shear numbers and no torsion. On the usual beam 10 t
// is light, 40 t calls for close stirrups and 62 t is more than the section may carry.
WebSteel web_for(double at_left, double in_middle, double at_right) {
  auto basis = usual_basis();
  basis.material.tie_area = 7.76;  // So much that the depth limits the spacing.
  return design_web(basis, usual_beam,
                    {{{at_left, at_left}, {in_middle, in_middle}, {at_right, at_right}}});
}

TEST(Shear, MatchesHandCalculations) {
  // 30 x 60: b d = 1611, x²y = 54000, x1 y1 = 21 x 51, alpha = 1.4614, sqrt(Fc) = 16.733.
  auto composite = usual_basis(Method::working_stress);
  composite.construction = Construction::steel_reinforced;
  // Stirrup areas are in cm² per metre: (21.91 - 8.87) * 30 / 2800 * 100 = 13.97. With torsion the
  // two needs add up, so 20 t and 3 t-m together give about 9.32 + 9.55 = 18.87. A section that is
  // too small still reports its stirrups. The last case alone has different shear numbers, 0 and
  // 20, and so tells them apart.
  const struct {
    std::string_view name;
    Basis basis;
    ShearDemand demand;
    ShearStatus status;
    double Av, Al;
  } cases[] = {
      {"no force: 352 b / Fyv", usual_basis(), {0, 0}, adequate, 3.771, 0},
      {"vu 21.91, vc 8.87", usual_basis(), {30, 30}, adequate, 13.971, 0},
      {"vtu 6.54 is neglected", usual_basis(), {30, 30, 1}, adequate, 13.971, 0},
      {"vu 29.21 is above 3 vc", usual_basis(), {40, 40}, close_stirrups, 21.795, 0},
      {"vu 45.28 is above 5 vc", usual_basis(), {62, 62}, section_too_small, 39.009, 0},
      {"working stress: v 12.41, vc 4.88",
       usual_basis(Method::working_stress),
       {20, 20},
       adequate,
       14.682,
       0},
      {"pure torsion: vtu 19.61, vtc 10.71", usual_basis(), {0, 0, 3}, adequate, 7.310, 16.337},
      {"vtu held at 18.41", usual_basis(), {0, 0, 30, true}, adequate, 6.323, 17.048},
      {"both: vc 5.91, vtc 7.98", usual_basis(), {20, 20, 3}, adequate, 18.865, 6.876},
      {"SRC: 0.1 b", composite, {0, 0}, adequate, 3, 0},
      {"SRC: the steel's shear lowers vtc to 3.52",
       composite,
       {0, 20, 2},
       close_stirrups,
       11.336,
       8.162},
  };
  for (const auto& [name, basis, demand, status, Av, Al] : cases) {
    const auto result = design_section_shear(basis, usual_beam.at(left), demand);
    EXPECT_EQ(result.status, status) << name;
    EXPECT_NEAR(result.stirrups, Av, 0.003) << name;
    EXPECT_NEAR(result.torsion_steel, Al, 0.003) << name;
  }
}

TEST(Shear, OnlyTheEndsNeedCloseStirrupsButAnyStationCanFail) {
  const auto one_end = web_for(40, 10, 10);
  EXPECT_THAT(one_end.spacing, ElementsAre(13, 18, 18));  // d / 4, and (x1 + y1) / 4
  EXPECT_EQ(one_end.status, close_stirrups);

  // The same 40 t at mid-span neither tightens the spacing nor changes the status, since close
  // stirrups are a matter for the ends.
  const auto span = web_for(10, 40, 10);
  EXPECT_THAT(span.spacing, ElementsAre(18, 18, 18));
  EXPECT_EQ(span.status, adequate);
  EXPECT_FALSE(span.middle_too_small);

  // A failing span leaves the ends' own status as it is.
  const auto failing_span = web_for(40, 62, 10);
  EXPECT_EQ(failing_span.status, close_stirrups);
  EXPECT_TRUE(failing_span.middle_too_small);
  EXPECT_EQ(web_for(10, 10, 62).status, section_too_small);
}

TEST(Shear, SpacingAndHoopsFollowTheSteel) {
  // 142.6 / 13.97 gives 10 cm, and the span at most half as much again.
  const auto web = design_web(usual_basis(), usual_beam, {{{30, 30}, {0, 0}, {0, 0}}});
  EXPECT_THAT(web.spacing, ElementsAre(10, 15, 18));
  // 107 cm at 10 cm and at d / 4.
  EXPECT_THAT(design_hoops(usual_beam, web), FieldsAre(FieldsAre(11, 10), FieldsAre(9, 13)));
}

TEST(Shear, TorsionSteelGoesRoundADeepBeamAndIntoTheFacesOfAShallowOne) {
  const auto material = usual_basis().material;
  const SteelAreas flexural{.top = {60, 0, 6}, .bottom = {0, 4, 0}};
  // Top and bottom each receive 18 / 6 * 2 / 3 = 2 cm², added to the bending steel at every
  // station. The sides keep two thirds of the 18, unconverted, which is 12.
  const auto deep = with_torsion_steel(material, usual_beam, flexural, 18);
  EXPECT_THAT(deep.faces.bottom, near(2, 6, 2));  // A sixth, times Fyv / Fy.
  EXPECT_NEAR(deep.sides, 12, 1e-9);
  // A tenth of the largest face's force governs.
  EXPECT_NEAR(with_torsion_steel(material, usual_beam, flexural, 9).sides, 0.15 * 61, 1e-9);

  // At a depth of 59 the sides get nothing and each face takes half: 18 / 2 * 2 / 3 = 6 cm².
  const auto shallow = with_torsion_steel(material, {30, 59, 59, 6.3, 6}, flexural, 18);
  EXPECT_THAT(shallow.faces.bottom, near(6, 10, 6));
  EXPECT_EQ(shallow.sides, 0);
}

}  // namespace
}  // namespace morva::design::beam
