#include "platform/job.h"

#include <filesystem>
#include <istream>
#include <new>
#include <ostream>

namespace morva {
namespace {

namespace fs = std::filesystem;

constexpr int longest_argument = 79;
constexpr int longest_answer = 80;

/// The file that a write to `path` would reach, whether it exists yet or not.
fs::path destination(fs::path path) {
  constexpr int most_links = 40;
  std::error_code error;
  for (int links = 0; links < most_links && fs::is_symlink(path, error); ++links) {
    path = path.parent_path() / fs::read_symlink(path, error);
  }
  return fs::weakly_canonical(fs::absolute(path, error), error);
}

void check_listing_name(const std::string& name, int longest,
                        const std::vector<std::string>& protected_files) {
  const Place place(join("listing name \"", name, "\""));
  place.within("length", count_of(name), {1, longest});
  const auto target = destination(name);
  for (const auto& file : protected_files) {
    std::error_code error;
    if (fs::equivalent(name, file, error) || (!target.empty() && target == destination(file))) {
      place.refuse(join("the listing would replace ", file,
                        "; allowed: any name but those of the system's own files"));
    }
  }
}

}  // namespace

Job::TextOutput::TextOutput(const std::string& name)
    : file(name, std::ios::binary), lines(file, name) {
  if (!file) throw io_error(IoFault::cannot_open, name, "the file cannot be created");
}

Job::Job(const Invocation& invocation, int listing_unit)
    : invocation_(invocation),
      listing_unit_(listing_unit),
      console_(invocation.output, "console", Listing::Flushing::every_line) {}

std::string Job::ask(std::string_view prompt) {
  console_.put(prompt);
  console_.flush();
  std::string answer;
  if (!std::getline(invocation_.input, answer)) {
    console_.line();
    throw io_error(IoFault::end_of_file, "console",
                   join("end of file where the answer to \"", trimmed(prompt), "\" should be"));
  }
  return answer;
}

Listing& Job::listing() {
  if (listing_ == nullptr) listing_ = &create_text(listing_name());
  return *listing_;
}

Listing& Job::create_text(std::string_view file_name) {
  return text_outputs_.emplace_back(std::string(file_name)).lines;
}

RecordFile& Job::open_records(std::string_view file_name, RecordFile::Mode mode) {
  return record_files_.emplace_back(file_name, mode);
}

void Job::report_fault(std::string_view report) {
  invocation_.errors << "not done: " << report << std::endl;
  status_ = 1;
}

std::string Job::listing_name() {
  std::string name(trimmed(invocation_.listing_name));
  const int longest = name.empty() ? longest_answer : longest_argument;
  while (name.empty()) {
    console_.line("File name missing or blank - please enter file name");
    name = trimmed(ask(join("UNIT ", listing_unit_, "? ")));
  }
  check_listing_name(name, longest, invocation_.protected_files);
  return name;
}

void Job::fail(const Failure& failure) {
  // A file that could not be written fails once more when it is flushed.
  if (last_report_ == failure.what()) return;
  if (last_report_.empty()) {
    stop_text_ = failure.stop_text();
    status_ = failure.status();
  }
  last_report_ = failure.what();
  invocation_.errors << last_report_ << std::endl;
}

template <class Step>
void Job::attempt(Step step) {
  try {
    step();
  } catch (const Failure& failure) {
    fail(failure);
  } catch (const std::bad_alloc&) {
    fail(stop_with({}, "the machine has too little memory for this input"));
  } catch (const std::exception& error) {
    fail(stop_with({}, error.what()));
  }
}

int run_job(const Program& program, const Invocation& invocation) {
  Job job(invocation, program.listing_unit);
  job.attempt([&] { program.run(job); });
  for (auto& output : job.text_outputs_) job.attempt([&] { output.lines.flush(); });
  for (auto& file : job.record_files_) job.attempt([&] { file.flush(); });
  if (!job.stop_text_.empty()) job.attempt([&] { job.console_.line(job.stop_text_); });
  return job.status_;
}

}  // namespace morva
