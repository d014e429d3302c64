/*
 * Reads the SRC column input that follows the control record: shapes, levels, shape locations,
 * column index and loading, in that order. The cards are taken in sequence from the run, so the
 * order of the calls has to match the order of the data. The locations refer to shapes by number
 * and are echoed once all columns are read.
 */
#include "design/composite/input.h"

namespace morva::design::composite {
namespace {

/// The shape of a level, and the number of levels below that have it too.
std::pair<int, int> read_location(column::Run& run, int column) {
  auto card = run.cards.next(join("COLUMN LOCATION record of design column ", column));
  // The value is dropped: a location belongs to its column by the order of the records, not by
  // this ID.
  card.real("ID");
  const double number = card.real("section number");
  // The sign is tested by itself, since the whole number of -1 is 0.
  if (number < 0 || whole_number(number) > run.control.section_count) {
    // The upper limit is also the number of shapes read, so an accepted number above 0 has a
    // record.
    card.refuse("section number", number, join("0 to NSEC = ", run.control.section_count));
  }
  return {whole_number(number), card.integer("NREP")};
}

std::vector<std::vector<int>> read_locations(column::Run& run) {
  const auto& control = run.control;
  std::vector<std::vector<int>> numbers;
  for (const int column : numbers_up_to(control.column_count)) {
    // A record with NREP 2 serves three levels, its own and the two below.
    numbers.push_back(
        read_from_top(control.story_count, [&] { return read_location(run, column); }));
  }

  constexpr Listing::Wrap by_level{.per_line = 10, .indent = 8};
  run.out.line(form_feed, "COLUMN LOCATION");
  run.out.put("COL  LVL");
  run.out.row(numbers_up_to(control.story_count), I<5>, by_level);
  for (const int column : numbers_up_to(control.column_count)) {
    run.out.put(I<3>(column), X<5>);
    run.out.row(numbers[column - 1], I<5>, by_level);
  }
  return numbers;
}

}  // namespace

Input read_src_input(column::Run& run) {
  Input input;
  input.shapes =
      read_section_records(run.cards, run.control.section_count, run.out, column_section_table());
  read_levels(run, input);
  input.shape_numbers = read_locations(run);
  read_column_index(run, input);
  read_loading(run, input);
  return input;
}

}  // namespace morva::design::composite
