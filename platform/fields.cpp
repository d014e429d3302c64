#include "platform/fields.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>

namespace morva {
namespace {

constexpr std::array powers_of_ten{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

/// More digits than any field holds, and few enough for 64 bits.
constexpr double too_many_digits = 1e19;

/// Fills a field from its right end.
class FieldWriter {
 public:
  explicit FieldWriter(std::span<char> field) : field_(field), room_(std::ssize(field)) {
    std::memset(field.data(), ' ', field.size());
  }

  [[nodiscard]] std::ptrdiff_t room() const { return room_; }

  void put(char character) {
    if (--room_ >= 0) field_[room_] = character;
  }

  /// Takes the last digit off `number`.
  void put_digit(std::uint64_t& number) {
    put(static_cast<char>('0' + number % 10));
    number /= 10;
  }

  void finish(bool negative) {
    if (negative) put('-');
    if (room_ < 0) std::ranges::fill(field_, '*');
  }

 private:
  std::span<char> field_;
  std::ptrdiff_t room_;
};

std::uint64_t round_exactly(double magnitude, int decimals) {
  std::array<char, 40> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                     std::chars_format::fixed, decimals);
  std::uint64_t digits = 0;
  for (const char character : std::span(text.data(), written.ptr)) {
    if (character != '.') digits = digits * 10 + static_cast<unsigned>(character - '0');
  }
  return digits;
}

/// The printed digits as one integer. The product `scaled` is off by half a unit in its last place
/// at most, so it decides the rounding unless it lies that close to a tie.
std::uint64_t round_to_digits(double magnitude, double scaled, int decimals) {
  if (scaled >= 0x1p50) return round_exactly(magnitude, decimals);
  const auto whole = static_cast<std::int64_t>(scaled);
  const double beyond_tie = scaled - static_cast<double>(whole) - 0.5;
  if (std::abs(beyond_tie) <= scaled * 0x1p-52) return round_exactly(magnitude, decimals);
  return whole + (beyond_tie > 0 ? 1 : 0);
}

}  // namespace

void format_integer(std::span<char> field, std::int64_t value) {
  FieldWriter writer(field);
  std::uint64_t digits = value < 0 ? -static_cast<std::uint64_t>(value) : value;
  do {
    writer.put_digit(digits);
  } while (digits != 0);
  writer.finish(value < 0);
}

void format_real(std::span<char> field, double value, int decimals) {
  assert(std::isfinite(value));
  const double magnitude = std::abs(value);
  const double scaled = magnitude * powers_of_ten[decimals];
  if (scaled >= too_many_digits) {
    std::ranges::fill(field, '*');
    return;
  }
  std::uint64_t digits = round_to_digits(magnitude, scaled, decimals);
  const bool negative = value < 0 && digits != 0;

  FieldWriter writer(field);
  for (int place = 0; place < decimals; ++place) writer.put_digit(digits);
  writer.put('.');
  const bool room_for_zero = writer.room() > (negative ? 1 : 0);
  if (digits == 0 && (room_for_zero || decimals == 0)) writer.put('0');
  while (digits != 0) writer.put_digit(digits);
  writer.finish(negative);
}

}  // namespace morva
