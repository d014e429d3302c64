/*
 * Runs compgirder and compgirder3 on a shared input head and on beam records made by hand, then
 * checks the exit status, the listing, the bar schedule and the error reports. Each test adds
 * frame cards to head: a frame line, then lines that give a bay, a section and a repeat count. The
 * programs match these cards with the design records by frame, level and bay. Tests on limits
 * change one text at a time in an input that is otherwise complete.
 */
#include "tests/programs/beam/fixtures.h"

namespace morva::test {
namespace {

/// Section 1 has I = 22965 cm⁴ from its plates; section 2 is given; section 3 is unused.
const std::string head = R"(SRC BEAMS
-3 2 1 1 3 0
280 4200 2800 0 8 3 6.3 1
2F   RF
1 1 2500 40 20 0.8 1.3
-2 1 2500 30 0.2 400 450
3 1 0 0 0 0 0
1
)";

// The name does not begin with rc, so run_beams writes the input to the SRC beam file.
BeamRun compgirder(std::string_view input, const std::vector<DesignRecord>& records) {
  return run_beams("compgirder", input, records);
}

// Locations are read from the top level down. In bay 1 section 1 therefore goes to level 2 and
// section 2 to level 1, while bay 2 has section 0 at both levels.
TEST(Compgirder, PrintsTheSectionsTheLocationsAndEachBeam) {
  const Workspace workspace;
  // A negative repeat count repeats nothing.
  const auto outcome = compgirder(head + "1 2 2 0\n1 1 -1\n1 2 0\n2 0 1\n",
                                  {beam_at(1, 1, 1, 2), beam_at(1, 1, 2, 2), beam_at(1, 2, 1, 2)});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.output, " DESIGN   FRAME =   1\nStop - Program terminated.\n");
  EXPECT_THAT(outcome.listing, HasSubstr(R"(

SECTION PROPERTIES (DIMENSIONS)
 ID TYPE      P1      P2      P3      P4      P5
  1    1  2500.0    40.0    20.0     0.8     1.3
 -2    1  2500.0    30.0     0.2   400.0   450.0
)"));
  // The bars take 12 - 6.6 t-m, and the steel 55.6 % of the shear.
  EXPECT_THAT(outcome.listing,
              HasSubstr("\f"
                        R"(*************************  FRAME   1  *************************



BEAM LOCATION
BAY  LVL    1    2
  1         2    1
  2         0    0


FM ID=  1   LVL=  1   BAY- 1 ( 30.0x 60.0)  NET SPAN= 600.00
      STELL BEAM   2    M=     6.600 T-M    S=    6.000 T
                       Tw= 0.20 Cm  (Rqd  0.23) --- Warning
          LEFT   MID.  RIGHT|  RE-BAR                |  FORCES  (T-M OR T)
TOP As    6.80   0.00   6.80|   2-# 8   2-# 8   2-# 8|  -12.00    6.00  -12.00
BOT As    0.00   0.00   0.00|   2-# 8   2-# 8   2-# 8|  -12.00    6.00  -12.00
STR Av    3.00   3.00   3.00|  # 3@18  # 3@18  # 3@18|   12.00    6.00   12.00


FM ID=  1   LVL=  2   BAY- 1 ( 30.0x 60.0)  NET SPAN= 600.00
      STELL BEAM   1    M=    18.946 T-M    S=   32.000 T
                       Tw= 0.80 Cm  (Rqd  0.31)            )"));
  const auto schedule = read_file(files::src_beam_bars);
  EXPECT_THAT(schedule, HasSubstr("GIRDER---F  1  L  2\nRF   G  1  --- LVL 2  BAY 1  FRAME 1\n"));
  // Three records go in, but the one in bay 2 has no section and is not designed.
  EXPECT_EQ(occurrences(schedule, "-DL"), 2);
}

TEST(Compgirder, KeepsTheLocationsButNotTheTorsionForTheNextFrame) {
  const Workspace workspace;
  // The repeat count of bay 1 runs past the base, and must not reach bay 2.
  const auto outcome =
      compgirder(replaced(head, "3 0\n", "3 -3\n") +
                     "3 1 2 1\n1 1 5\n2 2 0\n2 1 1 1 1 1 1 1 0 0\n0 0 0 0 0 0 0 0 0 0\n1 0 0 0\n",
                 {beam_at(3, 1, 2), beam_at(2, 1, 2), beam_at(1, 1, 2)});
  EXPECT_EQ(outcome.status, 0);
  // Frame 1 gives no locations of its own and takes those of frame 3, so section 2 appears once
  // for each. Frame 2 has a record but is not listed, and is passed over. Had the count of 5 run
  // on into bay 2, section 1 would appear instead.
  EXPECT_EQ(occurrences(outcome.listing, "STELL BEAM   2"), 2);
  EXPECT_THAT(outcome.listing, HasSubstr("DUCTILE CHECK  .....................  YES\n"));
  EXPECT_THAT(outcome.listing, HasSubstr("\n\n\n\nADDTIONAL TORSION FORCES\n  BAY  LVL"));
  // Only frame 3 has torsion cards. A second line would mean that its torsion had carried over to
  // frame 1.
  EXPECT_EQ(occurrences(outcome.listing, "    Al "), 1);
  EXPECT_EQ(occurrences(outcome.listing, "-#3@"), 4);
  EXPECT_FALSE(std::filesystem::exists(files::beam_joints));
}

TEST(Compgirder, LosesNoBeamOrFrame) {
  // Frames stand in descending order, and the input must list them in the order of the records.
  // Frame 3 has only a column: it counts as present, so listing it is no error, but it adds no
  // beam.
  const std::vector<DesignRecord> records{beam_at(5, 1, 1), column_at(3, 1), beam_at(2, 1, 1),
                                          beam_at(1, 1, 1)};
  const struct {
    std::vector<int> listed;
    int designed;
    std::string_view report;
  } cases[] = {
      {{5, 3, 2, 1}, 3, ""},
      {{5, 4, 2}, 2, "frame 4 has no record"},
      {{2, 5, 1}, 2, "frame 5 is listed after frame 2"},
  };
  const Workspace workspace;
  for (const auto& [listed, designed, report] : cases) {
    auto input = head;
    for (const int frame : listed) input += join(frame, " 1 1 0\n1 1 0\n");
    const auto outcome = compgirder(input, records);
    EXPECT_EQ(outcome.status, report.empty() ? 0 : 1);
    EXPECT_THAT(outcome.errors, HasSubstr(report));
    // A report about one frame must not cost the others their design: 5, 4, 2 still gives the
    // beams of 5 and 2.
    EXPECT_EQ(occurrences(outcome.listing, "FM ID="), designed) << report;
  }
}

TEST(Compgirder, HasNoForcesWithoutCombinations) {
  const Workspace workspace;
  // With no combinations there is no factor card, so the inner change puts the count at 0 and the
  // outer one replaces the card with a frame and its location.
  const auto input =
      replaced(replaced(head, "2 1 1 3", "2 1 0 3"), "0\n1\n", "0\n1 1 1 0\n1 1 0\n");
  // The three rows are the top bars, the bottom bars and the stirrups.
  EXPECT_EQ(occurrences(compgirder(input, {beam_at(1, 1, 1)}).listing, "|    0.00    0.00    0.00"),
            3);
}

TEST(Compgirder, RefusesInputBeyondItsLimits) {
  const Workspace workspace;
  // One bay with section 1, repeated once to fill both levels. With a repeat count of 0 the second
  // level is missing, and reading meets the end of the file.
  const auto input = head + "1 2 1 0\n1 1 1\n";
  // The record used is at level 2, so an NS of 1 is too small for it. Section 3 is all zeros and
  // is refused only when a location uses it.
  expect_refusals("compgirder", input,
                  {{"1 1 3 0", "1 1 201 0", "NSEC = 201"},
                   {"8 3 6.3", "8 1 6.3", "line 3 (material record): STIRR = 1; allowed: 3 to 11"},
                   {"-3 2", "-3 1", "LEVEL (up to NS) = 2"},
                   {"1 2 1 0", "1 121 1 0", "NLV = 121"},
                   {"1 2 1 0", "1 2 301 0", "NBY = 301"},
                   {"\n1 1 1\n", "\n1 4 1\n", "ISEC = 4"},
                   {"\n1 1 1\n", "\n1 1 0\n", "end of file"},
                   {"\n1 1 1\n", "\n1 3 1\n", "line 7 (SECTION PROPERTIES record 3): P1 (Fy) = 0"},
                   {"0.8 1.3", "0.8 21", "a plate has a negative size"},
                   {"0.8 1.3", "0 1.3", "P4 (web thickness) = 0"},
                   {"1 1 2500 40 20 0.8", "-1 1 2500 40 1 0", "P4 (section modulus) = 0"}});
  expect_refusals("compgirder3", input, {{"1 2 1 0", "1 2 101 0", "NBY = 101; allowed: 0 to 100"}});
  // The analysis had one load condition; NLD 1 leaves the other factors unread.
  expect_refusals("compgirder", replaced(input, "1\n1 2 1 0", "1 0 0 0 0 0 0\n1 2 1 0"),
                  {{"-3 2 1 1", "-3 2 -1 1", "NLD = 7; allowed: at most 1"}});
  // The bay limit of compgirder3 holds for the design records too, not only for the input.
  EXPECT_THAT(run_beams("compgirder3", input, {beam_at(1, 1, 101)}).errors,
              HasSubstr("LOCN (bay) = 101"));
}

}  // namespace
}  // namespace morva::test
