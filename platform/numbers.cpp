/*
 * Clamps a real into the range of int before dropping its fraction, and treats NaN as an
 * arithmetic error.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

#include "platform/failure.h"

namespace morva {

int integer_part(double value) {
  // Tested first, since a clamp lets NaN through.
  if (std::isnan(value)) throw arithmetic_error("a count");
  constexpr double largest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(value, -largest, largest));
}

int whole_number(double value) { return integer_part(value + 0.01_sp); }

}  // namespace morva
