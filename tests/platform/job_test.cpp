/*
 * Checks how `run_job` ends a program: its exit status, the text on each stream and what is left
 * in the listing file. `run_with` supplies string streams for the console and two input names that
 * the listing must not overwrite. The job bodies write a line, stop in various ways or aim at
 * awkward files.
 */
#include "platform/job.h"

#include <sstream>

#include "tests/support/workspace.h"

namespace morva::test {
namespace {

namespace fs = std::filesystem;

// The body is a plain function pointer, so lambdas passed here cannot capture. The 8 is the unit
// number shown in the prompt for a file name.
Outcome run_with(void (*body)(Job&), const std::string& listing_name,
                 const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream errors;
  const int status = run_job({body, 8}, {listing_name, {"IN.INP", "NEW.INP"}, in, out, errors});
  return {status, out.str(), errors.str()};
}

void print_a_line(Job& job) { job.listing().line("RESULT"); }

TEST(Job, EachStopHasItsTextAndStatusAndKeepsTheListing) {
  // Static, because a lambda without captures can still use it; the loop sets it before each run.
  static void (*ending)(Job&) = nullptr;
  const struct {
    void (*ending)(Job&);
    int status;
    std::string_view output;
    std::string_view errors;
  } cases[] = {
      {[](Job&) {}, 0, "Stop - Program terminated.\n", ""},
      {[](Job&) { throw stop_with("NLD.LE.0", "why"); }, 1, "NLD.LE.0\n", "run stopped: why"},
      {[](Job&) { throw return_code_stop("why"); }, 1, "Return code 1\n", "run stopped: why"},
      {[](Job&) { CardReader("NONE"); }, 1, "", "run-time error 1: OPEN(NONE)"},
      {[](Job&) { throw arithmetic_error("P"); }, 255, "", "fatal arithmetic error"},
      {[](Job& job) { job.report_fault("frame 3"); }, 1, "Stop - Program terminated.\n", "frame 3"},
  };
  const Workspace workspace;
  for (const auto& expected : cases) {
    ending = expected.ending;
    const auto outcome = run_with([](Job& job) { print_a_line(job), ending(job); }, "OUT");
    EXPECT_EQ(outcome.status, expected.status) << expected.errors;
    EXPECT_EQ(outcome.output, expected.output);
    EXPECT_THAT(outcome.errors, HasSubstr(expected.errors));
    // Whatever ended the run, the line printed before it must be in the file.
    EXPECT_EQ(read_file("OUT"), "RESULT\n");
  }
}

TEST(Job, AsksForTheListingUntilItHasANameOrNoInput) {
  const Workspace workspace;
  const std::string prompt = "File name missing or blank - please enter file name\nUNIT 8? ";
  // The blank name and then the empty answer each bring up the prompt, and the carriage return is
  // not part of the name.
  EXPECT_EQ(run_with(print_a_line, " ", "\nOUT\r\n").output,
            prompt + prompt + "Stop - Program terminated.\n");
  EXPECT_EQ(read_file("OUT"), "RESULT\n");

  // The one empty answer uses up the input, so the next prompt meets its end and the job fails
  // instead of asking for ever.
  const auto unanswered = run_with(print_a_line, "", "\n");
  EXPECT_EQ(unanswered.status, 1);
  EXPECT_THAT(unanswered.errors, HasSubstr("READ(console)"));
}

TEST(Job, TheListingNeverReplacesAFileOfTheSystem) {
  const Workspace workspace;
  write_file("IN.INP", "cards");
  fs::create_directory("sub");
  fs::create_hard_link("IN.INP", "hard");
  // The link points to a file that does not exist yet, so opening it for writing would create
  // NEW.INP. Comparing names as text would miss this and the hard link.
  fs::create_symlink("../NEW.INP", "sub/dangling");
  for (const auto* name : {"IN.INP", "sub/../IN.INP", "hard", "./NEW.INP", "sub/dangling"}) {
    EXPECT_THAT(run_with(print_a_line, name).errors, HasSubstr("would replace")) << name;
  }
  EXPECT_EQ(read_file("IN.INP"), "cards");
  EXPECT_FALSE(fs::exists("NEW.INP"));
  // The same name in another directory is a different file and is allowed.
  EXPECT_EQ(run_with(print_a_line, "sub/IN.INP").status, 0);
}

TEST(Job, OutputThatWasNotWrittenIsAnError) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no device that is always full";
  // /dev/full opens normally and fails when data reaches it. The listing name is left blank for
  // this job, which shows that a job without a listing is not asked for one.
  const auto write_record = [](Job& job) { job.open_records("/dev/full").write(Record().put(1)); };
  for (const auto& outcome : {run_with(print_a_line, "/dev/full"), run_with(write_record, "")}) {
    EXPECT_EQ(outcome.status, 1);
    // The closing message must not appear before the files are known to be written.
    EXPECT_EQ(outcome.output, "");
    EXPECT_THAT(outcome.errors, HasSubstr(": WRITE(/dev/full)"));
  }
}

}  // namespace
}  // namespace morva::test
