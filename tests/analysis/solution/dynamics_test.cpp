/*
 * Checks the dynamic solution step by step against closed forms and small hand-worked cases: the
 * eigenvalue solver and the mode order, modes built from given periods, spectral values and their
 * combination, and the response of an oscillator over time. Most of the modal tests start from a
 * uniform building whose stories run from the top down, so the first row of a stiffness matrix
 * belongs to the top story. Mode shapes are stored one mode to a row, with the values of the
 * stories along it.
 */
#include <cmath>
#include <numbers>

#include "analysis/solution/approximate_modes.h"
#include "analysis/solution/eigen_solver.h"
#include "analysis/solution/modal_peaks.h"
#include "analysis/solution/time_history.h"
#include "tests/support/workspace.h"

namespace morva::analysis {
namespace {

using std::numbers::pi;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;
using Values = std::vector<double>;

/// Unit masses and heights, free in X.
Building uniform_building(int story_count) {
  Building building{std::vector<Story>(story_count), {along_x, 1}, {}};
  // The heights are all 1, so the elevation of a story equals its level number, and the top story
  // comes first.
  for (int level = story_count; auto& story : building.stories) {
    story.mass = story.height = 1;
    story.elevation = story.level = level--;
  }
  return building;
}

Matrix shear_stiffness(int size, double k) {
  Matrix stiffness(size, size);
  for (int i = 0; i < size; ++i) {
    // The top story is held by the one story below it, hence k; each other story has springs above
    // and below, hence 2k.
    stiffness(i, i) = i == 0 ? k : 2 * k;
    if (i > 0) stiffness(i, i - 1) = stiffness(i - 1, i) = -k;
  }
  return stiffness;
}

TEST(Modes, AUniformShearBuildingHasItsClosedFormPeriodsAndAllItsMass) {
  for (const int n : {1, 2, 30}) {
    const auto building = uniform_building(n);
    const auto modes = natural_modes(building, shear_stiffness(n, 100), n);
    const auto masses = effective_masses(building, modes);
    double total = 0;
    for (int mode = 0; mode < n; ++mode) {
      // This is 2 sqrt(k / m) sin(...) with k = 100 and m = 1. For one story it gives 20 sin(pi /
      // 6) = 10, the square root of 100.
      const double omega = 20 * std::sin((2 * mode + 1) * pi / (4 * n + 2));
      EXPECT_NEAR(modes.periods[mode], 2 * pi / omega, 1e-10);
      total += masses(mode, along_x);
    }
    // The masses are fractions of the whole, and they add up to 1 only because all n modes are
    // taken.
    EXPECT_NEAR(total, 1, 1e-12);
  }
}

TEST(Modes, TheirSignsFollowFromTheRotation) {
  // The rotation by 31.7 degrees turns a quarter further, to leave the larger value first.
  const auto system = solve_eigenproblem(shear_stiffness(2, 100));
  // The values are 100 (3 + sqrt 5) / 2 and 100 (3 - sqrt 5) / 2.
  EXPECT_THAT(system->values, Pointwise(DoubleNear(1e-4), {261.8034, 38.1966}));
  // Each row is one vector: the first, with opposite signs, belongs to 261.8 and the second to
  // 38.2. The signs are part of the expected result, although a vector of either sign would solve
  // the equations.
  EXPECT_THAT(system->vectors.values(),
              Pointwise(DoubleNear(1e-6), {0.525731, -0.850651, 0.850651, 0.525731}));
}

TEST(Modes, TheRotationsStopAtTheThresholdOfTheDiagonalThatTheyReach) {
  // The first rotation leaves 7e-13 off the diagonal 1, -1, 1; a second would mix the two 1s.
  Matrix matrix(3, 3);
  std::ranges::copy(Values{0, 1, 1e-12, 1, 0, 0, 1e-12, 0, 1}, matrix.values().begin());
  const auto system = solve_eigenproblem(std::move(matrix));
  EXPECT_THAT(system->values, Pointwise(DoubleNear(1e-12), {1.0, -1.0, 1.0}));
  // The third vector stays exactly on its own axis; mixing the two equal values would turn it
  // towards the first.
  EXPECT_THAT(system->vectors.values(),
              Pointwise(DoubleNear(1e-12), {std::sqrt(0.5), std::sqrt(0.5), 0.0, -std::sqrt(0.5),
                                            std::sqrt(0.5), 0.0, 0.0, 0.0, 1.0}));
}

TEST(Modes, TheRotationsReadTheUpperTriangleAloneAndLeaveTheLargerValueFirst) {
  const auto matrix = [](int size, const Values& values) {
    Matrix result(size, size);
    std::ranges::copy(values, result.values().begin());
    return result;
  };
  const double root = std::sqrt(0.5);
  // A diagonal matrix needs no rotation, so its values 1 and 3 stay in place with the larger one
  // last. The 99 and the 7 would change the results if they were read.
  const struct {
    std::string_view name;
    Matrix matrix;  ///< Row after row; what lies below the diagonal is never read.
    Values values, vectors;
  } cases[] = {
      {"one element", matrix(1, {5}), {5}, {1}},
      {"diagonal", matrix(2, {1, 0, 99, 3}), {1, 3}, {1, 0, 0, 1}},
      {"equal diagonal", matrix(2, {4, -1, 7, 4}), {5, 3}, {root, -root, root, root}},
  };
  for (const auto& [name, given, values, vectors] : cases) {
    const auto system = solve_eigenproblem(given);
    EXPECT_THAT(system->values, Pointwise(DoubleNear(1e-12), values)) << name;
    EXPECT_THAT(system->vectors.values(), Pointwise(DoubleNear(1e-12), vectors)) << name;
  }
}

TEST(Modes, OfEqualFrequenciesTheLaterComesFirst) {
  std::vector<double> keys{2, 1, 1};
  Matrix shapes(3, 1);
  std::ranges::copy(Values{10, 20, 30}, shapes.values().begin());
  // The keys are sorted upwards and the rows of the shapes move with them; the two keys of 1 swap
  // places, so 30 comes before 20.
  order_modes(keys, shapes, 3);
  EXPECT_THAT(keys, ElementsAre(1, 1, 2));
  EXPECT_THAT(shapes.values(), ElementsAre(30, 20, 10));
}

TEST(Modes, NeedAPositiveStiffness) {
  // A negative k makes both eigenvalues negative, so there is no real frequency, and the message
  // has to name the mode.
  EXPECT_THAT(
      test::failure_of([] { (void)natural_modes(uniform_building(2), shear_stiffness(2, -1), 1); }),
      ::testing::HasSubstr("mode 1: the squared frequency"));
}

TEST(ApproximateModes, FollowTheirRules) {
  const auto building = uniform_building(4);
  const auto shapes = [&](int code) {
    return approximate_shapes(building, {code, {3, 2, 1}, {}, {}});
  };
  const auto near = [](const Values& values) { return Pointwise(DoubleNear(1e-4), values); };
  // The second shape is sin(1.5 pi h / H): at three quarters of the height that is sin(202.5
  // degrees) = -0.38268.
  EXPECT_THAT(shapes(1).row(1), near({-1, -0.38268, 0.70711, 0.92388}));

  // Order 2 has its node at 4 pi / (1 + pi) = 3.0342; order 3 has them at 2.0170 and 3.5212.
  const auto skewed = [](double x) { return std::sin(pi * std::pow(x, 1.3569)); };
  // The skewed half sine peaks at 0.6 of the height of the first node, since 0.6 to the power
  // 1.3569 is 0.5.
  const auto empirical = shapes(0);
  EXPECT_THAT(empirical.row(0), near({1, 0.75, 0.5, 0.25}));
  EXPECT_THAT(empirical.row(1),
              near({-1, skewed(3 / 3.03419), skewed(2 / 3.03419), skewed(1 / 3.03419)}));
  // Height 3 lies between the two nodes, 3 - 2.01695 = 0.98305 above the lower one, where a plain
  // half sine spans the 1.50424 between them.
  EXPECT_THAT(empirical.row(2), near({1, -std::sin(pi * 0.98305 / 1.50424), skewed(2 / 2.01695),
                                      skewed(1 / 2.01695)}));
}

TEST(ApproximateModes, TakeTheDirectionsInTurnAndAreOrderedByPeriod) {
  auto building = with_all_directions(uniform_building(3));
  for (auto& story : building.stories) story.rotary_inertia = 4;
  Control control{};
  control.frequency_count = 8;
  auto cards = test::cards_of(
      "    0            0.5       0.8       1.2       0.1       0.1       0.1       0.1\n  .05");
  const auto input = read_mode_generation(control, cards);
  const auto modes =
      approximate_modes(building, input.periods, approximate_shapes(building, input));
  // The periods go to X, Y and rotation in turn, so 1.2, the third one given, is the first
  // rotational mode and comes first once sorted.
  EXPECT_THAT(modes.periods, ElementsAre(1.2, 0.8, 0.5, 0.1, 0.1, 0.1, 0.1, 0.05));
  // The linear shape 1, 2/3, 1/3 with a rotary inertia of 4 has a modal mass of 4 x 14 / 9;
  // dividing by its root leaves 1.5 / sqrt(14) at the top.
  EXPECT_THAT(modes.shapes.row(0).first(3),
              Pointwise(DoubleNear(1e-12), {0.0, 0.0, 1.5 / std::sqrt(14)}));
}

TEST(Spectrum, IsInterpolatedAndGoesOnBeyondItsTable) {
  const std::vector<TimedValue> table{{0.1, 1}, {0.5, 2}, {2, 0.5}};
  // Outside the table the nearest segment is extended: at 0 it gives 1 - 0.1 x 2.5 = 0.75, and at
  // 3 it gives 0.5 - 1 = -0.5, so a value may turn negative.
  for (const auto& [period, value] :
       std::vector<TimedValue>{{0, 0.75}, {0.5, 2}, {1, 1.5}, {3, -0.5}}) {
    EXPECT_DOUBLE_EQ(spectral_acceleration(table, period), value);
  }
}

TEST(Spectrum, ModesCombineBetweenTheirRootSumSquareAndTheirSum) {
  const Values peaks{3, -4};
  const struct {
    std::string_view name;
    ModalRule rule;
    Values periods;
    double damping, duration, expected;
  } cases[] = {
      {"SRSS", ModalRule::srss, {1, 0.9}, 0.05, 10, 5},
      {"ABS", ModalRule::abs, {1, 0.9}, 0.05, 10, 7},
      {"CQC, undamped", ModalRule::cqc, {1, 0.9}, 0, 10, 5},
      {"CQC, undamped and equal", ModalRule::cqc, {1, 1}, 0, 10, 1},
      {"CQC, correlated by 0.4730", ModalRule::cqc, {1, 0.9}, 0.05, 10, 3.6942},
      {"DSC, too short to oscillate", ModalRule::dsc, {1, 0.9}, 0.05, 0.1, 1},
  };
  // With a correlation r the result is sqrt(9 + 16 - 24 r): 5 for r = 0, 1 for r = 1 and 3.694 for
  // r = 0.4730. The signs of the peaks therefore matter, except to SRSS and ABS.
  for (const auto& [name, rule, periods, damping, duration, expected] : cases) {
    EXPECT_NEAR(combine_modes(peaks, rule, correlations(periods, damping, duration)), expected,
                1e-4)
        << name;
  }
}

TEST(TimeHistory, AnOscillatorFollowsTheClosedFormsForAStepAndARamp) {
  // The points fall between the time steps, and the motion starts at 5 s.
  const double omega = 2 * pi;
  const double xi = 0.05;
  const double damped = omega * std::sqrt(1 - xi * xi);
  // The extra points lie on the same straight line, so splitting the load between time steps must
  // not change the response.
  const auto step = oscillator_response({1, xi}, {{5, 3}, {5.01, 3}, {5.07, 3}, {7, 3}}, 20, 0.1);
  const auto ramp =
      oscillator_response({1, 0}, {{5, 0}, {5.3, 0.6}, {5.77, 1.54}, {7, 4}}, 20, 0.1);
  for (int n = 0; n < 20; ++n) {
    // The first result belongs to the end of the first step, not to the start of the motion.
    const double t = 0.1 * (n + 1);
    const double free = std::exp(-xi * omega * t) *
                        (std::cos(damped * t) + xi * omega / damped * std::sin(damped * t));
    EXPECT_NEAR(step[n], 3 / square(omega) * (1 - free), 1e-12);
    // The ramp rises by 2 per second, as 0.6 / 0.3 and 1.54 / 0.77 show.
    EXPECT_NEAR(ramp[n], 2 / square(omega) * (t - std::sin(omega * t) / omega), 1e-12);
  }
}

TEST(TimeHistory, AnEnvelopeKeepsTheFirstExtremeAndStartsFromRest) {
  Matrix history(2, 4);
  std::ranges::copy(Values{1, 3, -2, 3, -1, -4, -4, -1}, history.values().begin());
  // Each row gives the time and value of its maximum, then of its minimum. The first column is at
  // 0.5, so the first 3 is at 1. The second row never rises above 0 and keeps the rest state at
  // time 0 as its maximum.
  EXPECT_THAT(envelope(history, 0.5).values(), ElementsAre(1, 3, 1.5, -2, 0, 0, 1, -4));
}

}  // namespace
}  // namespace morva::analysis
