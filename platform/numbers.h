#pragma once

// Constants and conversions whose rounding shows in the listings.

#include <cmath>
#include <iterator>
#include <limits>

namespace morva {

/// A constant that the system holds in single precision: `0.7_sp` is 0.699999988079071.
/// The arithmetic is in double all the same, but such a constant can decide a last digit, a bar
/// count or a comparison, so that it is part of the formula.
constexpr double operator""_sp(long double decimal) { return static_cast<float>(decimal); }

[[nodiscard]] constexpr double square(double x) { return x * x; }
[[nodiscard]] constexpr double cube(double x) { return x * x * x; }

/// The larger of two results. Unlike `std::max` it keeps one that is not a number, so that an
/// overflow stops the run when it is printed and cannot pass for a small value.
[[nodiscard]] inline double larger(double a, double b) { return a < b || std::isnan(b) ? b : a; }

/// Drops the fraction, toward zero. A value that no int holds gives the nearest one that does,
/// which every range check refuses and every printed field shows as asterisks.
[[nodiscard]] int integer_part(double value);

/// A count or a number that was given as a real: 0.01 is added before the fraction is dropped,
/// so 2.995 is 3, and -2 is -1.
[[nodiscard]] int whole_number(double value);

/// The number of elements of a container, for the counts that cards and records hold.
template <class Container>
[[nodiscard]] constexpr int count_of(const Container& container) {
  return static_cast<int>(std::size(container));
}

/// The integers from `low` to `high`, both included.
struct Range {
  int low;
  int high;

  [[nodiscard]] constexpr bool contains(int value) const { return low <= value && value <= high; }
};

[[nodiscard]] constexpr Range at_least(int low) { return {low, std::numeric_limits<int>::max()}; }

}  // namespace morva
