/*
 * Runs steelbrace from end to end on a small model. The helper writes DesignRecords as the design
 * data and the card text as the program's input, then runs the program with its listing in OUT.
 * Most tests change one value of the shared input through replaced() and look at the exit status,
 * the error text or the listing. A Workspace is set up before the first file is written, because
 * the files have fixed names.
 */
#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

using ::testing::ElementsAre;

// The 1 after Dp in the level 2 record repeats that record one level down, so two lines give the
// three that N = 3 asks for. An LRmaj or LRmir of 0 is listed as 1.000. Property record 3 may be
// all 0 as long as no brace names it.
const std::string input = R"(BRACES
3 2 2 2 3
-1 2 2400 20 4 2 0 0
 2 2 2400 40 20 1 2 0
 3 0 0 0 0 0 0 0
1 1
1 -1
3 3
2 1 2 1 1 0 0.5
1 2 1 0 0 0 0
2 1
1 1 2 2 0 0 0
)";

// The number selects the location record within the frame, and the line must equal that record's
// CuNo, or the brace is reported and not checked.
BraceRecord brace(int frame, int level, int line, int number) {
  BraceRecord record;
  record.frame = frame;
  record.level = level;
  record.upper_line = line;
  record.number = number;
  record.length = 9;
  // One row for each load condition. The factors 1 1 give 2 + 10 = 12 t of tension, and 1 -1 give
  // 2 - 10 = -8 t.
  record.rows.push_back({2});
  record.rows.push_back({10});
  // A section taken from the analysis has its Fy here: 33,000 t/m² is 3,300 kg/cm², and 0.6 of
  // that is the Fta of 1980 expected below.
  record.major_shear_area = 33000;
  record.area = 0.005;
  record.major_inertia = 0.005 * square(0.09);
  record.minor_inertia = 0.005 * square(0.06);
  return record;
}

// Frames descend, as in the input. In frame 3, brace 3 meets a Dp of 0 and brace 4 lies beyond N =
// 3, so that three of the five are checked.
const std::vector<DesignRecord> braces{brace(3, 1, 1, 2), brace(3, 1, 2, 3), brace(3, 1, 3, 4),
                                       brace(3, 2, 1, 1), brace(2, 1, 1, 1)};

Outcome steelbrace(std::string_view text, const std::vector<DesignRecord>& records = braces) {
  write_design_data(records);
  write_file(files::steel_brace_input, text);
  return run("steelbrace OUT");
}

TEST(Steelbrace, ChecksTheListedBracesOfEveryFrame) {
  const Workspace workspace;
  const auto outcome = steelbrace(input);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.output,
            " DESIGN   FRAME =   3\n DESIGN   FRAME =   2\nStop - Program terminated.\n");
  const auto listing = read_file("OUT");
  // 12 t and -8 t on 20 cm², with KL/r 225 about both axes.
  EXPECT_THAT(listing, HasSubstr(R"(
DIAGONAL LCATION
   ID  LVL CuNo CbNo   Dp  LRmaj  LRmir
    1    2    1    2    1  1.000  0.500
    2    1    1    2    1  1.000  0.500
    3    1    2    1    0  1.000  1.000


FM ID =  3   LVL =  1   UP COL =  1   BRACING TYPE =  1
Tension        Ft= -600.  Fta= 1440.  Ratio= 0.417 ------   OK
Compresion     Ft=  400.  Fca=  214.  Ratio= 1.873 ------   NG
Warning : KLx/Rx =  225.0 OVER  200.
Warning : KLy/Ry =  225.0 OVER  200.


FM ID =  3   LVL =  2)"));
  EXPECT_THAT(numbers_after(listing, "FM ID =", 3), ElementsAre(2, 1, 1, 2));
}

// Dp -9 takes the section from the analysis and keeps it as number 9, which frame 2 then names.
// Its 12 t on 50 cm² is 240, and 240 / 1980 = 0.121.
TEST(Steelbrace, ASectionFromTheAnalysisServesLaterBracesToo) {
  const Workspace workspace;
  const auto text = replaced(replaced(input, "2 1 2 1 1", "2 1 2 -9 1"), "1 1 2 2 0", "1 1 2 9 0");
  ASSERT_EQ(steelbrace(text).status, 0);
  // Fy 3300, A 50, KL/r 900 / 6.
  EXPECT_THAT(numbers_after(read_file("OUT"), "Fta=", 3), ElementsAre(1980, 0.121));
  EXPECT_THAT(numbers_after(read_file("OUT"), "Compresion", 3), ElementsAre(160, 481, 0.333));
}

TEST(Steelbrace, SaysWhichBracesAndFramesWereNotFound) {
  // Frame 4 has a beam and no brace, as a gravity frame has.
  auto with_gravity_frame = braces;
  BeamRecord beam;
  static_cast<Member&>(beam) = {.frame = 4, .level = 1};
  // It goes to the front because a frame listed after a lower one is not found.
  with_gravity_frame.insert(with_gravity_frame.begin(), beam);
  const std::string frame_4 = "STDIG.INP, line 8 (frame record): frame 4 has ";
  const struct {
    std::string_view old, with;
    const std::vector<DesignRecord>& records;
    std::string report;
    std::string_view listed;
  } cases[] = {
      // A single report: the braces of frame 3 with Dp 0 and beyond N are skipped without one.
      {"1 1 2 2 0", "1 2 1 2 0", braces,
       "MORVA.DSN, frame 2, level 1, brace 1: LEVEL = 1, LOCN = 1; diagonal location record 1 "
       "does not describe it (LVL = 1, CuNo = 2), so the brace is not checked",
       "*\nError in Diagonal Lcation\n*"},
      {"3 3\n", "4 0\n3 3\n", braces,
       frame_4 + "no record in MORVA.DSN, or is listed after a lower frame\n  8 | 4 0",
       "FM ID =  2"},
      {"3 3\n", "4 0\n3 3\n", with_gravity_frame,
       frame_4 + "no brace record in MORVA.DSN\n  8 | 4 0", "FM ID =  2"},
  };
  const Workspace workspace;
  // The check after the loop reads the OUT of the last case, so the gravity frame must stay last.
  for (const auto& [old, with, records, report, listed] : cases) {
    const auto outcome = steelbrace(replaced(input, old, with), records);
    EXPECT_EQ(outcome.status, 1) << report;
    EXPECT_EQ(outcome.errors, join("not done: ", report, "\n"));
    EXPECT_THAT(read_file("OUT"), HasSubstr(listed));
  }
  // The listing is as it was: an empty block for the frame without braces.
  EXPECT_THAT(read_file("OUT"), HasSubstr("FRAME   4  *************************\n\n\n"
                                          "DIAGONAL LCATION\n   ID  LVL CuNo CbNo   Dp  LRmaj  "
                                          "LRmir\n\f"));
}

TEST(Steelbrace, RefusesWhatItCannotCheck) {
  const struct {
    std::string_view old, with, report;
  } cases[] = {
      {"3 2 2 2 3", "3 2 2 0 3", "line 2 (design control record): NCOB = 0"},
      {"3 2 2 2 3", "3 2 13 2 3", "NLD = 13"},
      {"3 3\n", "3 4001\n", "N = 4001"},
      {"0 0.5", "0 -0.5", "LRmir = -0.5"},
      {"1 1 2 2 0", "1 1 2 4 0", "line 12 (diagonal location record): Dp = 4"},
      {"1 1 2 2 0", "1 1 2 3 0", "line 5 (DIAGONAL PROPERTIES record 3): P1 (Fy) = 0"},
      {"20 4 2", "20 4 0", "P4 (minor r) = 0"},
  };
  const Workspace workspace;
  for (const auto& [old, with, report] : cases) {
    const auto outcome = steelbrace(replaced(input, old, with));
    EXPECT_EQ(outcome.status, 1) << report;
    EXPECT_THAT(outcome.errors, HasSubstr(report));
  }

  auto flat = brace(3, 2, 1, 1);
  flat.minor_inertia = 0;
  EXPECT_THAT(steelbrace(replaced(input, "2 1 2 1 1", "2 1 2 -1 1"), {flat}).errors,
              HasSubstr("frame 3, level 2, brace 1: MIN I = 0"));
  flat.length = 0;
  EXPECT_THAT(steelbrace(input, {flat}).errors, HasSubstr("LEN = 0"));

  auto of_one_condition = brace(3, 2, 1, 1);
  of_one_condition.rows = {};
  of_one_condition.rows.push_back({2});
  // Frame 2 is taken out because a listed frame without records gives status 1 by itself, which
  // would hide whether NLD was refused.
  const auto outcome = steelbrace(replaced(input, "2 1\n1 1 2 2 0 0 0\n", ""), {of_one_condition});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors,
              HasSubstr("line 2 (design control record): NLD = 2; allowed: at most 1, the load "
                        "conditions of the analysis\n  2 | 3 2 2 2 3"));
}

// Factors of 1e308 on forces of 2 and 10 pass the largest double, about 1.8e308, and the run must
// not end with status 0.
TEST(Steelbrace, AnOverflowIsNoPass) {
  const Workspace workspace;
  EXPECT_EQ(steelbrace(replaced(input, "1 -1\n", "1e308 -1e308\n")).status, 255);
}

}  // namespace
}  // namespace morva::test
