#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morva {

struct TextLine {
  int number;  ///< In the file that the user sees, from 1.
  std::string text;
};

/// Splits a text into lines. Takes LF and CR LF, a last line without an end, and the Ctrl-Z that
/// closes some old files.
[[nodiscard]] std::vector<TextLine> split_lines(std::string_view text);

/// The lines of a file that must exist.
[[nodiscard]] std::vector<TextLine> read_lines(const std::string& file_name);

/// The open error, unless the name is that of a file.
void require_file(const std::string& file_name);

void delete_file(const std::string& file_name);

}  // namespace morva
