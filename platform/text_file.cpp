/*
 * Reads whole text files into numbered lines, and checks for and deletes files, turning failures
 * into input/output errors. read_lines() checks the file, then loads its bytes and lets
 * split_lines() cut them up.
 */
#include "platform/text_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/failure.h"

namespace morva {

std::vector<TextLine> split_lines(std::string_view text) {
  constexpr char control_z = '\x1a';
  // The search for Ctrl-Z starts behind the last real text: "A", CR LF, Ctrl-Z loses its mark,
  // while a Ctrl-Z between two letters stays.
  const auto end_mark = text.find(control_z, text.find_last_not_of("\x1a\r\n") + 1);
  text = text.substr(0, end_mark);

  std::vector<TextLine> lines;
  while (!text.empty()) {
    auto line = text.substr(0, text.find('\n'));
    // The last line may have no LF to remove.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back({count_of(lines) + 1, std::string(line)});
  }
  return lines;
}

std::vector<TextLine> read_lines(const std::string& file_name) {
  require_file(file_name);
  std::ifstream file(file_name, std::ios::binary);
  if (!file) throw io_error(IoFault::cannot_open, file_name, "the file cannot be read");
  return split_lines(std::string(std::istreambuf_iterator<char>(file), {}));
}

void require_file(const std::string& file_name) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file_name, error)) {
    throw io_error(IoFault::cannot_open, file_name, "file not found");
  }
}

void delete_file(const std::string& file_name) {
  std::error_code error;
  // A file that does not exist is no error here.
  std::filesystem::remove(file_name, error);
  if (error) throw io_error(IoFault::cannot_delete, file_name, "the file cannot be deleted");
}

}  // namespace morva
