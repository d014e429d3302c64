/*
 * Runs steelpost on card text and made-up column records, and checks the listing, the summary file
 * and the refusals. A design column gathers the forces of a frame in X and a frame in Y at each
 * level, and the program combines them, finds the effective lengths from the stiffness of columns
 * and beams, and sums up one ratio per level. Expected figures are worked out by hand from the
 * shared input, which the tests vary by text replacement.
 */
#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

// The first two property lines are sections for beams and the next two are for columns. Column
// property 2 is all 0, which is accepted until a location record names it as its CLCp.
const std::string input = R"(COLUMNS
-2 3 1 2 2 2 0 0 2 2 0 1
 1 2 2400 40 20 1 2 0 0 0 0 0
-2 2 0 0 0 0 12000 0 0 0 0 0
 1 2 2400 40 20 1 2 0 0 0 0 0
 2 0 0 0 0 0 0 0 0 0 0 0
1F   2F   3F
1 1 0 0 1 1 2
 1 2 1 0
-2 2 0 1
0 0 0
0 0 0
1 0
1 1
)";

/// A column 4 m high that the analysis had by its properties alone.
ColumnRecord column(int frame, int level, const ColumnForces& dead, const ColumnForces& live = {}) {
  // Depth and width are left unset, so a design section must come from the input. The 420s are
  // column stiffnesses and the 840s those of the beams at top and bottom, which enter the
  // effective length.
  ColumnRecord record;
  record.frame = frame;
  record.level = level;
  record.line = frame;
  record.length = record.mean_story_height = 4;
  record.rows.push_back(dead);
  record.rows.push_back(live);
  record.major = {420, 420, 420, 840, 840, 1};
  return record;
}

/// Level 1 stands in both frames, level 2 in the Y frame alone, and level 3 has no column.
const std::vector<DesignRecord> columns{column(2, 1, {-5, 2, -28, 48}, {0, 0, -58}),
                                        column(2, 2, {0, 0, -11.6}), column(1, 1, {1, 0, -30})};

// Replaces the design data and the input on each call, so a test may call it repeatedly in one
// Workspace.
Outcome steelpost(std::string_view text, const std::vector<DesignRecord>& records = columns) {
  write_design_data(records);
  write_file(files::steel_column_input, text);
  return run("steelpost OUT");
}

// The axial forces of both frames add up: 28 + 30 = 58 t, and 116 t with the live load. The
// section has 2 x 20 x 2 + 36 x 1 = 116 cm², hence fa = 500 and 1000. Moments stay apart, 1 t-m
// from frame 1 and -5 t-m from frame 2.
TEST(Steelpost, ChecksAColumnUnderTheForcesOfBothFrames) {
  const Workspace workspace;
  const auto outcome = steelpost(replaced(input, "\n0 0 0\n1 0", "\n-2 0 0\n1 0"));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.output, " DESIGN C  1\nStop - Program terminated.\n");
  const auto listing = read_file("OUT");
  EXPECT_THAT(listing, HasSubstr(R"(
FNO.     PPP(T)  Mx-B(T*M)  My-B(T*M)  Mx-T(T*M)  My-T(T*M)     PT-X     PT-Y
   1     58.000      1.000     -5.000      0.000      2.000     0.000    48.000
   2    116.000      1.000     -5.000      0.000      2.000     0.000    48.000


***1F   C  1   KX =1.000   KY =1.000   COLUMN TYPE =  1
CASE      1      2
fa     500.  1000.
fbx    375.   375.
fby    305.   305.
FAA   1024.  1024.
FBX   1800.  1800.
FBY   1440.  1440.
--------------------------------------------------------------------------------
RATO  0.934  1.662
SHEAR STRESS  FVx=     0.   FVAx=   960.   FVy=  1200.   FVAy=   960.
Warning : Horz. Web ( 1.00)   Shall Be GE  1.25
Warning : Maximum Bending Stress Ratio =  1.66
)"));
  // No frame holds level 2 in X, so that it buckles over 8 m: 100 / 388.9.
  const std::string summary =
      "\n\nSUMMARY STRESS RATIO\nLVL      1      2      3\n      1.66   0.26   0.00\n";
  EXPECT_THAT(listing, EndsWith(summary));
  EXPECT_EQ(read_file(files::steel_column_summary),
            "SUMMARY OF COLUMN STRESS RATIO\n\n\n" + summary);
}

// The plastic lines stand between the bending warning and the web warning. FVp is 2 x 44.26 / 4 =
// 22.13 t on a web of 40 cm², which is 553.
TEST(Steelpost, PlasticChecksFollowTheWarning) {
  const Workspace workspace;
  ASSERT_EQ(steelpost(replaced(input, "2 2 0 1\n", "2 2 1 1\n")).status, 0);
  // Two beams of Mp = 44.26 t-m over 4 m. With Pcr = 201.9 t and Pe = 345.8 t in X, the ratio is
  // 0.575 + 0.85 x 1 / (0.665 x 9.82); in Y it is 0.575 + 0.85 x 5 / (0.973 x 40.53).
  EXPECT_THAT(read_file("OUT"), HasSubstr(R"(FVAy=   960.
Warning : Maximum Bending Stress Ratio =  1.66
Xdir  Max. Plastic Stress Ratio =  0.70 --- OK
      Plastic Shear    FVp =     0.   FVPA =  1320.
Ydir  Max. Plastic Stress Ratio =  0.68 --- OK
      Plastic Shear    FVp =   553.   FVPA =  1320.
Warning : Horz. Web ( 1.00)   Shall Be GE  1.25
)"));
}

TEST(Steelpost, AddedBeamsEnterTheEffectiveLength) {
  auto free = column(1, 1, {0, 0, -10});
  // Without beams from the analysis, the added 6 m beam is the only restraint. Its 12,000 cm⁴
  // gives 2.1e7 x 1.2e-4 / 6 = 420 with E in t/m².
  free.major.beams_top = free.major.beams_bottom = 0;
  const auto text = replaced(replaced(input, "2 2 0 1\n", "2 2 0 0\n"), "1 1 0 0 1 1 2",
                             "-1 1 2 0 0 0 2\n6 0 2 0");
  const Workspace workspace;
  ASSERT_EQ(steelpost(text, {free}).status, 0);
  // G = 840 / 420 at both ends in X; the alignment chart gives 1.59.
  EXPECT_NEAR(numbers_after(read_file("OUT"), "KX =").front(), 1.59, 0.005);
}

// CLCp is 0 here, so no stress check is made and no KX is listed; the size from the analysis alone
// decides whether the foundation loads appear.
TEST(Steelpost, ALevelWithoutASectionStillGivesItsFoundationLoads) {
  auto concrete = column(1, 1, {0, 0, -10});
  concrete.depth = concrete.width = 0.5;
  const auto text = replaced(replaced(input, "2 2 2 0 0", "2 2 2 1 0"), "1 1 0 0 1", "1 0 0 0 1");
  const Workspace workspace;
  ASSERT_EQ(steelpost(text, {concrete}).status, 0);
  EXPECT_THAT(numbers_after(read_file("OUT"), "Ndl ="), ElementsAre(10, 0, 0, 0, 0));
  EXPECT_THAT(read_file("OUT"), Not(HasSubstr("KX =")));

  // Without a size in the analysis either, there is no column to speak of.
  concrete.depth = concrete.width = 0;
  ASSERT_EQ(steelpost(text, {concrete}).status, 0);
  EXPECT_THAT(read_file("OUT"), Not(HasSubstr("Ndl =")));
}

TEST(Steelpost, EveryStoryCycleHasItsOwnSummaries) {
  // 3,000 design columns leave (262144 - 99055) / 93000 = 1 story for a cycle.
  auto text = replaced(input, "-2 3 1 2", "-2 3 3000 2");
  std::string others;
  // The added location records have a CLCp of 0. They fill up the 3,000 columns without asking for
  // a check, so column 1 alone gives ratios.
  for (int n = 1; n < 3000; ++n) others += "0 0 0 0 0 0 2\n";
  const Workspace workspace;
  ASSERT_EQ(steelpost(replaced(text, " 1 2 1 0\n", others + " 1 2 1 0\n")).status, 0);
  const auto summaries = read_file(files::steel_column_summary);
  EXPECT_THAT(summaries, HasSubstr("LVL      1\n      1.66\n"));
  EXPECT_THAT(summaries, HasSubstr("LVL      2\n      0.26\n"));
}

TEST(Steelpost, AStopLeavesNoRatiosOfAnEarlierRun) {
  const Workspace workspace;
  // This run has to succeed first, since it leaves the ratios that the stopped run must clear.
  ASSERT_EQ(steelpost(input).status, 0);
  EXPECT_EQ(steelpost(replaced(input, "-2 3 1 2 2 2", "-2 3 1 2 2 50")).output, "NCOB.GT.50\n");
  EXPECT_EQ(read_file(files::steel_column_summary), "SUMMARY OF COLUMN STRESS RATIO\n\n\n");
}

// A value is refused where a check needs it. Z may be 0 until the plastic check is switched on,
// and a negative property number takes the Z of the record as it stands.
TEST(Steelpost, RefusesWhatItCannotCheck) {
  const struct {
    std::string_view old, with, report;
  } cases[] = {
      {"-2 3 1 2 2 2", "-2 3 1 2 2 0", "NCOB = 0"},
      {"1 1 0 0 1 1 2", "1 3 0 0 1 1 2", "line 8 (column location record): CLCp = 3"},
      {"1 1 0 0 1 1 2", "1 1 0 0 1 3 2", "DnBp = 3"},
      {"1 1 0 0 1 1 2", "-1 1 0 0 1 1 2\n-6 0 0 0", "L1 = -6"},
      {"1 1 0 0 1 1 2", "1 2 0 0 1 1 2", "line 6 (COLUMN PROPERTIES record 2): P1 (Fy) = 0"},
      {"0\n 1 2 2400 40 20 1", "0\n 1 2 2400 40 20 0", "Twy (the plates along D) = 0"},
      {"0 1\n 1 2 2400", "1 1\n-1 2 2400", "(SECTION PROPERTIES record 1): P8 (Z) = 0"},
  };
  const Workspace workspace;
  for (const auto& [old, with, report] : cases) {
    const auto outcome = steelpost(replaced(input, old, with));
    EXPECT_EQ(outcome.status, 1) << report;
    EXPECT_THAT(outcome.errors, HasSubstr(report));
  }
  auto flat = column(1, 1, {});
  flat.length = 0;
  EXPECT_THAT(steelpost(input, {flat}).errors, HasSubstr("(design column 1): LEN = 0"));
}

}  // namespace
}  // namespace morva::test
