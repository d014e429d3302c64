/*
 * Checks the steel ratios found for columns under axial force and bending, mostly against the
 * fibre model. Seeded random samples and chosen hard cases go through the design functions; the
 * ratio found, made slightly larger, must carry the load in the model, and made slightly smaller
 * must usually fail. Loads are divided by the strength factor first, because the model works with
 * nominal strength. Other tests use closed formulas, a published example and artificial strength
 * curves.
 */
#include <cmath>
#include <random>

#include "design/column/section/biaxial.h"
#include "design/column/section/plain_section.h"
#include "design/column/section/uniaxial.h"
#include "tests/design/column/section/fibre_model.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

using namespace design::column;
using design::Material;
using ::testing::DoubleNear;
using ::testing::Pointwise;

Material material_of(double fc, double fy) {
  return {.concrete_strength = fc,
          .steel_yield = fy,
          .tie_yield = 2800,
          .steel_modulus = 2040000,
          .main_bar = 8,
          .tie_bar = 4,
          .cover = 5.2,
          .main_bar_area = 5.07,
          .tie_area = 2.54};
}

/// With `share` of the steel at the ends of the depth.
FibreModel reinforced(const Section& section, const Material& material, double ratio, double share,
                      int bars_on_a_face) {
  // The ratio refers to the gross area of the section. A circle spreads its steel evenly round a
  // ring, so `share` and the number of bars have no effect on it.
  FibreModel model(section, material);
  const double area = ratio * section.area();
  const double x = section.depth / 2 - section.bar_cover;
  const double y = section.width / 2 - section.bar_cover;
  if (section.is_circle()) {
    model.add_ring(x, area);
  } else {
    // The first pair of rows runs along the two faces at the ends of the depth, the second along
    // the other two. Each call places its bars on both opposite faces, so together they hold
    // exactly `area`.
    model.add_opposite_rows({x, -y}, {x, y}, bars_on_a_face, share * area);
    model.add_opposite_rows({-x, y}, {x, y}, bars_on_a_face, (1 - share) * area);
  }
  return model;
}

/// A section and a load from a seeded spread, from net tension to more than the concrete carries.
struct Sample {
  explicit Sample(std::mt19937& random, bool is_circle) {
    const auto between = [&](double low, double high) {
      return low + (high - low) * static_cast<double>(random()) / std::mt19937::max();
    };
    section = {is_circle ? 0 : between(45, 100), between(45, 120), 6.5};
    material = material_of(between(210, 420), random() % 2 == 0 ? 2800 : 4200);
    method = random() % 3 == 0 ? working_stress_design : strength_design;
    // `unit` is a load in t on the scale of what the concrete carries, so the spread of loads
    // suits sections of every size and strength.
    const double unit =
        method.compression_factor * material.concrete_strength * section.area() / 1000;
    load.axial = between(-0.8, 1.4) * unit;
    for (const auto axis : both_axes) {
      const double depth = section.along(axis).depth;
      // Squaring the random number favours small moments, with an upper limit of about 0.2 of
      // `unit` times the depth.
      load.moment[axis] = square(between(0, 0.45)) * unit * depth;
      // A compression acts at an eccentricity of at least 1.52 + 0.03 h cm. For a tension that
      // product is negative, so the moment of the load stands; the uniaxial test treats tension
      // differently.
      nominal_moment[axis] = std::max(load.moment[axis], load.axial * (1.52 + 0.03 * depth));
    }
    const double relative = 1000 * load.axial / (material.concrete_strength * section.area());
    // The factor falls in a straight line from 0.9 without axial force to 0.7 at a tenth of Fc Ag,
    // so 0.05 gives 0.8. Working-stress design uses 0.4 throughout.
    phi = method.by_strength ? std::clamp(0.9 - 2 * relative, 0.7, 0.9) : 0.4;
  }

  /// With `share` of the steel at the ends of the depth.
  [[nodiscard]] FibreModel with_steel(double ratio, double share, int bars_on_a_face) const {
    return reinforced(section, material, ratio, share, bars_on_a_face);
  }

  Section section{};
  Material material{};
  DesignMethod method{};
  ColumnLoad load;
  PerAxis<double> nominal_moment;
  double phi;
};

// The searches stop at a tolerance, and a row of bars enters the compression block with a jump.
double a_little_more(double ratio) { return 1.03 * ratio + 0.0003; }
// A ratio of 0.01 is tried at 0.0106 and at 0.0094. The constant part matters for small ratios,
// where three per cent would be less than the tolerance of the search.
double a_little_less(double ratio) { return 0.97 * ratio - 0.0003; }

TEST(Flexure, UniaxialSteelIsWhatAFibreModelNeeds) {
  std::mt19937 random(1);
  int reinforced = 0;
  for (int n = 0; n < 600; ++n) {
    const Sample sample(random, n % 3 == 0);
    // The share runs from 0 to 1 in tenths. Circles come every third sample and the search
    // precision alternates, so the cycles of 11, 3 and 2 mix all combinations.
    const double share = (n % 11) / 10.0;
    const auto [axial, moments, shears] = sample.load;
    const double ratio = uniaxial_ratio(
        sample.section, sample.material,
        {sample.method, share, n % 2 == 0 ? coarse_search : fine_search}, {axial, moments.x});
    // Bending in one plane applies the least eccentricity to tension as well, hence the absolute
    // value.
    const double moment =
        std::max(moments.x, std::abs(axial) * (1.52 + 0.03 * sample.section.depth));
    // Forty bars on a face come close to a continuous row, so single bars entering the block cause
    // only small jumps.
    const auto carries = [&](double with) {
      return sample.with_steel(with, share, 40)
          .carries(axial / sample.phi, {moment / sample.phi, 0});
    };
    EXPECT_TRUE(carries(a_little_more(ratio))) << "sample " << n;
    // Here the concrete needs practically no steel, so there is no smaller ratio to try. The count
    // at the end ensures that enough samples do get both checks.
    if (a_little_less(ratio) <= 0) continue;
    EXPECT_FALSE(carries(a_little_less(ratio))) << "sample " << n;
    ++reinforced;
  }
  EXPECT_GT(reinforced, 400);
}

TEST(Flexure, BiaxialSteelOfTheMiddleSplitsCarriesItsLoad) {
  std::mt19937 random(2);
  int tight = 0;
  for (int n = 0; n < 600; ++n) {
    const Sample sample(random, false);
    const auto ratios =
        biaxial_ratios(sample.section, sample.material, sample.method, std::array{sample.load});
    ASSERT_TRUE(ratios) << "sample " << n;
    // Of the seven splits only the three in the middle are used, numbers 2 to 4, where steel lies
    // on all four faces.
    const int split = 2 + n % 3;
    const auto carries = [&](double with) {
      return sample.with_steel(with, steel_splits[split], 5)
          .carries(sample.load.axial / sample.phi,
                   {sample.nominal_moment.x / sample.phi, sample.nominal_moment.y / sample.phi});
    };
    const double ratio = (*ratios)[split];
    EXPECT_TRUE(carries(a_little_more(ratio))) << "sample " << n;
    // Failing with less steel is counted rather than demanded, since a sample may rightly be on
    // the safe side. The upper check above holds for every sample.
    if (ratio > 0.002 && !carries(a_little_less(ratio))) ++tight;
  }
  // Where the neutral axis cannot be inclined the two moments are added, which is safe but not
  // tight.
  EXPECT_GT(tight, 250);
}

TEST(Flexure, ACompressionWhoseSharesLieCloseKeepsItsInclinedAxis) {
  // Narrow sections under working stresses: the five shares of the inclined axes lie within 0.2 of
  // each other, and their steel carries the load at every split, where bending in one plane would
  // add the steel of both moments.
  const struct {
    Section section;
    Material material;
    DesignMethod method;
    ColumnLoad load;
  } cases[] = {
      {{115, 30, 5 + 0.5 * std::sqrt(5.07 / 0.7854_sp)},
       material_of(350, 2800),
       working_stress_design,
       {406.1095, {142.85, 2853.28}, {}}},
      {{34, 111, 6.5}, material_of(250, 2800), working_stress_design, {120, {10400, 13}, {}}},
  };
  // The cover of the first section is 5 cm plus half the diameter of a 5.07 cm² bar, about 6.27
  // cm. Both bounds are demanded at all splits here, so an answer that merely adds the steel of
  // two plane bendings would fail the lower one.
  for (const auto& [section, material, method, load] : cases) {
    const auto ratios = biaxial_ratios(section, material, method, std::array{load});
    ASSERT_TRUE(ratios);
    PerAxis<double> moment;
    for (const auto axis : both_axes) {
      const double depth = section.along(axis).depth;
      moment[axis] = std::max(load.moment[axis], load.axial * (1.52 + 0.03 * depth));
    }
    const double phi = method.compression_factor;
    for (int split = 0; split < count_of(steel_splits); ++split) {
      const auto carries = [&](double with) {
        return reinforced(section, material, with, steel_splits[split], 5)
            .carries(load.axial / phi, {moment.x / phi, moment.y / phi});
      };
      EXPECT_TRUE(carries(a_little_more((*ratios)[split]))) << "split " << split;
      EXPECT_FALSE(carries(a_little_less((*ratios)[split]))) << "split " << split;
    }
  }
}

// Returns the steel for one load under strength design, in per cent of the gross area, one value
// for each split in the order of `steel_splits`.
std::vector<double> biaxial_per_cent(Section section, const Material& material, ColumnLoad load) {
  std::vector<double> per_cent;
  const auto ratios = biaxial_ratios(section, material, strength_design, std::array{load});
  for (const double ratio : ratios.value()) per_cent.push_back(100 * ratio);
  return per_cent;
}

TEST(Flexure, TheFirstSplitHasAllSteelAtTheEndsOfD) {
  const auto material = material_of(280, 4200);
  auto along_x = biaxial_per_cent({40, 60, 6.5}, material, {100, {4000, 0}, {}});
  EXPECT_THAT(along_x, Pointwise(DoubleNear(0.01), {1.33, 1.47, 1.59, 1.69, 1.81, 2.03, 2.74}));
  // Exchanging width with depth and the two moments describes the same column turned by a right
  // angle. The splits then run the other way, so the same values must come back in reverse.
  std::ranges::reverse(along_x);
  EXPECT_THAT(biaxial_per_cent({60, 40, 6.5}, material, {100, {0, 4000}, {}}),
              Pointwise(DoubleNear(0.01), along_x));
}

TEST(Flexure, HardSearchesEndAtTheirRoot) {
  const struct {
    std::string_view name;
    Section section;
    Material material;
    ColumnLoad load;
    double per_cent, tolerance;
  } cases[] = {
      {"slow interpolation",
       {40, 100, 6.5},
       material_of(350, 2800),
       {80, {11500, 0}, {}},
       2.15,
       0.06},
      {"axis beyond the section",
       {60, 100, 6.5},
       material_of(210, 4200),
       {1340, {8000, 0}, {}},
       5.65,
       0.15},
      // 100 t / (0.9 * 4200) over 2500 cm², and the couple of the moment
      {"pure tension", {50, 50, 6.5}, material_of(280, 4200), {-100, {}, {}}, 1.058, 0.001},
      {"nearly pure tension",
       {50, 50, 6.5},
       material_of(280, 4200),
       {-100, {50, 0}, {}},
       1.08,
       0.005},
  };
  // Only the first split is compared, the one with all steel at the ends of the depth.
  for (const auto& [name, section, material, load, per_cent, tolerance] : cases) {
    EXPECT_NEAR(biaxial_per_cent(section, material, load).front(), per_cent, tolerance) << name;
  }
  // Tension alone needs 100000 / (0.9 * 2800 * 2000) = 0.0198. The rest of the 0.0226 comes from
  // the least eccentricity, which the search in one plane also applies to tension; the pure
  // tension in the table above gets no such addition.
  EXPECT_NEAR(uniaxial_ratio({50, 40, 6.5}, material_of(280, 2800), {strength_design, 0.9}, {-100}),
              0.0226, 0.0001);
}

TEST(Flexure, SmallMomentsAddALittleToTheSteelOfATension) {
  const struct {
    Section section;
    Material material;
    ColumnLoad load;
  } cases[] = {
      {{94, 74, 6.5}, material_of(257, 2800), {-448.7, {2028, 3060}, {}}},
      {{82, 62, 6.5}, material_of(222, 2800), {-194.3, {596, 892}, {}}},
      // Every bar yields at some inclined axes, which leaves the split undetermined there.
      {{94, 52.46, 5.175}, material_of(445.5, 5000), {-739.3, {2220, 5392}, {}}},
      // The inclined axes give shares between 0.73 and 0.93 only.
      {{112.4, 50.8, 7.67}, material_of(163.7, 2800), {-352.6, {586.5, 1664.6}, {}}},
  };
  for (const auto& [section, material, load] : cases) {
    // The factor 1e5 turns t into kgf and a ratio into per cent. The first case needs 2.56 per
    // cent for its tension alone, so every split must lie between that and 3.84.
    const double for_tension = -1e5 * load.axial / (0.9 * material.steel_yield * section.area());
    EXPECT_THAT(biaxial_per_cent(section, material, load),
                ::testing::Each(::testing::AllOf(::testing::Gt(for_tension),
                                                 ::testing::Lt(1.5 * for_tension))));
  }
}

TEST(Flexure, ASearchThatInterpolatesSlowlyEndsByBisection) {
  // The residual is 1 less the concrete's axial force, which rises steeply just past the root.
  const auto model = [](double c) { return TrialStrength{{std::exp(80 * (c - 0.31)), 0}, {0, 1}}; };
  // The concrete's force is 1 at c = 0.31, but only 0.008 at 0.25 and already 2.2 at 0.32.
  // Straight-line interpolation keeps landing on the flat side of such a curve.
  const auto axis =
      find_neutral_axis(model, {1, 0}, 0.25, StressLaw(material_of(280, 4200)), coarse_search);
  EXPECT_NEAR(axis.strength.concrete.axial, 1, 1e-4);
}

TEST(Flexure, PlainConcreteCarriesABlockAboutTheLoad) {
  const struct {
    std::string_view name;
    PerAxis<double> eccentricity;
    double area;
  } cases[] = {
      {"a strip", {0.3, 1e-6}, 0.4},
      {"a strip along Y", {1e-6, 0.1}, 0.8},
      {"a corner triangle with legs 0.6 and 0.9", {0.3, 0.2}, 0.27},
      {"a trapezoid with sides 0.6 and 0.2", {0.5 - 0.65 / 3, 1.0 / 12}, 0.4},
      {"all but a corner with legs 0.6", {0.054 / 0.82, 0.054 / 0.82}, 0.82},
  };
  // Lengths are relative to a section of 1 by 1, and the block's centroid must lie under the load.
  // An eccentricity of 0.3 leaves 0.2 to the edge and so a strip 0.4 wide; a triangle whose
  // centroid is 0.2 and 0.3 from the edges has legs 0.6 and 0.9. One per cent less than the
  // strength of that area must be carried, and one per cent more must not.
  for (const auto& [name, e, area] : cases) {
    for (const double part : {0.99, 1.01}) {
      const double axial = part * 0.7 * 0.85 * area;
      EXPECT_EQ(plain_concrete_carries({axial, {axial * e.x, axial * e.y}}, 0.7), part < 1) << name;
    }
  }
}

// McCormac and Brown, Design of Reinforced Concrete, 9th edition, example 10.2: 14 x 24 in with
// 3 in² at 2.5 in from each end, 4 and 60 ksi.
TEST(Flexure, PublishedColumn) {
  constexpr double inch = 2.54;
  constexpr double kip = 0.45359;
  constexpr double ksi = 70.307;
  const Section section{14 * inch, 24 * inch, 2.5 * inch};
  const auto material = material_of(4 * ksi, 60 * ksi);
  const double area = 6 * square(inch);
  // The published pairs are nominal strengths, so 0.7 turns them into design loads, while the
  // units change to t and t-cm.
  for (const auto& [kips, foot_kips] : {std::pair{623.7, 521.8}, {504.4, 559.7}}) {
    const PlaneLoad load{0.7 * kips * kip, 0.7 * foot_kips * kip * 12 * inch};
    const UniaxialRules rules{strength_design, 1};
    // The same point is checked in both directions: the load must give back the 6 in² of steel,
    // and the steel must give back the moment.
    EXPECT_NEAR(uniaxial_ratio(section, material, rules, load) * section.area(), area,
                0.005 * area);
    EXPECT_NEAR(moment_capacity(section, material, rules, area, {load.axial}).value(), load.moment,
                0.01 * load.moment);
  }
}

TEST(Flexure, NoCapacityWhenTheSteelCannotCarryTheAxialLoad) {
  // With 25 cm² at 4200 the section resists about 0.9 * 25 * 4.2 = 94.5 t in tension, and under
  // 500 t in compression with the factor 0.7. Both loads lie beyond that, so there is no moment to
  // return, whatever moment is asked for.
  for (const double axial : {900.0, -200.0}) {
    EXPECT_FALSE(moment_capacity({50, 50, 6.5}, material_of(280, 4200), {strength_design, 0.5}, 25,
                                 {axial, 1000}));
  }
}

TEST(Flexure, TheFactorOfAThinSectionRisesBelowItsBalancedLoad) {
  // The balanced point carries 0.7 * 0.1 = 0.07, so half of that is half the way from 0.9 to 0.7.
  const TrialStrength balanced{{0.1, 0.05}, {0, 0.2}};
  // The load is divided by the strength factor inside `required_strength`, so the ratio of the two
  // axial forces recovers the factor.
  const auto factor_of = [&](double depth, double axial) {
    return axial / required_strength({axial, 0.1}, {50, depth, 6.5}, material_of(280, 4200),
                                     strength_design, balanced)
                       .axial;
  };
  EXPECT_NEAR(factor_of(30, 0.035), 0.8, 1e-6);
  EXPECT_NEAR(factor_of(30, 0.08), 0.7, 1e-6);
  // The deeper section ignores the balanced load and starts its rise at 0.1: 0.9 - 2 * 0.035 =
  // 0.83.
  EXPECT_NEAR(factor_of(50, 0.035), 0.83, 1e-6);
}

TEST(Flexure, AxialSteel) {
  const struct {
    std::string_view name;
    int method;
    double compression, tension, area;
  } cases[] = {
      {"(1250 * 500 / 0.7 - 238 * 2500) / 3962", 0, 500, 0, 75.18},
      {"with 0.4", 1, 300, 0, 86.45},
      {"with 0.35", -1, 300, 0, 120.25},
      {"tension with 0.9", 0, 0, 100, 26.46},
      {"tension with the 0.8 of the largest compression", 0, 35, 100, 29.76},
      {"concrete alone", 0, 300, 0, 0},
  };
  // Compression is raised by 1 / 0.8, which gives the 1250, and each cm² of steel adds 4200 - 238
  // = 3962 kgf, because it displaces concrete. When the concrete suffices the result is held at 0.
  // Tension uses the factor that belongs to the largest compression: 35 t is 0.05 of Fc Ag, hence
  // 0.8 and 100000 / (0.8 * 4200) = 29.76.
  for (const auto& [name, method, compression, tension, area] : cases) {
    const std::array loads{ColumnLoad{compression, {}, {}}, ColumnLoad{-tension, {}, {}}};
    EXPECT_NEAR(axial_steel(2500, material_of(280, 4200), design_method(method), loads), area, 0.01)
        << name;
  }
}

}  // namespace
}  // namespace morva::test
