/*
 * Writes and reads framed binary records through one buffered stream, whose position is tracked by
 * hand. A Record gathers bytes and remembers whether its doubles were finite; write() frames them,
 * while read() loads one record and returns a RecordReader that points into the file's own data
 * buffer. Changing from writing to reading goes through move_to(), which flushes and seeks. The
 * first write after a move cuts off what followed, so the record just written is the file's last.
 */
#include "platform/record_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/text_file.h"

namespace morva {
namespace {

constexpr std::int64_t count_size = 4;
constexpr std::size_t stream_buffer_size = std::size_t{64} * 1024;

using CountBytes = std::array<char, count_size>;

// Lowest byte first: 300 becomes 44, 1, 0, 0.
CountBytes encode_count(std::size_t count) {
  CountBytes bytes{};
  for (auto& byte : bytes) {
    byte = static_cast<char>(count % 256);
    count /= 256;
  }
  return bytes;
}

bool all_finite(std::span<const double> values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

}  // namespace

Record& Record::clear() {
  bytes_.clear();
  finite_ = true;
  return *this;
}

void Record::append(std::int32_t value) { append_bytes(&value, sizeof value); }

void Record::append(double value) { append(std::span(&value, 1)); }

void Record::append(std::span<const double> values) {
  // One value that is not finite marks the record until clear(), and write() then refuses it.
  finite_ = finite_ && all_finite(values);
  append_bytes(values.data(), values.size_bytes());
}

void Record::append(std::string_view text) { append_bytes(text.data(), text.size()); }

void Record::append_bytes(const void* data, std::size_t size) {
  const auto* const first = static_cast<const char*>(data);
  bytes_.insert(bytes_.end(), first, first + size);
}

std::int32_t RecordReader::integer() {
  std::int32_t value = 0;
  std::memcpy(&value, take(sizeof value), sizeof value);
  return value;
}

double RecordReader::real() {
  double value = 0;
  reals(std::span(&value, 1));
  return value;
}

void RecordReader::reals(std::span<double> values) {
  if (values.empty()) return;
  std::memcpy(values.data(), take(values.size_bytes()), values.size_bytes());
  if (!all_finite(values)) throw damaged("it holds a value that is not a number");
}

std::vector<double> RecordReader::reals(std::size_t count) {
  // Dividing keeps a huge count from overflowing a product, and the test comes before the
  // allocation.
  if (count > bytes_left() / sizeof(double)) throw damaged("it is too short");
  std::vector<double> values(count);
  reals(values);
  return values;
}

std::string RecordReader::text(std::size_t width) { return {take(width), width}; }

Failure RecordReader::damaged(std::string_view problem) const { return file_->damaged(problem); }

const char* RecordReader::take(std::size_t bytes) {
  if (bytes > rest_.size()) throw damaged("it is too short");
  const char* const first = rest_.data();
  rest_ = rest_.subspan(bytes);
  return first;
}

RecordFile::RecordFile(std::string_view name, Mode mode)
    : name_(name), stream_buffer_(stream_buffer_size) {
  open(mode);
}

RecordReader RecordFile::read(std::string_view what) {
  if (at_end()) {
    throw io_error(IoFault::end_of_file, name_, join("end of file where the ", what, " should be"));
  }
  ++records_before_;
  const auto length = read_count();
  // Compared before the buffer grows, so a false count cannot ask for more memory than the file is
  // long.
  if (position_ + length + 2 * count_size > size_) throw damaged("the file ends inside it");
  data_.resize(length);
  stream_.read(data_.data(), length);
  if (read_count() != length) throw damaged("its two byte counts differ");
  position_ += length + 2 * count_size;
  // The reader views data_, which the next read() overwrites.
  return {*this, data_};
}

void RecordFile::write(const Record& record) {
  if (!record.finite_) {
    throw arithmetic_error(join("a value for record ", records_before_ + 1, " of ", name_));
  }
  // A run of writes cuts the file once, at its first record; later ones are at the end already.
  if (!writing_) truncate_here();
  writing_ = true;
  const auto length = std::ssize(record.bytes_);
  const auto count = encode_count(length);
  stream_.write(count.data(), count_size);
  stream_.write(record.bytes_.data(), length);
  stream_.write(count.data(), count_size);
  // With writing_ set, flush() on a failed stream throws.
  if (!stream_) flush();
  position_ += length + 2 * count_size;
  size_ = position_;
  ++records_before_;
}

void RecordFile::rewind() { return_to({0, 0}); }

void RecordFile::return_to(Mark mark) {
  move_to(mark.position);
  records_before_ = mark.records_before;
}

void RecordFile::step_back() {
  if (position_ == 0) return;
  // With 10 data bytes in a record that ends at 18, the trailing count is read at 14 and the
  // record starts at 18 - 10 - 8 = 0.
  const auto end = position_;
  move_to(end - count_size);
  const auto start = end - read_count() - 2 * count_size;
  if (start < 0) throw damaged("its byte count is too large");
  move_to(start);
  --records_before_;
}

void RecordFile::clear() {
  rewind();
  truncate_here();
}

void RecordFile::recreate() {
  remove();
  open(Mode::create);
}

void RecordFile::remove() {
  writing_ = false;
  stream_.close();
  delete_file(name_);
}

void RecordFile::flush() {
  if (writing_ && !stream_.flush()) {
    throw io_error(IoFault::cannot_write, name_, "the records could not be written");
  }
}

void RecordFile::open(Mode mode) {
  if (mode == Mode::create) {
    // Append mode creates a missing file and leaves an existing one as it is.
    const std::ofstream created(name_, std::ios::app);
  } else {
    require_file(name_);
  }
  // The buffer is handed over before open(), since a file stream may ignore it afterwards.
  stream_.rdbuf()->pubsetbuf(stream_buffer_.data(), std::ssize(stream_buffer_));
  const auto access = mode == Mode::read ? std::ios::in : std::ios::in | std::ios::out;
  stream_.open(name_, access | std::ios::binary | std::ios::ate);
  if (!stream_) throw io_error(IoFault::cannot_open, name_, "the file cannot be opened");
  size_ = stream_.tellg();
  rewind();
}

void RecordFile::move_to(std::int64_t position) {
  // This comes first, while writing_ still says that there is something to check.
  flush();
  writing_ = false;
  stream_.seekg(position);
  position_ = position;
}

void RecordFile::truncate_here() {
  // Flushes buffered records to the file before its length changes, and leaves the stream at the
  // new end.
  move_to(position_);
  if (at_end()) return;
  std::error_code error;
  std::filesystem::resize_file(name_, position_, error);
  if (error) throw io_error(IoFault::cannot_write, name_, "the old records cannot be replaced");
  size_ = position_;
}

std::int64_t RecordFile::read_count() {
  CountBytes bytes{};
  if (!stream_.read(bytes.data(), count_size)) throw damaged("the file ends inside it");
  std::int64_t count = 0;
  for (auto n = count_size - 1; n >= 0; --n) {
    // Taken as unsigned, or a byte above 127 could subtract.
    count = count * 256 + static_cast<unsigned char>(bytes[n]);
  }
  return count;
}

Failure RecordFile::damaged(std::string_view problem) const {
  // read() has already counted the record and step_back() has not yet uncounted it, so this is its
  // number in both.
  return io_error(IoFault::damaged_record, name_,
                  join("record ", records_before_, " is damaged: ", problem));
}

}  // namespace morva
