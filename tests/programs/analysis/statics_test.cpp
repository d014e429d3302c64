/*
 * Checks the static analysis against hand calculation, equilibrium and stored output. A test
 * changes the default portal in cards_, runs it with listing_of, and reads either printed rows or
 * the member records of that latest run. Some tests compare two descriptions of one building,
 * which must give equal forces or identical design data. The rest cover sway under gravity, frames
 * without output, story springs, the printed layout and the reports on structures that cannot
 * stand.
 */
#include <cmath>
#include <numbers>

#include "exchange/files.h"
#include "tests/programs/analysis/cards.h"

namespace morva::test {
namespace {

using ::testing::DoubleNear;
using ::testing::Pointwise;

// These index the rows of a member record, which follow the order of the load condition cards.
// They hold only while a test keeps vertical load first and side load second.
constexpr int vertical = 0;
constexpr int lateral = 1;

// GoogleTest builds this anew for each test, so changes to the cards do not carry over.
class Statics : public ::testing::Test {
 protected:
  Workspace workspace_;
  Cards cards_;
};

// Adds up the latest run's columns at one level under vertical load. Compression is negative, so a
// weight of 6 gives -6.
double axial_sum(int level) {
  double sum = 0;
  for (const auto& column : members<ColumnRecord>()) {
    if (column.level == level) sum += column.rows[vertical].axial;
  }
  return sum;
}

/// The main forces of all columns and beams.
std::vector<double> all_forces() {
  // The values stand in record order, so two results can be compared only if both runs have the
  // same members in the same order.
  std::vector<double> forces;
  for (const auto& column : members<ColumnRecord>()) {
    for (const auto& row : column.rows) {
      forces.insert(forces.end(), {row.major_bottom, row.axial, row.minor_top});
    }
  }
  for (const auto& beam : members<BeamRecord>()) {
    for (const auto& row : beam.rows) forces.insert(forces.end(), {row.moment_i, row.shear_j});
  }
  return forces;
}

TEST_F(Statics, APortalMatchesSlopeDeflection) {
  // With k = 0.5 for the beam's stiffness over a column's, the base takes (3k + 1) / (6k + 1) of
  // H h / 2, and the sway is H h³ / (24 E I) times (6k + 4) / (6k + 1).
  const auto listing = listing_of(cards_);
  // With H = 10, h = 3 and E I = 1e4 the sway is 270 / 240000 * 7 / 4 = 0.00196875. The base takes
  // 2.5 / 4 of 15, which is 9.375, and the top the other 5.625. The column's axial force is 2 *
  // 5.625 / 6 = 1.875.
  EXPECT_NEAR(printed_row(listing, "LEV     DIRN", "   X")[lateral], 0.00196875, 6e-7);
  const auto column = members<ColumnRecord>().front().rows[lateral];
  EXPECT_NEAR(column.major_bottom, -9.375, 1e-6);
  EXPECT_NEAR(column.major_top, -5.625, 1e-6);
  EXPECT_NEAR(column.axial, 1.875, 1e-6);
  EXPECT_EQ(printed_row(listing, "L CASE", "SHEAR")[lateral], 10);
}

TEST_F(Statics, BeamShearBalancesTheColumnsWithRigidZones) {
  cards_.beams = {"-1 1e4 0 0 1 4 4 2 0.5 0.5 0.3 0.6 0 0 0"};
  listing_of(cards_);
  const auto beam = members<BeamRecord>().front();
  EXPECT_NEAR(beam.rows[lateral].shear_i, -2.096, 5e-4);
  // No other vertical load meets at the joint, so the beam's end shear must equal the column's
  // axial force. The length recorded is between column lines, not the clear 5.
  EXPECT_NEAR(beam.rows[lateral].shear_i, -members<ColumnRecord>()[0].rows[lateral].axial, 1e-6);
  EXPECT_EQ(beam.length, 6);
}

TEST_F(Statics, ShearsUnderAnEvenLoadAreThoseAtTheirSections) {
  Cards by_loading = cards_;
  by_loading.frame_types[0] =
      replaced(cards_.frame_types[0], "1 1 2 1 0 0\n1 1 2 0", "1 1 2 1 0 1\n1 1 2 0");
  Cards by_own_weight = cards_;
  // The weight is 1 wide * (0.6 - 0.1) deep * 2 = 1 per unit length, the same as the even load of
  // loading 1.
  by_own_weight.beams = {"-1 1e4 0 0 1 4 4 2 0 0 1 0.6 0 2 0.1"};
  for (const auto& cards : {by_loading, by_own_weight}) {
    listing_of(cards);
    const auto beam = members<BeamRecord>().front().rows[vertical];
    // Half the load of 6 is 3 at the end; 0.5 further in it is 2.5, and at the quarter point, 1.5
    // in, it is 1.5. The span and end moments together make 1 * 6² / 8 = 4.5.
    EXPECT_NEAR(beam.shear_i, 2.5, 1e-6);
    EXPECT_NEAR(beam.quarter_shear_i, 1.5, 1e-6);
    EXPECT_NEAR(beam.quarter_shear_j, 1.5, 1e-6);
    EXPECT_NEAR(beam.span_moment + beam.moment_j, 4.5, 1e-6);
    EXPECT_NEAR(axial_sum(1), -6, 1e-6);
  }
}

TEST_F(Statics, NothingWeighsWithoutLoadingCards) {
  cards_.beams = {"-1 1e4 0 0 1 4 4 2 0 0 1 0.6 0 2 0.1"};
  cards_.loadings = {};
  // Loading 7 has no card. Without any loading cards neither this number nor the beam's own weight
  // may have an effect.
  cards_.frame_types[0] = replaced(cards_.frame_types[0], "1 0 0\n1 1 2 0", "1 0 7\n1 1 2 0");
  listing_of(cards_);
  EXPECT_EQ(members<BeamRecord>().front().rows[vertical].span_moment, 0);
  EXPECT_EQ(axial_sum(1), 0);
}

TEST_F(Statics, ACantileverUnderGravityApproachesTheExactSway) {
  const struct {
    double load, one_story, exact;
  } cases[] = {{0, 0.901, 0.901}, {100, 1.231, 1.331}, {150, 1.507, 1.751}, {200, 1.942, 2.565}};
  cards_.gravity = 1;
  cards_.check_key = 2;
  cards_.columns = {"-1 29000 14 0 0 0 484 0 0 0 8 14 0 0"};
  const auto sway = [&](double load, int stories) {
    const double height = 336.0 / stories;
    cards_.stories.assign(stories, {join("0 0 0 0 0 0 ", height), "0 0 0 0"});
    cards_.stories.front() = {join(load, " 0 0 0 0 0 ", height), "1 0 0 0"};
    cards_.frame_types = {join("1 ", stories, " 1 0 0 0\n1 -1")};
    return printed_row(listing_of(cards_), "LEV     DIRN", "   X")[lateral];
  };
  // One story takes the gravity effect as load over height, off the stiffness: for 100 that is 1 /
  // 0.901 - 100 / 336 = 0.812, a sway of 1.231. Forty short stories follow the bent shape, and so
  // come near the exact 1.331.
  for (const auto& [load, one_story, exact] : cases) {
    EXPECT_NEAR(sway(load, 1), one_story, 5e-4);
    EXPECT_NEAR(sway(load, 40), exact, 1.5e-3);
  }
}

/// Two stories with a closed ring of beams and a plane frame beside it, all turned about the
/// origin: by their positions, or else by the coordinates of their column lines.
Cards turned_building(double degrees, bool by_position) {
  const auto turned = [](double angle, double x, double y) {
    const double c = std::cos(angle * std::numbers::pi / 180);
    const double s = std::sin(angle * std::numbers::pi / 180);
    return join(x * c - y * s, " ", x * s + y * c, " ");
  };
  // Only one of the two ways may turn the frames, or they would turn twice. The centre of mass and
  // the side loads turn in both cases.
  const auto line = [&](double x, double y) { return turned(by_position ? 0 : degrees, x, y); };
  Cards cards;
  // Leaves the floors free to rotate in plan as well as to move sideways.
  cards.translation = 0;
  cards.gravity = 9.8;
  cards.stories.assign(2, {join("2 20 ", turned(degrees, 2, 1), "0 0 3"),
                           turned(degrees, 10, 4) + turned(degrees, 3, 3)});
  cards.columns = {"-1 2e6 0.2 0.1 0.1 0.002 0.004 0.002 0.3 0 0.4 0.5 2.5 8e5",
                   "2 2e6 0 0 0 0 0 0 0 0 0.4 0.5 2.5 8e5"};
  cards.beams = {"1 2e6 0 0 0 4 4 2 0.2 0.3 0.3 0.6 0 2.5 0.1"};
  cards.frame_types = {
      join("1 2 4 4 0 0\n", line(0, 0), line(6, 0), line(6, 4), line(0, 4),
           "\n1 1 2 1 1 1\n2 2 3 1 1 0\n3 3 4 1 1 0\n4 4 1 1 1 0\n1 1 2 1\n2 1 1 1\n3 1 4 1\n4 1 3 "
           "1"),
      join("2 2 2 1 0 0\n", line(0, 7), line(5, 7), "\n1 1 2 1 1 1\n1 2 2 1\n2 2 1 1")};
  const auto angle = to_text(by_position ? degrees : 0);
  cards.positions = {"1 0 0 0 " + angle, "2 0 0 0 " + angle};
  return cards;
}

TEST_F(Statics, TheColumnsCarryAllWeightOnceAndTheStoryShear) {
  const auto listing = listing_of(turned_building(0, true));
  // Six columns of 0.4 x 0.5 and 3 high, 25 of beams at 0.3 x (0.6 - 0.1), and a load of 1 along
  // the beams of 6 and 5, which makes the 11.
  const double floor = 6 * 0.2 * 2.5 * 3 + 25 * 0.3 * 0.5 * 2.5 + 11;
  EXPECT_NEAR(axial_sum(2), -floor, 1e-6);
  EXPECT_NEAR(axial_sum(1), -2 * floor, 1e-6);

  double shear = 0;
  for (const auto& column : members<ColumnRecord>()) {
    const bool faces_plus_x = column.line == 1 || column.line == 4;
    if (column.level == 1) shear += (faces_plus_x ? -1 : 1) * column.rows[lateral].major_shear;
  }
  const double with_p_delta = printed_row(listing, "HOWEVER", "1 L1      X")[3];
  // The side loads alone give 2 * 10 = 20, and gravity acting on the sway adds to it.
  EXPECT_GT(with_p_delta, 20);
  EXPECT_NEAR(shear, with_p_delta, 0.005);
}

TEST_F(Statics, ABuildingTurnedInPlanHasTheSameMemberForces) {
  listing_of(turned_building(0, true));
  const auto upright = all_forces();
  for (const bool by_position : {true, false}) {
    listing_of(turned_building(37, by_position));
    EXPECT_THAT(all_forces(), Pointwise(DoubleNear(1e-6), upright)) << by_position;
  }
}

TEST_F(Statics, AllFormsOfFrameInputGiveTheSameDesignData) {
  cards_.stories.resize(3);
  cards_.columns = {"1 2e6 0 0 0 0 0 0 0 0 0.4 0.4 2.4 0", "2 0 0 0 0 0 0 0 0 0 0.5 0.6 2.4 0"};
  const auto design_data = [&](int check_key, const std::string& frame) {
    cards_.check_key = check_key;
    cards_.frame_types = {"1 3 3 2 0 1\n" + frame + "\n1 1 2 1 0"};
    listing_of(cards_);
    return read_file(files::design_data);
  };
  const auto by_level = design_data(0, R"(0 0 6 0 10 0
1 1 2 1 0 1
1 0 0 1 9 1
2 2 3 0 0 0
2 2 3 1 -1 0
1 1 3 0
1 2 3 1
2 1 3 0
2 2 3 1
3 0 1 0
3 2 1 1)");
  // The short form gives bay widths, so 6 and 4 stand for the column lines at 0, 6 and 10.
  EXPECT_EQ(design_data(2, "6 4\n1 9 1\n0 0 0\n1 1 0\n1 0\n2 1\n1 0\n2 1\n0 0\n2 1"), by_level);
  cards_.type_counts = "2 2 1";
  cards_.general_types = {"1 1 0\n1 2 1\n2 0 0\n2 2 1", "1 1 2\n2 0 0\n2 1 5", "1 1 2"};
  EXPECT_EQ(design_data(0, "0 0 6 0 10 0\n1 1 2 1 1\n2 2 3 2 0\n1 1 3\n2 1 3\n3 2 1"), by_level);
  EXPECT_EQ(design_data(2, "6 4\n1 1\n2 0\n1\n1\n2"), by_level);
}

TEST_F(Statics, AFrameWithoutOutputStillStiffensTheBuilding) {
  cards_.frame_types.push_back(cards_.frame_types.front());
  cards_.positions = {"1 0 0 0 0", "1 1 0 0 0", "2 1 0 0 0", "2 0 0 0 0"};
  EXPECT_THAT(listing_of(cards_), Not(HasSubstr("FRAME NO  2")));
  const auto columns = members<ColumnRecord>();
  ASSERT_EQ(columns.size(), 4);
  // The records run from the last frame placed to the first. Four equal frames of two columns
  // share the load of 10, so each column takes 1.25 although only two frames are recorded.
  EXPECT_EQ(columns.front().frame, 4);
  EXPECT_EQ(columns.back().frame, 1);
  EXPECT_NEAR(columns.back().rows[lateral].major_shear, 1.25, 1e-6);
}

TEST_F(Statics, StorySpringsMayStandAloneOrActAsASupport) {
  // A spring this stiff takes the whole side load and leaves the columns none. The all-zero
  // properties added below are not used by the frame and must not stop the run.
  cards_.stories.front().data = "1 1 0 0 1e20 0 3";
  cards_.columns.push_back("0 0 0 0 0 0 0 0 0 0 0 0 0 0");
  cards_.beams.push_back("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
  listing_of(cards_);
  EXPECT_NEAR(members<ColumnRecord>().front().rows[lateral].major_shear, 0, 1e-9);

  cards_.without_frames().stories.front().data = "1 1 0 0 100 0 3";
  EXPECT_EQ(printed_row(listing_of(cards_), "DEFLECTIONS", "L1      X")[3], 0.1);
}

TEST_F(Statics, TheFrameOutputKeepsItsLayout) {
  // One level with each kind of member, a line without a column, a bay without a beam, panels
  // that change kind twice, and eight load conditions, which take a second band of columns.
  cards_.columns = {cards_.columns.front(), "-1 1e4 1 0 0 0 2 0 0 0 0.2 4 0 4e3",
                    "-1 1e4 0.5 0 0 0 0 0 0 0 0.15 4 0 4e3",
                    "-1 1e4 0.01 0 0 0 0 0 0 0 0.1 0.1 0 0"};
  cards_.frame_types = {
      "1 1 3 2 3 1\n0 0 4 0 8 0\n1 1 2 1 0 0\n2 2 3 0 0 0\n1 1 3 0\n2 1 3 0\n3 0 1 0\n"
      "1 1 2 2 0\n1 2 3 3 0\n1 2 3 2 0\n1 3 2 4 0"};
  cards_.conditions.clear();
  for (const auto* const factor : {"1", "2", "-1", "0.5", "0", "0", "0", "3"}) {
    cards_.conditions.push_back(join("0 0 0 ", factor, " 0 0 0 0 0 0 0 0"));
  }
  const auto listing = listing_of(cards_);
  // The comparison starts at the first frame heading, so the text printed before it does not
  // matter.
  EXPECT_EQ(listing.substr(listing.find("\f\n*** OUTPUT FOR FRAME NO")),
            read_file(project_path("tests/programs/analysis/listings/frame-output.txt")));
}

TEST_F(Statics, RefusesWhatCannotStand) {
  cards_.gravity = 9.8;
  // The third change gives a gravity effect of 1600 * 9.8 / 3 = 5227, more than the portal's
  // stiffness of 10 / 0.00196875 = 5079.
  expect_refusals(cards_.text(), {{"MARK\n1 0 0 0 0", "MARK\n1 0 0 0 90",
                                   "level 1 (L1), direction X: the stiffness"},
                                  {"2 0 0 1 0 0 0 9.8", "2 0 0 0 0 0 0 9.8", "direction Y"},
                                  {"1 1 0 0 0 0 3", "1600 1 0 0 0 0 3", "buckles"},
                                  {"1 0 0\n1 1 2 0\n2 1 1 0", "1 0 1\n1 0 2 0\n2 0 1 0",
                                   "frame type 1, level 1, column line 2: the joint"}});

  // Two frames that cross at the centre of mass leave the floor free to turn.
  cards_.gravity = 0;
  cards_.translation = 0;
  cards_.positions = {"1 0 -3 0 0", "1 0 0 -3 90"};
  EXPECT_THAT(analyse(cards_.text()).errors, HasSubstr("direction ROTN"));

  Cards spring;
  // Here 50 * 9.8 / 3 = 163 exceeds the spring's 100.
  spring.without_frames().stories.front().data = "50 1 0 0 100 0 3";
  spring.gravity = 9.8;
  EXPECT_THAT(analyse(spring.text()).errors, HasSubstr("buckles"));
}

}  // namespace
}  // namespace morva::test
