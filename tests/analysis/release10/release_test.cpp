#include "analysis/release10/release.h"

#include "tests/support/workspace.h"

namespace morva::analysis {
namespace {

using Values = std::vector<double>;

TEST(Release10, TheClosedFormEqualsTheSumOfThePointLoads) {
  const Span span{.length = 6, .critical_distance = 1.5};
  for (int spaces = 1; spaces <= 9; ++spaces) {
    const auto difference = equal_point_loads_in_closed_form(10, spaces, span)
                                .add(equal_point_loads(10, spaces, span), -1);
    const auto zero = ::testing::DoubleNear(0, 1e-9);
    EXPECT_THAT(difference,
                ::testing::FieldsAre(zero, zero, zero, zero, zero, zero, zero, zero, zero))
        << spaces;
  }
  const auto fraction = equal_point_loads_in_closed_form(10, 2.5, span);
  EXPECT_DOUBLE_EQ(fraction.moment_i, 10.5);
  EXPECT_DOUBLE_EQ(fraction.simple_moment, 18.75);
}

/// The first row of a loading table on a span without faces, by the rules of release 1.0, as the
/// eleven results of the fixed-end-action routine: moments and shears at I and J (the moment at J
/// negative under a downward load), the simple-beam moment, the loads in the outer quarters, the
/// simple-beam shears and the loads within `critical_distance` of the ends.
Values results_of(const Values& card, double length, double critical_distance = 0) {
  std::vector<LoadingRow> rows{{{1, card.front(), {}}, Place("row 1")}};
  std::ranges::copy(Values(card.begin() + 1, card.end()), rows[0].values.values.begin());
  const Span span{.length = length, .critical_distance = critical_distance};
  SpanActions a;
  for (const auto& load : expand_loading(rows, 1)) {
    a.add(actions_of(load, span, release_1_0.beam_loads), load.factor);
  }
  const double carried = (a.moment_i - a.moment_j) / length;
  return {a.moment_i,          a.shear_i,        -a.moment_j,      a.shear_j,
          a.simple_moment,     a.quarter_load_i, a.quarter_load_j, a.shear_i - carried,
          a.shear_j + carried, a.near_load_i,    a.near_load_j};
}

TEST(Release10, EachLoadTypeHasTheFixedEndActionsOfItsRelease) {
  const struct {
    std::string_view name;
    Values card;  ///< COB, P1, P2, ...
    double length, critical_distance;
    Values expected;
  } cases[] = {
      {"third points", {7, 10, 3}, 6, 0, {13.3333, 10, -13.3333, 10, 20, 0, 0, 10, 10, 0, 0}},
      {"quarter points, a load at the middle",
       {7, 10, 4},
       6,
       0,
       {18.75, 15, -18.75, 15, 30, 0, 0, 15, 15, 0, 0}},
      {"fifth points, some near the ends",
       {7, 10, 5},
       6,
       1.5,
       {24, 20, -24, 20, 36, 10, 10, 20, 20, 10, 10}},
      {"a fraction of a space",
       {7, 10, 2.5},
       6,
       0,
       {10.5, 7.5, -10.5, 7.5, 18.75, 0, 0, 7.5, 7.5, 0, 0}},
      {"one space", {7, 10, 1}, 6, 0, Values(11)},
      {"narrow panels",
       {3, 1, 4, 3},
       6,
       0,
       {5.54167, 4.5, -5.54167, 4.5, 8.33333, 0.875, 0.875, 4.5, 4.5, 0, 0}},
      {"wide panels",
       {3, 1, 1, 3},
       6,
       0,
       {1.48177, 1.375, -1.48177, 1.375, 2.22917, 0.625, 0.625, 1.375, 1.375, 0, 0}},
      {"uniform", {5, 1, 1, 0, 0}, 6, 0.5, {3, 3, -3, 3, 4.5, 1.5, 1.5, 3, 3, 0.5, 0.5}},
      {"point near I",
       {6, 10, 0.2},
       6,
       0.5,
       {1.86889, 9.96741, -0.0644444, 0.0325926, 1, 10, 0, 9.66667, 0.333333, 10, 0}},
      {"point on the clear span", {6, 10, 2}, 5, 0, {7.2, 6.48, -4.8, 3.52, 10, 0, 0, 6, 4, 0, 0}},
      // The simple-beam moment of a couple left of the middle is minus half the couple.
      {"couple",
       {2, 10, 2},
       6,
       0,
       {0, 2.22222, 3.33333, -2.22222, -5, 0, 0, 1.66667, -1.66667, 0, 0}},
  };
  for (const auto& [name, card, length, critical_distance, expected] : cases) {
    EXPECT_THAT(results_of(card, length, critical_distance),
                ::testing::Pointwise(::testing::DoubleNear(5e-5), expected))
        << name;
  }
}

}  // namespace
}  // namespace morva::analysis
