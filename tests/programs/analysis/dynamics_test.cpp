/*
 * Checks the natural modes, the response to a spectrum and the time history against values that
 * can be worked out by hand. The tests start from the portal of Cards or from a building without
 * frames whose mode shapes are given on cards, change a few fields, run the analysis and read
 * numbers back from the listing or from the files the run leaves. The later tests compare whole
 * stretches of the listing with stored texts, and then go through input that must be refused or
 * must stop the run.
 */
#include "tests/programs/analysis/cards.h"

namespace morva::test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;

// The second line starts with the number of points, 2, and holds the scale 10, the angle 90 and
// the damping 0.05. The points (0, 1) and (9, 1) make the spectrum 1 at both ends.
const std::string flat_spectrum = "FLAT\n2 0 10 90 0.05 0 1 1 1 1 0\n0 1 9 1";

/// The portal under a constant ground acceleration, with eleven values at 0.1.
Cards shaken_portal() {
  // The portal sways 0.00196875 under a force of 10, so its stiffness is 5079.37. Divided by (2
  // pi)², this gives the mass 128.66 used below.
  Cards cards;
  cards.type = 9;
  cards.modes = 1;
  // The mass gives a period of 1 s.
  cards.stories.front().data = "128.6618205 1 0 0 0 0 3";
  // The negative count -11 announces eleven values at one interval, which is the 0.1 on the line
  // before them. The control line also asks for 10 steps of 0.1 and scales the acceleration by 2.
  cards.dynamics = {"STEP\n-11 10 2 90 0.1 0 0 1 0 0", "1 0", "0.1\n1 1 1 1 1 1 1 1 1 1 1"};
  cards.conditions = {"0 0 0 0 0 0 0 0 0 0 0 1"};
  return cards;
}

Cards approximate(int type, int modes, const Groups& dynamics) {
  Cards cards;
  // Each added story takes the default cards, so all three have a mass of 1 and a force of 10.
  cards.without_frames().stories.resize(3);
  cards.type = type;
  cards.modes = modes;
  cards.dynamics = dynamics;
  return cards;
}

TEST(Dynamics, AFiveStoryShearBuildingHasItsPublishedModes) {
  const Workspace workspace;
  Cards cards;
  cards.type = 1;
  // More modes are asked for than the five freedoms the stories have in X.
  cards.modes = 9;
  cards.stories.assign(5, {join(100 / 386.09, " 0 0 0 0 0 3")});
  cards.columns = {"-1 35.4825 1e9 0 0 0 1 0 0 0 0 0 0 0"};  // 24 E I / h³ = 31.54
  // The huge inertia of 1e8 keeps the beams from bending, so the stories move in pure shear, as
  // the column stiffness noted above assumes.
  cards.beams = {"-1 35.4825 0 0 1e8 4 4 2 0 0 0 0 0 0 0"};
  cards.frame_types = {"1 5 2 1 0 0\n0 0 6 0\n1 1 2 1 4 0\n1 1 2 4\n2 1 1 4"};
  const auto listing = listing_of(cards);
  const double periods[] = {2.0, 0.6852, 0.4346, 0.3383, 0.2966};
  const double masses[] = {0.8795, 0.0872, 0.0242, 0.0075, 0.0016};
  for (int mode = 1; mode <= 5; ++mode) {
    // Dividing by the expected period makes the tolerance relative. The line break in the label
    // ties the mode number to the start of a line, so that the same digits elsewhere do not match.
    EXPECT_NEAR(printed_row(listing, "(HZ)", join("\n      ", mode))[0] / periods[mode - 1], 1,
                5e-4);
    EXPECT_NEAR(printed_row(listing, "ZZ", join("\n     ", mode))[0], masses[mode - 1], 6e-4);
  }
  // The five mass shares add up to 1, so no mass is left for a further mode.
  EXPECT_THAT(listing, ::testing::EndsWith("TOTALS       1.000       0.000       0.000\n"));
}

TEST(Dynamics, SpectrumShearsOfColumnsAddUpWhileStaticOnesKeepTheirSense) {
  const Workspace workspace;
  Cards cards;
  cards.type = 7;
  cards.modes = 1;
  cards.dynamics = {flat_spectrum};
  cards.conditions = {"0 0 0 0 0 0 0 1 0 0 0 0", "0 0 0 -0.5 0 0 0 0 0 0 1 0"};
  const auto listing = listing_of(cards);
  // A spectrum value of 1, scaled by 10, on a mass of 1 gives a shear of 10 in the first
  // condition. The second takes -0.5 of the static force of 10, and its -5 is printed as 5.
  EXPECT_THAT(printed_row(listing, "L CASE", "SHEAR"), ElementsAre(10, 5, 0, 0, 0, 0, 0));

  cards.dynamics = {replaced(flat_spectrum, "1 1 1 1 0", "1 1 0 1 0")};
  // With one flag of the spectrum card turned off, the same static shear keeps its sign.
  EXPECT_EQ(printed_row(listing_of(cards), "L CASE", "SHEAR")[1], -5) << "CQC is not asked for";
}

TEST(Dynamics, TheSpectrumCardIsEchoedAsItIsUsed) {
  const Workspace workspace;
  Cards cards;
  cards.type = 6;
  cards.modes = 1;
  // Values out of range are replaced and not refused: -2 lowest modes become 0, 5 become the
  // single mode there is, and a duration of -3 becomes 1000.
  const struct {
    std::string_view card, echo;
  } cases[] = {
      {"2 -2 10 90 0.05 0 1 1 1 1 2", "LOWEST MODES ........=       0\n"},
      {"2 5 10 90 0.05 0 1 1 1 1 2", "LOWEST MODES ........=       1\n"},
      {"2 0 10 90 0.05 -3 1 1 1 1 2", "DURATION S ...........=    1000.0\n"},
      {"2 0 10 90 0.05 0 1 1 1 1 2", "SYSTEM CODE .............= 0\n"},
  };
  for (const auto& [card, echo] : cases) {
    cards.dynamics = {join("FLAT\n", card, "\n0 1 9 1")};
    EXPECT_THAT(listing_of(cards), HasSubstr(echo)) << card;
  }
}

TEST(Dynamics, ASuddenGroundAccelerationDoublesTheStaticForce) {
  const Workspace workspace;
  const auto listing = listing_of(shaken_portal());
  // The force is the dynamic factor 2, times the scale 2, times the mass, or about 514.65. Without
  // damping, a load applied at once reaches twice its static effect after half a period, hence the
  // time 0.5.
  const double force = 2 * 2 * 128.6618205;
  const auto envelope =
      printed_row(listing.substr(listing.find("TYPE 8, SOL")), "STORY SHEARS", "  X ");
  EXPECT_EQ(envelope[0], 0.5);
  EXPECT_NEAR(envelope[1], force, 0.005);
  // The two columns share the story shear equally.
  EXPECT_NEAR(members<ColumnRecord>().front().rows[0].major_shear, -force / 2, 1e-4);
}

TEST(Dynamics, ATimeHistoryHandsEachModeOnInARecordOfItsOwn) {
  const Workspace workspace;
  auto cards = shaken_portal();
  cards.type = 4;
  // The run is made for the TAPE21 it leaves, and its listing is not needed.
  listing_of(cards);
  // The period, the damping, and the shape times its participation, which is 1, times the scale.
  RecordFile file("TAPE21", RecordFile::Mode::read);
  auto record = file.read("modal data record");
  EXPECT_THAT(record.reals(3), Pointwise(DoubleNear(1e-6), {1.0, 0.0, 2.0}));
  EXPECT_EQ(record.bytes_left(), 0);
  EXPECT_TRUE(file.at_end());
}

TEST(Dynamics, CriticalDampingIsReset) {
  const Workspace workspace;
  auto cards = shaken_portal();
  // The line names mode 7, so the reset is reported even though the run uses a single mode.
  cards.dynamics[1] = "7 1";
  EXPECT_THAT(listing_of(cards), HasSubstr("\n DAMPING MUST BE LESS THAN 1.0\n"
                                           " VALUE FOR MODE  7 RESET\n    7     0.999\n"));
}

TEST(Dynamics, ApproximateModesServeEveryNegativeType) {
  const Workspace workspace;
  // The period 1 stands on the first line. The shape is given at levels 3 and 1, and level 2 gets
  // the value 2 between them.
  const std::string given = "    2              1.\n    1    3        3.\n    1    1        1.";
  // The shape 3, 2, 1 takes up 6² / 14 of the three unit masses.
  const auto modes = listing_of(approximate(-1, 1, {given}));
  EXPECT_THAT(modes, HasSubstr("\n                        1     3      3.0000      0.0000"));
  EXPECT_THAT(modes, HasSubstr("TOTALS       0.857"));
  // 3 times 60 / 14, over (2 pi)².
  EXPECT_THAT(printed_row(modes, "DEFLECTIONS", "L3     X "), ElementsAre(0.33, 0, 0, 0));
  // The shape falls by 1 from level 3 to level 2, so the drift is a third of the unrounded
  // deflection: 0.326 / 3 = 0.109.
  EXPECT_THAT(printed_row(modes, "DRIFTS", "L3     X "), ElementsAre(0.11, 0, 0, 0));

  const auto base_shear = [](const std::string& listing) {
    return printed_row(listing.substr(listing.find(", SOLUTION FOR")), "STORY SHEARS", "L1     X ");
  };
  // The effective mass 36 / 14 times the spectrum scale of 10 is 25.71.
  EXPECT_EQ(base_shear(listing_of(approximate(-6, 1, {given, flat_spectrum})))[0], 25.71);
  auto history = shaken_portal().dynamics;
  history.insert(history.begin(), given);
  // The period is 1 again, so the constant acceleration of 2 has twice its static effect: 2 * 2 *
  // 36 / 14 = 10.29. The time of the peak is printed first, which puts the shear at index 1.
  EXPECT_EQ(base_shear(listing_of(approximate(-8, 1, history)))[1], 10.29);
}

TEST(Dynamics, ItsTablesKeepTheirLayout) {
  const Workspace workspace;
  // Two stories free in X, Y and rotation, with the shapes of two modes given.
  Cards free;
  free.without_frames();
  free.translation = 0;
  free.modes = 2;
  free.stories = {{"2 3 0 0 0 0 3", "10 20 0 0"}, {"2 3 0 0 0 0 4", "5 10 0 0"}};
  const std::string shapes =
      "    2          0.8       0.5\n"
      "    1    2       1.0       0.5       0.1\n    1    1       0.4       0.2       0.0\n"
      "    2    2       0.2       1.0       0.3\n    2    1       0.1       0.5       0.1";
  auto modes = free;
  modes.type = -1;
  modes.dynamics = {shapes};
  // Both axes, the history of the shears, and accelerations at an interval.
  auto history = free;
  history.type = -8;
  history.dynamics = {shapes, "STEP\n-5 3 2 30 0.1 0 0 1 0 2", "1 0.05\n2 0.02",
                      "0.1\n0 1 1 0.5 0.5"};
  // The lowest mode beside the combinations, in the building and in the members.
  Cards spectrum;
  spectrum.type = 7;
  spectrum.modes = 1;
  spectrum.stories.front().data = "128.6618205 1 0 0 0 0 3";
  spectrum.dynamics = {"FLAT\n2 1 10 90 0.05 0 1 1 1 1 0\n0 1 9 1"};
  spectrum.conditions = {"1 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 -0.5 0 0 0 0 1 1 1 0"};
  const struct {
    Cards cards;
    std::string_view from, stored;
  } cases[] = {
      {modes, " GENERATION OF APPROXIMATE MODE SHAPES", "approximate-modes.txt"},
      {history, "*** RESPONSE ANALYSIS DATA", "time-history.txt"},
      {spectrum, "*** NATURAL FREQUENCY", "response-of-a-portal.txt"},
  };
  for (const auto& [cards, from, stored] : cases) {
    const auto listing = listing_of(cards);
    // The comparison runs from the heading to the end of the listing, character by character, so a
    // change in spacing fails as well.
    EXPECT_EQ(listing.substr(listing.find(from)),
              read_file(project_path(join("tests/programs/analysis/listings/", stored))))
        << "the layout of " << stored << " has changed";
  }
}

TEST(Dynamics, RefusesInputThatWouldGiveNoEarthquake) {
  const Workspace workspace;
  expect_refusals(shaken_portal().text(), {{"1 9 1 1", "1 9 0 1", "NFREQ = 0"},
                                           {"-11 10", "1 10", "NACC = 1"},
                                           {"-11 10", "-11 0", "NT = 0"},
                                           {"-11 10", "-11 2147483647", "NT = 2147483647"},
                                           {"90 0.1", "90 0", "DT = 0"},
                                           {"\n1 0\n", "\n1 -1\n", "DAMPING = -1"},
                                           {"\n1 0\n", "\n1 -0.05\n", "DAMPING = -0.05"},
                                           {"10 2 90", "10 2 180", "ANGLE = 180; allowed"}});
  Cards spectrum;
  spectrum.type = 3;
  spectrum.modes = 1;
  spectrum.dynamics = {flat_spectrum};
  expect_refusals(spectrum.text(),
                  {{"FLAT\n2", "FLAT\n1", "NPC = 1"},
                   {"0.05", "-0.05", "DAMPING = -0.05"},
                   {"0 1 9 1", "9 1 9 1", "PERIOD = 9"},
                   {"10 90", "10 0", "ANGLE = 0; allowed: an angle with a part along X"}});
  // The portal turned to stand along Y, in which alone its story moves.
  auto along_y = spectrum;
  along_y.type = 3;
  along_y.translation = 2;
  along_y.positions = {"1 0 0 0 90"};
  along_y.dynamics = {replaced(flat_spectrum, "10 90", "10 0")};
  // The turned portal must run as it stands, so that each refusal below comes from the changed
  // angle alone.
  ASSERT_EQ(analyse(along_y.text()).status, 0);
  expect_refusals(along_y.text(),
                  {{"10 0 0.05", "10 90 0.05", "ANGLE = 90; allowed: an angle with a part along Y"},
                   {"10 0 0.05", "10 270 0.05", "ANGLE = 270"}});
  spectrum.type = 1;
  // The replaced text is part of the control line: two conditions, type 1, one mode, translation
  // 1. The first change lets the story move in Y, where the portal has no stiffness, and the
  // second asks for -1 modes.
  expect_refusals(spectrum.text(), {{"2 1 1 1 0", "2 1 1 2 0", "direction Y: the stiffness"},
                                    {"2 1 1 1 0", "2 1 -1 1 0", "NFREQ = -1"}});
}

TEST(Dynamics, ItsFixedStopsEndTheListingAndFailTheRun) {
  const Workspace workspace;
  const auto history = shaken_portal().text();
  const auto shapes =
      approximate(-1, 1, {"    2        1.\n    1    3   3.\n    1    1   0."}).text();
  const std::string input_error = "\n\n\n           *INPUT ERROR*\n";
  // Eleven values at 0.1 reach 1.0 s, which covers 10 steps but not 11. The shape cards fail in
  // turn by a period of 0, a start below the top level, level 3 given twice, a mode beyond the one
  // asked for, and a shape that is 0 throughout.
  const struct {
    std::string cards, ending;
  } cases[] = {
      {replaced(history, "128.6618205", "0"), " NEGATIVE OR ZERO MASS\n\n EXECUTION TERMINATED\n"},
      {replaced(history, "\n0.1\n", "\n-0.1\n"),
       "TIMES     0.00000\n                   -0.100000\n"},
      {replaced(history, "-11 10", "-11 11"), "LESS THAN SPECIFIED BUILDING RESPONSE TIME\n"},
      {replaced(shapes, "   1.\n", "   0.\n"), input_error},
      {replaced(shapes, "1    3", "1    2"), input_error},
      {replaced(shapes, "1    1   0", "1    3   0"), input_error},
      {replaced(shapes, "1    1   0", "2    1   0"), input_error},
      {replaced(shapes, "   3.", "   0."), input_error},
  };
  for (const auto& [cards, ending] : cases) {
    const auto outcome = analyse(cards);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("run stopped: "));
    EXPECT_THAT(read_file("FRAME.OUT"), ::testing::EndsWith(ending)) << outcome.errors;
  }
}

}  // namespace
}  // namespace morva::test
