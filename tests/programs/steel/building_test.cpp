#include <cmath>

#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

/// The building of the manual. The beams of its rigid frames carry 2 t/m of dead load and a quarter
/// of that as live load; the lateral loads add up to 9 t along X and 6 t along Y. No member has a B
/// or a D.
const std::string cards = R"(A BRACED STEEL BUILDING
2 2 4 5 0 0 0 0 0 0 0
3 2 1 1 0 0 0
ROOF
2 12 3 3 0 0 4
6 0 3 3
0 4 3 3
0 0 0 0
0 0 0 0
2F
2 12 3 3 0 0 4
3 0 3 3
0 2 3 3
0 0 0 0
0 0 0 0
$ The column about its weak and about its strong axis, and the brace
-1 21000000 0.0116 0 0 0 0.0000267 0 0 0 0 0 0 8100000
-2 21000000 0.0116 0 0 0 0.000328 0 0 0 0 0 0 8100000
-3 21000000 0.00391 24000 0 0 0.000016 0.00000563 0 0 0 0 0 8100000
$ A beam with pinned and one with rigid ends
-1 21000000 0 0 0.000323 1e-6 1e-6 1e-9 0 0 0 0 0 0 0
-2 21000000 0 0 0.000323 4 4 2 0 0 0 0 0 0 0
1 5 2 2 0 0 0 0 0 0 0 0 0.25
BRACED
1 2 2 1 0 2
0 0 6 0
1 1 2 1 1 0
1 1 2 1
2 1 1 1
2 2 1 3 1
RIGID
2 2 2 1 0 0
0 0 6 0
1 1 2 2 1 1
1 2 2 1
2 2 1 1
FRAME 1
1 0 0 0 0
FRAME 2
1 0 0 6 0
FRAME 3
2 0 0 0 90
FRAME 4
2 0 6 0 90
1 0 0 0 0 0 0 0 0 0 0 0
0 1 0 0 0 0 0 0 0 0 0 0
0 0 1 0 0 0 0 0 0 0 0 0
0 0 0 1 0 0 0 0 0 0 0 0
0 0 0 0 1 0 0 0 0 0 0 0
END
)";

/// The sample input file of the manual that begins with this word.
std::string sample(std::string_view first_word) {
  const auto page = read_file(project_path("docs/steel.md"));
  const auto start = page.find(join(first_word, " OF A BRACED STEEL BUILDING"));
  return page.substr(start, page.find("```", start) - start);
}

class SteelBuilding : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(analyse(cards).status, 0); }

  static std::string listing_of(std::string_view program, std::string_view file,
                                std::string_view input) {
    write_file(file, input);
    EXPECT_EQ(run(join(program, " OUT")).status, 0);
    return read_file("OUT");
  }

 private:
  Workspace workspace_;
};

TEST_F(SteelBuilding, EachColumnCarriesAQuarterOfTheWeight) {
  const auto listing = listing_of("steelpost", files::steel_column_input, sample("COLUMNS"));
  for (int column = 1; column <= 4; ++column) {
    EXPECT_EQ(numbers_after(listing, "Ndl =", column).front(), 12);
    EXPECT_NEAR(numbers_after(listing, "\nfa ", 2 * column - 1).front(), 15000 / 116.0, 0.5);
  }
  // The building is symmetric about its X axis.
  const auto summary = read_file(files::steel_column_summary);
  const auto ratios = [&](int column) { return numbers_after(summary, "      2\n", column); };
  EXPECT_THAT(ratios(1), ElementsAre(::testing::Gt(0), ::testing::Gt(0)));
  EXPECT_EQ(ratios(1), ratios(3));
}

TEST_F(SteelBuilding, TheBeamsBalanceTheirLoad) {
  const auto gravity_only = replaced(replaced(sample("BEAMS"), " 0 0.75", " 0 0"), "-0.75", "0");
  const auto listing = listing_of("steelgirder", files::steel_beam_input, gravity_only);
  for (int beam = 1; beam <= 4; ++beam) {
    const auto forces = numbers_after(listing, "Max.MOM.", beam);
    EXPECT_NEAR(forces[0] + forces[1], 2.5 * square(6) / 8, 0.002);
    EXPECT_EQ(forces.back(), 7.5);
    // S = 1433.7; the summary has the larger of the end and the span.
    EXPECT_NEAR(numbers_after(read_file(files::steel_beam_summary), "Rto", beam).front(),
                std::max(forces[0], forces[1]) * 1e5 / 1433.7 / 1440, 0.005);
  }
}

TEST_F(SteelBuilding, TheBracesCarryTheStoryShear) {
  // Frame 1 takes its section from the analysis.
  const auto input = replaced(sample("BRACES"), "1 2\n2 2 1 1 1", "1 2\n2 2 1 -9 1");
  const auto listing = listing_of("steelbrace", files::steel_brace_input, input);
  const double length = std::hypot(6, 4);
  const double stress = 0.75 * 4500 * length / 6 / 39.1;
  const double allowable = 10813650 / square(100 * length / 3.795);
  for (const int lowest_brace : {1, 3}) {
    EXPECT_THAT(numbers_after(listing, "Compresion", lowest_brace),
                ElementsAre(DoubleNear(stress, 1.5), DoubleNear(allowable, 1),
                            DoubleNear(stress / allowable, 0.005)));
  }
}

}  // namespace
}  // namespace morva::test
