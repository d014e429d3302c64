#pragma once

#include <string>
#include <string_view>

#include "platform/card_reader.h"

namespace morva {

/// The first line of every input file: 72 characters.
struct Title {
  std::string text;

  /// "==" under every pair of characters that is not blank.
  [[nodiscard]] std::string underline() const;
};

[[nodiscard]] Title read_title(CardReader& cards);

/// The title of the card file; a file without any line stops the run, and `why_empty` says why
/// it may have none.
Title read_building_title(CardReader& cards, std::string_view why_empty);

}  // namespace morva
