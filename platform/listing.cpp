#include "platform/listing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>

#include "platform/failure.h"

namespace morva {
namespace {

constexpr std::size_t buffer_size = std::size_t{64} * 1024;

}  // namespace

Listing::Listing(std::ostream& stream, std::string name, Flushing flushing)
    : stream_(stream), name_(std::move(name)), flushing_(flushing), buffer_(buffer_size) {}

void Listing::blank_lines(int count) {
  for (int n = 0; n < count; ++n) end_line();
}

void Listing::lines(std::string_view text) {
  if (text.empty()) return;
  lines_ended_ += std::ranges::count(text, '\n');
  line(text);
}

void Listing::flush() {
  stream_.write(buffer_.data(), static_cast<std::streamsize>(used_)).flush();
  used_ = 0;
  if (!stream_) throw io_error(IoFault::cannot_write, name_, "the text could not be written");
}

void Listing::append(std::string_view text) {
  std::ranges::copy(text, next_columns(text.size()).begin());
}

void Listing::append(IntegerField field) { format_integer(next_columns(field.width), field.value); }

void Listing::append(RealField field) {
  if (!std::isfinite(field.value)) {
    end_line();
    throw arithmetic_error(join("a value for line ", lines_ended_, " of ", name_));
  }
  format_real(next_columns(field.width), field.value, field.decimals);
}

void Listing::append(TextField field) {
  const auto shown = field.text.substr(0, field.width);
  append(shown);
  append(Repeat{' ', field.width - count_of(shown)});
}

void Listing::append(Repeat field) {
  std::ranges::fill(next_columns(field.width), field.character);
}

void Listing::end_line() {
  next_columns(1).front() = '\n';
  ++lines_ended_;
  if (flushing_ == Flushing::every_line) flush();
}

std::span<char> Listing::next_columns(std::size_t width) {
  if (used_ + width > buffer_.size()) {
    flush();
    buffer_.resize(std::max(buffer_.size(), width));
  }
  used_ += width;
  return {buffer_.data() + used_ - width, width};
}

std::vector<int> numbers_up_to(int count) {
  std::vector<int> numbers(std::max(count, 0));
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

}  // namespace morva
