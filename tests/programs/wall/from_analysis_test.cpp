#include <cmath>

#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

// Two stories of 3 m under 100 t and 60 t along X. Frame 1 has flexural panels and frame 2 shear
// panels, 5.4 m long, between columns that hardly bend. Each beam carries 50 t, 1.35 m to the left
// of its middle.
constexpr std::string_view building = R"(TWO KINDS OF PANEL
2 2 2 2 0 0 1 0 0 0 0
3 1 1 1 0 0 0
ROOF
0 0 0 0 0 0 3
100 0 0 0
0 0 0 0
0 0 0 0
0 0 0 0
2FL
0 0 0 0 0 0 3
60 0 0 0
0 0 0 0
0 0 0 0
0 0 0 0
-1 2.5e6 0.36 0 0 0 1e-8 1e-8 0 0 0.6 0.6 0 1e6
-2 2.5e6 1.08 0.9 0 0 2.6 0 0 0 0.2 5.4 0 1e6
-3 2.5e6 1.08 0 0 0 0 0 0 0 0.2 5.4 0 1e6
-1 2.5e6 0 0 0.005 4 4 2 0 0 0.3 0.6 0 0 0
1 6 50 1.35 0 0 0 0 0 0 0 0 0
FLEXURAL
1 2 2 1 2 0
0 0 5.4 0
1 1 2 1 1 1
1 1 2 1
2 1 1 1
2 1 2 2 1
SHEAR
2 2 2 1 2 0
0 0 5.4 0
1 1 2 1 1 1
1 1 2 1
2 1 1 1
2 1 2 3 1
FRAME 1
1 0 0 0 0
FRAME 2
2 0 0 6 0
1 0 0 0 0 0 0 0 0 0 0 0
0 0 0 1 0 0 0 0 0 0 0 0
END
)";

struct WallLine {
  double moment;
  double axial;
  double shear;
};

/// Frame 1 and then frame 2, each at levels 1 and 2, under one combination.
std::vector<WallLine> design_for(std::string_view factors) {
  write_file(files::wall_input, join(R"(WALLS
2 2 4 2 2 1 0 0 0 0 0 1
280 4200 4200 0 8 4 4 1
1FL  2FL
1 2 1 2
2 2 3 4
0 0
0 0
)",
                                     factors, "\n1 1 2 1 2 0 0\n2 1 2 3 4 0 0\n"));
  const auto outcome = run("rcshear WALL.OUT");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  const auto listing = read_file("WALL.OUT");
  std::vector<WallLine> lines;
  for (int n = 1; n <= 4; ++n) {
    const auto numbers = numbers_after(listing, "WALL ASL", n);
    lines.push_back({numbers[2], numbers[3], numbers[4]});
  }
  return lines;
}

TEST(RcshearAfterAnalysis, BothKindsOfPanelBalanceTheLoadsOfTheBuilding) {
  const Workspace workspace;
  ASSERT_EQ(analyse(building).status, 0);
  constexpr double tolerance = 0.01;

  // The wind is load condition 2, so that the columns' couple is in the wall's moment. It
  // compresses the right end. Beside a shear panel that couple is the moment at mid-story.
  const auto wind = design_for("0 1");
  EXPECT_NEAR(wind[0].shear + wind[2].shear, 160, tolerance);
  EXPECT_NEAR(wind[1].shear + wind[3].shear, 100, tolerance);
  EXPECT_GT(wind[2].shear, 40);
  EXPECT_NEAR(wind[0].moment, -3 * (wind[0].shear + wind[1].shear), tolerance);
  EXPECT_NEAR(wind[2].moment, -1.5 * wind[2].shear - 3 * wind[3].shear, tolerance);

  // Each wall carries its own beams; a small shear through the floors makes them lean alike.
  const auto dead = design_for("1 0");
  EXPECT_NEAR(dead[0].axial, 100, tolerance);
  EXPECT_NEAR(dead[3].axial, 50, tolerance);
  EXPECT_NEAR(std::abs(dead[3].moment - 50 * 1.35), 1.5 * dead[3].shear, tolerance);
  EXPECT_NEAR(dead[1].moment, 50 * 1.35, 3 * dead[1].shear + tolerance);
}

// An H of 40 by 20 cm in each of the four columns, under the dead load alone.
constexpr std::string_view src_input = R"(COLUMNS BESIDE THE WALLS
2 2 4 0 2 1 1 0 1 0 0 1 0
1 2 2500 40 20 1 2 0 0 0 0 0
280 4200 2800 0 8 4 4 1
1FL  2FL
1 1 1
2 1 1
3 1 1
4 1 1
1 2 1 2
2 2 3 4
0 0
0 0
1 0
)";

TEST(SrcColumnsAfterAnalysis, FindTheColumnsBesideBothKindsOfPanel) {
  const Workspace workspace;
  ASSERT_EQ(analyse(building).status, 0);
  std::ignore = design_for("1 0");
  const auto walls = read_file("WALL.OUT");
  write_file(files::src_column_input, src_input);
  for (const auto* program : {"compbiax", "compuniax"}) {
    SCOPED_TRACE(program);
    const auto outcome = run(join(program, " SRC.OUT"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const auto listing = read_file("SRC.OUT");
    std::vector<double> dead_loads;
    for (int column = 1; column <= 4; ++column) {
      EXPECT_THAT(listing, HasSubstr(join("2FL  C  ", column, "  (  60.0 x  60.0)")));
      dead_loads.push_back(numbers_after(listing, "Ndl =", column).front());
    }
    // A shear panel carries no axial force, so that its columns have all of their beams' 100 t,
    // and rcshear gives its end columns the same. A flexural panel takes a part for itself.
    EXPECT_NEAR(dead_loads[2] + dead_loads[3], 100, 0.1);
    EXPECT_NEAR(dead_loads[2], numbers_after(walls, "COL ASTl", 3)[3], 0.05);
    EXPECT_NEAR(dead_loads[3], numbers_after(walls, "COL ASTr", 3)[3], 0.05);
    EXPECT_LT(dead_loads[0] + dead_loads[1], 50);
  }
}

}  // namespace
}  // namespace morva::test
