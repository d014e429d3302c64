#include "analysis/release10/release.h"

#include "tests/support/workspace.h"

namespace morva::analysis {
namespace {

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

}  // namespace
}  // namespace morva::analysis
