/*
 * Checks how the analysis reads its cards: which values it refuses and with what report, how it
 * echoes the ones it accepts, and how it deals with the drive answer, with cards that were not
 * prepared and with a building without stories. Most tests start from one sound card file and
 * replace a short piece of it, so that a single fault is left to be reported. The echo tests
 * compare parts of FRAME.OUT with stored or quoted text.
 */
#include "exchange/files.h"
#include "tests/programs/analysis/cards.h"

namespace morva::test {
namespace {

const std::string cards = R"(TITLE
2 2 2 1 0 0 1 1 0 0 0
2 1 2 1 0 0 0
0.1 0.5 0.1 0.5 0 0
ROOF
1 1 0 0 0 0 3.5
10 6 6
L1
1 1 0 0 0 0 4
12 6 6
1 2e6 0 0 0 0 0 0 0.5 0 0.4 0.4 2.4 0
-2 2e6 1 0 0 0 3 0 0 0 0.2 6 2.4 0
1 2e6 0 0 0 0 0 0 0.2 0.2 0.3 0.6 0 2.4 0.1
1 69 5 2 1 2 0 0 0 0 0 0 0.3
2 5 1 1 0 0 0 0 0 0 0 0 0.3
FRAME
1 2 2 1 0 1
0 0 6 0
1 1 2 1 1 1
1 1 2 1
2 1 1 1
2 1 2 1 0
WALL
2 2 2 0 2 0
0 0 5 0
1 0 0 1
2 0 0 1
2 1 2 2 1
A
1 0 0 0 0
B
2 0 0 5 0
1 0 0 1 0 0 0 0 0 0 0 0
END
)";

// The same building with the data check key set to 1. The old text reaches into the next line so
// that it matches the end of the first control line. This constant must stay below the one it is
// built from, because they are initialized in order.
const std::string data_check = replaced(cards, "1 1 0 0 0\n2 1 2", "1 1 0 1 0\n2 1 2");

TEST(AnalysisInput, RefusesCountsAndNumbersOutsideTheirTables) {
  // Many old texts take in a neighbouring line to hit the right card, as the brace line followed
  // by WALL does. Some numbers depend on the geometry: a load at 6.5 lies beyond the span of 6
  // between column lines at 0 and 6. The two counts of 2000000000 add up to more than a 32-bit int
  // can hold, and must still be reported as too many.
  const std::vector<Damage> damages{
      {"2 2 2 1 0 0 1", "2 2 2 1 0 0 3", "lines 2 to 3 (control cards): NSTC = 3"},
      {"2 2 2 1 0", "2 2 2 1 5", "ITYPE = 5"},
      {"2 2 2 1 0", "2 2 2 1 -1", "NCP = 2; allowed: only 0"},
      {"2 2 2 1 0", "2 2 2 13 0", "NLD = 13"},
      {"2 2 2 1 0", "2 -2 2 1 0", "NDF = -2"},
      {"2 2 2 1 0", "2 2 0 1 0", "NFR = 0"},
      {"2 1 2 1 0 0 0", "2 1 2 1 2000000000 2000000000 0", "at most MTOT"},
      {"0.5 0 0\nROOF", "0.5 0 2\nROOF", "NBASE = 2; allowed: 0 to 1"},
      {"10 6 6\nL1\n1 1 0 0 0 0 4\n12", "0 6 6\nL1\n1 1 0 0 0 0 4\n0", "above ground = 0"},
      {"0 0 3.5", "0 0 0", "line 6 (story data line): HEIGHT = 0"},
      {"FRAME\n1 2", "FRAME\n1 3", "NLEV = 3"},
      {"FRAME\n1 2 2 1", "FRAME\n1 2 2 -1", "NB = -1"},
      {"1 1 2 1 1 1", "0 0 2 1 1 1", "line 19 (beam location card): IC = 0"},
      {"1 1 2 1 1 1", "1 1 3 1 1 1", "JC = 3"},
      {"1 1 2 1 1 1", "1 1 2 -1 1 1", "BID = -1"},
      {"1 1 2 1 1 1", "1 1 2 1 1 3", "VL = 3"},
      {"1 1 2 1\n2", "1 3 2 1\n2", "CID = 3"},
      {"1 1 2 1\n2", "1 1 0 1\n2", "KCOL = 0"},
      {"2 1 2 1 0\nWALL", "3 1 2 1 0\nWALL", "LEVEL = 3"},
      {"2 1 2 2 1\nA", "1 1 2 2 1\nA", "(panel card): GEN = 1"},
      {"1 0 0 0 3 0", "1 1 0 0 3 0", "a property with G not 0"},
      {"1 0 0 0 3 0", "0 0 0 0 0 0", "a property with A above 0"},
      {"1 69 5 2", "1 69 5 -7", "line 14 (beam loading card): P2 = -7"},
      {"2 5 1 1 0 0", "2 5 1 1 6.5 0", "the span of frame type 1, level 2, bay 1"},
      {"A\n1", "A\n2", "FRAME ID = 2"},
      {"B\n2", "B\n1", "FRAME ID = 1"},
  };
  const Workspace workspace;
  for (const auto& sound : {cards, data_check}) {
    // The unchanged file has to pass first, or a refusal would not show that the damage caused it.
    // Both files go through the same list, so a data check must refuse what a full run refuses.
    ASSERT_EQ(analyse(sound).status, 0);
    expect_refusals(sound, damages);
  }
}

TEST(AnalysisInput, RefusesGeneralTypesOutsideTheirTables) {
  const Workspace workspace;
  const auto sound =
      read_file(project_path("tests/programs/analysis/buildings/wall-frame-pdelta/GRMORVA.INP"));
  // Each change points a card at a row beyond its table or at a level or line the building does
  // not have, and the report must repeat the number.
  expect_refusals(sound, {
                             {"2 4 0\n2 2 2\n3 8 1", "2 4 0\n2 2 2\n3 13 1", "ID = 13"},
                             {"5 9 3\n6 10 3", "5 11 3\n6 10 3", "ID = 11"},
                             {"4 14 1\n4 8 1", "4 15 1\n4 8 1", "ID = 15"},
                             {"1 1 2 1 1\n2 2 3 2 2", "1 1 2 7 1\n2 2 3 2 2", "BTY = 7"},
                             {"1 1 2 1 1\n2 2 3 2 2", "1 1 2 1 5\n2 2 3 2 2", "VTY = 5"},
                             {"1 1 2\n2 2 1\n3 1 2", "1 5 2\n2 2 1\n3 1 2", "CTY = 5"},
                             {"1 1 2\n2 2 1\n3 1 2", "1 1 4\n2 2 1\n3 1 2", "KCOL = 4"},
                         });
}

TEST(AnalysisInput, StopsAtAMemberWithoutLength) {
  // In each case a length comes out as zero or less. A depth of 3.5 uses up the story height of
  // 3.5, and widths of 3 and 3.5 leave 6 - 6.5 = -0.5 of the span. The others put both ends of a
  // member on the same line or at the same place.
  const Damage damages[] = {
      {"1 1 2 1\n2", "1 1 1 1\n2", "level 2, column line 1: the distance to line KCOL = 0"},
      {"0.5 0 0.4", "3.5 0 0.4", "level 2, column line 1: the clear height"},
      {"1 1 2 1 1 1", "1 2 2 1 1 1", "level 2, bay 1: the span"},
      {"0.2 0.2 0.3", "3 3.5 0.3", "level 2, bay 1: the clear span between WI and WJ = -0.5"},
      {"2 1 2 1 0\nWALL", "2 2 2 1 0\nWALL", "level 2, brace 1: the plan length"},
      {"0 0 5 0\n1 0", "5 0 5 0\n1 0", "frame type 2, level 2, panel 1: the width"},
  };
  const Workspace workspace;
  for (const auto& [old, with, report] : damages) {
    const auto outcome = analyse(replaced(cards, old, with));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr(report));
    // The failure must also reach the program's own output, as its last line.
    EXPECT_THAT(outcome.output, ::testing::EndsWith("Return code 1\n"));
  }
}

TEST(AnalysisInput, EchoesTheControlValuesAsTheRunUsesThem) {
  const Workspace workspace;
  // The portal's one story moves in X only, and so has one freedom.
  const auto with = [](int type, int modes, int check_key) {
    Cards portal;
    portal.type = type;
    portal.modes = modes;
    portal.check_key = check_key;
    portal.loading_code = 0;
    // The key 2 changes the form of the frame cards, so the usual ones would not fit and are
    // exchanged for the simplified form.
    if (check_key == 2) portal.frame_types = {"1 1 2 1 0 0\n6\n1 0 0\n1 0\n1 0"};
    return portal;
  };
  // Five modes are asked for, but a portal with one freedom has 1, and type 0 uses none. The key 2
  // is echoed as 0. Each card file gives loading code 0, which bldframe turns into 1 and bldframe0
  // keeps.
  const struct {
    std::string_view program;
    Cards portal;
    std::string_view frequencies, check_key, loading_code;
  } cases[] = {
      {"bldframe", with(2, 5, 0), "1", "0", "1"},
      {"bldframe", with(0, 5, 0), "0", "0", "1"},
      {"bldframe", with(0, 0, 2), "0", "0", "1"},
      {"bldframe0", with(2, 5, 0), "1", "0", "0"},
  };
  for (const auto& [program, portal, frequencies, check_key, loading_code] : cases) {
    const auto listing = listing_of(portal, program);
    EXPECT_THAT(listing, HasSubstr(join("NUMBER OF FREQUENCIES--------    ", frequencies, "\n")));
    EXPECT_THAT(listing, HasSubstr(join("DATA CHECK KEY---------------    ", check_key, "\n")));
    EXPECT_THAT(listing, HasSubstr(join("LOADING CODE=0 FACE, =1 CENTER   ", loading_code, "\n")));
    // A data check key of 2 asks for the simplified frame cards, and analyses the building.
    EXPECT_THAT(listing, Not(HasSubstr("REQUIRES MTOT"))) << program;
    // Beam records in the design data show that the members were worked out and that the run did
    // more than check its input.
    EXPECT_FALSE(members<BeamRecord>().empty()) << program;
  }
}

/// The lines of `text` from the one that begins with `start` up to the one that begins with `end`.
std::string piece(const std::string& text, std::string_view start, std::string_view end) {
  // Searching for a line break and the text finds it at the start of a line, where the same words
  // inside a line do not count. Adding 1 steps over that break, and the 1 added below keeps the
  // break that ends the last line of the piece.
  const auto first = text.find(join("\n", start)) + 1;
  return text.substr(first, text.find(join("\n", end), first) + 1 - first);
}

TEST(AnalysisInput, EchoesThePropertiesAndTheFrameCardsInTheirLayout) {
  const Workspace workspace;
  ASSERT_EQ(analyse(cards).status, 0);
  // The start includes the form feed, so the page break before the heading is compared too.
  EXPECT_EQ(piece(read_file("FRAME.OUT"), "\f\n*** COLUMN PROPERTIES", "*** FRAME POSITION DATA"),
            read_file(project_path("tests/programs/analysis/listings/model-echo.txt")))
      << "the layout of model-echo.txt has changed";

  // General types: their tables, and the frame cards that name them.
  const auto general_types =
      read_file(project_path("tests/programs/analysis/buildings/wall-frame-pdelta/GRMORVA.INP"));
  ASSERT_EQ(analyse(general_types).status, 0);
  const auto listing = read_file("FRAME.OUT");
  EXPECT_THAT(listing,
              HasSubstr(" 0.100\n\f\n*** GENERAL COLUMN TYPE DATA\n TYPE  LEV  CID  GEN\n"
                        "    1    4    3    0\n    1    3    1    2\n    2    4    4    0\n"));
  EXPECT_THAT(
      listing,
      HasSubstr("    4    2    7    1\n\n*** GENERAL BEAM TYPE DATA\n TYPE  LEV  BID  GEN\n"));
  EXPECT_THAT(listing, HasSubstr("\n*** BEAM LOCATIONS\n  BAY   IC   JC  BTY  VTY\n"
                                 "    1    1    2    1    1\n    2    2    3    2    2\n\n"));
  EXPECT_THAT(listing,
              HasSubstr("    1   0   2\n    1    1    2\n    2    2    1\n    3    1    2\n\n"
                        "*** GENERATED COLUMN LOCATIONS\n"));

  // The echo drops the fraction of an ID that names the row nearest to it.
  ASSERT_EQ(analyse(replaced(general_types, "\n1 3 0\n", "\n1 2.995 0\n")).status, 0);
  // Only the echoed 3 may turn into 2. Everything else in the listing must stay the same, which
  // shows that the run still used row 3 for 2.995.
  EXPECT_EQ(read_file("FRAME.OUT"),
            replaced(listing, "\n    1    4    3    0\n", "\n    1    4    2    0\n"));
}

TEST(AnalysisInput, TakesOnlyALetterForTheDrive) {
  const Workspace workspace;
  write_file(files::cards, cards);
  // The cards are prepared once and serve all the runs below, so a run that fails over the drive
  // must leave them usable.
  ASSERT_EQ(run("prerun").status, 0);
  for (const auto* const answer : {"\n", "/\n", " C\n"}) {
    EXPECT_THAT(run("bldframe FRAME.OUT", answer).errors, HasSubstr(": OPEN(")) << answer;
  }
  // Just the first character of the answer counts, and its case is kept: "drive" puts the scratch
  // file on "d:".
  EXPECT_EQ(run("bldframe FRAME.OUT", "drive\n").status, 0);
  EXPECT_TRUE(std::filesystem::exists("d:TAPE23"));
}

TEST(AnalysisInput, SaysThatPrerunHasNotPreparedTheCards) {
  const Workspace workspace;
  // The new workspace has no card file, so prerun fails. The main program is run all the same, and
  // must name the cause instead of reading an empty file as cards.
  EXPECT_EQ(run("prerun").status, 1);
  const auto outcome = run("bldframe FRAME.OUT", "C\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors,
              HasSubstr("MORVAINP.TMP is empty: prerun has not run, or has failed"));
}

TEST(AnalysisInput, ACardFileWithoutStoriesClearsAwayTheScratchFiles) {
  const Workspace workspace;
  // A full run comes first, so that there are scratch files to clear away and design data to keep.
  ASSERT_EQ(analyse(cards).status, 0);
  const auto design_data = read_file(files::design_data);
  // The first control value is the number of stories. With 0 there, the other counts may be 0 as
  // well, though a building with stories is refused for having no frames.
  EXPECT_EQ(analyse("CLEAN\n0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0\nEND").status, 0);
  for (const auto* const name :
       {"TAPE21", "TAPE22", "C:TAPE23", "TAPE31", "TAPE32", "TAPE33", "MORVAINP.TMP"}) {
    EXPECT_FALSE(std::filesystem::exists(name)) << name;
  }
  EXPECT_EQ(read_file(files::design_data), design_data);
}

}  // namespace
}  // namespace morva::test
