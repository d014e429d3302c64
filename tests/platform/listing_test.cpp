/*
 * Checks the printed listing from single fields up to long output. Fixed-width numbers follow
 * Fortran column rules, with stars for a value that does not fit, and `printed` collects what a
 * listing writes so that it can be compared as text. Rounding is tested at random against the C
 * library.
 */
#include "platform/listing.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "tests/support/workspace.h"

namespace morva::test {
namespace {

template <class Field>
std::string shown(Field field) {
  return printed([&](Listing& out) { out.put(field); });
}

TEST(Fields, FollowTheColumnRules) {
  // The zero before the point is dropped when the width has no room for it, and a value that
  // rounds to zero loses its minus sign. 99.996 becomes 100.00, six characters in a width of five,
  // so stars. 2.675 is stored slightly below the tie and gives 2.67, while 0.125 is an exact tie
  // and goes to the even digit.
  const struct {
    std::string field;
    std::string_view expected;
  } cases[] = {
      {shown(I<5>(-42)), "  -42"},
      {shown(I<2>(0)), " 0"},
      {shown(I<3>(-100)), "***"},
      {shown(I<9>(5'000'000'000)), "*********"},
      {shown(F<8, 3>(3.14159)), "   3.142"},
      {shown(F<6, 0>(2040.4)), " 2040."},
      {shown(F<3, 0>(0.2)), " 0."},
      {shown(F<6, 4>(0.055)), "0.0550"},
      {shown(F<5, 4>(0.055)), ".0550"},
      {shown(F<6, 4>(-0.055)), "-.0550"},
      {shown(F<5, 4>(-0.055)), "*****"},
      {shown(F<6, 2>(-0.004)), "  0.00"},
      {shown(F<6, 2>(-0.0)), "  0.00"},
      {shown(F<5, 2>(99.996)), "*****"},
      {shown(F<5, 2>(2.675)), " 2.67"},
      {shown(F<5, 2>(0.125)), " 0.12"},
      {shown(F<7, 2>(1e300)), "*******"},
      {shown(A<4>("ROOF TOP")), "ROOF"},
      {shown(A<4>("2F")), "2F  "},
      {shown(X<2>), "  "},
  };
  for (const auto& [field, expected] : cases) EXPECT_EQ(field, expected);
}

TEST(Fields, RoundLikeTheExactBinaryValue) {
  std::mt19937_64 random(1);
  for (int trial = 0; trial < 100'000; ++trial) {
    const int decimals = 1 + static_cast<int>(random() % 6);
    // The random shift spreads the values over many magnitudes, from one digit up to 56 bits.
    const auto digits = static_cast<double>(1 + (random() >> (8 + random() % 56)));
    double value = (digits + 0.5) / std::pow(10, decimals);  // On a tie, or next to one.
    // One trial in three stays on the value; the others move to the neighbouring double below or
    // above.
    if (trial % 3 != 0) value = std::nextafter(value, trial % 3 == 1 ? 0 : 1e30);
    std::string expected(24, ' ');
    std::string field(24, ' ');
    // The size of 25 includes the terminating null, which lands on the string's own terminator.
    std::snprintf(expected.data(), 25, "%24.*f", decimals, value);
    format_real(field, value, decimals);
    ASSERT_EQ(field, expected);
  }
}

TEST(Listing, NeverPrintsAValueThatIsNotFinite) {
  for (const double value : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_THAT(failure_of([&] { shown(F<8, 2>(value)); }), HasSubstr("fatal arithmetic error"));
  }
}

TEST(Listing, WrapsARowOnlyWhenValuesAreLeft) {
  const auto row = [](int count) {
    return printed([&](Listing& out) {
      out.put("NO");
      out.row(numbers_up_to(count), I<2>, {.per_line = 3, .indent = 2});
    });
  };
  // A full line must not be followed by an empty one. The fourth value starts after 2 blanks of
  // indent, in its own width of 2.
  EXPECT_EQ(row(3), "NO 1 2 3\n");
  EXPECT_EQ(row(4), "NO 1 2 3\n   4\n");
}

TEST(Listing, LosesNothingAcrossItsBuffer) {
  std::string expected;
  const auto text = printed([&](Listing& out) {
    // 30000 lines of 9 bytes make 270000 bytes in all.
    for (int n = 100'000; n < 130'000; ++n) {
      out.line("N=", I<6>(n));
      expected += join("N=", n, "\n");
    }
  });
  // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
  EXPECT_TRUE(text == expected);
}

}  // namespace
}  // namespace morva::test
