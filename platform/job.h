#pragma once

#include <deque>
#include <fstream>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/listing.h"
#include "platform/record_file.h"

namespace morva {

class Job;

/// One of the system's programs.
struct Program {
  void (*run)(Job&);
  int listing_unit = 0;  ///< The number that the file-name prompt shows.
};

/// What a program is started with.
struct Invocation {
  std::string listing_name;                  ///< The first argument; blank to be asked for.
  std::vector<std::string> protected_files;  ///< Files that the listing must not replace.
  std::istream& input;
  std::ostream& output;
  std::ostream& errors;
};

/// Runs the program to its stop and returns the exit status. The plain stop is printed only after
/// all output is known to be written; after a failure the files keep what was written so far.
[[nodiscard]] int run_job(const Program& program, const Invocation& invocation);

/// One run of a program: its console, and the files that it writes.
class Job {
 public:
  [[nodiscard]] Listing& console() { return console_; }

  /// Shows the prompt without ending the line, and reads one line.
  std::string ask(std::string_view prompt);

  /// The first call names the listing, from the command line or by asking, and empties it.
  Listing& listing();

  /// A text output, empty at first.
  Listing& create_text(std::string_view file_name);

  /// A record file that the run may write.
  RecordFile& open_records(std::string_view file_name,
                           RecordFile::Mode mode = RecordFile::Mode::create);

  /// Reports input that was left undone. The run goes on, and ends with status 1.
  void report_fault(std::string_view report);

 private:
  friend int run_job(const Program& program, const Invocation& invocation);

  struct TextOutput {
    explicit TextOutput(const std::string& name);
    std::ofstream file;
    Listing lines;
  };

  Job(const Invocation& invocation, int listing_unit);

  std::string listing_name();
  void fail(const Failure& failure);
  template <class Step>
  void attempt(Step step);

  const Invocation& invocation_;
  int listing_unit_;
  Listing console_;
  Listing* listing_ = nullptr;
  std::deque<TextOutput> text_outputs_;
  std::deque<RecordFile> record_files_;
  std::string stop_text_{plain_stop_text};
  std::string last_report_;
  int status_ = 0;
};

}  // namespace morva
