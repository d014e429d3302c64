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

template <class PropertyCard>
void convert_table(int count, CardReader& cards, RecordFile& records) {
  for (int row = 0; row < count; ++row) convert_card<PropertyCard>(cards, records);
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
  read_building_title(cards);
  const auto control = convert_control(cards, records);
  convert_stories(control, cards, records);
  convert_table<ColumnPropertyCard>(control.column_property_count, cards, records);
  convert_table<BeamPropertyCard>(control.beam_property_count, cards, records);
  convert_table<BeamLoadingCard>(control.beam_loading_count, cards, records);
}

}  // namespace morva::prerun
