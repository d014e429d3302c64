#include "exchange/title.h"

#include "exchange/files.h"

namespace morva {

std::string Title::underline() const {
  std::string line;
  for (std::size_t column = 0; column < text.size(); column += 2) {
    line += is_blank(text.substr(column, 2)) ? "  " : "==";
  }
  return line;
}

Title read_title(CardReader& cards) { return {cards.next_line("title").text(72)}; }

Title read_building_title(CardReader& cards, std::string_view why_empty) {
  if (!cards.has_line()) {
    throw stop_with(plain_stop_text, join(files::scratch_input, " is empty: ", why_empty));
  }
  return read_title(cards);
}

}  // namespace morva
