/*
 * Reads the counts that open a design run, in the order of their fields on the card.
 */
#include "design/steel/control.h"

#include <limits>

namespace morva::design::steel {

Control read_control(Card& card) {
  Control control{};
  auto& counts = control.counts;
  // The lower bound leaves out the one int whose negation would overflow.
  counts.frames = card.integer("NF", at_least(-std::numeric_limits<int>::max()));
  counts.stories = card.integer("NS");
  read_condition_count(card, counts);
  counts.combinations = card.integer("NCOB", {1, max_beam_family_combinations});
  control.section_count = card.integer("NSEC", {0, max_sections});
  return control;
}

}  // namespace morva::design::steel
