// Damages one of the given files in place, as a slip of the editor or a failing disk would, and
// says on standard output what it did. The same seed always does the same damage.
//
// usage: damage SEED FILE...
//
// Card files are damaged by their numbers and lines, record files ("MORVA.DSN", "BEAM.KDT") by
// their values and records.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// main() draws one of these by its number, so the order decides what a seed does, and damage_count
// must match the list.
enum class Damage { zero, negative, huge, word, drop, repeat, cut, byte };
constexpr int damage_count = 8;

// The source of every choice. Results depend on the sequence of draws, so a draw added, removed or
// moved changes the damage that a given seed does.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  /// One of 0 to `count` - 1; the same on every machine, unlike the library's distributions.
  std::size_t below(std::size_t count) { return count == 0 ? 0 : engine_() % count; }

  // The choices must not be empty, because below(0) is 0 and the first element would still be
  // read. The result refers into them, so callers copy it before a temporary array ends.
  template <class Choices>
  const auto& pick(const Choices& choices) {
    return choices[below(std::size(choices))];
  }

 private:
  std::mt19937_64 engine_;
};

std::string read_file(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void write_file(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

/// The damages that do not depend on what the file holds.
std::string cut_or_change_byte(Damage damage, std::string& bytes, Dice& dice) {
  // Less than the size unless the file is empty, so a cut takes away at least one byte.
  const auto at = dice.below(bytes.size());
  if (damage == Damage::cut) {
    bytes.resize(at);
    return "cut short to " + std::to_string(at) + " bytes";
  }
  if (bytes.empty()) return "left empty";
  const auto old_byte = static_cast<unsigned char>(bytes[at]);
  // Adding 1 to 255 modulo 256 reaches every value but the old one: 250 + 1 + 9 = 260 becomes 4.
  const auto new_byte = static_cast<unsigned char>(old_byte + 1 + dice.below(255));
  bytes[at] = static_cast<char>(new_byte);
  return "byte " + std::to_string(at) + " changed from " + std::to_string(old_byte) + " to " +
         std::to_string(new_byte);
}

// ---- Card files

struct Line {
  std::size_t start;
  std::size_t length;  ///< With its line end.
};

// Splits the text without gaps: "1 2\n3" gives lines at 0 and 4 with lengths 4 and 1. A last line
// without a line end counts too.
std::vector<Line> lines_of(const std::string& text) {
  std::vector<Line> lines;
  for (std::size_t start = 0; start < text.size();) {
    const auto end = text.find('\n', start);
    const auto next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back({start, next - start});
    start = next;
  }
  return lines;
}

bool starts_a_number(const std::string& text, std::size_t at) {
  const auto is_digit = [&](std::size_t n) {
    return n < text.size() && text[n] >= '0' && text[n] <= '9';
  };
  if (is_digit(at)) return true;
  if (text[at] != '-' && text[at] != '+' && text[at] != '.') return false;
  // Accepts "-5", ".5" and "-.5" but not a lone sign. Reading one place past the last character is
  // allowed, since a string yields a null character there.
  return is_digit(at + 1) || (text[at + 1] == '.' && is_digit(at + 2));
}

/// A number on a card, where the file's comment lines (those that begin with "$") are left out.
struct Number {
  std::size_t line;
  std::size_t start;
  std::size_t length;
};

std::vector<Number> numbers_of(const std::string& text, const std::vector<Line>& lines) {
  const auto is_separator = [](char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n';
  };
  std::vector<Number> numbers;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const auto [start, length] = lines[n];
    if (text[start] == '$') continue;
    for (auto at = start; at < start + length; ++at) {
      // A field begins only at the start of a line or behind a separator, so the loop may walk on
      // through a field without finding it twice.
      if (is_separator(text[at]) || (at > start && !is_separator(text[at - 1]))) continue;
      auto end = at;
      while (end < start + length && !is_separator(text[end])) ++end;
      // The first characters decide, and the field counts as a whole: "1FL" is replaced entirely.
      if (starts_a_number(text, at)) numbers.push_back({n, at, end - at});
    }
  }
  return numbers;
}

std::string replacement(Damage damage, std::string_view number, Dice& dice) {
  switch (damage) {
    case Damage::zero:
      return "0";
    case Damage::negative: {
      // Zero has no negative of its own, so "0.00" becomes "-1", as does a number that is already
      // negative; "5" becomes "-5".
      const bool is_zero = number.find_first_not_of("+-0.") == std::string_view::npos;
      return number.front() == '-' || is_zero ? "-1" : "-" + std::string(number);
    }
    case Damage::huge:
      // 1E30 still fits a single-precision real, 1E300 needs a double, and 999999999 fits a 32-bit
      // whole number.
      return dice.pick(std::array{"1E30", "1E300", "999999999"});
    // Only Damage::word gets here, because damage_cards() deals with the others first.
    default:
      return dice.pick(std::array{"ABC", "NAN", "INF"});
  }
}

std::string damage_cards(Damage damage, std::string& text, Dice& dice) {
  const auto lines = lines_of(text);
  if (damage == Damage::cut || damage == Damage::byte || lines.empty()) {
    return cut_or_change_byte(damage, text, dice);
  }
  if (damage == Damage::drop || damage == Damage::repeat) {
    const auto n = dice.below(lines.size());
    auto line = text.substr(lines[n].start, lines[n].length);
    // Without a line end, a doubled last line would run together: "END" must become "END\nEND\n".
    if (line.back() != '\n') line += '\n';
    text.replace(lines[n].start, lines[n].length, damage == Damage::drop ? "" : line + line);
    return "line " + std::to_string(n + 1) + (damage == Damage::drop ? " dropped" : " doubled");
  }
  const auto numbers = numbers_of(text, lines);
  // A file without numbers still gets damaged, by a changed byte.
  if (numbers.empty()) return cut_or_change_byte(Damage::byte, text, dice);
  const auto [line, start, length] = dice.pick(numbers);
  const auto old_value = text.substr(start, length);
  const auto new_value = replacement(damage, old_value, dice);
  text.replace(start, length, new_value);
  return "line " + std::to_string(line + 1) + ": " + quoted(old_value) + " replaced by " +
         quoted(new_value);
}

// ---- Record files: a 4-byte count, the data and the count again; each record begins with
// whole numbers, and doubles follow.

struct RecordSpan {
  std::size_t start;  ///< Of the data.
  std::size_t size;
};

// Follows the leading counts from record to record, at 8 bytes more than the data each. A count
// that reaches past the end gives no records at all, and the caller then treats the file as plain
// bytes.
std::vector<RecordSpan> records_of(const std::string& bytes) {
  std::vector<RecordSpan> records;
  for (std::size_t at = 0; at + 8 <= bytes.size();) {
    std::uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at, 4);
    // The loop condition keeps this subtraction from going below zero; adding to size instead
    // could overflow.
    if (size > bytes.size() - at - 8) return {};
    records.push_back({at + 4, size});
    at += size + 8;
  }
  return records;
}

template <class Value>
std::string replace_value(std::string& bytes, std::size_t at, Damage damage, Dice& dice) {
  Value old_value;
  // Copied bytewise, because a value in the file need not lie at an address aligned for its type.
  std::memcpy(&old_value, bytes.data() + at, sizeof(Value));
  Value new_value;
  switch (damage) {
    case Damage::zero:
      new_value = 0;
      break;
    case Damage::negative:
      new_value = old_value == 0 ? -1 : -old_value;
      break;
    case Damage::huge:
      if constexpr (std::is_integral_v<Value>) {
        new_value = 2147483647;
      } else {
        new_value = dice.pick(std::array{1e30, 1e300});
      }
      break;
    default:
      // A whole number takes the first four letters and a real all eight.
      std::memcpy(&new_value, "ABCDEFGH", sizeof(Value));
  }
  std::memcpy(bytes.data() + at, &new_value, sizeof(Value));
  std::ostringstream description;
  description << (std::is_integral_v<Value> ? "whole number " : "real ") << old_value << " at byte "
              << at << " replaced by " << new_value;
  return description.str();
}

std::string damage_records(Damage damage, std::string& bytes, std::size_t head_words, Dice& dice) {
  const auto records = records_of(bytes);
  if (damage == Damage::cut || damage == Damage::byte || records.empty()) {
    return cut_or_change_byte(damage, bytes, dice);
  }
  const auto n = dice.below(records.size());
  const auto [start, size] = records[n];
  const auto where = "record " + std::to_string(n + 1) + ": ";
  if (damage == Damage::drop || damage == Damage::repeat) {
    // Takes both counts along with the data, so the file stays well formed and only its content is
    // wrong.
    const auto whole = bytes.substr(start - 4, size + 8);
    bytes.replace(start - 4, size + 8, damage == Damage::drop ? "" : whole + whole);
    return where + (damage == Damage::drop ? "dropped" : "doubled");
  }
  if (size < 4) return where + "left as it was";
  // Counts in units of 4 bytes, so a double is hit twice as often as a whole number.
  const auto word = dice.below(size / 4);
  if (word < head_words) {
    return where + replace_value<std::int32_t>(bytes, start + 4 * word, damage, dice);
  }
  // Either half of a double leads to its start: with 3 whole numbers, words 5 and 6 both give byte
  // 12 + 8 · 1 = 20 of the data.
  const auto real = start + 4 * head_words + 8 * ((word - head_words) / 2);
  // Four bytes left over at the end of a record are no whole double.
  if (real + 8 > start + size) return where + "left as it was";
  return where + replace_value<double>(bytes, real, damage, dice);
}

/// How many whole numbers begin each record of a record file; none for a card file.
std::size_t head_words_of(std::string_view name) {
  // For a bare name, find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole name.
  const auto base = name.substr(name.find_last_of('/') + 1);
  if (base == "MORVA.DSN") return 7;
  if (base == "BEAM.KDT") return 3;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: damage SEED FILE...\n";
    return 2;
  }
  Dice dice(std::stoull(argv[1]));
  // The file is drawn first, then the kind of damage, then the place, all from one sequence. The
  // choice therefore also depends on how many files are given and in what order.
  const std::string name = argv[2 + dice.below(static_cast<std::size_t>(argc - 2))];
  const auto damage = static_cast<Damage>(dice.below(damage_count));
  auto bytes = read_file(name);
  const auto head_words = head_words_of(name);
  const auto what = head_words == 0 ? damage_cards(damage, bytes, dice)
                                    : damage_records(damage, bytes, head_words, dice);
  write_file(name, bytes);
  std::cout << name << ": " << what << '\n';
}
