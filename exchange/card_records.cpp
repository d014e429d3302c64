/*
 * Moves a card group's values from the card file to a binary record and back. The converter checks
 * each item as it comes off the card and writes the record only once the group fills its lines.
 * The record reader steps over those lines again but takes the values from the record, so records
 * must be read in the order they were written.
 */
#include "exchange/card_records.h"

namespace morva {
namespace {

std::string lines_text(int count) { return join(count, count == 1 ? " line" : " lines"); }

Place pass_over(CardReader& cards, const CardGroup& group) {
  const auto start = cards.mark();
  for (int line = 0; line < group.lines; ++line) cards.next(group.name).real("the first value");
  return cards.place_since(start, group.name);
}

}  // namespace

void CardConverter::operator()(std::string_view item, int& value) {
  check_line(item);
  value = card_.integer(item);
  record_.put(value);
}

void CardConverter::operator()(std::string_view item, double& value) {
  check_line(item);
  value = card_.real(item);
  // The test follows the read because the read may have moved on to the group's next line.
  if (group_.lines_begin_with_integer && !card_.line_begins_with_integer()) {
    card_.refuse(item, value, "only an integer at the start of a line of this group");
  }
  record_.put(value);
}

void CardConverter::write(RecordFile& records) const {
  // `check_line` stops a group that runs over; this stops one that falls short. All 18 control
  // values on one line give 1 < 2.
  if (card_.lines_used() < group_.lines) {
    place().refuse(join("the values fill ", lines_text(card_.lines_used()), "; allowed: exactly ",
                        lines_text(group_.lines)));
  }
  records.write(record_);
}

// Before the value is read: what the next line holds, such as a story label, is no value of this
// group and must not be reported as one.
void CardConverter::check_line(std::string_view item) const {
  if (card_.lines_used() == group_.lines && card_.line_used_up()) {
    place().refuse(join(item,
                        " is missing, and would be taken from the next line; allowed: all "
                        "values on exactly ",
                        lines_text(group_.lines)));
  }
}

CardRecordReader::CardRecordReader(CardReader& cards, RecordFile& records, const CardGroup& group,
                                   std::size_t length)
    : place_(pass_over(cards, group)),
      record_(records.read(join("record of the ", group.name, " from prerun"))) {
  // For the seismic card, five doubles and one int make 44 bytes.
  if (record_.bytes_left() != length) {
    throw record_.damaged(join("it has ", record_.bytes_left(), " bytes, not the ", length,
                               " of the ", group.name, "; run prerun before every analysis"));
  }
}

std::string read_story_label(CardReader& cards) {
  return cards.next_line("story label line").text(4);
}

}  // namespace morva
