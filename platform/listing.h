#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fields.h"

namespace morva {

/// Printed lines of fixed columns: a listing, any other text output, or the console.
class Listing {
 public:
  enum class Flushing { when_full, every_line };

  /// `name` is for error reports.
  Listing(std::ostream& stream, std::string name, Flushing flushing = Flushing::when_full);

  /// Adds literal texts and fields to the current line.
  template <class... Fields>
  void put(const Fields&... fields) {
    (append(fields), ...);
  }

  /// Adds them and ends the line.
  template <class... Fields>
  void line(const Fields&... fields) {
    put(fields...);
    end_line();
  }

  void blank_lines(int count);

  /// Prints a text whose lines have "\n" between them; an empty text prints nothing.
  void lines(std::string_view text);

  /// Adds `field(value)` for each value and ends the line: `row(factors, F<7, 3>)`.
  template <class Values, class MakeField>
  void row(const Values& values, MakeField field) {
    for (const auto& value : values) put(field(value));
    end_line();
  }

  /// How a long row goes on: `per_line` values a line, further lines after `indent` blanks.
  struct Wrap {
    int per_line;
    int indent = 0;
  };

  template <class Values, class MakeField>
  void row(const Values& values, MakeField field, Wrap wrap) {
    int count = 0;
    for (const auto& value : values) {
      if (count > 0 && count % wrap.per_line == 0) {
        end_line();
        put(Repeat{' ', wrap.indent});
      }
      put(field(value));
      ++count;
    }
    end_line();
  }

  /// Hands everything to the operating system, and fails if it was not taken.
  void flush();

 private:
  void append(std::string_view text);
  void append(IntegerField field);
  void append(RealField field);
  void append(TextField field);
  void append(Repeat field);
  void end_line();
  std::span<char> next_columns(std::size_t width);

  std::ostream& stream_;
  std::string name_;
  Flushing flushing_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  long lines_ended_ = 0;
};

/// The numbers 1 to `count`, for a heading.
[[nodiscard]] std::vector<int> numbers_up_to(int count);

}  // namespace morva
