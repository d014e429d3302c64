#pragma once

// What tests need in order to work with files and to run the programs.

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/design_data.h"
#include "platform/card_reader.h"
#include "platform/listing.h"

namespace morva::test {

using ::testing::HasSubstr;
using ::testing::Not;

/// An empty folder that is the current directory while this object lives.
class Workspace {
 public:
  Workspace();
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

void write_file(std::string_view name, std::string_view content);
[[nodiscard]] std::string read_file(const std::filesystem::path& name);

/// A file of the project, by its path from the root.
[[nodiscard]] std::filesystem::path project_path(std::string_view path);

/// The text with the first `old`, which must occur, replaced.
[[nodiscard]] std::string replaced(std::string text, std::string_view old, std::string_view with);

/// The numbers that follow `label` on the first line that holds it, or on the `occurrence`-th.
[[nodiscard]] std::vector<double> numbers_after(std::string_view text, std::string_view label,
                                                int occurrence = 1);

struct Outcome {
  int status;
  std::string output;
  std::string errors;
};

/// Runs one of the built programs in the current directory, like `run("bldframe FRAME.OUT",
/// "C\n")`.
Outcome run(std::string_view command, std::string_view input = {});

/// Runs `prerun` and the analysis on these cards; the listing is "FRAME.OUT".
Outcome analyse(std::string_view cards, std::string_view program = "bldframe");

void write_design_data(const std::vector<DesignRecord>& records);
/// None when the file is empty.
[[nodiscard]] std::vector<DesignRecord> read_design_data();

/// A reader of `text`, as the file "TEST.INP".
[[nodiscard]] CardReader cards_of(std::string_view text);

/// What `print` writes to a listing.
[[nodiscard]] std::string printed(const std::function<void(Listing&)>& print);

/// The report of the failure that `action` throws; empty when it throws none.
[[nodiscard]] std::string failure_of(const std::function<void()>& action);

}  // namespace morva::test
