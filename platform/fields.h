#pragma once

// The fields of a printed line, named as in a column layout: I<5>(level), F<8, 3>(height),
// A<4>(label), X<2>. Where the width is known only at run time it comes first: F(width, 3, height).
// A number that is too wide fills its field with asterisks.

#include <cstdint>
#include <span>
#include <string_view>

namespace morva {

struct IntegerField {
  std::int64_t value;
  int width;
};

struct RealField {
  double value;
  int width;
  int decimals;
};

/// Text from the left, cut or filled with blanks.
struct TextField {
  std::string_view text;
  int width;
};

/// One character, `width` times.
struct Repeat {
  char character;
  int width;
};

constexpr IntegerField I(int width, std::int64_t value) { return {value, width}; }
constexpr RealField F(int width, int decimals, double value) { return {value, width, decimals}; }
constexpr TextField A(int width, std::string_view text) { return {text, width}; }

template <int Width>
constexpr IntegerField I(std::int64_t value) {
  return {value, Width};
}

template <int Width, int Decimals>
constexpr RealField F(double value) {
  return {value, Width, Decimals};
}

template <int Width>
constexpr TextField A(std::string_view text) {
  return {text, Width};
}

template <int Width>
inline constexpr Repeat X{' ', Width};

/// Starts a new page, in column 1.
inline constexpr std::string_view form_feed = "\f";

void format_integer(std::span<char> field, std::int64_t value);

/// Rounds the exact binary value, which must be finite, to at most 15 decimals. The point is
/// always printed, the zero before it where there is room, and no sign when all digits are 0.
void format_real(std::span<char> field, double value, int decimals);

}  // namespace morva
