/*
 * Runs steelgirder on card text and made-up beam records, then compares its listing, its summary
 * file and its refusals with values worked out by hand. The records supply end and midspan forces
 * for each load condition, the input combines them and assigns sections to bays, and the larger
 * stress ratio of end and midspan reaches the summary. Tests vary the shared input by replacing a
 * piece of its text.
 */
#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

using ::testing::ElementsAre;

// Section 2 has no Fy and no sizes, only the 500 by which midspan moments are divided. That is
// enough while the fourth value of its beam table record is 0; with 1 there, the missing Fy is
// refused.
const std::string input = R"(BEAMS
-2 2 2 2 3 0
 1 2 2400 40 20 1 2 0 0 0 0 0
-2 2 0 0 0 0 0 0 500 0 0 0
 3 0 0 0 0 0 0 0 0 0 0 0
1 0
1 1
2 2 2
1 1 1 0 1
2 1 2 0 1
1 1 1
1 0 0 0 0
)";

/// Fixed ends under 4 t/m and under sway; its own B and D are 0.
BeamRecord beam(int frame, int level, int bay, double span = 6) {
  // Each row has the two end moments, the midspan moment and the two end shears. For 4 t/m on 6 m
  // these are 4 x 36 / 12 = 12, 4 x 36 / 24 = 6 and 4 x 6 / 2 = 12. Another span changes the
  // length alone, not the forces.
  BeamRecord record;
  record.frame = frame;
  record.level = level;
  record.bay = bay;
  record.length = span;
  record.rows.push_back({-12, 12, 6, 12, 12});
  record.rows.push_back({15, 15, 0, -5, 5});
  return record;
}

// A span of 0 stands for a bay without a beam, which is summarised as 0.00.
const std::vector<DesignRecord> beams{beam(2, 1, 1),    beam(2, 1, 2), beam(2, 2, 1),
                                      beam(2, 2, 2, 0), beam(1, 1, 1), beam(1, 1, 2)};

Outcome steelgirder(std::string_view text, const std::vector<DesignRecord>& records = beams) {
  write_design_data(records);
  write_file(files::steel_beam_input, text);
  return run("steelgirder OUT");
}

// With both conditions the right end has 12 + 15 = 27 t-m. On S = 1639.7 cm³ that is 1647, and
// 1647 / 1440 = 1.143.
TEST(Steelgirder, PrintsEveryCheckOfABeam) {
  const Workspace workspace;
  ASSERT_EQ(steelgirder(replaced(replaced(input, "3 0\n", "3 -1\n"), "2 1 2 0", "2 0 0 0")).status,
            0);
  EXPECT_THAT(read_file("OUT"), HasSubstr(R"(

FM ID=  2   LVL=  1   BAY=  1   BEAM TYPE=  1
CASE      1      2
fb     732.  1647.
FB    1440.  1440.
--------------------------------------------------------------------------------
RATO  0.508  1.143
Max.MOM.    12.000     6.000    27.000     Max. SHR.    12.000    17.000
Warning : Max. Unsupported Length = 313.8CM
SHEAR  STRESS   FV =   425.   FVA =   960.
PLASTIC SHEAR   FVp=   723.   FVph=   594.   FVPA=  1320.
Warning : Tf SHALL BE GE  2.36


SUMMARY STRESS RATIO
BAY      1      2
      1.14   0.00
)"));
}

TEST(Steelgirder, SummarisesEveryLevelAndKeepsTheTableBetweenFrames) {
  const Workspace workspace;
  ASSERT_EQ(steelgirder(input).status, 0);
  const std::string stars(25, '*');
  EXPECT_EQ(read_file(files::steel_beam_summary),
            join("SUMMARY OF BEAM STRESS RATIO\n\n\n\f", stars, "  FRAME   2  ", stars, "\n\n\n",
                 "\nLevel =   1\nBAY      1      2\nBMp      1      1\nRto   1.14   1.14\n",
                 "\nLevel =   2\nBAY      1      2\nBMp      1      0\nRto   1.14   0.00\n\f",
                 stars, "  FRAME   1  ", stars, "\n\n\n",
                 "\nLevel =   1\nBAY      1\nBMp      0\nRto   0.00\n"));
  // Frame 1 has one bay in the input, yet its bay 2 is checked with the table record left by frame
  // 2. At midspan 6 t-m on 500 cm³ gives 1200, more than the 732 of the ends.
  EXPECT_THAT(numbers_after(read_file("OUT"), "FM ID=", 4), ElementsAre(1, 1, 2, 1));
  EXPECT_THAT(numbers_after(read_file("OUT"), "fb  ", 4), ElementsAre(1200, 1647));
}

// The twelfth case and the eleventh bay each begin a further line. A BMp row goes on under blanks,
// while an Rto row repeats its label.
TEST(Steelgirder, LongRowsGoOnInFurtherLines) {
  std::string text = "T\n-1 1 1 12 1 0\n1 2 2400 40 20 1 2 0 0 0 0 0\n";
  for (int n = 0; n < 12; ++n) text += "1\n";
  text += "1 1 11\n";
  for (int n = 0; n < 11; ++n) text += "0 1 1 0 0\n";
  const Workspace workspace;
  ASSERT_EQ(steelgirder(text, {beam(1, 1, 11)}).status, 0);
  EXPECT_THAT(read_file("OUT"), HasSubstr("     11\n         12\nfb  "));
  EXPECT_THAT(read_file(files::steel_beam_summary), HasSubstr("0\n         1\nRto"));
  EXPECT_THAT(read_file(files::steel_beam_summary), ::testing::EndsWith("0.00\nRto   0.52\n"));
}

// Flanges of 21 in a depth of 40 leave 40 - 42 = -2 for the web, hence the negative size. Frames
// have to descend, so 3 after 2 is refused.
TEST(Steelgirder, RefusesWhatItCannotCheck) {
  const struct {
    std::string_view old, with, report;
  } cases[] = {
      {"-2 2 2 2 3", "-2 2 2 41 3", "NCOB = 41"},
      {"1\n2 2 2\n", "1\n2 2 301\n", "NBAY = 301"},
      {"1 1 1 0 1", "1 4 1 0 1", "line 9 (beam table record): ENDBp = 4"},
      {"1 1 1 0 1", "1 1 0 0 1", "MIDBp = 0"},
      {"1 1 1 0 1", "1 1 3 0 1", "line 5 (SECTION PROPERTIES record 3): P2 (D) = 0"},
      {"2 1 2 0 1", "2 1 2 1 1", "line 4 (SECTION PROPERTIES record 2): P1 (Fy) = 0"},
      {"2400 40 20", "0 40 20", "line 3 (SECTION PROPERTIES record 1): P1 (Fy) = 0"},
      {"40 20 1 2", "40 20 0 2", "P4 (web) = 0"},
      {"40 20 1 2", "40 20 1 21", "negative size"},
      {"1 1 1\n", "3 1 1\n", "frame 3 is listed after frame 2"},
  };
  const Workspace workspace;
  for (const auto& [old, with, report] : cases) {
    const auto outcome = steelgirder(replaced(input, old, with));
    EXPECT_EQ(outcome.status, 1) << report;
    EXPECT_THAT(outcome.errors, HasSubstr(report));
  }
  EXPECT_THAT(steelgirder(input, {beam(2, 1, 1, -6)}).errors, HasSubstr("bay 1: LEN = -6"));

  auto of_one_condition = beam(2, 1, 1);
  of_one_condition.rows = {};
  of_one_condition.rows.push_back({-12, 12, 6, 12, 12});
  // Frame 1 leaves the input because the data now hold frame 2 alone.
  const auto outcome = steelgirder(replaced(input, "1 1 1\n1 0 0 0 0\n", ""), {of_one_condition});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, HasSubstr("line 2 (design control record): NLD = 2; allowed: at "
                                        "most 1, the load conditions of the analysis"));
}

}  // namespace
}  // namespace morva::test
