#include "prerun/prerun.h"

#include "exchange/card_records.h"
#include "exchange/files.h"
#include "exchange/limits.h"
#include "exchange/title.h"

namespace morva::prerun {
namespace {

constexpr int card_width = 128;

/// Copies the cards up to the END line, and returns them under their line numbers in the card file.
std::vector<TextLine> copy_cards(Listing& copy) {
  std::vector<TextLine> cards;
  for (const auto& [number, text] : read_lines(std::string(files::cards))) {
    if (text.starts_with("END")) return cards;
    if (text.starts_with('$')) continue;
    copy.line(A<card_width>(text));
    cards.push_back({number, text.substr(0, card_width)});
  }
  throw io_error(IoFault::end_of_file, files::cards,
                 "end of file without an END line; the last card must be END, from column 1");
}

ControlCard convert_control(CardReader& cards, RecordFile& records) {
  const auto [control, place] = convert_card<ControlCard>(cards, records);
  if (control.story_count > max_stories) {
    place.refuse("NS", control.story_count, join("at most ", max_stories));
  }
  return control;
}

void convert_stories(const ControlCard& control, CardReader& cards, RecordFile& records) {
  if (control.has_seismic_card()) convert_card<SeismicCard>(cards, records);
  if (control.has_top_force_card()) convert_card<TopForceCard>(cards, records);
  for (int story = 0; story < control.story_count; ++story) {
    read_story_label(cards);
    if (control.has_seismic_card()) {
      convert_card<StoryDataCard>(cards, records);
      convert_card<FloorWeightCard>(cards, records);
    } else {
      convert_card<StoryLoadCard>(cards, records);
    }
  }
}

// With an ID of 0 or more the analysis derives the section from B and D, which must give one. A
// negative ID gives the section values as they stand, and a card that is all 0 is a row that
// nothing uses; the sizes of neither are checked.

template <class PropertyCard>
bool gives_section_by_sizes(PropertyCard card) {
  bool blank = true;
  card.for_each_item([&](std::string_view, const auto& value) { blank = blank && value == 0; });
  return card.id >= 0 && !blank;
}

void check_column_sizes(const ColumnPropertyCard& card, const Place& place) {
  if (!gives_section_by_sizes(card)) return;
  place.non_negative("B", card.width);  // 0 is a circle of diameter D.
  place.positive("D", card.depth);
}

void check_beam_sizes(const BeamPropertyCard& card, const Place& place) {
  if (!gives_section_by_sizes(card)) return;
  place.non_negative("B", card.width);
  place.positive("D", card.depth);
  place.non_negative("T", card.flange_thickness);
  // TORS I is the flange width, and 0 makes it B.
  if (card.width == 0 && card.torsion_constant == 0) {
    place.refuse("B", card.width, "above 0 where TORS I, the flange width, is 0");
  }
}

template <class PropertyCard>
void convert_table(int count, CardReader& cards, RecordFile& records, auto check) {
  for (int row = 0; row < count; ++row) convert_card<PropertyCard>(cards, records, check);
}

}  // namespace

void prepare_cards(Job& job) {
  // Both are emptied before anything can fail, so that an earlier model is never taken for this
  // one.
  auto& records = job.open_records(files::tape21);
  records.clear();
  auto& copy = job.create_text(files::scratch_input);

  job.console().line();
  job.console().line(" *** START PROGRAM OF GR-MORVA ***");

  CardReader cards(files::cards, copy_cards(copy));
  read_building_title(cards, join("prerun has found no title card in ", files::cards));
  const auto control = convert_control(cards, records);
  convert_stories(control, cards, records);
  convert_table<ColumnPropertyCard>(control.column_property_count, cards, records,
                                    check_column_sizes);
  convert_table<BeamPropertyCard>(control.beam_property_count, cards, records, check_beam_sizes);
  convert_table<BeamLoadingCard>(control.beam_loading_count, cards, records, no_check);
}

}  // namespace morva::prerun
