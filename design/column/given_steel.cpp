/*
 * Reads the given longitudinal steel of each column and level, echoes it, and supplies it when a
 * level is designed. Unsuitable areas are not refused on reading but in `steel_of`, so they matter
 * only for columns that are designed. The place kept with each area lets that late refusal refer
 * to its card.
 */
#include "design/column/given_steel.h"

#include <algorithm>
#include <utility>

namespace morva::design::column {

GivenSteelTable read_given_steel(CardReader& cards, const Control& control) {
  cards.next_line("label");
  GivenSteelTable table(control);
  for (int column = 1; column <= control.column_count; ++column) {
    const auto levels = read_from_top(control.story_count, [&] {
      auto card = cards.next(join("steel of design column ", column));
      card.integer("ID");
      const PerAxis<double> area{card.real("ASx"), card.real("ASy")};
      const int repeats = card.integer("NREP", at_least(0));
      return std::pair{GivenSteel{area, card.place()}, repeats};
    });
    std::ranges::copy(levels, table.of(column).begin());
  }
  return table;
}

void echo_given_steel(Listing& out, const GivenSteelTable& table, const Control& control) {
  out.lines("\n\nCOLUMN REINFORCEMENT\n\n  COL  LEV       ASx       ASy");
  for (int column = 1; column <= control.column_count; ++column) {
    for (int level = control.story_count; level >= 1; --level) {
      const auto& area = table.at(column, level).area;
      out.line(I<5>(column), I<5>(level), F<10, 2>(area.x), F<10, 2>(area.y));
    }
  }
}

PerAxis<double> steel_of(const ColumnLevel& column, const GivenSteelTable& table) {
  const auto& [area, place] = table.at(column.column, column.level->number);
  // Each area is tested by itself first, because a sum would hide a negative one: 30 and -10 still
  // make 20.
  place.non_negative("ASx", area.x);
  place.non_negative("ASy", area.y);
  if (column.section().is_circle()) {
    // The ring of a circle is in ASx alone, so steel in ASy does not make up for a zero here.
    // Other sections may have either area zero.
    if (area.x == 0) place.refuse("ASx", area.x, "above 0 for a circular column");
  } else {
    place.positive("ASx + ASy", area.x + area.y);
  }
  return area;
}

}  // namespace morva::design::column
