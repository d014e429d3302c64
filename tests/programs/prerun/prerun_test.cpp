#include "exchange/card_records.h"
#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

const std::string cards = R"(TITLE
$ control
1 1 1 3 0 0 1 -1 0 0 9.8

1 1 1 1 0 0 0
0.1 0.5 0.2 0.6 0 0
5 6
ROOF
1.2 3.6 3 0 0 0 4
12 6 6
-1 2e6 0.12 0 0 0 0.0016 0 0 0 0.3 0.4 0 8e5
-2 2e6 0 0 0.0054 4 4 2 0 0 0.3 0.6 0 0 0.15
3 5 2 2 0 0 0 0 0 0 0 0 0.25
 END is copied
ENDING
not copied
)";

Outcome prerun(std::string_view text) {
  write_file(files::cards, text);
  return run("prerun");
}

std::vector<std::size_t> record_lengths() {
  RecordFile file(files::tape21, RecordFile::Mode::read);
  std::vector<std::size_t> lengths;
  while (!file.at_end()) lengths.push_back(file.read("record").bytes_left());
  return lengths;
}

TEST(Prerun, CopiesTheCardsWithoutCommentsAt128Columns) {
  const Workspace workspace;
  const auto outcome = prerun(replaced(cards, "TITLE", std::string(150, 'T')));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.output, "\n *** START PROGRAM OF GR-MORVA ***\nStop - Program terminated.\n");
  const auto copy = read_lines(std::string(files::scratch_input));
  ASSERT_EQ(copy.size(), 13);
  EXPECT_EQ(copy.front().text, std::string(128, 'T'));
  EXPECT_EQ(copy.back().text, padded(" END is copied", 128));
}

TEST(Prerun, WritesOneRecordForEachGroup) {
  const Workspace workspace;
  ASSERT_EQ(prerun(cards).status, 0);
  EXPECT_THAT(record_lengths(), ::testing::ElementsAre(76, 44, 16, 56, 24, 108, 116, 100));

  ASSERT_EQ(prerun("T\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n\n1 2 3 4 5 6 7\n"
                   "8 9 10 11\n12 13 14 15\n16 17 18 19\n20 21 22 23\nEND")
                .status,
            0);
  EXPECT_THAT(record_lengths(), ::testing::ElementsAre(76, 184));

  CardReader copy(files::scratch_input);
  RecordFile records(files::tape21, RecordFile::Mode::read);
  copy.next_line("title");
  EXPECT_EQ(read_card_record<ControlCard>(copy, records).values.story_count, 1);
  EXPECT_EQ(read_story_label(copy), "    ");
  const auto story = read_card_record<StoryLoadCard>(copy, records).values;
  EXPECT_EQ(story.story.height, 7);
  EXPECT_THAT(story.loads[2], ::testing::FieldsAre(16, 17, 18, 19));
  EXPECT_FALSE(copy.has_line());
}

TEST(Prerun, SaysWhereTheCardFileIsWrong) {
  const struct {
    std::string_view old, with, report;
  } cases[] = {
      // A group short of a value is reported at its own lines, before the next line is read, so
      // that a story label or the next group's first value is not taken for the missing one.
      {"0.4 0 8e5", "0.4 0",
       "GRMORVA.INP, line 11 (column property card): G is missing, and would be taken from the "
       "next line; allowed: all values on exactly 1 line"},
      {"1 1 1 1 0 0 0\n", "1 1 1 1 0 0\n", "lines 3 to 5 (control cards): NGLT is missing"},
      {"0 0\n5 6", "0\n5 6", "line 6 (seismic card): NBASE is missing"},
      {"5 6", "5", "line 7 (top force card): HRY is missing"},
      {"12 6 6", "12 6", "line 10 (floor weight line): DDY is missing"},
      {"9.8\n\n", "9.8 ", "line 3 (control cards): the values fill 1 line"},
      {" 9.8\n\n", "\n9.8 ", "GRAV = 9.8; allowed: only an integer"},
      {"1 1 1 3", "121 1 1 3", "NS = 121"},
      {"12 6 6", "12 six 6", "line 10 (floor weight line): BBX = \"six\""},
      {"ENDING", "end", "without an END line"},
      {"TITLE", "END", "no title card"},
      // A section that the analysis derives from its sizes.
      {"-1 2e6 0.12 0 0 0 0.0016 0 0 0 0.3", "1 2e6 0.12 0 0 0 0.0016 0 0 0 -0.3",
       "GRMORVA.INP, line 11 (column property card): B = -0.3; allowed: 0 or more"},
      {"-1 2e6 0.12 0 0 0 0.0016 0 0 0 0.3 0.4", "0 2e6 0.12 0 0 0 0.0016 0 0 0 0 0",
       "line 11 (column property card): D = 0; allowed: above 0"},
      {"-2 2e6 0 0 0.0054 4 4 2 0 0 0.3 0.6", "2 2e6 0 0 0.0054 4 4 2 0 0 0.3 -0.55",
       "line 12 (beam property card): D = -0.55; allowed: above 0"},
      {"-2 2e6 0 0 0.0054 4 4 2 0 0 0.3", "0 2e6 0 0 0.0054 4 4 2 0 0 -0.3", "B = -0.3"},
      {"-2 2e6 0 0 0.0054 4 4 2 0 0 0.3", "2 2e6 0 0 0.0054 4 4 2 0 0 0",
       "B = 0; allowed: above 0 where TORS I, the flange width, is 0"},
      {"-2 2e6 0 0 0.0054 4 4 2 0 0 0.3 0.6 0 0 0.15",
       "2 2e6 0 0 0.0054 4 4 2 0 0 0.3 0.6 0 0 -0.1", "T = -0.1; allowed: 0 or more"},
  };
  const Workspace workspace;
  for (const auto& [old, with, report] : cases) {
    const auto outcome = prerun(replaced(cards, old, with));
    EXPECT_EQ(outcome.status, 1) << report;
    EXPECT_THAT(outcome.errors, HasSubstr(report));
  }
  // A remark may follow a group's last value, and the control values may be split over their two
  // lines in any way that begins each line with an integer. A negative ID gives the section as it
  // stands; a circle, or a flange without a web, has sizes; and a row that nothing uses may be all
  // 0.
  const struct {
    std::string_view old, with;
  } sound[] = {
      {"1 1 1 1 0 0 0", "1 1 1 1 0 0 0 NCP to NGLT"},
      {"0.2 0.6 0 0", "0.2 0.6 0 0, CX TX CY TY CB NBASE"},
      {"1 1 1 3 0 0 1 -1 0 0 9.8\n\n1", "1\n\n1 1 3 0 0 1 -1 0 0 9.8 1"},
      {"-2 2e6 0 0 0.0054 4 4 2 0 0 0.3 0.6 0 0 0.15",
       "-2 2e6 0 0 0.0054 4 4 2 0 0 -0.3 -0.6 0 0 -0.15"},
      {"-2 2e6 0 0 0.0054 4 4 2 0 0 0.3", "2 2e6 0 1.2 0.0054 4 4 2 0 0 0"},
      {"-1 2e6 0.12 0 0 0 0.0016 0 0 0 0.3", "1 2e6 0 0 0 0 0 0 0 0 0"},
      {"-1 2e6 0.12 0 0 0 0.0016 0 0 0 0.3 0.4 0 8e5", "0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
  };
  for (const auto& [old, with] : sound) {
    EXPECT_EQ(prerun(replaced(cards, old, with)).status, 0) << with;
  }
}

TEST(Prerun, LeavesNothingOfAnEarlierModelWhenItFails) {
  const Workspace workspace;
  ASSERT_EQ(prerun(cards).status, 0);
  std::filesystem::remove(files::cards);
  EXPECT_THAT(run("prerun").errors, HasSubstr(": OPEN(GRMORVA.INP)"));
  EXPECT_EQ(read_file(files::tape21), "");
  EXPECT_EQ(read_file(files::scratch_input), "");

  // A refused card writes no record, so that the analysis cannot take it for sound.
  ASSERT_EQ(prerun(replaced(cards, "-2 2e6 0 0 0.0054 4 4 2 0 0 0.3 0.6 0 0 0.15",
                            "2 2e6 0 0 0.0054 4 4 2 0 0 0.3 0.6 0 0 -0.15"))
                .status,
            1);
  EXPECT_THAT(record_lengths(), ::testing::ElementsAre(76, 44, 16, 56, 24, 108));
}

}  // namespace
}  // namespace morva::test
