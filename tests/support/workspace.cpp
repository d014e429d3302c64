/*
 * Gives a test its own folder and runs the built programs in it through the shell, with their
 * console streams kept in files there. File names without a folder refer to the current directory,
 * so a Workspace must exist before anything is written or run. That directory belongs to the whole
 * process, so tests in parallel threads would disturb each other.
 */
#include "tests/support/workspace.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "exchange/files.h"

namespace morva::test {

namespace fs = std::filesystem;

Workspace::Workspace() : previous_(fs::current_path()) {
  std::string name = fs::temp_directory_path() / "morva-XXXXXX";
  // mkdtemp replaces the X's in place, so name holds the real path afterwards.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
  folder_ = name;
  fs::current_path(folder_);
}

Workspace::~Workspace() {
  // Leaves the folder before deleting it; otherwise the process would stand in a directory that no
  // longer exists.
  fs::current_path(previous_);
  fs::remove_all(folder_);
}

void write_file(std::string_view name, std::string_view content) {
  // The temporary stream closes at the end of the statement, so a program started next finds the
  // whole content.
  std::ofstream(fs::path(name), std::ios::binary) << content;
}

std::string read_file(const fs::path& name) {
  const std::ifstream file(name, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + name.string());
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

fs::path project_path(std::string_view path) { return fs::path(MORVA_SOURCE_DIR) / path; }

std::string replaced(std::string text, std::string_view old, std::string_view with) {
  const auto at = text.find(old);
  // Without this, a test would run on unchanged input and check nothing.
  if (at == std::string::npos) throw std::runtime_error(join("nothing to replace: ", old));
  return text.replace(at, old.size(), with);
}

std::vector<double> numbers_after(std::string_view text, std::string_view label, int occurrence) {
  for (int n = 0; n < occurrence; ++n) {
    const auto at = text.find(label);
    if (at == std::string_view::npos) throw std::runtime_error(join("not printed: ", label));
    text.remove_prefix(at + label.size());
  }
  const std::string line(text.substr(0, text.find('\n')));
  std::vector<double> numbers;
  for (const char* next = line.c_str(); *next != '\0';) {
    char* end = nullptr;
    // Keeps strtod from reading words such as "inf" or "nan" as numbers. Digits inside a word do
    // count: "C12 -3.5" gives 12 and -3.5.
    const bool may_begin = std::string_view("0123456789-.").find(*next) != std::string_view::npos;
    const double number = may_begin ? std::strtod(next, &end) : 0;
    if (may_begin && end != next) {
      numbers.push_back(number);
      next = end;
    } else {
      ++next;
    }
  }
  return numbers;
}

Outcome run(std::string_view command, std::string_view input) {
  // Written even when empty, so that a program that reads its console meets the end of input
  // instead of waiting.
  write_file("console.in", input);
  const auto line =
      join("'", MORVA_PROGRAM_DIR, "'/", command, " <console.in >console.out 2>console.err");
  const int result = std::system(line.c_str());
  // The status is -1 when the shell did not exit normally.
  return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, read_file("console.out"),
          read_file("console.err")};
}

Outcome analyse(std::string_view cards, std::string_view program) {
  write_file(files::cards, cards);
  const auto prepared = run("prerun");
  // The analysis runs only after prerun succeeds; otherwise the caller gets prerun's outcome.
  return prepared.status != 0 ? prepared : run(join(program, " FRAME.OUT"), "C\n");
}

void write_design_data(const std::vector<DesignRecord>& records) {
  RecordFile file(files::design_data, RecordFile::Mode::create);
  file.clear();
  DesignDataWriter writer(file);
  for (const auto& record : records) {
    std::visit([&](const auto& member) { writer.write(member); }, record);
  }
  file.flush();
}

std::vector<DesignRecord> read_design_data() {
  std::vector<DesignRecord> records;
  if (read_file(files::design_data).empty()) return records;  // The programs refuse it.
  DesignDataReader reader;
  while (const auto record = reader.next()) records.push_back(*record);
  return records;
}

CardReader cards_of(std::string_view text) { return {"TEST.INP", split_lines(text)}; }

std::string printed(const std::function<void(Listing&)>& print) {
  std::ostringstream stream;
  Listing out(stream, "TEST.OUT");
  print(out);
  out.flush();
  return stream.str();
}

std::string failure_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return {};
}

}  // namespace morva::test
