/*
 * Checks how factored load combinations reduce to the least and greatest moments, the governing
 * shears and the simple-span gravity shears of a beam.
 */
#include "design/beam/envelope.h"

#include "tests/design/beam/fixtures.h"
#include "tests/support/workspace.h"

namespace morva::design::beam {
namespace {

using ::testing::FieldsAre;

/// A propped cantilever of 8 m under 4 t/m, fixed at its J end.
constexpr BeamForces propped{0, 32, 16, 12, 20, 4, 12};
const std::vector<Combination> once{{{1}}};

TEST(Envelope, TakesTheLargerQuarterShearAndTheSimpleSpanShears) {
  const auto envelope = envelope_of(record_with({propped}), once, 8);
  // The moment at J changes sign, so that hogging is negative at both ends.
  EXPECT_THAT(envelope.moments.least, near(0, 16, -32));
  EXPECT_EQ(envelope.shears[middle].force, 12);
  // The two gravity combinations that are not given count as 0.
  EXPECT_THAT(envelope.gravity.end_i, FieldsAre(0, 16));
  // Taking out the end moment's share, 32 / 8 = 4, leaves 20 - 4 = 16 at J and 12 - 4 = 8 at its
  // quarter point.
  EXPECT_THAT(envelope.gravity.end_j, FieldsAre(0, 16));
  EXPECT_THAT(envelope.gravity.quarter_i.value(), FieldsAre(0, 8));
  EXPECT_THAT(envelope.gravity.quarter_j, FieldsAre(0, 8));
}

TEST(Envelope, MarksAShearThatOnlyALateralCombinationReaches) {
  const auto record = record_with({fixed_ended, {-6, -6, 0, 2, -2, 2, -2}});
  const std::vector<Combination> combinations{
      {{1, 0}}, {{1.5, 0}}, {{1.25, 0}}, {{1, 3}}, {{1, -2}}};
  const auto envelope = envelope_of(record, combinations, 6);
  // Both 1.5 x 12 and 12 + 3 x 2 give 18.
  EXPECT_THAT(envelope.shears[left], FieldsAre(18, false));  // A tie goes to the earlier one.
  // The fourth combination gives 6 + 3 x 2 = 12 at the quarter point, above the 9 of gravity
  // alone.
  EXPECT_THAT(envelope.shears[middle], FieldsAre(12, true));
  EXPECT_THAT(envelope.shears[right], FieldsAre(18, false));
  EXPECT_THAT(envelope.moments.least, near(-30, 6, -24));
  EXPECT_THAT(envelope.moments.greatest, near(0, 9, 6));
  // These are the least and greatest over the first three combinations, 1 x 12 and 1.5 x 12.
  EXPECT_THAT(envelope.gravity.end_i, FieldsAre(12, 18));
  EXPECT_THAT(left_end_moments(record, combinations), FieldsAre(-30, 0));
}

TEST(Envelope, AnOverflowCannotPassForASmallForce) {
  // The products overflow to infinities of opposite sign, whose sum is not a number. Comparisons
  // with it are false, so a plain search for extremes could pass over it and keep the first
  // combination's values.
  const std::vector<Combination> cancelling{{{1, 0}}, {{1e308, -1e308}}};
  const auto record = record_with({fixed_ended, fixed_ended});
  EXPECT_THAT(test::failure_of([&] { (void)envelope_of(record, cancelling, 6); }),
              test::HasSubstr("fatal arithmetic error"));
}

}  // namespace
}  // namespace morva::design::beam
