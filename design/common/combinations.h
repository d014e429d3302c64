#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/card_reader.h"
#include "platform/listing.h"

namespace morva::design {

/// A load combination: one factor for each load condition of the analysis.
struct Combination {
  std::vector<double> factors;

  /// The factored sum of one force over a member's rows, which must reach as far as the factors:
  /// `of(beam.rows, &BeamForces::shear_i)`, or `of(values)` for plain numbers.
  template <class Rows, class Force = std::identity>
  [[nodiscard]] double of(const Rows& rows, Force force = {}) const {
    double sum = 0;
    for (int condition = 0; condition < count_of(factors); ++condition) {
      sum += factors[condition] * std::invoke(force, rows[condition]);
    }
    return sum;
  }
};

/// How a program echoes its factors.
struct CombinationEcho {
  int blank_lines;
  std::string_view heading;
  int factors_per_line = 12;
};

inline constexpr CombinationEcho load_combination_factor{1, "LOAD COMBINATION FACTOR"};
inline constexpr CombinationEcho combination_of_force{2, "COMBINATION OF FORCE", 10};

/// Reads and echoes `count` (NCOB) records of `condition_count` (NLD) factors.
[[nodiscard]] std::vector<Combination> read_combinations(CardReader& cards, int condition_count,
                                                         int count, Listing& out,
                                                         const CombinationEcho& echo);

}  // namespace morva::design
