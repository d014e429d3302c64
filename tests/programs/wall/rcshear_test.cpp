/*
 * Runs rcshear as a separate program on small walls and compares its listing with figures worked
 * out by hand. A Story holds the members and forces of one level and turns them into design
 * records; the two-argument rcshear() writes these and the input into a fresh folder, runs the
 * program there and hands back status, messages and listing as text. Inputs are the shared head
 * plus wall records, and tests vary the head by swapping its control or section line by exact
 * text.
 */
#include <algorithm>

#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

using ::testing::_;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;

// Frame 1 lies along X with design columns 1 and 2, frame 2 along Y with 3 and 4. The load
// conditions are dead load, two live loads and an earthquake; d' is 6 cm.
const std::string control = "2 2 4 2 4 2 1 0 0 0 0 0";
// After the leading 7 come B1 D1 B2 D2 B3 D3 in cm, then the two values listed as CFL and CFR. A 0
// among those two takes the depth of its end: 0 100 beside columns of 60 cm is listed as 60 and
// 100.
const std::string sizes = "7 60 60 20 480 60 60 0 100";
const std::string head = join("TWO WALLS\n", control, R"(
280 4200 4200 0 8 4 4.73 1
1FL  2FL
1 2 1 2
-2 2 3 4
0.2 0
0 0
1.4 1.7 1.7 0
1.0 0.5 0.5 1.0
)",
                              sizes, "\n");
// FM, Ci, Cj, NL, NR: the frame, two of its lines and the design columns there. A sixth value of 1
// is followed by a line with one section choice per level, a seventh of 1 by records that end with
// zeros.
const std::string x_wall = "1 1 2 1 2 0 0\n";

/// The records of one wall at one level: 20 cm thick, between columns of 60 by 60 cm, 600 cm long
/// in all.
struct Story {
  explicit Story(int frame = 1, int level = 1) {
    for (auto* column : {&left, &right}) {
      static_cast<Member&>(*column) = {frame, level, 0.6, 0.6, 3};
      column->line = column == &left ? 1 : 2;
    }
    // The 5.4 m run between column centres: less 30 cm at each end they leave the 480 cm of the
    // sizes record.
    static_cast<Member&>(panel) = {frame, level, 5.4, 0.2, 3.6};
    panel.line_i = 1;
    panel.line_j = 2;
  }

  [[nodiscard]] std::vector<DesignRecord> records() const {
    // Takes the record by value, so the members themselves stay without rows and records() can be
    // called again.
    const auto filled = [](auto record, const auto& rows) {
      for (const auto& row : rows) record.rows.push_back(row);
      return record;
    };
    if (!has_columns) return {filled(panel, panel_rows)};
    return {filled(left, left_rows), filled(right, right_rows), filled(panel, panel_rows)};
  }

  ColumnRecord left;
  ColumnRecord right;
  PanelRecord panel;
  // One row for each load condition, in the order dead, two live, earthquake. Compression is
  // negative in the rows but positive in the listing.
  std::array<ColumnForces, 4> left_rows{};
  std::array<ColumnForces, 4> right_rows{};
  std::array<PanelForces, 4> panel_rows{};
  bool has_columns = true;
};

/// With columns of two sizes, and forces in every member.
Story loaded_story(int frame = 1, int level = 1) {
  // The wider right end makes the wall unsymmetrical: LW = 30 + 540 + 40 and Ag = 3600 + 3200 + 20
  // · 470 = 16200 cm².
  Story story(frame, level);
  story.right.depth = 0.8;
  story.right.width = 0.4;
  story.left_rows = {{{.axial = -300, .minor_bottom = 4, .minor_top = 8, .minor_shear = 4},
                      {.axial = -50},
                      {},
                      {.axial = -200, .minor_bottom = 60, .minor_top = 45, .minor_shear = 55}}};
  story.right_rows = {{{.axial = -100, .minor_bottom = -3, .minor_top = -6, .minor_shear = -3},
                       {.axial = -25},
                       {},
                       {.axial = 200}}};
  // Bottom moment, top moment, axial force, shear. The earthquake row balances over the 3.6 m of
  // the panel: (2000 - 1280) / 3.6 = 200 t.
  story.panel_rows = {{{10, -10, -162, 0}, {0, 0, -30, 0}, {}, {2000, -1280, 0, 200}}};
  return story;
}

struct Result : Outcome {
  std::string listing;

  [[nodiscard]] std::vector<double> line(std::string_view label, int occurrence = 1) const {
    return numbers_after(listing, label, occurrence);
  }

  /// The report of each level, in the order of the listing.
  [[nodiscard]] std::vector<std::string> levels() const {
    std::vector<std::string> reports;
    for (auto at = listing.find("*** FRAME NO"); at != std::string::npos;
         at = listing.find("*** FRAME NO", at + 1)) {
      // A report ends with the line that holds "BEARING", so that headings and warnings between
      // two reports do not enter the comparisons.
      reports.push_back(listing.substr(at, listing.find('\n', listing.find("BEARING", at)) - at));
    }
    return reports;
  }
};

Result rcshear(const std::string& input) {
  write_file(files::wall_input, input);
  const auto outcome = run("rcshear WALL.OUT");
  return {outcome, std::filesystem::exists("WALL.OUT") ? read_file("WALL.OUT") : ""};
}

Result rcshear(const std::string& input, const std::vector<Story>& stories) {
  // A new folder for each run keeps an earlier WALL.OUT from passing for the listing of a run that
  // was refused. The listing is read before the folder goes.
  const Workspace workspace;
  std::vector<DesignRecord> records;
  for (const auto& story : stories) std::ranges::copy(story.records(), std::back_inserter(records));
  write_design_data(records);
  return rcshear(input);
}

std::string with_control(std::string_view record) { return replaced(head, control, record); }

// LW = 610, Ag = 16200, AEL = 3600, AER = 3200, LA = 540, X1 = 254.1; the live loads count 0.8.
TEST(Rcshear, DesignsAWallAsByHand) {
  const auto result = rcshear(
      with_control("2 2 4 2 4 2 1 0 0 -3 0 0") + "1 1 2 1 2 0 1\n2 9 9\n1 10 0\n2 20 5\n0 0 0\n",
      {loaded_story()});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output,
            " DESIGN WALL --- FM =  1  Ci NO =  1   Cj NO =  2\nStop - Program terminated.\n");

  // M = 2000 + 10 + 476.47 + 0.4 · 55.59 and P = 592 + 0.4 · 110 put 801.3 t on the left zone and
  // -165.3 t on the right one. The concrete carries 162.3 t of Vn = 333.3 t.
  EXPECT_THAT(result.line("WALL ASL"),
              ElementsAre(2, 2, 2508.706, 636, 200, _, 144.89, 6.60, 6.68));
  // The tension of 165.3 t over 0.9 · 4.2 t/cm² needs 43.73 cm².
  EXPECT_THAT(result.line("WALL ASR"), ElementsAre(2, 2508.706, 636, 43.73));

  // P = 344.52 + 0.4 · 57.78 + 200 against φ Pc = 4340 t magnifies 64 t-m by 1.1505. The core of
  // 48 by 48 cm carries 43.4 t of Vn = 69.4 t.
  const auto left = result.line("COL ASTl");
  EXPECT_THAT(left, ElementsAre(2, 2, 73.63, 567.63, 59, _, _, 12.88));
  EXPECT_NEAR(left[6], 0.9 * left[5] * 36, 0.2);
  // The first two values are the combinations that govern bending and shear. Here shear comes from
  // the first, 1.4 · 3 = 4.2 t, whereas the left column has 4 + 55 = 59 t in the second.
  EXPECT_THAT(result.line("COL ASTr"), ElementsAre(2, 1, -6, -51.16, 4.2, _, _, 6.70));

  EXPECT_THAT(result.line("RIGHT CONF. STIRR."), ElementsAre(23.6, 54.8));
  EXPECT_THAT(result.line("WALL BEARING"), ElementsAre(11.9, 2, 59.3));
  EXPECT_EQ(result.listing, read_file(project_path("tests/programs/wall/listing.txt")));
}

TEST(Rcshear, AMirroredWallGetsTheMirroredDesign) {
  const auto story = loaded_story();
  auto mirrored = story;
  std::swap(mirrored.left, mirrored.right);
  std::swap(mirrored.left.line, mirrored.right.line);
  std::swap(mirrored.left_rows, mirrored.right_rows);
  for (auto& row : mirrored.panel_rows) {
    // Seen from the other side, moments and shear in the plane of the wall change sign and the
    // axial force does not.
    row = {-row.bottom_moment, -row.top_moment, row.axial, -row.shear};
  }
  const auto one = rcshear(head + x_wall, {story});
  const auto other = rcshear(head + x_wall, {mirrored});
  const auto left = one.line("WALL ASL");
  const auto right = one.line("WALL ASR");
  EXPECT_GT(left[5], 0);
  EXPECT_THAT(other.line("WALL ASL"), ElementsAre(right[0], left[1], -right[1], right[2], left[4],
                                                  left[5], right[3], left[7], left[8]));
  EXPECT_THAT(other.line("WALL ASR"), ElementsAre(left[0], -left[2], left[3], left[6]));
  EXPECT_EQ(other.line("COL ASTl"), one.line("COL ASTr"));
  EXPECT_EQ(other.line("COL ASTr"), one.line("COL ASTl"));
}

TEST(Rcshear, AWallAlongYIsDesignedLikeOneAlongX) {
  const auto levels =
      rcshear(head + x_wall + "-2 1 2 3 4 0 0\n", {loaded_story(2), loaded_story(1)}).levels();
  ASSERT_EQ(levels.size(), 2);
  EXPECT_EQ(replaced(levels[1], "FRAME NO =  2", "FRAME NO =  1"), levels[0]);
}

TEST(Rcshear, TakesTheSectionFromTheRecordOrFromTheAnalysis) {
  Story round;
  round.left.width = 0;
  Story bare;
  bare.has_columns = false;
  const std::string given = "1 1 2 1 2 1 0\n1 0\n";
  struct Case {
    const char* name;
    Story story;
    std::string input;
    std::vector<double> dimensions;
  };
  // A width of 0 marks a round column, which becomes a square of equal area: 60 · √(π/4) = 53.2,
  // leaving 540 - 26.6 - 30 = 483.4 between the columns. An end without a column takes a fifth of
  // the whole length from the panel: 540 / 5 = 108, or (450 + 50) / 5 = 100, which leaves 350 of
  // the 450.
  const std::vector<Case> cases{
      {"a round column", round, head + x_wall, {53.2, 53.2, 20, 483.4, 60, 60, 53.2, 60}},
      {"no columns", bare, head + x_wall, {20, 108, 20, 324, 20, 108, 108, 108}},
      {"columns given only by the record", bare, head + given, {60, 60, 20, 480, 60, 60, 60, 100}},
      {"one column taken away",
       Story(),
       replaced(head, sizes, "7 0 0 25 450 70 50 0 0") + given,
       {25, 100, 25, 350, 70, 50, 100, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = rcshear(c.input, {c.story});
    ASSERT_EQ(result.status, 0) << result.errors;
    // The label includes the line end, so the numbers come from the line below the heading.
    EXPECT_EQ(result.line("    CFL    CFR\n"), c.dimensions);
  }
}

TEST(Rcshear, EachEndTakesWhatItsZoneOrHalfOfWhatTheSectionNeeds) {
  Story story;
  // Each zone gets half the load: (1500 / 0.32 - 0.238 · 3600) / 3.962 = 966.86 cm². That exceeds
  // half of 1357 cm² and governs.
  story.panel_rows[3] = {0, 0, -3000, 0};
  const auto result = rcshear(with_control("2 2 4 2 4 2 1 1 0 0 0 0") + x_wall, {story});
  // (3000 t / 0.32 - 238 · 16800) / 3962 = 1357 cm² in all; each zone alone needs 967 cm².
  EXPECT_THAT(result.line("WALL ASL"), ElementsAre(2, 1, 0, 3000, 0, 8.08, 966.86, 4, 4));

  // The right zone by itself would carry only a sixth of this tension.
  story.panel_rows[3] = {0, 0, 600, 0};
  const auto uneven = rcshear(
      replaced(head, sizes, "7 100 100 20 460 50 40 0 0") + "1 1 2 1 2 1 0\n1 0\n", {story});
  // The sixth value is the steel of the whole section in percent of Ag = 100 · 100 + 20 · 460 + 50
  // · 40 = 21200 cm², and each end takes half. Two printed decimals leave an error of up to 0.005
  // / 200 · 21200 = 0.53 cm², hence the 0.6 below.
  const double half = uneven.line("WALL ASL")[5] / 200 * 21200;
  EXPECT_GE(half, 600 / 0.9 / 4.2 / 2 - 0.6);
  EXPECT_NEAR(uneven.line("WALL ASR")[3], half, 0.6);
}

TEST(Rcshear, MarksWhatIsTooSmall) {
  struct Case {
    const char* line;
    PanelForces dead_panel;
    ColumnForces dead_column;
  };
  const std::vector<Case> cases{
      {"WALL ASL", {-250, -300, 0, 0}, {}},  // A shear panel: 1.4 · 300 t > 0.85 · 425.7 t
      {"COL ASTr", {}, {.minor_shear = 90}},
      {"WALL BEARING", {0, 0, -1000, 0}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Story story;
    story.panel_rows[0] = c.dead_panel;
    story.right_rows[0] = c.dead_column;
    const auto result = rcshear(head + x_wall, {story});
    EXPECT_EQ(result.status, 0);
    const auto mark = result.listing.find(" ---- NG\n");
    // The line with the first mark must begin with the expected label, and the next check makes
    // that mark the only one.
    EXPECT_EQ(result.listing.rfind('\n', mark) + 1, result.listing.find(c.line));
    EXPECT_EQ(result.listing.rfind(" ---- NG"), mark);
  }
}

TEST(Rcshear, TheEndColumnsAreSlenderAcrossTheWall) {
  auto story = loaded_story();
  story.left.has_minor_beams = true;
  story.left.minor = {1, 1, 1, 1, 1, 2};
  // Values unlike those of the minor axis, so that a mix-up of the axes would change KL/Rl.
  story.left.major = {9, 9, 9, 1, 1, 1};

  // G = 2 at both ends gives K = 1.59 over 6 m, and φ Pc = 414 t under a lasting moment.
  const auto result = rcshear(head + x_wall, {story});
  EXPECT_THAT(result.line("KL/Rl"), ElementsAre(55.08, 34.03));
  // In the pattern, " +" stands for spaces. A load above φ Pc turns 1 / (1 - P / φ Pc) negative:
  // about 550 t against 414 t gives -3.0.
  EXPECT_THAT(result.listing, ContainsRegex("WALL ASR[^\n]*\nWarning : Case  1  DLT= +-3.0"));

  // With the last control value at 1, K is 1: 600 / (60 / √12) = 34.64 and 300 / (40 / √12) =
  // 25.98.
  const auto braced = rcshear(with_control("2 2 4 2 4 2 1 0 0 0 0 1") + x_wall, {story});
  EXPECT_THAT(braced.line("KL/Rl"), ElementsAre(34.64, 25.98));
}

TEST(Rcshear, ListsTheWallsInInputOrderInEveryCycle) {
  // Frame 2 stands first in the data but last in the wall records, whose order the listing must
  // follow.
  const std::vector stories{loaded_story(2, 1), loaded_story(1, 1), loaded_story(1, 2)};
  const std::string walls = x_wall + "1 2 1 2 1 0 0\n-2 1 2 3 4 0 0\n";

  // 58 + 4 NDCOL values are fixed, and a story takes 45 NDCOL.
  const auto whole = rcshear(with_control("2 2 2788 2 4 2 1 0 0 0 0 0") + walls, stories);
  EXPECT_EQ(whole.status, 0);
  const auto levels = whole.levels();
  ASSERT_THAT(levels, ElementsAre(ContainsRegex("NO =  1 .* LEVEL =  1"),
                                  ContainsRegex("NO =  1 .* LEVEL =  2"),
                                  ContainsRegex("NO =  2 .* LEVEL =  1")));
  EXPECT_THAT(whole.listing, HasSubstr("Ci NO=  2   Cj NO=  1)*********\nWarning : no panel"));

  // Two stories took 58 + 94 · 2788 = 262130 values and fitted in one cycle. One more column makes
  // it 262224, so level 2 of frame 1 moves to a second cycle, after both walls of level 1.
  const auto split = rcshear(with_control("2 2 2789 2 4 2 1 0 0 0 0 0") + walls, stories);
  EXPECT_THAT(split.levels(), ElementsAre(levels[0], levels[2], levels[1]));
  // Frame 2 has no panel at level 2, yet the second cycle must not report it, since the first one
  // found its panel.
  EXPECT_THAT(split.listing, Not(HasSubstr("Cj NO=  2)*********\nWarning")));

  const auto upper = rcshear(replaced(head, "\n0 0\n", "\n1 -2\n") + walls, stories);
  EXPECT_THAT(upper.levels(), ElementsAre(levels[1]));
}

TEST(Rcshear, RefusesInputThatItCannotDesign) {
  const auto given = [](std::string_view record) {
    return replaced(head, sizes, record) + "1 1 2 1 2 1 0\n1 0\n";
  };
  // Input that runs out gives run-time error 2. In the case with D1 + D3 = 122, the missing left
  // end takes (10 + 100) / 5 = 22 cm, which with the 100 of D3 exceeds the wall's 110.
  const std::vector<std::pair<std::string, const char*>> cases{
      {with_control("-2 2 4 2 4 2 1 0 0 0 0 0"), "NF = -2"},
      {head + "-3 1 2 1 2 0 0\n", "line 12 (wall record): FM = -3"},
      {head + "1 1 3 1 2 0 0\n", "Cj = 3"},
      {head + "1 1 2 0 2 0 0\n", "NL = 0"},
      {head + "1 1 2 1 5 0 0\n", "NR = 5"},
      {head + "1 1 2 1 2 1 0\n0 2\n", "dimensions of level 2 = 2"},
      {head + "1 1 2 1 2 0 1\n3 1 1\n0 0 0\n", "LEV = 3"},
      {head + "1 1 2 1 2 0 1\n2 1 1\n", "run-time error 2"},
      {head + "1 1 2 1 2\n", "run-time error 2"},
      {given("7 60 60 0 480 60 60 0 0"), "line 11 (DIMENSIONS OF WALL COLUMN record): B2 = 0"},
      {given("7 0 0 20 0 0 0 0 0"), "D1 + D2 + D3 = 0"},
      {given("7 60 60 20 -1 60 60 0 0"), "D2 = -1"},
      {given("7 60 60 20 480 60 0 0 0"), "D3 (cm) = 0"},
      {given("7 10 60 20 480 60 60 0 0"), "B1 (cm) = 10"},
      {given("7 0 0 12 480 60 60 0 0"), "B2 (cm) = 12"},
      {given("7 0 0 20 10 60 100 0 0"), "D1 + D3 (cm) = 122"},
      {given("7 60 60 20 480 60 60 900 900"), "lever arm"},
  };
  for (const auto& [input, report] : cases) {
    SCOPED_TRACE(report);
    const auto result = rcshear(input, {Story()});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, HasSubstr(report));
  }
}

TEST(Rcshear, RefusesMembersThatItCannotDesign) {
  // Each case spoils one field of a sound story. Members are in metres and the section checks
  // report cm, so a depth of 0.1 appears as 10.
  const std::vector<std::pair<void (*)(Story&), const char*>> cases{
      {[](Story& story) { story.panel.width = 0; }, "between lines 1 and 2: B = 0"},
      {[](Story& story) { story.panel.depth = 0; }, "between lines 1 and 2: D = 0"},
      {[](Story& story) { story.panel.length = 0; }, "between lines 1 and 2: LEN = 0"},
      {[](Story& story) { story.panel.level = 3; }, "LEVEL = 3"},
      {[](Story& story) { story.right.depth = 0.1; }, "D3 (cm) = 10"},
      {[](Story& story) { story.right.length = 0; }, "(design column 2): LEN = 0"},
  };
  for (const auto& [damage, report] : cases) {
    SCOPED_TRACE(report);
    Story story;
    damage(story);
    const auto result = rcshear(head + x_wall, {story});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, HasSubstr(report));
  }
}

}  // namespace
}  // namespace morva::test
