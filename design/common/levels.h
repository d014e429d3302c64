#pragma once

// The records by level that the design programs share.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "design/common/bars.h"
#include "platform/card_reader.h"

namespace morva::design {

/// The concrete and the bars of one level. Strengths in kgf/cm², lengths in cm, areas in cm².
struct Material {
  double concrete_strength;  ///< Fc
  double steel_yield;        ///< Fy
  double tie_yield;          ///< Fyv
  double steel_modulus;      ///< Es
  int main_bar;              ///< MAIN
  int tie_bar;               ///< TIE, or STIRR in a beam
  double cover;              ///< BAR-COV
  double main_bar_area;
  double tie_area;  ///< Of two legs.

  /// The depth of the stress block over that of the neutral axis. It has no lower limit.
  [[nodiscard]] double beta1() const {
    return std::min(1.05_sp - 0.000714_sp * concrete_strength, 0.85_sp);
  }
};

/// Where the families' material records differ.
struct MaterialRules {
  BarTable bars;
  Range main_bars;
  Range tie_bars;
  std::string_view tie_item;     ///< "TIE" or "STIRR"
  std::string_view repeat_item;  ///< "N" or "NREP"
};

/// A material record, which serves its own level and `repeats` levels above it.
struct MaterialRecord {
  Material material;
  int repeats;
  Place place;

  /// For a design that uses the stress block: refuses an Fc at which β1 has fallen to 0.
  void check_stress_block() const;
};

[[nodiscard]] MaterialRecord read_material(CardReader& cards, const MaterialRules& rules,
                                           int most_repeats);

/// Labels of 5 characters, twelve to a line, level 1 first. Takes one line even for no level.
[[nodiscard]] std::vector<std::string> read_level_labels(CardReader& cards, int level_count);

/// Fills the levels of one column or bay from records that run from the top down. `read` returns
/// a pair: the value of a level, and NREP, the number of levels below that share it. Repeats beyond
/// the base are dropped. The result has level 1 first.
template <class Read>
[[nodiscard]] auto read_from_top(int level_count, Read read) {
  std::vector<decltype(read().first)> levels;
  while (count_of(levels) < level_count) {
    const auto [value, repeats] = read();
    const int levels_below = level_count - count_of(levels) - 1;
    levels.insert(levels.end(), 1 + std::clamp(repeats, 0, levels_below), value);
  }
  std::ranges::reverse(levels);
  return levels;
}

}  // namespace morva::design
