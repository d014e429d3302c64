#pragma once

#include <array>

#include "platform/numbers.h"

namespace morva::design {

inline constexpr Range bar_numbers{1, 11};

/// The bars that have an area; numbers 1 and 2 have none.
inline constexpr Range real_bar_numbers{3, 11};

/// Areas of reinforcing bars, cm². The beam and the column programs differ in bar 11 alone.
struct BarTable {
  double area_of_bar_11;

  [[nodiscard]] constexpr double area(int number) const {
    constexpr std::array areas{0.0,     0.0,     0.713_sp, 1.27_sp, 1.98_sp,
                               2.85_sp, 3.88_sp, 5.07_sp,  6.45_sp, 8.17_sp};
    return number == bar_numbers.high ? area_of_bar_11 : areas[number - 1];
  }
};

inline constexpr BarTable beam_bars{10.07_sp};
inline constexpr BarTable column_bars{10.08_sp};

}  // namespace morva::design
