/*
 * Reads tables of steel sections from cards, echoes them to the listing and checks single sections
 * later on request. The caller's SectionTable supplies the headings, the number of P values and
 * the function that prints them, so one reading loop serves different tables. A record keeps its
 * card's place, through which the checks report a bad value long after reading.
 */
#include "design/common/section_records.h"

#include <span>

namespace morva::design {
namespace {

void print_column_values(Listing& out, const SectionRecord& record) {
  out.put(F<7, 0>(record.yield_stress()));
  // Prints all ten slots whatever the table's value_count; slots that were not read show as 0.0,
  // since the record starts zeroed.
  out.row(std::span(record.values).subspan(1), F<7, 1>);
}

SectionRecord read_section_record(CardReader& cards, const SectionTable& table, int number) {
  auto card = cards.next(join(table.name, " record ", number));
  SectionRecord record{};
  record.id = card.integer("ID");
  record.type = card.integer("TYPE");
  // No bounds check here: value_count must stay within the ten slots of the array.
  for (int n = 0; n < table.value_count; ++n) record.values[n] = card.real(join("P", n + 1));
  record.place = card.place();
  return record;
}

}  // namespace

void SectionRecord::check_plates(const PlateSection& plates) const {
  place.positive("P1 (Fy)", yield_stress());
  check_shape(plates);
}

void SectionRecord::check_shape(const PlateSection& plates) const {
  place.positive("P2 (D)", depth());
  place.positive("P3 (B)", width());
  // Has to come before the sums below, where a negative plate could be hidden by the others.
  if (plates.has_negative_plate()) {
    place.refuse("a plate has a negative size; the thicknesses must be 0 or more and fit D and B");
  }
  const auto properties = plates.properties();
  place.positive("the area of the plates", properties.area);
  place.positive("the section modulus along D", properties.over_depth.elastic_modulus);
  place.positive("the section modulus along B", properties.over_width.elastic_modulus);
}

SectionTable column_section_table(std::string_view name) {
  return {name, " ID TYPE     P1     P2     P3     P4     P5     P6     P7     P8     P9    P10",
          10, print_column_values};
}

std::vector<SectionRecord> read_section_records(CardReader& cards, int count, Listing& out,
                                                const SectionTable& table) {
  out.line();
  out.line(table.name, " (DIMENSIONS)");
  out.line(table.column_heading);

  std::vector<SectionRecord> records;
  while (count_of(records) < count) {
    // This reference holds only until the next emplace_back, which may move the records.
    const auto& record =
        records.emplace_back(read_section_record(cards, table, count_of(records) + 1));
    out.put(I<3>(record.id), I<5>(record.type));
    table.print_values(out, record);
  }
  return records;
}

}  // namespace morva::design
