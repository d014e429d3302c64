/*
 * Runs the column design programs compbiax and compuniax on one small deck of cards and a few
 * made-up force records, then looks for hand-worked figures in the listing and the bar file. Most
 * tests vary the deck by replacing a piece of its text, so the pieces they name must stay in step
 * with the cards. The inputs and outputs are files in the current folder, which is why each test
 * sets up a Workspace before its first run.
 */
#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

constexpr std::string_view programs[] = {"compbiax", "compuniax"};

// The third shape is not used. Column 1 has no shape at level 3.
const std::string cards = R"(THREE LEVELS
-1 3 2 0 3 2 0 0 3 0 0 1 10
7 -2 2500 40 20 1 2 0 0 0 0 0
3 4 2500 40 40 15 15 1 1.5 1.5 0 0
0 0 0 0 0 0 0 0 0 0 0 0
280 4200 2800 0 8 4 4 2
1F   2F   3F
1 0 0
1 1 1
2 2 9
1 2 1 2
0 0 0
-2 0 0
1 1 0
1 0 1
)";

/// Dead load, live load and an earthquake.
ColumnRecord column_at(int level, int line, double depth, double width, double height = 3) {
  ColumnRecord column;
  // Assigning through the base sets only the Member part, with frame number 1 and sizes in metres;
  // the line and the force rows are filled in below.
  static_cast<Member&>(column) = {1, level, depth, width, height};
  column.line = line;
  // The row order must match the combination cards at the end of the deck. Axial force is negative
  // in compression: factors 1 1 0 give 300 + 100 = 400 t of compression, and 1 0 1 give 300 - 180
  // = 120 t, with 2 + 52 = 54 t-m at the bottom, -3 + 23 = 20 t-m at the top and a shear of 1 + 39
  // = 40 t.
  column.rows.push_back({.major_bottom = 2, .major_top = -3, .axial = -300, .major_shear = 1});
  column.rows.push_back({.axial = -100});
  column.rows.push_back(
      {.major_bottom = 52, .major_top = 23, .axial = 180, .major_shear = 39, .minor_shear = 8});
  return column;
}

// Each record reaches a different path. A width of 0 makes the column circular, and the height of
// 15 m at level 2 multiplies the slenderness at 3 m by five, so that KL/Ry passes 100. The record
// at level 3 meets a level without a shape.
const std::vector<DesignRecord> building{column_at(1, 1, 0.6, 0.5), column_at(1, 2, 0.7, 0),
                                         column_at(2, 1, 0.6, 0.5, 15), column_at(3, 1, 0.6, 0.5)};

struct Design : Outcome {
  std::string listing;
  std::string bars;
};

// Leaves the status unchecked, so that a test can also examine the errors of a refused run.
Design design(std::string_view program, std::string_view input = cards,
              const std::vector<DesignRecord>& records = building) {
  write_design_data(records);
  write_file(files::src_column_input, input);
  // Emptied before each run, so that bars from an earlier run in the same Workspace cannot satisfy
  // a check.
  write_file(files::src_column_bars, "");
  const auto outcome = run(join(program, " SRC.OUT"));
  return {outcome, read_file("SRC.OUT"), read_file(files::src_column_bars)};
}

void expect_texts(const std::string& file, const std::vector<std::string>& texts) {
  // Only presence is checked, not order, so texts that must be adjacent are joined into one.
  for (const auto& text : texts) EXPECT_THAT(file, HasSubstr(text));
}

// At 0.66 Fy = 1650 kgf/cm² on SX = 1639.7, SY = 267.0 and A = 116.
constexpr std::string_view first_shape =
    "1F   C  1  (  60.0 x  50.0)   KL/Rx=  17.3   KL/Ry=  20.8\n"
    "         STEEL COL  1   MX=    27.056 T-M   MY=     4.405 T-M   P=   191.400 T\n"
    "                        VX=    38.500 T     VY=    77.000 T\n"
    "                       Twx= 1.00   (Rqd  1.04 ) --- Warning\n"
    "                       Twy= 4.00   (Rqd  0.42 )            \n";

// Combination 1 leaves the concrete 400 - 191.4 (1 - 3 / 27.056) = 229.823 t and no moment, which
// needs 36.66 cm². Combination 2 leaves it 120 t, 54 - 27.056 t-m and a shear of 31.99 t, of which
// 14.19 t need ties of 18.52 cm²/m.

TEST(Compbiax, DesignsTheConcreteForWhatTheShapeLeaves) {
  const Workspace workspace;
  const auto result = design("compbiax");
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.output, " DESIGN C  1\n DESIGN C  2\nStop - Program terminated.\n");
  // The force table prints P less the share of the shape but the moments in full: 229.823 t beside
  // 2 t-m, and 120 t beside 54 t-m.
  expect_texts(result.listing,
               {"*** SRC BI-AXIAL COLUMN DESIGN ***\n", "ONE FRAME-   50\n",
                "SECTION DESIGN METHOD------------  WSD\n\nCOLUMN PROPERTIES",
                "\fCOLUMN LOCATION\nCOL  LVL    1    2    3\n  1         1    1    0\n"
                "  2         2    2    2\n\fCOLUMN INDEX\n F NO",
                join(first_shape, "FINAL STEEL"),
                "AS(axial)=  36.66     AVX(max)=  18.52     AVY(max)=   6.00\n"
                "\nFACTORED FORCES in T & T-M\n"
                "NO         P      Mx-B      My-B      Mx-T      My-T        Sx        Sy\n"
                " 1   229.823     2.000     0.000    -3.000     0.000     1.000     0.000\n"
                " 2   120.000    54.000     0.000    20.000     0.000    40.000     8.000\n",
                "KL/Ry= 103.9\nWarning : KL/Ry OVER 100\n", "  (CIRCULAR COLUMN)\n"});
  // Column 1 has forces at level 3 but no shape there, so it must get no design.
  EXPECT_THAT(result.listing, Not(HasSubstr("3F   C")));
  expect_texts(result.bars, {"THREE LEVELS", "1FC 1\n      60      50", "2FC 1", "1FC 2"});
}

TEST(Compuniax, DesignsEachDirectionForWhatTheShapeLeaves) {
  const Workspace workspace;
  const auto result = design("compuniax");
  ASSERT_EQ(result.status, 0) << result.errors;
  // At a height of 3 m the moment is not magnified: 54 - 27.056 = 26.94 t-m is left for the
  // concrete. The column of 15 m has its moment magnified before the shape takes its part.
  expect_texts(
      result.listing,
      {"*** SRC UNI-AXIAL COLUMN DESIGN ***\n",
       "SECTION DESING METHOD------------  WSD\nEND REINFORCEMENT----------------  90.0%",
       "\fCOLUMN INDEX\n F.NO", "\fLEVEL LOAD REDUCTION FACTOR \n", "CM2/M\n\f*******",
       join(first_shape, "DIR   LOAD"),
       "  X   2/ 2    26.94   120.00    40.00   0.97  26.13  36.66  18.52  #4@ 13\n",
       "   1    229.823      2.000      0.000     -3.000      0.000     0.006     0.007\n",
       // KL/Rx = 86.6: 54 × 100 / (150 - 86.6) - 27.056
       "  X   2/ 2    58.12   120.00",
       // The circle follows a rectangle that had steel along Y.
       "   1    176.012      2.000      0.000     -3.000      0.000     0.000     0.000\n"});
  EXPECT_THAT(result.listing, Not(HasSubstr("3F   C")));
  expect_texts(result.bars, {"1FC 1", "Asx (   26.1)", "2FC 1", "1FC 2"});
}

TEST(SrcColumns, DuctileDesignRaisesTheMomentsAloneAndAddsNoConfinement) {
  const Workspace workspace;
  const auto ductile = replaced(cards, "3 0 0 1 10", "3 -3 0 1 15");
  const auto biaxial = design("compbiax", ductile);
  // The moments grow by 1.2, from 54 to 64.8 and from 20 to 24 t-m, while the shear stays at 40 t,
  // so AVX keeps its value from the ordinary design.
  expect_texts(biaxial.listing, {"DUCTILE CHECK -------------------  YES\n\n", "AVX(max)=  18.52",
                                 " 2   120.000    64.800     0.000    24.000     0.000    40.000"});
  const auto uniaxial = design("compuniax", ductile);
  // 1.2 × 54 - 27.056 = 37.74 t-m.
  expect_texts(uniaxial.listing, {"DUCTILE CHECK -------------------   YES\nEND",
                                  "  X   2/ 2    37.74   120.00    40.00"});
  for (const auto& result : {biaxial, uniaxial}) {
    EXPECT_THAT(result.listing, Not(HasSubstr("AHX")));
    EXPECT_THAT(result.bars, HasSubstr("  # 4@10  # 4@13\n2FC 1"));  // (50 - 10) / 4, not R13
  }
}

TEST(SrcColumns, ANegativeLoadReductionSkipsALevelInCompbiaxOnly) {
  const Workspace workspace;
  const auto reduced = replaced(cards, "0 0 0\n-2", "-0.3 0 0\n-2");
  // The live load falls to 0.7 × 100, so P is 370 t. Here all of it stays on the concrete;
  // compuniax still takes off the 170.177 t of the shape, which leaves 199.823 t.
  EXPECT_THAT(design("compbiax", reduced).listing,
              ::testing::ContainsRegex("STEEL-X-Y  X= 1  Y= 1\n\nFACTORED[^1]*1   370.000"));
  EXPECT_THAT(design("compuniax", reduced).listing, HasSubstr("   1    199.823"));
}

TEST(SrcColumns, ALevelWithoutAShapeGivesItsFoundationDataAndNothingElse) {
  const Workspace workspace;
  const auto input = replaced(replaced(cards, "2 0 0 3", "2 1 0 3"), "2 2 9", "2 0 9");
  for (const auto program : programs) {
    // Its section could not be designed.
    const auto result = design(program, input, {column_at(1, 2, 0.05, 0.05, 0)});
    EXPECT_EQ(result.status, 0) << result.errors;
    // The closing $ makes the Neqx line the last of the listing, so any design output after it
    // fails the test. Ndl is the 300 t of the dead load row.
    EXPECT_THAT(result.listing, ::testing::ContainsRegex("Ndl = 300.0[^\n]*\n  Neqx[^\n]*\n$"));
  }
}

TEST(SrcColumns, AShapeThatIsTooLargeIsMarkedAndTheRunGoesOn) {
  // The plates are depth, flange width, web and flange thickness in cm. The first shape is as deep
  // as the column of 70 cm; the second fits inside it but has 43 × 1 + 2 × 55 × 6 = 703 cm² of
  // steel.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"2500 70 20 1 2", "DOES NOT FIT IN THE CONCRETE"},
      {"2500 55 55 1 6", "LEAVES NO CONCRETE STRENGTH"},
  };
  const Workspace workspace;
  for (const auto program : programs) {
    for (const auto& [plates, reason] : cases) {
      const auto result = design(program, replaced(cards, "2500 40 20 1 2", plates),
                                 {column_at(2, 1, 0.7, 0.7), column_at(2, 2, 0.7, 0.7)});
      EXPECT_EQ(result.status, 0);
      EXPECT_THAT(result.listing, HasSubstr(join(reason, ", RC NOT DESIGNED ---- NG\n\f")));
      EXPECT_THAT(result.bars, Not(HasSubstr("2FC 1")));
      // Column 2 uses the second shape, which is unchanged, so its bars show that the run went on.
      EXPECT_THAT(result.bars, HasSubstr("2FC 2"));
    }
  }
}

TEST(SrcColumns, StoriesInACycleFollowFromTheCounts) {
  // 262144 - (5210 + 401 + 1200 + 72000 + 49 × 19) leaves 24 stories of 200 × 38 values, and 2 to
  // spare; compuniax holds 49 × 4 more.
  const Workspace workspace;
  // With only 2 values to spare, a slightly larger fixed part would lose a story. The other cards
  // still describe three levels, so only the count is checked, not the status.
  const auto large = replaced(cards, "-1 3 2 0 3 2 0 0 3", "1 120 200 0 3 49 0 0 521");
  for (const auto& [program, stories] : {std::pair{"compbiax", 24}, {"compuniax", 23}}) {
    EXPECT_THAT(design(program, large).listing,
                HasSubstr(join("FRAME-  400\nNUMBER OF STORIES IN ONE CYCLE---   ", stories)));
  }
}

TEST(SrcColumns, RefuseWhatCannotBeDesigned) {
  // The third case points column 1 at the shape of zeros, which is accepted as long as no column
  // uses it.
  const struct {
    std::string_view old, with, report;
  } cases[] = {
      {"1 1 1\n", "1 4 1\n",
       "line 9 (COLUMN LOCATION record of design column 1): section number = 4"},
      {"1 1 1\n", "1 -1 1\n", "section number = -1; allowed: 0 to NSEC = 3"},
      {"1 1 1\n", "1 3 1\n", "line 5 (COLUMN PROPERTIES record 3): P1 (Fy) = 0"},
      {"40 20 1 2", "40 20 1 21", "(COLUMN PROPERTIES record 1): a plate has a negative size"},
      {"8 4 4 2", "8 4 24 2", "frame 1, level 1, column line 1 (design column 1): B (cm) = 50"},
      {"0 3 2 0 0", "0 3 50 0 0", "NCOB = 50"},
  };
  const Workspace workspace;
  for (const auto program : programs) {
    for (const auto& [old, with, report] : cases) {
      const auto result = design(program, replaced(cards, old, with));
      // Status 1 marks a refusal, unlike a shape that is too large, which is noted in the listing
      // and ends with 0.
      EXPECT_EQ(result.status, 1) << with;
      EXPECT_THAT(result.errors, HasSubstr(report));
    }
  }

  // Bars 1 and 2 have no area. Without a bar file only compuniax spaces ties of the tie bar.
  const auto without_bar_file =
      replaced(replaced(cards, "-1 3 2 0", "1 3 2 0"), "8 4 4 2", "8 1 4 2");
  EXPECT_EQ(design("compbiax", without_bar_file).status, 0);
  EXPECT_THAT(design("compuniax", without_bar_file).errors,
              HasSubstr("line 6 (material record): TIE = 1; allowed: 3 to 11"));
}

}  // namespace
}  // namespace morva::test
