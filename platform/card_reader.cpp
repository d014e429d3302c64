#include "platform/card_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace morva {
namespace {

std::optional<int> parse_integer(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const auto* const end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
  return value;
}

std::optional<double> parse_real(std::string_view text) {
  // Leaves out the words and the hexadecimal form that the library would take too.
  if (text.find_first_not_of("0123456789+-.EeDd") != std::string_view::npos) return std::nullopt;
  std::string number(text);
  std::ranges::replace_if(
      number, [](char c) { return c == 'D' || c == 'd'; }, 'E');
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// Input as a report shows it: without control characters, and not endless.
std::string printable(std::string_view text) {
  constexpr std::size_t longest = 160;
  std::string shown(text.substr(0, std::min(text.find_last_not_of(' ') + 1, longest)));
  std::ranges::replace_if(
      shown, [](unsigned char c) { return c < ' ' || c == '\x7f'; }, '?');
  return shown;
}

std::string not_a(std::string_view kind, std::string_view item, std::string_view text) {
  return join(item, " = \"", printable(text), "\" cannot be read as ", kind);
}

}  // namespace

Card::Card(CardReader& reader, std::string_view what)
    : reader_(&reader), what_(what), first_line_(reader.position_), last_line_(first_line_) {}

int Card::integer(std::string_view item) {
  const auto text = next_value(item);
  if (const auto value = parse_integer(text)) return *value;
  throw reader_->unreadable(last_line_, what_, not_a("an integer", item, text));
}

int Card::integer(std::string_view item, Range allowed) {
  const int value = integer(item);
  return allowed.contains(value) ? value : place().within(item, value, allowed);
}

double Card::real(std::string_view item) {
  const auto text = next_value(item);
  if (const auto value = parse_real(text)) return *value;
  throw reader_->unreadable(last_line_, what_, not_a("a number", item, text));
}

double Card::positive_real(std::string_view item) {
  const double value = real(item);
  return place().positive(item, value);
}

double Card::non_negative_real(std::string_view item) {
  const double value = real(item);
  return place().non_negative(item, value);
}

std::vector<double> Card::reals(std::string_view item, int count) {
  std::vector<double> values;
  // No room is reserved: a count far too large ends at the end of the file, not of the memory.
  while (count_of(values) < count) values.push_back(real(item));
  return values;
}

Place Card::place() const { return reader_->place_of(first_line_, last_line_, what_); }

bool Card::line_begins_with_integer() const { return parse_integer(first_on_line_).has_value(); }

bool Card::line_used_up() const {
  auto rest = trimmed(rest_);
  if (comma_allowed_ && rest.starts_with(',')) rest = trimmed(rest.substr(1));
  return rest.empty();
}

std::string_view Card::next_value(std::string_view item) {
  for (rest_ = trimmed(rest_); rest_.empty() || rest_.front() == ','; rest_ = trimmed(rest_)) {
    if (rest_.empty()) {
      take_line(item);
    } else if (std::exchange(comma_allowed_, false)) {
      rest_.remove_prefix(1);
    } else {  // Passing over an empty value would shift all later ones.
      throw reader_->unreadable(last_line_, what_, join(item, " is left empty before a comma"));
    }
  }
  const auto value = rest_.substr(0, rest_.find_first_of(" ,"));
  rest_.remove_prefix(value.size());
  comma_allowed_ = true;
  if (first_on_line_.empty()) {
    first_on_line_ = value;
    ++lines_used_;
  }
  return value;
}

void Card::take_line(std::string_view item) {
  if (!reader_->has_card()) throw reader_->ended(join(item, " of the ", what_));
  last_line_ = reader_->next_filled_line(reader_->position_);
  reader_->position_ = last_line_ + 1;
  rest_ = reader_->lines_[last_line_].text;
  first_on_line_ = {};
}

std::string FixedCard::text(int width) {
  const std::string_view line = reader_->lines_[line_].text;
  const auto start = std::min(column_, line.size());
  skip(width);
  return padded(line.substr(start), width);
}

int FixedCard::integer(std::string_view item, int width) {
  const auto field = number_field(width);
  if (const auto value = parse_integer(field)) return *value;
  throw reader_->unreadable(line_, what_, not_a("an integer", item, field));
}

double FixedCard::real(std::string_view item, int width) {
  const auto field = number_field(width);
  if (const auto value = parse_real(field)) return *value;
  throw reader_->unreadable(line_, what_, not_a("a number", item, field));
}

Place FixedCard::place() const { return reader_->place_of(line_, line_, what_); }

std::string FixedCard::number_field(int width) {
  auto field = text(width);
  std::erase(field, ' ');
  return field.empty() ? "0" : field;
}

CardReader::CardReader(std::string_view file_name)
    : CardReader(file_name, read_lines(std::string(file_name))) {}

CardReader::CardReader(std::string_view file_name, std::vector<TextLine> lines)
    : file_name_(file_name), lines_(std::move(lines)) {
  for (auto& line : lines_) std::ranges::replace(line.text, '\t', ' ');
}

Card CardReader::next(std::string_view what) {
  if (!has_card()) throw ended(join("the ", what));
  position_ = next_filled_line(position_);
  return {*this, what};
}

FixedCard CardReader::next_line(std::string_view what) {
  if (!has_line()) throw ended(join("the ", what));
  return {*this, what, position_++};
}

bool CardReader::has_card() const { return next_filled_line(position_) < count_of(lines_); }

Place CardReader::place_since(Mark start, std::string_view what) const {
  const int last = position_ - 1;
  return place_of(std::min(next_filled_line(start.line), last), last, what);
}

int CardReader::next_filled_line(int from) const {
  while (from < count_of(lines_) && is_blank(lines_[from].text)) ++from;
  return from;
}

Place CardReader::place_of(int first, int last, std::string_view what) const {
  constexpr int most_quoted = 6;
  std::string quote;
  for (int n = std::max(first, last - most_quoted + 1); n <= last; ++n) {
    quote += join("\n  ", lines_[n].number, " | ", printable(lines_[n].text));
  }
  const auto lines = first == last
                         ? join("line ", lines_[first].number)
                         : join("lines ", lines_[first].number, " to ", lines_[last].number);
  return Place(join(file_name_, ", ", lines, " (", what, ")"), quote);
}

Failure CardReader::ended(std::string_view missing) const {
  return io_error(IoFault::end_of_file, file_name_,
                  join("end of file after line ", lines_.empty() ? 0 : lines_.back().number,
                       ", where ", missing, " should follow"));
}

Failure CardReader::unreadable(int line, std::string_view what, std::string_view problem) const {
  return io_error(IoFault::unreadable_value, file_name_,
                  place_of(line, line, what).report(problem));
}

}  // namespace morva
