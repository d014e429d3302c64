/*
 * Reads the material record of a level and the labels of the levels. Strengths and bar numbers
 * come straight from the card, while the bar areas are looked up afterwards in the table of the
 * family's rules.
 */
#include "design/common/levels.h"

namespace morva::design {

void MaterialRecord::check_stress_block() const {
  constexpr double limit = 1470;
  const double fc = material.concrete_strength;
  // At 1470 the sloping line of beta1 gives 1.05 - 1.04958, which is about 0.0004.
  if (fc >= limit) place.refuse("Fc", fc, join("below ", limit, " kgf/cm2"));
}

MaterialRecord read_material(CardReader& cards, const MaterialRules& rules, int most_repeats) {
  constexpr double default_steel_modulus = 2040000;
  auto card = cards.next("material record");
  Material material{};
  material.concrete_strength = card.positive_real("Fc");
  material.steel_yield = card.positive_real("Fy");
  material.tie_yield = card.positive_real("Fyv");
  material.steel_modulus = card.non_negative_real("Es");
  material.main_bar = card.integer("MAIN", rules.main_bars);
  material.tie_bar = card.integer(rules.tie_item, rules.tie_bars);
  material.cover = card.non_negative_real("BAR-COV");
  const int repeats = card.integer(rules.repeat_item, {0, most_repeats});

  // A 0 for Es asks for the default.
  if (material.steel_modulus == 0) material.steel_modulus = default_steel_modulus;
  material.main_bar_area = rules.bars.area(material.main_bar);
  material.tie_area = 2 * rules.bars.area(material.tie_bar);
  return {material, repeats, card.place()};
}

std::vector<std::string> read_level_labels(CardReader& cards, int level_count) {
  constexpr int labels_per_line = 12;
  std::vector<std::string> labels;
  do {
    auto line = cards.next_line("level labels");
    // The second test stops within a line: 14 labels take two lines, and two labels from the
    // second.
    for (int n = 0; n < labels_per_line && count_of(labels) < level_count; ++n) {
      labels.push_back(line.text(5));
    }
  } while (count_of(labels) < level_count);
  return labels;
}

}  // namespace morva::design
