/*
 * Checks the design of beam bending steel by feeding the areas it returns into two independent
 * strength calculations, one for ultimate strength and one for allowable stresses, and by
 * comparing single results with hand-worked numbers. Both calculations locate the neutral axis by
 * the same bisection and then turn the balanced forces into a moment in t-m. The later tests cover
 * minimum steel, sections where compression bars are of no use, the mid-span floors on the moment
 * envelope, and the probable moment.
 */
#include "design/beam/flexure.h"

#include <cmath>

#include "tests/design/beam/fixtures.h"

namespace morva::design::beam {
namespace {

/// Bisects for the depth of the neutral axis, at which `net_compression` is 0.
template <class Force>
double neutral_axis(double depth, Force net_compression) {
  // The bracket relies on net compression growing with the depth tried: a positive value moves
  // `high` down, anything else moves `low` up. Trial depths are midpoints and so are above 0,
  // which matters because the strain formula divides by the depth. Sixty halvings shrink the
  // bracket to about the precision of a double.
  double low = 0;
  double high = depth;
  for (int step = 0; step < 60; ++step) {
    const double c = (low + high) / 2;
    (net_compression(c) > 0 ? high : low) = c;
  }
  return low;
}

/// 0.9 Mn in t-m, from plane strain and the rectangular stress block.
double design_strength(const Material& m, const Rectangle& section, const SectionSteel& steel) {
  const double d = section.effective_depth();
  // The block factor stays at 0.85 up to 280 kgf/cm² and loses 0.05 for each 70 above that, so 420
  // gives 0.75.
  const double block = std::min(0.85, 0.85 - 0.05 * (m.concrete_strength - 280) / 70);
  const auto stress = [&](double c, double at) {
    // Compression is positive. The strain is 0.003 at the compressed face and 0 at depth `c`, so
    // steel deeper than `c` comes out negative, and the clamp holds both signs at yield.
    return std::clamp(m.steel_modulus * 0.003 * (c - at) / c, -m.steel_yield, m.steel_yield);
  };
  const auto concrete = [&](double c) {
    return 0.85 * m.concrete_strength * section.width * block * c;
  };
  const auto bars = [&](double c) { return steel.compression * stress(c, section.bar_cover); };
  const double c = neutral_axis(
      d, [&](double x) { return concrete(x) + bars(x) + steel.tension * stress(x, d); });
  // Moments are taken about the tension steel, so its own force drops out. The factor 0.9e-5 joins
  // the strength factor 0.9 to the change from kgf-cm to t-m.
  return 0.9e-5 * (concrete(c) * (d - block * c / 2) + bars(c) * (d - section.bar_cover));
}

/// The moment in t-m at which the cracked elastic section reaches an allowable stress. Creep
/// doubles the share of the compression bars.
double allowable_moment(const Material& m, const Rectangle& section, const SectionSteel& steel) {
  const double d = section.effective_depth();
  const double n = m.steel_modulus / (15100 * std::sqrt(m.concrete_strength));
  // Compression bars count as 2n times their area in concrete, less the one area of concrete that
  // they displace.
  const double top = (2 * n - 1) * steel.compression;
  // The net first moment of the transformed section about depth `x` is 0 at the elastic neutral
  // axis, which is why the same bisection serves here.
  const double c = neutral_axis(d, [&](double x) {
    return section.width * x * x / 2 + top * (x - section.bar_cover) - n * steel.tension * (d - x);
  });
  const double inertia = section.width * cube(c) / 3 + top * square(c - section.bar_cover) +
                         n * steel.tension * square(d - c);
  const double fs = m.steel_yield < 4200 ? 1410 : 1690;
  // The smaller of two moments governs: the one that brings the concrete at the top to 0.45 Fc,
  // and the one that brings the tension steel to `fs`.
  return 1e-5 * inertia * std::min(0.45 * m.concrete_strength / c, fs / (n * (d - c)));
}

TEST(Flexure, TheSteelFoundCarriesTheMoment) {
  int with_compression_steel = 0;
  for (const auto method : {Method::strength, Method::working_stress}) {
    const bool by_strength = method == Method::strength;
    for (const auto& [fc, fy] : {std::pair{210, 2800}, {210, 4200}, {280, 4200}, {420, 4200}}) {
      for (const Rectangle section : {Rectangle{25, 45, 5}, {30, 60, 6.3}, {60, 110, 8}}) {
        // The loads run from almost nothing to well past what tension steel alone can carry, so
        // both singly and doubly reinforced sections occur.
        for (const double load : {0.01, 0.05, 0.1, 0.2, 0.3, 0.4}) {  // M / (Fc b d²)
          auto basis = usual_basis(method);
          basis.material.concrete_strength = fc;
          basis.material.steel_yield = fy;
          // Working-stress moments are 0.4 of those for strength, because allowable stresses are
          // reached at much lower loads.
          const double moment = (by_strength ? 1e-5 : 0.4e-5) * load * fc * section.width *
                                square(section.effective_depth());
          const auto steel = steel_for_moment(basis, section, moment);
          const double carried =
              (by_strength ? design_strength : allowable_moment)(basis.material, section, steel);
          SCOPED_TRACE(
              join(by_strength ? "USD " : "WSD ", fc, " ", fy, " ", section.depth, " ", load));
          // Working-stress design keeps the lever arm of the balanced section, which is short for
          // a light moment.
          EXPECT_GT(carried / moment, by_strength ? 0.995 : 0.99);
          EXPECT_LT(carried / moment, by_strength ? 1.001 : 1.13);
          with_compression_steel += steel.compression > 0 ? 1 : 0;
        }
      }
    }
  }
  // Without this count the test could pass on singly reinforced sections alone and never exercise
  // the compression steel. There are 144 combinations in all.
  EXPECT_GT(with_compression_steel, 40);
}

TEST(Flexure, AgreesWithATextbookBeam) {
  // 12 in wide with d = 21.5 in, of 4 and 60 ksi, under 120 ft-kips: 1.30 in².
  auto basis = usual_basis();
  basis.material.concrete_strength = 4 * 70.307;
  basis.material.steel_yield = 60 * 70.307;
  // The section is given by width, depth and bar cover, so 24 less 2.5 in leaves the effective
  // depth of 21.5 in.
  const auto steel = steel_for_moment(basis, {12 * 2.54, 24 * 2.54, 2.5 * 2.54}, 120 * 0.138255);
  EXPECT_NEAR(steel.tension / square(2.54), 1.30, 0.005);
}

TEST(Flexure, WorkingStressTakesTheModularRatioDownToAHalf) {
  // Es / Ec is 9.32, 8.60 and 8.07.
  const struct {
    // The second modulus is built backwards from the ratio 8.6, so that rounding down to a half
    // gives 8.5 where rounding to the nearest whole number would give 9.
    double fc, Es, n;
  } cases[] = {{210, 2040000, 9}, {280, 8.6 * 15100 * std::sqrt(280.0), 8.5}, {280, 2040000, 8}};
  const auto section = usual_beam.at(left);
  for (const auto& [fc, Es, n] : cases) {
    auto basis = usual_basis(Method::working_stress);
    basis.material.concrete_strength = fc;
    basis.material.steel_modulus = Es;
    // This is the neutral axis of the balanced section as a share of d. For n = 9 and Fc = 210 it
    // is 850.5 / 2540.5 = 0.335, which makes the lever arm 0.888 d. The tolerance of 1e-9 would
    // expose an unrounded n.
    const double k = n * 0.45 * fc / (n * 0.45 * fc + 1690);
    EXPECT_NEAR(steel_for_moment(basis, section, 5).tension,
                5e5 / (1690 * (1 - k / 3) * section.effective_depth()), 1e-9)
        << n;
  }
}

TEST(Flexure, PutsTheSteelOfAFixedEndedBeamOnItsTensionFaces) {
  const auto steel =
      design_flexure(usual_basis(), usual_beam, beam_under(fixed_ended).forces.moments);
  EXPECT_THAT(steel.areas.top, near(6.12, 0, 6.12));
  EXPECT_THAT(steel.areas.bottom, near(0, 4.01, 0));
}

// An ordinary beam takes the smaller of the minimum and four thirds of the steel needed: 6 t-m
// gives 3.005 * 4 / 3 = 4.007, while for 9 t-m 6.063 is cut to 5.393. A ductile end gets no such
// relief, and its other face receives at least half, 5.393 / 2 = 2.697. Without a moment no steel
// is expected, even there.
TEST(Flexure, AppliesTheMinimums) {
  // 6 t-m need 3.005 cm² and 9 t-m 4.547; 14.06 b d / Fy is 5.393 and 0.0025 b d is 4.028.
  auto composite = ductile_basis();
  composite.construction = Construction::steel_reinforced;
  const struct {
    std::string_view name;
    Basis basis;
    Station station;
    double hogging, top, bottom;
  } cases[] = {
      {"a third more", usual_basis(), left, 6, 4.007, 0},
      {"no more than the minimum", usual_basis(), left, 9, 5.393, 0},
      {"ductile end", ductile_basis(), right, 6, 5.393, 2.697},
      {"none on top at mid-span", ductile_basis(), middle, 6, 3.005, 0},
      {"no moment", ductile_basis(), left, 0, 0, 0},
      {"SRC, also at mid-span", composite, middle, 6, 4.007, 0},
      {"SRC, ductile end", composite, left, 7, 4.028, 2.014},
  };
  for (const auto& [name, basis, station, hogging, top, bottom] : cases) {
    const auto areas = design_station(basis, usual_beam.at(station), station, 0, hogging).areas;
    EXPECT_NEAR(areas.top, top, 0.002) << name;
    EXPECT_NEAR(areas.bottom, bottom, 0.002) << name;
  }
}

// With a cover of 6.3 the four effective depths are 17.7, 5.7, 9.7 and 6.3. Bars near or below the
// neutral axis gain little or no compression, so the section must be reported as too small, with
// no compression steel but still a positive tension area.
TEST(Flexure, SaysWhenCompressionSteelCannotWork) {
  const struct {
    std::string_view name;
    Method method;
    double depth, moment;
  } cases[] = {
      {"below the elastic neutral axis", Method::working_stress, 24, 3},
      {"below the tension steel, elastic", Method::working_stress, 12, 3},
      {"below the balanced neutral axis", Method::strength, 16, 3},
      {"at the tension steel", Method::strength, 12.6, 3},
  };
  for (const auto& [name, method, depth, moment] : cases) {
    auto basis = usual_basis(method);
    basis.material.concrete_strength = 210;
    const auto steel = steel_for_moment(basis, {30, depth, 6.3}, moment);
    EXPECT_TRUE(steel.too_small) << name;
    EXPECT_EQ(steel.compression, 0) << name;
    EXPECT_GT(steel.tension, 0) << name;
  }
}

TEST(Flexure, MidSpanMomentsFollowTheLargerEnd) {
  const MomentEnvelope moments{.least = {-30, 1, -50}, .greatest = {40, 2, 20}};
  const BeamForces dead{.moment_i = -10, .moment_j = 20};
  // Half of an end moment, after the dead moment of that end is added, becomes the floor at
  // mid-span. Strength design takes 0.9 of the dead moment, hence 18 and -9, and working-stress
  // design takes all of it: (-50 + 20) / 2 = -15. The end values must pass through unchanged.
  const auto by_strength = with_mid_span_floors(moments, dead, Method::strength);
  EXPECT_THAT(by_strength.least, near(-30, (-50 + 18) / 2.0, -50));
  EXPECT_THAT(by_strength.greatest, near(40, (40 - 9) / 2.0, 20));
  EXPECT_EQ(with_mid_span_floors(moments, dead, Method::working_stress).least[middle], -15);
}

TEST(Flexure, ProbableMomentUsesSteelAtAQuarterAboveYield) {
  const auto material = usual_basis().material;
  // T = 78.75 t and a = 11.03 cm.
  EXPECT_NEAR(probable_moment(material, usual_beam.at(left), 15, 10), 37.946, 0.001);
  // The concrete balances 25.06 cm² with 58.53 t-m; 10 cm² more act over 47.4 cm.
  EXPECT_NEAR(probable_moment(material, usual_beam.at(left), 40, 10), 58.53 + 24.885, 0.01);
}

}  // namespace
}  // namespace morva::design::beam
