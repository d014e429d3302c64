#include "design/steel/control.h"

#include <limits>

#include "exchange/limits.h"

namespace morva::design::steel {

Control read_control(Card& card) {
  constexpr int usual_load_conditions = 7;
  constexpr int max_combinations = 40;
  Control control{};
  auto& counts = control.counts;
  counts.frames = card.integer("NF", at_least(-std::numeric_limits<int>::max()));
  counts.stories = card.integer("NS");
  counts.load_conditions = card.integer("NLD");
  if (counts.load_conditions < 0) counts.load_conditions = usual_load_conditions;
  card.place().within("NLD", counts.load_conditions, {0, max_load_conditions});
  counts.combinations = card.integer("NCOB", {1, max_combinations});
  control.section_count = card.integer("NSEC", {0, max_sections});
  return control;
}

}  // namespace morva::design::steel
