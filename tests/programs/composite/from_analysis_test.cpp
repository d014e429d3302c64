#include <cmath>

#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

// One story of 4 m on a square of 6 m. Each column stands in an X and in a Y frame. The load
// conditions are 20 t/m on all four beams, 100 t along X, and 60 t along Y.
constexpr std::string_view building = R"(FOUR CORNER COLUMNS
1 2 4 3 0 0 0 0 0 0 0
2 1 1 1 0 0 0
ROOF
1 1 3 3 0 0 4
100 0 3 3
0 60 3 3
0 0 0 0
0 0 0 0
-1 2500000 0.35 0 0 0 0.0143 0 0 0 0.5 0.7 0 1000000
-2 2500000 0.35 0 0 0 0.0073 0 0 0 0.7 0.5 0 1000000
-1 2500000 0 0 0.02 4 4 2 0 0 0.4 0.8 0 0 0
1 5 20 20 0 0 0 0 0 0 0 0 0
ALONG X
1 1 2 1 0 0
0 0 6 0
1 1 2 1 0 1
1 1 2 0
2 1 1 0
ALONG Y
2 1 2 1 0 0
0 0 6 0
1 1 2 1 0 1
1 2 2 0
2 2 1 0
SOUTH
1 0 0 0 0
NORTH
1 0 0 6 0
WEST
2 0 0 0 90
EAST
2 0 6 0 90
1 0 0 0 0 0 0 0 0 0 0 0
0 0 0 1 0 0 0 0 0 0 0 0
0 0 0 0 1 0 0 0 0 0 0 0
END
)";

constexpr std::string_view design_input = R"(FOUR CORNER COLUMNS
4 1 4 0 3 3 0 0 1 0 0 0 0
1 -2 2500 40 20 1 2 0 0 0 0 0
280 4200 2800 0 8 4 4 0
1F
1 1 0
2 1 0
3 1 0
4 1 0
1 2 1 2
2 2 3 4
-3 2 1 3
-4 2 2 4
0
-2
1 0 0
0 1 0
0 0 1
)";

/// The numbers of a row in a design column's table of combinations: P, Mx-B, My-B, Mx-T, My-T.
std::vector<double> forces_of(const std::string& listing, int column, int combination) {
  auto start = listing.find("My-T", listing.find(join("COLUMN NO   ", column)));
  for (int row = 0; row < combination; ++row) start = listing.find('\n', start) + 1;
  return numbers_after(listing.substr(start), to_text(combination));
}

TEST(SrcColumns, RunFromTheAnalysisOfABuilding) {
  const Workspace workspace;
  ASSERT_EQ(analyse(building).status, 0);
  write_file(files::src_column_input, design_input);
  for (const auto* program : {"compbiax", "compuniax"}) {
    const auto outcome = run(join(program, " SRC.OUT"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const auto listing = read_file("SRC.OUT");
    for (int column = 1; column <= 4; ++column) {
      SCOPED_TRACE(join(program, ", column ", column));
      EXPECT_THAT(listing, HasSubstr(join("C  ", column, "  (  70.0 x  50.0)")));

      // A quarter of each load: 25 t on a web 40 cm long, and 15 t on flanges of 20 cm.
      EXPECT_EQ(numbers_after(listing, "Twx=", column), (std::vector{1.0, 0.65}));
      EXPECT_EQ(numbers_after(listing, "Twy=", column), (std::vector{4.0, 0.78}));
      const auto along_x = forces_of(listing, column, 2);
      const auto along_y = forces_of(listing, column, 3);
      EXPECT_NEAR(std::abs(along_x[1] + along_x[3]), 25 * 4, 0.002);
      EXPECT_NEAR(std::abs(along_y[2] + along_y[4]), 15 * 4, 0.002);

      // The moments use up the shape, so that the concrete has all of the gravity load.
      EXPECT_NEAR(forces_of(listing, column, 1)[0], 120, 0.001);
    }
  }
}

}  // namespace
}  // namespace morva::test
