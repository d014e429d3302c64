#include "platform/failure.h"

#include <cmath>

namespace morva {
namespace {

std::string_view statement_of(IoFault fault) {
  switch (fault) {
    case IoFault::cannot_open:
      return "OPEN";
    case IoFault::cannot_write:
      return "WRITE";
    case IoFault::cannot_delete:
      return "CLOSE";
    default:
      return "READ";
  }
}

std::string describe(Range range) {
  if (range.high < range.low) return "none, since there is nothing to refer to";
  if (range.high == range.low) return join("only ", range.low);
  if (range.high == at_least(0).high) return join(range.low, " or more");
  return join(range.low, " to ", range.high);
}

}  // namespace

Failure stop_with(std::string_view stop_text, std::string_view reason) {
  return Failure(join("run stopped: ", reason), stop_text);
}

Failure return_code_stop(std::string_view reason) { return stop_with("Return code 1", reason); }

Failure arithmetic_error(std::string_view result) {
  return Failure(join("fatal arithmetic error: ", result,
                      " is beyond the range of numbers; look for an input value that is far too "
                      "large or too small"),
                 {}, arithmetic_error_status);
}

double finite_result(double value, std::string_view result) {
  if (!std::isfinite(value)) throw arithmetic_error(result);
  return value;
}

Failure io_error(IoFault fault, std::string_view file, std::string_view message) {
  return Failure(join("run-time error ", static_cast<int>(fault), ": ", statement_of(fault), "(",
                      file, ") - ", message));
}

std::string Place::report(std::string_view problem) const {
  return join(where_, ": ", problem, quote_);
}

void Place::refuse(std::string_view problem) const {
  throw Failure(join("input refused: ", report(problem)));
}

int Place::within(std::string_view item, int value, Range allowed) const {
  if (!allowed.contains(value)) refuse(item, value, describe(allowed));
  return value;
}

double Place::positive(std::string_view item, double value) const {
  if (!(value > 0)) refuse(item, value, "above 0");
  return value;
}

double Place::non_negative(std::string_view item, double value) const {
  if (!(value >= 0)) refuse(item, value, "0 or more");
  return value;
}

}  // namespace morva
