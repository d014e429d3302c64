#include "design/steel/post_input.h"

#include <algorithm>
#include <utility>

namespace morva::design::steel {
namespace {

using column::Control;

int read_number(Card& card, std::string_view item, int count) {
  const int number = whole_number(card.real(item));
  return card.place().within(item, number, {0, count});
}

std::array<AddedBeam, 2> read_added_beams(CardReader& cards, const Control& control) {
  auto card = cards.next("second column location record");
  const auto read_section = [&](std::string_view item) {
    const int number = integer_part(card.real(item) + 0.001_sp);
    return card.place().within(item, number, {0, control.section_count});
  };
  const double left = card.non_negative_real("L1");
  const double right = card.non_negative_real("L2");
  return {{{left, read_section("IS3")}, {right, read_section("IS4")}}};
}

std::pair<PostLocation, int> read_location(CardReader& cards, const Control& control) {
  auto card = cards.next("column location record");
  const bool has_second_record = card.integer("ID") < 0;
  const auto read_beam = [&](std::string_view item) {
    return read_number(card, item, control.section_count);
  };
  PostLocation location{};
  location.section = read_number(card, "CLCp", control.column_property_count);
  location.beams.x = {read_beam("LtBp"), read_beam("RtBp")};
  location.beams.y = {read_beam("UpBp"), read_beam("DnBp")};
  const int repeats = card.integer("NREP");
  if (has_second_record) location.added_beams = read_added_beams(cards, control);
  return {location, repeats};
}

void echo_locations(Listing& out, const column::ColumnTable<PostLocation>& locations,
                    const Control& control) {
  out.lines("\nCOLUMN LOCATION\n ID  LVL  CLCp  LtBp  RtBp  UpBp  DnBp");
  for (int number = 1; number <= control.column_count; ++number) {
    for (int level = control.story_count; level >= 1; --level) {
      const auto& location = locations.at(number, level);
      const auto& [x, y] = location.beams;
      out.put(I<3>(number), I<5>(level));
      out.row(std::array{location.section, x[0], x[1], y[0], y[1]}, I<6>);
    }
  }
}

column::ColumnTable<PostLocation> read_locations(CardReader& cards, const Control& control) {
  column::ColumnTable<PostLocation> locations(control);
  for (int number = 1; number <= control.column_count; ++number) {
    std::ranges::copy(
        read_from_top(control.story_count, [&] { return read_location(cards, control); }),
        locations.of(number).begin());
  }
  return locations;
}

}  // namespace

PostInput read_post_input(column::Run& run) {
  const auto& control = run.control;
  PostInput input;
  input.beam_sections = read_section_records(run.cards, control.section_count, run.out,
                                             column_section_table("SECTION PROPERTIES"));
  input.column_sections = read_section_records(run.cards, control.column_property_count, run.out,
                                               column_section_table());
  read_levels(run, input);
  input.locations = read_locations(run.cards, control);
  echo_locations(run.out, input.locations, control);
  read_column_index(run, input);
  read_loading(run, input);
  return input;
}

}  // namespace morva::design::steel
