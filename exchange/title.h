#pragma once

#include <string>

#include "platform/card_reader.h"

namespace morva {

/// The first line of every input file: 72 characters.
struct Title {
  std::string text;

  /// "==" under every pair of characters that is not blank.
  [[nodiscard]] std::string underline() const;
};

[[nodiscard]] Title read_title(CardReader& cards);

/// The title of the card file; a file without any line stops the run.
Title read_building_title(CardReader& cards);

}  // namespace morva
