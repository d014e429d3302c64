#pragma once

// The ways in which a run fails. Each is thrown, and `run_job` turns it into the report and the
// exit status.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/numbers.h"
#include "platform/text.h"

namespace morva {

inline constexpr std::string_view plain_stop_text = "Stop - Program terminated.";

/// Ends the run. `what()` is the report for standard error.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& report, std::string_view stop_text = {}, int status = 1)
      : std::runtime_error(report), stop_text_(stop_text), status_(status) {}

  /// The last line on standard output; empty for none.
  [[nodiscard]] std::string_view stop_text() const { return stop_text_; }
  [[nodiscard]] int status() const { return status_; }

 private:
  std::string stop_text_;
  int status_;
};

/// A stop with one of the system's fixed texts, such as "NLD.LE.0" or `plain_stop_text`.
[[nodiscard]] Failure stop_with(std::string_view stop_text, std::string_view reason);

/// The "Return code" stop, for a geometry that cannot be analysed.
[[nodiscard]] Failure return_code_stop(std::string_view reason);

inline constexpr int arithmetic_error_status = 255;

/// A result is not a finite number; `result` says which.
[[nodiscard]] Failure arithmetic_error(std::string_view result);

/// The value, or the arithmetic error: for a result that a maximum or a comparison could hide.
double finite_result(double value, std::string_view result);

/// The number that a "run-time error" report shows.
enum class IoFault {
  cannot_open = 1,
  end_of_file = 2,
  unreadable_value = 3,
  damaged_record = 4,
  cannot_write = 5,
  cannot_delete = 6,
};

[[nodiscard]] Failure io_error(IoFault fault, std::string_view file, std::string_view message);

/// Where a value came from: a card, or a member of the building. Refuses the value in the one
/// form that all programs use.
class Place {
 public:
  Place() = default;

  /// `where` is like "BEAM.INP, line 3 (material record)" or "frame 2, level 5, bay 1";
  /// `quote` holds the card's lines as the report shows them.
  explicit Place(std::string where, std::string quote = {})
      : where_(std::move(where)), quote_(std::move(quote)) {}

  [[nodiscard]] const std::string& where() const { return where_; }

  /// The place followed by the problem and the quoted lines.
  [[nodiscard]] std::string report(std::string_view problem) const;

  /// For a problem that is not one item's value.
  [[noreturn]] void refuse(std::string_view problem) const;

  /// `item` is the input name; `allowed` reads like "above 0" or "1 to NS".
  template <class Value>
  [[noreturn]] void refuse(std::string_view item, Value value, std::string_view allowed) const {
    refuse(join(item, " = ", value, "; allowed: ", allowed));
  }

  // Each of these returns the value, or refuses it.
  int within(std::string_view item, int value, Range allowed) const;
  double positive(std::string_view item, double value) const;
  double non_negative(std::string_view item, double value) const;

 private:
  std::string where_;
  std::string quote_;
};

/// Runs `work`. An arithmetic error in it is reported with the `place()` of the member.
template <class Member, class Work>
auto working_on(const Member& member, Work work) {
  try {
    return work();
  } catch (const Failure& failure) {
    if (failure.status() != arithmetic_error_status) throw;
    throw Failure(join(failure.what(), "\n  at ", member.place().where()), {},
                  arithmetic_error_status);
  }
}

}  // namespace morva
