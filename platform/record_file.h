#pragma once

// Binary files of sequential records. On disk a record is its byte count (4 bytes, little-endian),
// its data, and the count again, so that a file can be read backwards too.

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"

namespace morva {

class RecordFile;

/// A record being put together: 32-bit integers, doubles and text without gaps.
class Record {
 public:
  template <class... Values>
  Record& put(const Values&... values) {
    (append(values), ...);
    return *this;
  }

  /// Empties the record and keeps its storage.
  Record& clear();

 private:
  friend class RecordFile;

  void append(std::int32_t value);
  void append(double value);
  void append(std::span<const double> values);
  void append(std::string_view text);
  void append_bytes(const void* data, std::size_t size);

  std::vector<char> bytes_;
  bool finite_ = true;
};

/// Takes values from the record just read, which lasts until its file is used again. It may take
/// less than the record holds; more, or a value that is not finite, is a damaged record.
class RecordReader {
 public:
  std::int32_t integer();
  double real();
  void reals(std::span<double> values);
  std::vector<double> reals(std::size_t count);
  std::string text(std::size_t width);
  void skip(std::size_t bytes) { take(bytes); }

  [[nodiscard]] std::size_t bytes_left() const { return rest_.size(); }

  /// The input/output error for a record whose content cannot be right.
  [[nodiscard]] Failure damaged(std::string_view problem) const;

 private:
  friend class RecordFile;
  RecordReader(const RecordFile& file, std::span<const char> data) : file_(&file), rest_(data) {}

  const char* take(std::size_t bytes);

  const RecordFile* file_;
  std::span<const char> rest_;
};

/// Opening or rewinding never shortens a file; each record written becomes its last.
class RecordFile {
 public:
  enum class Mode {
    read,    ///< Must exist, and is never written.
    update,  ///< Must exist.
    create,  ///< Created when missing.
  };

  RecordFile(std::string_view name, Mode mode);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] bool at_end() const { return position_ == size_; }

  /// The next record; `what` names it when the file ends instead.
  RecordReader read(std::string_view what);
  void write(const Record& record);

  void rewind();

  /// Goes back before the record last read or written; stays at the start of the file.
  void step_back();

  /// A position between two records, to come back to without passing over those in between.
  struct Mark {
    std::int64_t position;
    int records_before;
  };
  [[nodiscard]] Mark mark() const { return {position_, records_before_}; }
  void return_to(Mark mark);

  /// Drops all records.
  void clear();

  /// Deletes the file and creates it again, empty.
  void recreate();

  /// Closes and deletes the file. Nothing more can be done with it.
  void remove();

  /// Hands everything to the operating system, and fails if it was not taken.
  void flush();

 private:
  friend class RecordReader;

  void open(Mode mode);
  void move_to(std::int64_t position);
  void truncate_here();
  std::int64_t read_count();
  [[nodiscard]] Failure damaged(std::string_view problem) const;

  std::string name_;
  std::vector<char> stream_buffer_;
  std::fstream stream_;
  std::vector<char> data_;
  std::int64_t position_ = 0;
  std::int64_t size_ = 0;
  int records_before_ = 0;  ///< Records before the position; the last one read has this number.
  bool writing_ = false;
};

}  // namespace morva
