#pragma once

// Reads an input file card by card. Every value is read under its input name, so that a report
// can say which item on which line is wrong.

#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"
#include "platform/text_file.h"

namespace morva {

class CardReader;

/// A free-format card: values separated by blanks or commas, over as many lines as they need.
/// What is left of its last line is dropped. Read it to its end before asking for the next card.
class Card {
 public:
  int integer(std::string_view item);
  int integer(std::string_view item, Range allowed);
  double real(std::string_view item);
  double positive_real(std::string_view item);
  double non_negative_real(std::string_view item);
  std::vector<double> reals(std::string_view item, int count);

  /// The lines read so far. It outlives the reader, for a value that is checked where it is used.
  [[nodiscard]] Place place() const;

  template <class Value>
  [[noreturn]] void refuse(std::string_view item, Value value, std::string_view allowed) const {
    place().refuse(item, value, allowed);
  }

  /// How many lines have given values so far.
  [[nodiscard]] int lines_used() const { return lines_used_; }

  /// Whether the current line begins with an integer.
  [[nodiscard]] bool line_begins_with_integer() const;

  /// Whether the next value would be taken from a line not yet read.
  [[nodiscard]] bool line_used_up() const;

 private:
  friend class CardReader;
  Card(CardReader& reader, std::string_view what);

  std::string_view next_value(std::string_view item);
  void take_line(std::string_view item);

  CardReader* reader_;
  std::string what_;
  int first_line_;
  int last_line_;
  std::string_view rest_;
  int lines_used_ = 0;
  std::string_view first_on_line_;
  bool comma_allowed_ = false;
};

/// One line in fixed columns, taken field by field from the left. A short line reads as if filled
/// with blanks. In a number blanks are ignored, an empty field is 0, and no point means whole.
class FixedCard {
 public:
  std::string text(int width);
  int integer(std::string_view item, int width);
  double real(std::string_view item, int width);
  void skip(int width) { column_ += width; }

  [[nodiscard]] Place place() const;

 private:
  friend class CardReader;
  FixedCard(const CardReader& reader, std::string_view what, int line)
      : reader_(&reader), what_(what), line_(line) {}

  std::string number_field(int width);

  const CardReader* reader_;
  std::string what_;
  int line_;
  std::size_t column_ = 0;
};

/// `what` names the card in reports, like "material record".
class CardReader {
 public:
  /// The file must exist.
  explicit CardReader(std::string_view file_name);
  CardReader(std::string_view file_name, std::vector<TextLine> lines);

  /// Starts a free-format card on the next line that is not blank.
  [[nodiscard]] Card next(std::string_view what);

  /// The next line as it stands, blank or not.
  FixedCard next_line(std::string_view what);

  /// Whether another free-format card follows, where a file may end.
  [[nodiscard]] bool has_card() const;
  [[nodiscard]] bool has_line() const { return position_ < count_of(lines_); }

  /// Marks a position between two cards, to come back to or to quote from.
  struct Mark {
    int line;
  };
  [[nodiscard]] Mark mark() const { return {position_}; }
  void return_to(Mark mark) { position_ = mark.line; }

  /// The lines read since `start`, for a group of cards that is checked as a whole.
  [[nodiscard]] Place place_since(Mark start, std::string_view what) const;

 private:
  friend class Card;
  friend class FixedCard;

  [[nodiscard]] int next_filled_line(int from) const;
  [[nodiscard]] Place place_of(int first, int last, std::string_view what) const;
  [[nodiscard]] Failure ended(std::string_view missing) const;
  [[nodiscard]] Failure unreadable(int line, std::string_view what, std::string_view problem) const;

  std::string file_name_;
  std::vector<TextLine> lines_;
  int position_ = 0;
};

}  // namespace morva
