/*
 * Runs the column design programs rcbiax, rcuniax and rcuniaxv on a small two-story building and
 * checks the forces, steel, ties and refusals that they report. The Columns fixture writes the
 * design records, beam joints, crossing frames and given steel; a test overwrites what it wants to
 * vary and then calls listing_of or attempt, which write the input cards and start a program.
 * Numbers are found in the listing by the text before them, often after from() has cut it at a
 * heading. Most expected values are worked out from the cards, building() and the joint records
 * together, so a change to one of these shifts many of them.
 */
#include <map>

#include "exchange/beam_joints.h"
#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;

// The three read the same cards. rcuniaxv designs for given steel and writes neither a bar file
// nor foundation data, so some loops make an exception for it.
constexpr std::string_view programs[] = {"rcbiax", "rcuniax", "rcuniaxv"};

// Two stories. Design column 1, 60 x 40, stands in X frame 1 and Y frame 2; design column 2 is a
// circle of 50 in frame 1 alone. KOPT is 1, and no column is slender.
const std::string input = R"(TWO COLUMNS
-2 2 2 3 2 2 1 0 0 0 0 1 10
280 4200 2800 0 8 4 5.2296 1
1FL  2FL
-2 1 1
1 2 1 2
0 0.5
-2 0
1 1
1.5 2
)";

/// Four ordinary combinations and the four of ductile design.
const std::string ductile_input = replaced(replaced(input, "2 1 0 0 0 0 1", "8 1 0 0 -1 0 1"),
                                           "1.5 2\n", "1.5 2\n1 0\n1 1\n0 0\n0 0\n0 0\n0 0\n");

// A width of 0 makes a circle with depth as its diameter. The stiffness is 3 to 1 between level 1
// and the level above, so at the joint between them the lower column takes 300 / (300 + 100) = 3/4
// and the upper one 1/4. The minor figures are half the major ones, which keeps that ratio across
// the frame.
ColumnRecord column(int frame, int level, int line, double depth, double width,
                    const std::vector<ColumnForces>& rows) {
  ColumnRecord record;
  static_cast<Member&>(record) = {frame, level, depth, width, 2};
  record.line = line;
  for (const auto& row : rows) record.rows.push_back(row);
  record.major.column = level == 1 ? 300 : 100;
  record.minor.column = record.major.column / 2;
  return record;
}

// Design column 1 has two records on each level: 0.6 x 0.4 in frame 1 and, because frame 2 runs
// along Y, 0.4 x 0.6 there. The programs have to add the forces of both.
std::vector<ColumnRecord> building(int stories = 2) {
  std::vector<ColumnRecord> records;
  for (int level = 1; level <= stories; ++level) {
    // A row is one load condition, dead load first and then live load: moment at the bottom,
    // moment at the top, axial force with compression negative, shear, and then the two moments
    // and the shear across the frame.
    records.push_back(column(2, level, 1, 0.4, 0.6, {{0.2, -0.3, -20, 1, 1, -2, 3}, {}}));
  }
  for (int level = 1; level <= stories; ++level) {
    records.push_back(column(1, level, 1, 0.6, 0.4, {{9, -18, -70, 12}, {4, -6, -10, 2}}));
    records.push_back(column(1, level, 2, 0.5, 0, {{3, -9, -40, 15, 4, 12, 20}, {}}));
  }
  return records;
}

// A joint is given as its shear, then its moment strength, in the order of the column lines. The
// flush puts the records on disk before a program opens the file.
void write_beams(const std::vector<BeamJointRecord>& levels) {
  RecordFile file(files::beam_joints, RecordFile::Mode::create);
  file.clear();
  for (const auto& level : levels) write_beam_joints(file, level);
  file.flush();
}

class Columns : public ::testing::Test {
 protected:
  // Members are initialized before the constructor body runs, so workspace_ already exists when
  // these files are written, although it is declared last.
  Columns() {
    write_columns(building());
    write_beams(
        {{2, 1, {{30, 10}}}, {2, 2, {{30, 5}}}, {1, 1, {{70, 40}, {20, 20}}}, {1, 2, {{50, 5}}}});
    write_file(files::column_joints, "LABEL\n");
    // The values are the design column, ASx, ASy and the number of further levels that the record
    // serves. Column 1 needs one record, and its 5 may exceed the levels there are; column 2
    // repeats 0 times and so has one record for each of its two levels.
    write_file(files::given_column_steel, "LABEL\n1 30 20 5\n2 40 0 0\n2 60 0 0\n");
  }

  static void write_columns(const std::vector<ColumnRecord>& records) {
    write_design_data({records.begin(), records.end()});
  }

  static Outcome attempt(std::string_view program, std::string_view cards) {
    write_file(files::column_input, cards);
    return run(join(program, " COLUMN.OUT"));
  }

  static std::string listing_of(std::string_view program, std::string_view cards) {
    const auto outcome = attempt(program, cards);
    // A bad status is noted as a failure but does not stop the test, so the text returned may then
    // be that of an earlier run.
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    return read_file("COLUMN.OUT");
  }

 private:
  Workspace workspace_;
};

/// The listing from a heading on.
std::string from(const std::string& listing, std::string_view heading) {
  // If the heading is missing, find returns npos and substr throws, so the test fails instead of
  // reading numbers from another level.
  return listing.substr(listing.find(heading));
}

/// The lines of each level, under their heading.
std::map<std::string, std::string> designs_in(const std::string& listing) {
  std::map<std::string, std::string> designs;
  std::string heading;
  for (const auto& [number, text] : split_lines(listing)) {
    if (text.empty() || text == "\f") heading.clear();
    // In a heading such as "1FL  C  1" the C is at index 5, with a bracket at index 11. The size
    // is tested first so that both places exist.
    if (text.size() > 12 && text[5] == 'C' && text[11] == '(') heading = text;
    // The text is appended, so a level that was designed twice would come out longer and no longer
    // match.
    if (!heading.empty()) designs[heading] += text;
  }
  return designs;
}

TEST_F(Columns, ListingsKeepTheirLayout) {
  const auto cards = replaced(ductile_input, "8 1 0 0", "8 1 0 1") + "1 2 5 1\n0 0 0 0\n";
  for (const auto program : programs) {
    const auto stored = project_path(join("tests/programs/column/", program, ".txt"));
    // Removing the bar file before each run also serves the check after the loop: rcuniaxv runs
    // last and must not have made one.
    std::filesystem::remove(files::column_bars);
    const auto listing = listing_of(program, cards);
    EXPECT_EQ(program == "rcuniaxv" ? listing : listing + read_file(files::column_bars),
              read_file(stored));
  }
  EXPECT_FALSE(std::filesystem::exists(files::column_bars));
  EXPECT_EQ(attempt("rcbiax", input).output,
            " DESIGN C  1\n DESIGN C  2\nStop - Program terminated.\n");
}

TEST_F(Columns, ForcesOfBothFramesAreTurnedAddedAndCombined) {
  auto cards = replaced(replaced(input, "2 1 0 0", "2 1 0 1"), "-2 0\n", "-2 -2\n");
  // An extra load record names the design column, the level, the dead load and the live load. The
  // second record for column 1 on level 2 replaces the 99s of the first. Loads go down the column,
  // so level 1 carries 5 + 3 = 8 t dead and 2 t live.
  cards += "1 2 99 99\n1 2 5 2\n1 1 3 0\n0 0 0 0\n";
  for (const auto program : {"rcbiax", "rcuniax"}) {
    const auto listing = listing_of(program, cards);
    const auto row = [&](std::string_view heading) {
      auto values = numbers_after(from(listing, heading), "\n 2 ");
      values.resize(7);
      return values;
    };
    // P, Mx-B, My-B, Mx-T, My-T, Sx, Sy; at level 2 half of the live load counts.
    EXPECT_THAT(row("1FL  C  1"), ElementsAre(171, 23, 0.3, -42, -0.45, 26.5, 1.5));
    // P = 1.5 * (70 + 20 + 5) + 2 * 0.5 * (10 + 2) = 154.5.
    EXPECT_THAT(row("2FL  C  1"), ElementsAre(154.5, 19, 0.3, -36, -0.45, 24.5, 1.5));
    // The foundation data are not factored: 70 + 20 + 8 = 98 t dead, 10 + 2 = 12 t live, and
    // moments of 9 + 1 = 10 and 4 t-m.
    EXPECT_THAT(numbers_after(listing, "Ndl ="), ElementsAre(98, 12, 10, 4, 0));
  }
}

TEST_F(Columns, FactoredMomentsAreTurnedIntoMetresByEachProgramsOwnFactor) {
  // 118.75 t-cm is 1.1875 t-m exactly, a tie that the single-precision 0.01 moves below.
  write_columns({column(1, 1, 1, 0.6, 0.4, {{1.1875, 0, -10}, {}})});
  for (const auto& [program, moment] : {std::pair{"rcbiax", 1.188}, {"rcuniax", 1.187}}) {
    EXPECT_EQ(numbers_after(from(listing_of(program, input), "FACTORED"), "\n 1 ")[1], moment)
        << program;
  }
}

TEST_F(Columns, FoundationDataTakeTheLoadConditionsByTheirNumbers) {
  // The 99s mark values that must not turn up: the moments at the top, and the moment across the
  // direction in which conditions 4 to 7 act. Conditions 4 and 6 count for X, 5 and 7 for Y.
  write_columns({column(1, 1, 1, 0.6, 0.4,
                        {{1, 99, -100, 0, -2},
                         {3, 99, -10, 0, 4},
                         {-5, 99, -20, 0, 2},
                         {6, 99, 11, 0, 99},
                         {99, 99, -14, 0, -9},
                         {-7, 99, -12, 0, 99},
                         {99, 99, 13, 0, 8}})});
  // With NLD 7 and NCOB 1, the line "1 1" and the five zeros after it together make up the seven
  // factors of one combination.
  const auto listing =
      listing_of("rcbiax", replaced(replaced(input, "3 2 2 1", "3 7 1 1"), "1.5 2", "0 0 0 0 0"));
  // The live loads 10 and 20 add up to 30, but of the live moments 3 and -5 the listing has -5,
  // which is larger in size than their sum. 7 is the larger size of 6 and -7.
  EXPECT_THAT(numbers_after(listing, "Ndl ="), ElementsAre(100, 30, 1, -5, 7));
  // 12 is the larger size of 11 and 12 from conditions 4 and 6, and 14 that of 14 and 13 from 5
  // and 7. The live moments 4 and 2 add up to 6 here, and 9 comes from -9 and 8.
  EXPECT_THAT(numbers_after(listing, "Neqx="), ElementsAre(12, 14, -2, 6, 9));
}

TEST_F(Columns, EachProgramSkipsByItsOwnRules) {
  // The two lines hold one value for each level, so the second value of each is for level 2, the
  // level looked for below. An index of 2 or -1 skips it in rcbiax but not in rcuniax, which skips
  // it at 0.995.
  const struct {
    std::string_view program, reduction_and_index;
    bool designs;
  } cases[] = {
      {"rcbiax", "0 0\n0 2", false},     {"rcuniax", "0 0\n0 2", true},
      {"rcuniaxv", "0 0\n0 2", false},   {"rcuniax", "0 0\n0 0.995", false},
      {"rcbiax", "0 -0.5\n0 -1", false}, {"rcuniax", "0 -0.5\n0 -1", true},
  };
  for (const auto& [program, records, designs] : cases) {
    const auto listing = listing_of(program, replaced(input, "0 0.5\n-2 0", records));
    EXPECT_EQ(listing.find("2FL  C  1") != std::string::npos, designs) << program << records;
    // The table of factored forces needs an index of -2, which the plain input has for level 1 and
    // these cases have nowhere.
    EXPECT_THAT(listing, Not(HasSubstr("FACTORED")));
  }
  EXPECT_THAT(listing_of("rcbiax", replaced(input, "0 0.5", "0 -0.5")),
              HasSubstr("\n\n STEEL-X-Y  X= 2  Y= 1\n"));
}

TEST_F(Columns, RecordsOfOtherMembersAndFramesAreLeftAlone) {
  const auto expected = listing_of("rcbiax", input);
  BeamRecord beam;
  beam.frame = beam.level = 1;
  beam.bay = 1000;
  std::vector<DesignRecord> records{column(3, 9, 9, 1, 1, {}), beam,
                                    column(1, 1, 3, 1, 1, {{}, {}})};
  for (const auto& record : building()) records.emplace_back(record);
  write_design_data(records);
  EXPECT_EQ(listing_of("rcbiax", input), expected);
}

TEST_F(Columns, DuctileDesignSharesTheBeamsStrengthByStiffness) {
  const auto cards = replaced(ductile_input, "-2 0\n", "-2 -2\n");
  for (const auto program : {"rcbiax", "rcuniax"}) {
    const auto listing = listing_of(program, cards);
    const auto row = [&](std::string_view heading, int number) {
      auto values = numbers_after(from(listing, heading), join("\n ", number, " "));
      values.resize(5);
      return values;
    };
    // The lower column takes three quarters of 1.2 Mn at its top; the upper one the rest or its
    // top.
    EXPECT_THAT(row("1FL  C  1", 5), ElementsAre(100, 0, 9, 0, 9));
    // The beams of frame 1 have Mn 40 at level 1: 1.2 * 40 * 3/4 = 36. For frame 2 above it is 1.2
    // * 10 * 3/4 = 9. P is 90 + 10 = 100 t.
    EXPECT_THAT(row("1FL  C  1", 8), ElementsAre(100, 36, 0, 36, 0));
    // The quarter from the joint below is 1.2 * 40 / 4 = 12, more than the 1.2 * 5 = 6 at its own
    // top. Along Y the top governs: 1.2 * 5 = 6 against 1.2 * 10 / 4 = 3.
    EXPECT_THAT(row("2FL  C  1", 6), ElementsAre(95, 12, 0, 12, 0));
    EXPECT_THAT(row("2FL  C  1", 7), ElementsAre(95, 0, 6, 0, 6));
    // 40 t is below a tenth of the circle's 550 t.
    EXPECT_THAT(from(listing, "1FL  C  2"), Not(HasSubstr("\n 5 ")));
  }

  // Combinations 4 and 5 give 100 t and 45 t, and only the larger is above 67.2 t.
  const auto nine =
      replaced(replaced(cards, "8 1 0 0", "9 1 0 0"), "1 1\n0 0\n", "1 1\n0.5 0\n0 0\n");
  const auto mixed = listing_of("rcbiax", nine);
  EXPECT_EQ(numbers_after(from(mixed, "1FL  C  1"), "\n 7 ").front(), 100);
  EXPECT_THAT(from(mixed, "1FL  C  1"), Not(HasSubstr("\n 8 ")));

  // Frame 1 as the crossing frame: its line 2 has 20 t-m at level 1, and no joint at level 2.
  write_file(files::column_joints, "LABEL\n1 1 2\n0 0 0\n");
  const auto crossed = listing_of("rcbiax", cards);
  // 1.2 * 20 * 3/4 = 18. The crossing frame file replaces the 10 t-m of frame 2.
  EXPECT_EQ(numbers_after(from(crossed, "1FL  C  1"), "\n 5 ")[2], 18);
  // With no joint at its own top, the upper column is left with its quarter from below, 1.2 * 20 /
  // 4 = 6.
  EXPECT_EQ(numbers_after(from(crossed, "2FL  C  1"), "\n 5 ")[2], 6);
}

TEST_F(Columns, OnlyRcuniaxKnowsTheStiffnessAcrossAFrame) {
  auto records = building();
  // Design column 1 now has records in frame 1 alone, but the beam joints of frame 2 remain.
  // rcuniax takes the stiffness across frame 1 and shares out 1.2 * 10 * 150 / (150 + 50) = 9;
  // rcbiax gives the column the whole 12.
  std::erase_if(records, [](const ColumnRecord& record) { return record.frame == 2; });
  write_columns(records);
  EXPECT_EQ(numbers_after(from(listing_of("rcbiax", ductile_input), "FACTORED"), "\n 5 ")[2], 12);
  EXPECT_EQ(numbers_after(from(listing_of("rcuniax", ductile_input), "FACTORED"), "\n 5 ")[2], 9);
}

TEST_F(Columns, ASlenderColumnIsMagnifiedOrWarnedOf) {
  auto tall = column(1, 1, 1, 0.6, 0.4, {{0, 10, -100}, {}});
  tall.length = 15;
  write_columns({tall});
  // 0.7 Pc is 111.72 t along X, where all of the moment is sustained, and 99.31 t along Y.
  const auto listing = listing_of("rcuniax", replaced(input, "1.5 2", "0.5 0"));
  // This is about 95.3 t-m. Along Y the load of 100 t is above 99.31, so 1 / (1 - 100 / 99.31) is
  // about -144, the negative DLT in the warning.
  EXPECT_NEAR(numbers_after(listing, "\n  X  ")[2], 10 / (1 - 100 / 111.72), 0.1);
  EXPECT_THAT(listing,
              ::testing::ContainsRegex(
                  "\nWarning : Case  1  DLT=-14[0-9.]{4} Pu<Phy\\*Pc  Section Too Small\nDIR"));
}

TEST_F(Columns, SeveralCyclesGiveTheDesignsOfOne) {
  // The foundation data under the label and design column of the level that they precede.
  const auto foundations = [](const std::string& listing) {
    std::map<std::string, std::string> blocks;
    const auto lines = split_lines(listing);
    for (int n = 0; n + 4 < count_of(lines); ++n) {
      if (!lines[n].text.starts_with("FOUNDATION DESIGN DATA")) continue;
      // Appending makes a block that is printed in both cycles twice as long, so the comparison
      // below would show it.
      blocks[lines[n + 4].text.substr(0, 9)] += lines[n + 1].text + lines[n + 2].text;
    }
    return blocks;
  };
  auto on_level_two = building();
  std::erase_if(on_level_two,
                [](const ColumnRecord& record) { return record.level == 1 && record.line == 1; });
  const struct {
    std::vector<ColumnRecord> records;
    int level_count;
    std::string_view lowest_of_first;
  } buildings[] = {{building(), 4, "1FL  C  1"}, {on_level_two, 3, "2FL  C  1"}};

  for (const auto& [records, level_count, lowest_of_first] : buildings) {
    write_columns(records);
    // Two stories take 124 of the 262144 values; the rest take 2 NCL + 194 in rcbiax, else 32
    // more.
    for (const auto program : programs) {
      const auto with_lines = [&](int count) {
        return listing_of(program, replaced(ductile_input, "-2 2 2 3", join("-2 2 2 ", count)));
      };
      // With two stories in rcbiax, 124 + 194 + 2 * 130913 = 262144 fills the memory exactly, and
      // one more line leaves room for one story at a time. The 32 extra values of the others cost
      // 16 lines.
      const int most_lines = program == "rcbiax" ? 130913 : 130897;
      const auto one = with_lines(most_lines);
      const auto several = with_lines(most_lines + 1);
      EXPECT_THAT(numbers_after(one, "IN ONE CYCLE---"), ElementsAre(2)) << program;
      EXPECT_THAT(numbers_after(several, "IN ONE CYCLE---"), ElementsAre(1)) << program;
      const auto designs = designs_in(one);
      EXPECT_EQ(designs.size(), level_count);
      EXPECT_EQ(designs_in(several), designs) << program;
      // Each design column's foundation data come once in the run, from its lowest designed
      // level, whichever cycle that is in.
      const auto blocks = foundations(one);
      EXPECT_EQ(foundations(several), blocks) << program;
      if (program == "rcuniaxv") {
        EXPECT_THAT(blocks, ::testing::IsEmpty());
      } else {
        EXPECT_THAT(blocks, ::testing::UnorderedElementsAre(::testing::Key(lowest_of_first),
                                                            ::testing::Key("1FL  C  2")))
            << program;
      }
    }
  }
}

TEST_F(Columns, UniaxialFaceSteelAndTies) {
  // ENDR 0.75 gives the X row three quarters of the steel. One percent of 60 x 40 cm is 24 cm², so
  // X gets 18 and Y 6 for each percent, a third of X.
  const auto listing = listing_of("rcuniax", replaced(input, "0 0 0 1 10", "0 0 0.75 1 10"));
  const auto x = numbers_after(listing, "\n  X  ");
  const auto y = numbers_after(listing, "\n  Y  ");
  // Combination 2: (26500 / 0.85 - 0.53 * 1.461 * 16.733 * 40 * 53.5) / 1498 is below the minimum.
  EXPECT_THAT(x, ElementsAre(2, 2, 42, 155, 26.5, x[5], DoubleNear(0.75 * 24 * x[5], 0.1), 24, 5.03,
                             4, 30));
  EXPECT_NEAR(y[6], x[6] / 3, 0.01);
  EXPECT_EQ(y.back(), 20);

  // The circle: 1.5 times the resultants 15 t-m and 25 t, and ties that need half their spacing.
  const auto circle = from(listing, "1FL  C  2");
  const auto ring = numbers_after(circle, "\n  X  ");
  EXPECT_THAT(ring, ElementsAre(2, 2, 22.5, 60, 22.5, ring[5], DoubleNear(19.635 * ring[5], 0.1),
                                19.63, DoubleNear(25.7, 0.1), 4, 9));
  // The resultant is placed along X, which leaves nothing for Sy.
  EXPECT_EQ(numbers_after(circle, "\n 2 ").back(), 0);
}

TEST_F(Columns, ShearCodesMarkTheListingAndNotTheBarFile) {
  for (const auto& [factor, mark] : {std::pair{"4 0", -1.0}, {"9 0", 999.0}}) {
    const auto cards = replaced(input, "1.5 2", factor);
    write_columns({column(1, 1, 1, 0.6, 0.4, {{0, 0, 0, 15}, {}})});
    // 60 t: (70588 - 18979) / 1498 = 34.45 cm²/m, which at 10 cm is one leg more than two.
    const auto shown = [mark = mark](double value) { return mark < 0 ? -value : mark; };
    EXPECT_EQ(numbers_after(listing_of("rcbiax", cards), "AVX(max)=")[0], shown(34.45));
    // The bar file keeps a usable number of ties in both cases. For 9 * 15 = 135 t it is (158824 -
    // 18979) / 1498 = 93.35 cm²/m, at 10 cm eight legs of a No. 4 bar, six more than two, where
    // the listing has just 999.
    EXPECT_THAT(read_file(files::column_bars), HasSubstr(mark < 0 ? "  1-TIE" : "  6-TIE"));
    EXPECT_EQ(numbers_after(listing_of("rcuniax", cards), "#4@")[0], shown(7));
    EXPECT_EQ(numbers_after(listing_of("rcuniaxv", cards), "X Dir")[0], shown(34.45));
  }
}

TEST_F(Columns, ASectionThatNothingBalancesIsMarkedAndGetsNoBars) {
  write_columns({column(1, 1, 1, 0.6, 0.4, {{0, 1e160, -100}, {}})});
  EXPECT_THAT(numbers_after(listing_of("rcbiax", input), "PX+PY (%)"), ::testing::Each(999));
  EXPECT_THAT(read_file(files::column_bars), Not(HasSubstr("TIE")));
}

TEST_F(Columns, GivenSteelSetsTheShearThatTheTiesMustCarry) {
  // All steel at the ends of D and no axial load: about 0.9 * 15 * 4200 * 49.8 = 28.3 t-m at each
  // end of 2 m, so (28300 / 0.85 - 18979) / 1498.
  write_file(files::given_column_steel, "LABEL\n1 30 0 1\n2 40 0 1\n");
  write_columns({column(1, 1, 1, 0.6, 0.4, {{}, {}})});
  EXPECT_THAT(numbers_after(listing_of("rcuniaxv", input), "X Dir"),
              Pointwise(DoubleNear(0.5), {9.5, 5.03, 9.5}));

  // In combination 2 the 400 t become 600 t, and the listing has 999 in place of an area.
  write_columns({column(1, 1, 1, 0.6, 0.4, {{0, 0, -400}, {}})});
  EXPECT_EQ(numbers_after(listing_of("rcuniaxv", input), "X Dir")[0], 999);
}

TEST_F(Columns, JointTiesTakeTheShearOfTheBeamJointFile) {
  write_file(files::column_joints, "LABEL\n2 2 1\n");
  write_beams({{1, 1, {{70, 0}, {20, 0}}}, {2, 1, {{-60, 0}}}});
  // Under 0.12 fc' the concrete carries nothing: Vu / 0.85 over 28 (d - d').
  const auto listing = listing_of("rcuniaxv", ductile_input);
  // 0.12 * 280 is 33.6 kg/cm². Column 1 has at least 90 t on 2400 cm², or 37.5, so its concrete
  // carries 18.71 t. The circle has at most 60 t on 1963 cm², or 30.6, and gets no such deduction.
  EXPECT_NEAR(numbers_after(listing, "Y Dir")[1], (60000 / 0.85 - 18710) / (28 * 27), 0.02);
  EXPECT_NEAR(numbers_after(from(listing, "1FL  C  2"), "M)\n")[1], 60000 / 0.85 / (28 * 30.277),
              0.02);

  // DUCT = 1 leaves the crossing frames unread; the circle's own 20 t need less than its
  // confinement.
  const auto own = listing_of("rcuniaxv", replaced(ductile_input, "0 -1 0 1", "0 1 0 1"));
  const auto ties = numbers_after(from(own, "1FL  C  2"), "M)\n");
  EXPECT_EQ(ties[1], ties[2]);
}

TEST_F(Columns, FortyNineCombinationsRunAndTheStopsFail) {
  auto cards = replaced(input, "3 2 2 1", "3 2 49 1");
  // The input already holds two combinations, so 47 more lines make 49.
  for (int n = 2; n < 49; ++n) cards += "1 1\n";
  for (const auto program : programs) {
    EXPECT_EQ(attempt(program, cards).status, 0);
    // The first case also has NLD 0, which shows that NCOB is tested first. The huge counts must
    // end in the same stop as too little memory and not wrap round to a small size.
    for (const auto& [counts, stop] : {std::pair{"-2 2 2 3 0 50", "NCOB.GT.50\n"},
                                       {"-2 2 2 3 0 2", "NLD.LE.0\n"},
                                       {"-2 0 2 3 2 2", "MEMORY NOT ENOUGH\n"},
                                       {"-2 2 2147483647 2147483647 2 2", "MEMORY NOT ENOUGH\n"}}) {
      std::filesystem::remove(files::column_bars);
      const auto outcome = attempt(program, replaced(input, "-2 2 2 3 2 2", counts));
      EXPECT_EQ(outcome.status, 1);
      EXPECT_EQ(outcome.output, stop);
      // The stop comes after the head of the listing has been written but before a bar file is
      // made.
      EXPECT_THAT(read_file("COLUMN.OUT"), HasSubstr("METHOD"));
      EXPECT_FALSE(std::filesystem::exists(files::column_bars));
    }
  }
}

TEST_F(Columns, RefusesInputAndSaysWhere) {
  // Each case changes one piece of the input. NLD must equal the two conditions of the design
  // records. With -1 for -2 both index cards name frame 1, and the second one is refused, as the
  // sign does not make it another frame. A cover of 19 cm on both sides leaves nothing of the 40
  // cm width.
  const struct {
    std::string_view program, old, with, report;
  } cases[] = {
      {"rcbiax", "-2 2 2 3", "0 2 2 3", "line 2 (design control record): NF = 0"},
      {"rcbiax", "-2 2 2 3", "-2 121 2 3", "NS = 121; allowed: 1 to 120"},
      {"rcbiax", "-2 2 2 3", "-2 2 0 3", "NDCOL = 0"},
      {"rcbiax", "3 2 2 1", "3 13 2 1", "NLD = 13"},
      {"rcbiax", "3 2 2 1", "3 1 2 1", "NLD = 1; allowed: only 2"},
      {"rcbiax", "3 2 2 1", "3 2 0 1", "NCOB = 0"},
      {"rcbiax", "2 1 0 0 0", "3 1 0 0 1", "NCOB = 3; allowed: 4 or more"},
      {"rcuniaxv", "2 1 0 0 0", "4 1 0 0 1", "NCOB = 4; allowed: 5 or more"},
      {"rcuniax", "0 1 10", "1.1 1 10", "ENDR = 1.1"},
      {"rcbiax", "0 1 10", "1.1 1 -10", "R13 = -10"},
      {"rcbiax", "280 4200", "280 238", "line 3 (material record): Fy = 238"},
      {"rcbiax", "280 4200", "2800 4200", "Fc = 2800"},
      {"rcbiax", "8 4 5", "2 4 5", "MAIN = 2"},
      {"rcbiax", "5.2296 1", "5.2296 2", "N = 2"},
      {"rcbiax", "5.2296", "19", "frame 1, level 1, column line 1 (design column 1): B (cm) = 40"},
      {"rcbiax", "-2 1 1", "-3 1 1", "line 5 (COLUMN INDEX record): F NO = -3"},
      {"rcbiax", "-2 1 1", "-1 1 1", "line 6 (COLUMN INDEX record): F NO = 1"},
      {"rcbiax", "1 2 1 2", "1 4 1 2", "number of column lines = 4"},
      {"rcbiax", "1 2 1 2", "1 2 1 3", "COLUMN NO = 3"},
      {"rcbiax", "2 1 0 0", "2 1 0 1", "where the EXTRA COLUMN AXIAL LOAD record should follow"},
  };
  for (const auto& [program, old, with, report] : cases) {
    const auto outcome = attempt(program, replaced(input, old, with));
    EXPECT_EQ(outcome.status, 1) << report;
    EXPECT_THAT(outcome.errors, HasSubstr(report));
  }
  // NLD is 1 here, so there is no live load condition that the 2 t could go to.
  EXPECT_THAT(attempt("rcbiax", replaced(input, "2 2 1 0 0", "1 2 1 0 1") + "1 1 5 2\n").errors,
              HasSubstr("LL = 2"));

  // Bars 1 and 2 have no area. Without a bar file only rcuniax spaces ties of the tie bar.
  const auto without_bar_file = replaced(replaced(input, "-2 2 2 3", "2 2 2 3"), "8 4 5", "8 2 5");
  for (const auto program : programs) {
    const auto outcome = attempt(program, without_bar_file);
    EXPECT_EQ(outcome.status, program == "rcuniax" ? 1 : 0) << program;
    if (program != "rcuniax") continue;
    EXPECT_THAT(outcome.errors, HasSubstr("line 3 (material record): TIE = 2; allowed: 3 to 11"));
  }
}

TEST_F(Columns, RefusesWhatTheOtherFilesCannotMean) {
  const auto errors = [](std::string_view program = "rcbiax") {
    return attempt(program, ductile_input).errors;
  };
  for (const auto& [steel, report] :
       {std::pair{"L\n1 30 -1 1\n2 40 0 1", "line 2 (steel of design column 1): ASy = -1"},
        {"L\n1 0 0 1\n2 40 0 1", "ASx + ASy = 0"},
        {"L\n1 30 0 1\n2 0 40 1", "ASx = 0"},
        {"L\n1 30 0 1\n2 40 0 0", "end of file"}}) {
    // A circle needs its steel in ASx, so 0 and 40 are refused for column 2. In the last case the
    // 0 repeats leave level 2 without a record, and the file ends.
    write_file(files::given_column_steel, steel);
    EXPECT_THAT(errors("rcuniaxv"), HasSubstr(report));
  }

  auto flat = column(1, 1, 1, 0.6, 0.4, {{}, {}});
  flat.length = 0;
  // Frame 1 is on the index cards, so a level above NS or a line above NCL in it is an error,
  // unlike in a frame that the cards do not name.
  for (const auto& [record, report] : {std::pair{flat, "LEN = 0"},
                                       {column(1, 3, 1, 0.6, 0.4, {{}, {}}), "LEVEL = 3"},
                                       {column(1, 1, 4, 0.6, 0.4, {{}, {}}), "LOCN = 4"},
                                       {column(1, 1, 1, 0.6, -0.4, {{}, {}}), "B = -0.4"}}) {
    write_columns({record});
    EXPECT_THAT(errors(), HasSubstr(report));
  }

  // The cover is cut to 1 cm so that the 9 cm circle is not refused for its cover first.
  write_columns({column(1, 1, 1, 0.09, 0, {{}, {}})});
  EXPECT_THAT(attempt("rcbiax", replaced(ductile_input, "5.2296", "1")).errors,
              HasSubstr("D (cm) = 9; allowed: above 9.6 cm"));

  // The bad files written from here on stay in place, so each expected report has to appear in
  // spite of those before it.
  write_beams({{1, 3, {}}});
  EXPECT_THAT(errors(), HasSubstr("BEAM.KDT, frame 1, level 3: LEVEL = 3"));
  write_file(files::column_joints, "LABEL\n3 1 1\n");
  EXPECT_THAT(errors(), HasSubstr("COLUMN.KDT, line 2 (column joint record): NCOL = 3"));
  std::filesystem::remove(files::column_input);
  // This calls run directly because attempt would write the input file again. The failed open must
  // not create an empty one either.
  EXPECT_THAT(run("rcbiax COLUMN.OUT").errors, HasSubstr("OPEN(COLUMN.INP)"));
  EXPECT_FALSE(std::filesystem::exists(files::column_input));
}

}  // namespace
}  // namespace morva::test
