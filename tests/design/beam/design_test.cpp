#include "design/beam/joints.h"
#include "design/beam/rc_design.h"
#include "design/beam/src_design.h"
#include "tests/design/beam/fixtures.h"

namespace morva::design::beam {
namespace {

using ::testing::ElementsAre;

// Probable moments of the usual beam with 2, 3 and 4 bars, t-m.
constexpr double Mpr2 = 26.603;
constexpr double Mpr3 = 38.416;
constexpr double Mpr4 = 49.236;

TEST(DuctileBeam, IsDesignedForTheShearOfItsHinges) {
  // 3 bars on top at the left, 2 everywhere else; 12 t and 6 t of simple-span shear.
  constexpr BeamForces row{-24, 12, 0, 14, 10, 8, 4};
  const auto design = design_rc_beam(ductile_basis(), beam_under(row), row);
  ASSERT_THAT(design.bars.top, ElementsAre(3, 2, 2));
  const double left_hogs = (Mpr3 + Mpr2) / 6;
  const double right_hogs = 2 * Mpr2 / 6;
  EXPECT_THAT(design.shears, near(9 + left_hogs, 4.5 + left_hogs, 9 + right_hogs));

  constexpr BeamForces mirror{-12, 24, 0, 10, 14, 4, 8};
  EXPECT_THAT(design_rc_beam(ductile_basis(), beam_under(mirror), mirror).shears,
              near(9 + right_hogs, 4.5 + left_hogs, 9 + left_hogs));

  auto without_i_side = beam_under(row);
  without_i_side.forces.gravity.quarter_i.reset();
  EXPECT_NEAR(design_rc_beam(ductile_basis(), without_i_side, row).shears[middle], 4.5 + right_hogs,
              0.006);
}

TEST(DuctileBeam, BarsAddedForTorsionRaiseTheCapacityShear) {
  constexpr BeamForces row{-19, 19, 6, 12, 12, 6, 6};  // 9.90 cm², just within two bars.
  const auto design = design_rc_beam(ductile_basis(), beam_under(row, {.dead = {3, 3, 3}}), row);
  EXPECT_THAT(design.bars.top, ElementsAre(3, 2, 3));
  EXPECT_NEAR(design.shears[left], 9 + (Mpr3 + Mpr2) / 6, 0.006);
  // The second pass adds its torsion steel to the flexural steel, not to the first pass's sum.
  EXPECT_NEAR(design.steel.faces.top[left], 9.90 + design.web.torsion_steel / 9, 0.006);
}

TEST(DuctileBeam, FollowsItsNeighboursAsFarAsItsShearStrengthAllows) {
  // Vc = 60.73 t, Vg = 12 t and, for two bars over one, Ve = 6.73 t give R = 7.68: the 6.12 cm² on
  // top may grow by 8 bars.
  const Neighbours neighbours{.at_left = Faces<double>{20, 3}, .at_right = Faces<double>{60, 15}};
  const auto design =
      design_rc_beam(ductile_basis(), beam_under(fixed_ended), fixed_ended, neighbours);
  EXPECT_THAT(design.bars.top, ElementsAre(4, 2, 10));
  EXPECT_THAT(design.bars.bottom, ElementsAre(2, 2, 3));
  EXPECT_NEAR(design.shears[left], 9 + (Mpr4 + Mpr3) / 6, 0.006);

  EXPECT_THAT(
      design_rc_beam(usual_basis(), beam_under(fixed_ended), fixed_ended, neighbours).bars.top,
      ElementsAre(2, 2, 2));
  EXPECT_THAT(design_rc_beam(ductile_basis(), beam_under({}), {}, neighbours).bars.top,
              ElementsAre(2, 2, 2));
}

TEST(DuctileBeam, ExpectsItsNeighboursEndSteelAsThatBeamsOwnDesignFindsIt) {
  // An end that only hogs has half its 6.12 cm² of top steel at the bottom, not the least 5.39.
  const auto steel = expected_end_steel(ductile_basis(), usual_beam.at(left), {-12, -3});
  EXPECT_NEAR(steel.top, 6.117, 0.001);
  EXPECT_NEAR(steel.bottom, 3.059, 0.001);
}

TEST(Joints, SumTheBarForcesOfBothBeamsLessTheColumnShear) {
  const auto basis = ductile_basis();
  JointChain chain(300);
  const auto add = [&](BeamSupport end_i, BeamSupport end_j, double stiff_link_mark) {
    BeamRecord record;
    record.mean_story_height = 4;
    record.end_i = end_i;
    record.end_j = end_j;
    record.stiff_link_mark = stiff_link_mark;
    chain.add_bay(record);
    chain.add_beam(record, basis.material, usual_beam, {.top = {3, 2, 4}, .bottom = {2, 2, 2}});
  };
  add({1, 0.5, 0.6}, {2, 0.4, 0.4}, 0);
  add({2, 0.4, 0.4}, {3, 0, 0}, 0);
  add({7, 0, 0.6}, {8, 0.5, 0.6}, 0.0005);  // Too small a mark to stop bars, yet not 0.

  constexpr double bar = 26.6175;  // t
  const struct {
    std::string_view name;
    double Vu, Mn, strength;
  } expected[] = {
      {"exterior", 3 * bar - Mpr3 / 4, 0.72 * Mpr3, 152.08},
      {"interior", 6 * bar - (Mpr4 + Mpr2) / 4, 0.72 * (Mpr4 + Mpr2), 76.38},
      {"no column", 0, 0.72 * Mpr4, 0},
      {"after a gap: round column, stiff link", 0, 0, 132.71},
      {"end of the stiff link", 0, 0, 152.08},
  };
  const auto joints = chain.check(basis);
  ASSERT_EQ(joints.size(), std::size(expected));
  for (std::size_t n = 0; n < joints.size(); ++n) {
    SCOPED_TRACE(expected[n].name);
    EXPECT_NEAR(joints[n].demand.shear, expected[n].Vu, 0.01);
    EXPECT_NEAR(joints[n].demand.moment_strength, expected[n].Mn, 0.01);
    EXPECT_NEAR(joints[n].shear_strength, expected[n].strength, 0.01);
    EXPECT_EQ(joints[n].fails(), n == 1);
  }
}

TEST(SrcBeam, SharesMomentAndShearWithItsSteelSection) {
  auto basis = usual_basis(Method::working_stress);
  basis.construction = Construction::steel_reinforced;
  constexpr SteelSection steel{2500, 40, 0.8, 1000};  // 16.5 t-m
  const auto beam = beam_under({-36.5, 36.5, 10, 30, 30, 15, 15});

  // j = 0.8755, so 20 t-m need 25.17 cm², whose modulus of 1183 cm³ draws 54.2 % of the shear.
  const auto plain = design_src_beam(basis, beam, steel);
  EXPECT_THAT(plain.concrete.steel.faces.top, near(25.17, 0, 25.17));
  EXPECT_EQ(plain.concrete.steel.faces.bottom[middle], 0);
  EXPECT_THAT(plain.concrete.web.stirrups, near(10.16, 3, 10.16));
  EXPECT_NEAR(plain.required_web, 13.744 * 2598.1 / 1e5, 0.001);

  // The hinges add 8.33 t in the steel and 11.35 t in the concrete, which then takes 20.71 t at
  // the ends and 14.61 t at the quarter points.
  basis.ductile = true;
  const auto ductile = design_src_beam(basis, beam, steel);
  EXPECT_THAT(ductile.concrete.web.stirrups, near(15.54, 8.17, 15.54));
  EXPECT_NEAR(ductile.required_web, (13.744 + 8.333) * 1732.1 / 1e5, 0.001);
  EXPECT_THAT(ductile.concrete.shears, near(30, 15, 30));
}

}  // namespace
}  // namespace morva::design::beam
