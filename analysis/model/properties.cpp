/*
 * Reads the property, loading and general type tables from the cards and completes the column and
 * beam rows with defaults and derived section values. read_properties() sets the order of the
 * tables, which must follow the order of the cards. The type tables come last also because their
 * row numbers are checked against the sizes of the tables before them.
 */
#include "analysis/model/properties.h"

#include <algorithm>
#include <cmath>

namespace morva::analysis {
namespace {

// A value of 0 counts as not given.
void fill_in(double& value, double fallback) {
  if (value == 0) value = fallback;
}

std::vector<ColumnProperty> read_columns(int count, CardReader& cards, RecordFile& records) {
  std::vector<ColumnProperty> rows;
  for (int number = 1; number <= count; ++number) {
    auto row = column_section(read_card_record<ColumnPropertyCard>(cards, records).values);
    // Only now may the row number replace the card's ID, because column_section() chooses by the
    // sign of that ID whether to derive the section.
    row.id = number;
    // The first row has nothing to inherit and keeps its 0. Later rows pass values on, so row 3
    // can take from row 2 a modulus that came from row 1.
    if (!rows.empty()) {
      fill_in(row.elastic_modulus, rows.back().elastic_modulus);
      fill_in(row.shear_modulus, rows.back().shear_modulus);
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<BeamProperty> read_beams(int count, CardReader& cards, RecordFile& records) {
  std::vector<BeamProperty> rows;
  for (int number = 1; number <= count; ++number) {
    auto row = beam_section(read_card_record<BeamPropertyCard>(cards, records).values);
    row.id = number;
    if (!rows.empty()) fill_in(row.elastic_modulus, rows.back().elastic_modulus);
    rows.push_back(row);
  }
  return rows;
}

int number_of(const Card& card, std::string_view item, double value, Range allowed) {
  // Rounded down, so that no negative value passes for the 0 that means "none".
  const int number = value < 0 ? integer_part(std::floor(value)) : whole_number(value);
  return allowed.contains(number) ? number : card.place().within(item, number, allowed);
}

GeneralTypes read_types(CardReader& cards, std::string_view what, int type_count, int story_count,
                        Range allowed_rows) {
  GeneralTypes types;
  while (count_of(types.rows) < type_count) {
    auto& rows = types.rows.emplace_back();
    while (count_of(rows) < story_count) {
      // Cards fill a type from the top story down, while levels count from 1 at the base: with 5
      // stories and 2 rows filled, the next card is for level 3.
      const int level = story_count - count_of(rows);
      auto card = cards.next(what);
      const int type = card.integer("TYPE");
      const double given = card.real("ID");
      const int row = number_of(card, "ID", given, allowed_rows);
      const int generated = card.integer("GEN");
      // The echo adds less than the row before it drops the fraction: 1.995 is echoed as 1, and
      // names row 2.
      types.cards.push_back({type, level, integer_part(given + 0.001_sp), generated});
      // A card sets its own story and GEN more below it. The clamp stops at the base, so at level
      // 3 a GEN of 9 adds 1 + 2 rows and the type ends with exactly one row for each story.
      rows.insert(rows.end(), 1 + std::clamp(generated, 0, level - 1), row);
    }
  }
  return types;
}

}  // namespace

// A negative ID returns the card as given. Otherwise any section values on the card are
// overwritten: B = 2 and D = 3 give an area of 6, a shear area of 5 and an inertia of 6 * 9 / 12 =
// 4.5.
ColumnProperty column_section(ColumnPropertyCard card) {
  if (card.id < 0) return card;
  card.minor_shear_area = card.torsion_constant = card.minor_inertia = 0;
  if (card.width == 0) {
    card.area = 0.78539815 * square(card.depth);
    card.major_shear_area = 0.75 * card.area;
    card.major_inertia = 0.0625 * card.area * square(card.depth);
  } else {
    card.area = card.width * card.depth;
    card.major_shear_area = card.area / 1.2;
    card.major_inertia = card.area * square(card.depth) / 12;
  }
  return card;
}

BeamProperty beam_section(BeamPropertyCard card) {
  // The defaults come before the test of the ID, so that they also reach sections whose values are
  // given directly.
  fill_in(card.stiffness_i, 4);
  fill_in(card.stiffness_j, 4);
  fill_in(card.carry_over, 2);
  fill_in(card.shear_depth, card.depth);
  if (card.id < 0) return card;

  // With an ID of 0 or more, the torsion constant's field carries the flange width, which is why
  // it is cleared further down. A 0 there means no overhang, hence a rectangle.
  const double flange_width = card.torsion_constant == 0 ? card.width : card.torsion_constant;
  const double overhang = flange_width - card.width;
  const double web = card.width * card.depth;
  const double flange = overhang * card.flange_thickness;
  const double area = web + flange;
  // A web 1 wide and 4 deep with a flange 3 wide and 1 thick has an area of 4 + 2 = 6 and its
  // centroid at 0.5 * (2 + 16) / 6 = 1.5.
  const double centroid =  // Below the top.
      area == 0 ? 0 : 0.5 * (flange * card.flange_thickness + web * card.depth) / area;
  card.shear_area = web / 1.2;
  card.torsion_constant = 0;
  // Inertia about the top edge, moved to the centroid by the parallel axis theorem. The same T
  // gives (2 + 64) / 3 - 6 * 2.25 = 8.5.
  card.inertia = (overhang * cube(card.flange_thickness) + card.width * cube(card.depth)) / 3 -
                 area * square(centroid);
  return card;
}

Properties read_properties(const Control& control, CardReader& cards, RecordFile& records) {
  Properties properties;
  properties.columns = read_columns(control.column_property_count, cards, records);
  properties.beams = read_beams(control.beam_property_count, cards, records);
  while (count_of(properties.loadings) < control.beam_loading_count) {
    properties.loadings.push_back(read_card_record<BeamLoadingCard>(cards, records));
  }
  if (!control.has_general_types()) return properties;

  const int stories = control.story_count;
  properties.column_types = read_types(cards, "general column type card", control.column_type_count,
                                       stories, {0, control.column_property_count});
  properties.beam_types = read_types(cards, "general beam type card", control.beam_type_count,
                                     stories, {0, control.beam_property_count});
  properties.loading_types =
      read_types(cards, "general loading type card", control.loading_type_count, stories,
                 loading_rows(properties));
  return properties;
}

int read_number(Card& card, std::string_view item, Range allowed) {
  return number_of(card, item, card.real(item), allowed);
}

Range loading_rows(const Properties& properties) {
  return properties.loadings.empty() ? any_number : Range{0, count_of(properties.loadings)};
}

}  // namespace morva::analysis
