/*
 * Checks how loading cards become end moments, shears and midspan moments of a beam, and how wall
 * and beam weights reach the joints. Literal cards pass through table_of() and first_row_on(),
 * which expands row 1, checks positions against the span and sums the scaled actions; values_of()
 * flattens the sum for comparison. Further cases cover references between rows and the reports for
 * refused cards. The last test builds a two-level frame by hand instead.
 */
#include "analysis/model/vertical_loads.h"
#include "tests/support/workspace.h"

namespace morva::analysis {
namespace {

using ::testing::DoubleNear;
using ::testing::HasSubstr;
using ::testing::Pointwise;

constexpr BeamLoadRules rules{{0.2, 0.4}, 0.01, 0.001, equal_point_loads, centre_line_span};

/// A card without its ID: COB, P1 to P10 and RL.
using Values = std::vector<double>;

std::vector<LoadingRow> table_of(const std::vector<Values>& cards) {
  std::vector<LoadingRow> rows;
  for (const auto& card : cards) {
    auto& row =
        rows.emplace_back(LoadingRow{{0, card.front(), {}}, Place(join("row ", rows.size() + 1))});
    // Values that a card leaves out stay 0.
    std::copy(card.begin() + 1, card.end(), row.values.values.begin());
  }
  return rows;
}

SpanActions first_row_on(const Span& span, const std::vector<Values>& cards) {
  const auto rows = table_of(cards);
  SpanActions sum;
  // Row 1 is the loading under test; a second row serves it as positions or as the target of a
  // reference.
  for (const auto& load : expand_loading(rows, 1)) {
    check_positions(load, span.length, "the bay");
    sum.add(actions_of(load, span, rules), load.factor);
  }
  return sum;
}

Values values_of(const SpanActions& a) {
  return {a.moment_i,       a.moment_j,       a.shear_i,     a.shear_j,    a.simple_moment,
          a.quarter_load_i, a.quarter_load_j, a.near_load_i, a.near_load_j};
}

TEST(BeamLoading, EachLoadTypeHasItsFixedEndActions) {
  const Span plain{6};
  // With 0.3 to each face, a uniform load of 1 gives 3 at the joint and 3 - 3 x 0.3 + 0.3 x 0.3 /
  // 2 = 2.145 at the face; the near load covers 0.3 + 0.5 = 0.8.
  const Span faces{6, 0.3, 0.3, 0.5};
  // Three panels 2 wide each put a triangle of total load 1 on the beam, and a point load of 3
  // acts at 2 and at 4: the shears are (3 + 6) / 2 = 4.5 and the midspan moment is 2.33333 + 6.
  const Values panels{5.54167, 5.54167, 4.5, 4.5, 8.33333, 0.875, 0.875, 0, 0};
  const struct {
    std::string_view name;
    std::vector<Values> cards;
    Span span;
    Values expected;
  } cases[] = {
      {"given", {{1, 1, 2, 3, 4, 5}}, faces, {3, 4, 1, 2, 5, 0, 0, 0, 0}},
      {"digit 0, after type 4", {{40, 9, 9, 1, 2, 3}}, plain, {0, 0, 1, 2, 0, 0, 0, 0, 0}},
      {"couple", {{2, 10, 2}}, plain, {0, -3.33333, 2.22222, -2.22222, -5, 0, 0, 0, 0}},
      {"couple, faces", {{2, 10, 4}}, faces, {2.66667, 0.66667, 2.22222, -2.22222, 5, 0, 0, 0, 0}},
      {"couple on the joint", {{2, 10, 9}}, faces, {0, 0, 0, 0, 5, 0, 0, 0, 0}},
      {"narrow panels", {{3, 1, 4, 3}}, plain, panels},
      {"the same by positions", {{8, 1, 4, 3, 2}, {0, 2, 4, 0}}, plain, panels},
      {"the last ends with the span",
       {{8, 1, 4, 3, 2}, {0, 2, 4, 0}},
       faces,
       {4.19617, 4.19617, 4.5, 4.5, 8.33333, 0.875, 0.875, 0.32, 0.32}},
      {"wide panels",
       {{3, 1, 1, 3}},
       plain,
       {1.48177, 1.48177, 1.375, 1.375, 2.22917, 0.625, 0.625, 0, 0}},
      {"uniform", {{5, 1, 1, 0, 0}}, faces, {2.145, 2.145, 3, 3, 4.5, 1.5, 1.5, 0.8, 0.8}},
      {"triangle", {{5, 0, 1, 0, 9}}, plain, {1.2, 1.8, 0.9, 2.1, 2.25, 0.1875, 1.3125, 0, 0}},
      {"before the face",
       {{5, 100, 100, 0, 0.1}},
       faces,
       {-0.010215, 0.004660, 9.99725, 0.00275, 0.25, 10, 0, 10, 0}},
      {"no length", {{5, 1, 1, 2, 2}}, faces, Values(9)},
      {"point from J", {{6, 10, -2}}, plain, {4.44444, 8.88889, 2.59259, 7.40741, 10, 0, 0, 0, 0}},
      {"third points", {{7, 10, 3}}, plain, {13.33333, 13.33333, 10, 10, 20, 0, 0, 0, 0}},
  };
  for (const auto& [name, cards, span, expected] : cases) {
    EXPECT_THAT(values_of(first_row_on(span, cards)), Pointwise(DoubleNear(1e-5), expected))
        << name;
  }
}

TEST(BeamLoading, AReferenceScalesARowAndChoosesItsLiveShare) {
  // The first row holds pairs of factor and row: 2 with row 2 takes this row's share, 2 x 0.1 =
  // 0.2; 3 with row -2 takes the other row's, 3 x 0.5 = 1.5; -4 counts as 4 with no share.
  const auto rows = table_of(
      {{999, 2, 2, 3, -2, -4, 2, 0, 0, 0, 0, 0.1}, {6, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0.5}});
  Values factors;
  for (const auto& load : expand_loading(rows, 1)) {
    factors.insert(factors.end(), {load.factor, load.pattern_factor});
  }
  EXPECT_EQ(factors, (Values{2, 0.2, 3, 1.5, 4, 0}));
}

TEST(BeamLoading, RefusesRowsThatCannotBeMeant) {
  // Type 5 takes 4 values, so 555 needs 12 where a card gives 11; the position 6.1 lies just past
  // the span of 6.
  const struct {
    std::vector<Values> cards;
    std::string_view report;
  } cases[] = {
      {{{-1}}, "row 1: COB = -1"},
      {{{444444}}, "COB = 444444"},
      {{{555}}, "at most 11 values, not 12"},
      {{{9, 1, 2}}, "P2 = 2; allowed: a loading row from 1 to 1"},
      {{{9, 1, 2}, {9, 1, 1}}, "row 2: COB = 9"},
      {{{63, 1, 1, 1, 4, 0.5}}, "P5 = 0.5; allowed: a number of panels"},
      {{{3, 1, -4, 2}}, "P2 = -4"},
      {{{7, 1, 1e9}}, "a number of spaces"},
      {{{8, 1, 4, 12, 1}}, "P3 = 12"},
      {{{8, 1, 4, 1, 0}}, "P4 = 0"},
      {{{8, 1, 4, 3, 2}, {0, 4, 2, 6}}, "row 2: P2 = 2; allowed: a position from 4 to 6"},
      {{{8, 1, 4, 1, 2}, {0, 6.1}}, "row 2: P1 = 6.1"},
      {{{5, 1, 1, 4, 2}}, "P4 = 2"},
      {{{2, 1, -1}}, "P2 = -1"},
  };
  for (const auto& refused : cases) {
    EXPECT_THAT(test::failure_of([&] { first_row_on({6}, refused.cards); }),
                HasSubstr(refused.report));
  }
}

TEST(VerticalLoads, AWallWeighsTheSameWhicheverWayItAndTheBayAreTyped) {
  // The wall weighs 1 per unit length, with end pieces of 2 at COL-I and 5 at COL-J; the beam 0.5.
  ColumnProperty wall{};
  // With a level height of 2, the wall weighs 2 x 0.25 x 2 = 1 per unit length, and its end pieces
  // 2 x 0.5 x 2 = 2 and 2 x 1.25 x 2 = 5.
  wall.unit_weight = 2;
  wall.width = 0.25;
  wall.minor_shear_area = 0.5;
  wall.torsion_constant = 1.25;
  BeamProperty beam{};
  beam.width = beam.depth = 0.5;
  beam.unit_weight = 2;
  beam.rigid_i = beam.rigid_j = 1;
  const struct {
    LinePair wall, bay;
    double at_i, at_j;
  } cases[] = {{{0, 1}, {0, 1}, 6.5, 9.5}, {{1, 0}, {0, 1}, 9.5, 6.5}, {{0, 1}, {1, 0}, 9.5, 6.5}};
  // One end gets 3 from the wall, 2 from its end piece and 1.5 from the beam, together 6.5; the
  // other 3 + 5 + 1.5 = 9.5. Turning either the wall or the bay swaps them.
  for (const auto& [wall_lines, bay_lines, at_i, at_j] : cases) {
    const std::vector<Column> no_columns(2);
    const FrameType frame{1,
                          {},
                          {{0, 0}, {6, 0}},
                          {{0, 2, "", 2, no_columns, {}, {{1, 2, wall_lines, &wall}}, {}},
                           {1, 1, "", 3, no_columns, {{bay_lines, &beam, 0}}, {}, {}}},
                          true,
                          false,
                          {}};
    const auto on_joints = joint_actions(frame, frame.levels[1], 0, rules).front();
    EXPECT_DOUBLE_EQ(on_joints.shear_i, at_i);
    EXPECT_DOUBLE_EQ(on_joints.shear_j, at_j);
    // Wall and beam together weigh 1.5 per unit length over the 4 between the rigid ends: 1.5 x 16
    // / 8 = 3.
    EXPECT_DOUBLE_EQ(beam_actions(frame, frame.levels[1], 0, rules).front().simple_moment, 3);
  }
}

}  // namespace
}  // namespace morva::analysis
