/*
 * Trims, pads and formats short texts; the number form is what join() uses for doubles in
 * messages.
 */
#include "platform/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace morva {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  // A character that is not blank exists here, so the second search succeeds too.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string padded(std::string_view text, int width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string to_text(double value) {
  if (!std::isfinite(value)) return "beyond the range of numbers";
  // Ten significant digits, so 1.0 / 3 gives 0.3333333333; with sign and exponent they fit the 32
  // characters.
  constexpr int digits = 10;
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::general, digits);
  return {text.data(), written.ptr};
}

}  // namespace morva
