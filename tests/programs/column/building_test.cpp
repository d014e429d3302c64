#include "exchange/beam_joints.h"
#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

// A table of 6 x 6 m on four columns of 40 x 40 cm, 4 m high. Every beam carries 2 t/m of dead
// load, and 10 t push along X.
constexpr std::string_view building = R"(TABLE
1 1 4 2 0 0 0 0 0 0 0
1 1 1 1 0 0 0
L1
1.2 3.6 3 3 0 0 4
10 0 3 3
0 0 0 0
0 0 0 0
0 0 0 0
-1 2000000 0.16 0 0 0 0.002133 0 0 0 0.4 0.4 0 800000
-1 2000000 0 0 0.0054 4 4 2 0 0 0.3 0.6 0 0 0
1 5 2 2 0 0 0 0 0 0 0 0 0.25
PORTAL
1 1 2 1 0 0
0 0 6 0
1 1 2 1 0 1
1 1 2 0
2 1 1 0
X1
1 0 0 0 0
X2
1 0 0 6 0
Y1
1 0 0 0 90
Y2
1 0 6 0 90
1 0 0 0 0 0 0 0 0 0 0 0
0 0 0 1 0 0 0 0 0 0 0 0
END
)";

constexpr std::string_view beams = R"(BEAMS
4 1 2 5 0 0 -1
280 4200 2800 0 8 4 5 0
RF
1.4 0
1.4 0
1.4 0
1 1.4
1 -1.4
0
)";

constexpr std::string_view columns = R"(COLUMNS
4 1 4 2 2 9 1 0 1 -1 0 0 10
280 4200 2800 0 8 4 5 0
RF
1 2 1 2
2 2 3 4
-3 2 1 3
-4 2 2 4
0
-2
1.4 0
1.4 0
1.4 0
1 1.4
1 -1.4
0 0
0 0
0 0
0 0
1 1 60 0
0 0 0 0
)";

TEST(Building, ColumnsAreDesignedFromTheAnalysisAndTheBeams) {
  const Workspace workspace;
  ASSERT_EQ(analyse(building).errors, "");
  write_file(files::beam_input, beams);
  ASSERT_EQ(run("rcgirder BEAM.OUT").errors, "");
  const auto levels = read_beam_joints();
  const auto joint = std::ranges::find(levels, 1, &BeamJointRecord::frame)->on_line(1);
  ASSERT_GT(joint.moment_strength, 5);

  write_file(files::column_input, columns);
  write_file(files::column_joints, "NO CROSSING FRAMES\n");
  for (const auto program : {"rcbiax", "rcuniax"}) {
    ASSERT_EQ(run(join(program, " COLUMN.OUT")).errors, "");
    const auto listing = read_file("COLUMN.OUT");
    // Half a beam from each frame, and a quarter of the push on top of the beam's own thrust.
    EXPECT_EQ(numbers_after(listing, "Ndl =", 1).front(), 72);
    EXPECT_EQ(numbers_after(listing, "Ndl =", 4).front(), 12);
    const auto table = listing.substr(listing.find("FACTORED FORCES"));
    const auto shear = [&](std::string_view row) { return numbers_after(table, row)[5]; };
    EXPECT_NEAR(std::abs(shear("\n 4 ") - shear("\n 5 ")), 2 * 1.4 * 2.5, 0.002);
    EXPECT_NEAR(numbers_after(table, "\n 7 ")[1], 1.2 * joint.moment_strength, 0.001);
  }

  write_file(files::given_column_steel, "STEEL\n1 10 10 0\n2 10 10 0\n3 10 10 0\n4 10 10 0\n");
  ASSERT_EQ(run("rcuniaxv COLUMN.OUT").errors, "");
  // Column 2 is under too little compression for its concrete to count; d' is 6.27 cm.
  const auto pulled = std::ranges::find(levels, 1, &BeamJointRecord::frame)->on_line(2).shear;
  EXPECT_NEAR(numbers_after(read_file("COLUMN.OUT"), "X Dir", 2)[1],
              1000 * std::abs(pulled) / 0.85 / (28 * (40 - 2 * 6.27)), 0.02);
}

}  // namespace
}  // namespace morva::test
