#include <algorithm>
#include <array>

#include "exchange/beam_joints.h"

#include "tests/programs/beam/fixtures.h"

namespace morva::test {
namespace {

/// Bays of 6, 8 and 6 m under 3 t/m; the second load condition is a side load of 10 t.
constexpr std::string_view frame = R"(SYMMETRIC FRAME
1 1 1 2 0 0 1 0 0 0 0
1 1 1 1 0 0 0
ROOF
1.2 3.6 10 0 0 0 4
10 0 10 0
0 0 0 0
0 0 0 0
0 0 0 0
-1 2e6 0.36 0 0 0 0.0108 0 0 0 0.6 0.6 0 8e5
-1 2e6 0 0 0.0054 4 4 2 0 0 0.3 0.6 0.6 0 0
1 5 3 3 0 0 0 0 0 0 0 0 0
THREE BAYS
1 1 4 3 0 0
0 0 6 0 14 0 20 0
1 1 2 1 0 1
2 2 3 1 0 1
3 3 4 1 0 1
1 1 2 0
2 1 1 0
3 1 1 0
4 1 1 0
FRAME 1
1 0 0 0 0
1 0 0 0 0 0 0 0 0 0 0 0
0 0 0 1 0 0 0 0 0 0 0 0
END
)";

const std::string level = "280 4200 2800 0 7 3 5 0\nRF\n";
const std::string factors = "1.4 0\n1.4 0\n1.4 0\n1.05 1.4\n1.05 -1.4\n";
/// With so little sway the ends only hog, and the least steel of a ductile beam, three number 5
/// bars, is more than the bottom of the middle bay needs at its ends.
const std::string light_sway = "280 4200 2800 0 5 3 5 0\nRF\n1 0\n1 0\n1 0\n1 0.1\n1 -0.1\n";

/// The three values of each column of one row of a bay's table: areas, bars (or stirrup spacings),
/// forces.
std::array<std::vector<double>, 3> columns(const std::string& listing, std::string_view row,
                                           int bay) {
  const auto numbers = numbers_after(listing, row, bay);
  const int bar_place = row == "STR Av" ? 4 : 3;  // "2-# 8", or "# 3@19"
  std::array<std::vector<double>, 3> table;
  for (int station = 0; station < 3; ++station) {
    table[0].push_back(numbers.at(station));
    table[1].push_back(numbers.at(bar_place + 2 * station));
    table[2].push_back(numbers.at(9 + station));
  }
  return table;
}

void expect_symmetric(const std::string& listing, bool with_span_stirrups) {
  for (const int bay : {1, 2, 3}) {
    for (const std::string_view row : {"TOP As", "BOT As", "STR Av"}) {
      const auto own = columns(listing, row, bay);
      auto mirrored = columns(listing, row, 4 - bay);
      for (int column = 0; column < 3; ++column) {
        std::ranges::reverse(mirrored[column]);
        if (row == "STR Av" && !with_span_stirrups) mirrored[column][1] = own[column][1];
        EXPECT_EQ(own[column], mirrored[column])
            << row << " of bay " << bay << ", column " << column;
      }
    }
    const auto top = columns(listing, "TOP As", bay)[0];
    const auto bottom = columns(listing, "BOT As", bay)[0];
    EXPECT_GT(top[0], bottom[0]) << bay;
    EXPECT_GT(top[2], bottom[2]) << bay;
    EXPECT_GT(bottom[1], top[1]) << bay;
  }
}

void expect_symmetric_joints() {
  const auto levels = read_beam_joints();
  ASSERT_EQ(levels.size(), 1U);
  for (const int line : {1, 2}) {
    const auto own = levels[0].on_line(line);
    const auto mirrored = levels[0].on_line(5 - line);
    EXPECT_GT(own.shear, 0) << line;
    EXPECT_DOUBLE_EQ(own.shear, mirrored.shear) << line;
    EXPECT_DOUBLE_EQ(own.moment_strength, mirrored.moment_strength) << line;
  }
}

TEST(BeamsFromAnalysis, ASymmetricFrameGetsASymmetricDesign) {
  const struct {
    std::string_view program, file;
    std::string input;
  } designs[] = {
      {"rcgirder", files::beam_input, "STRENGTH\n1 1 2 5 0 0 0\n" + level + factors},
      {"rcgirder3", files::beam_input, "DUCTILE\n1 1 2 5 0 0 -1\n" + level + factors},
      {"rcgirder", files::beam_input, "DUCTILE, HOGGING\n1 1 2 5 0 0 1\n" + light_sway},
      {"compgirder", files::src_beam_input,
       "SRC\n1 1 2 5 1 1\n" + level + "1 1 2500 20 10 0.55 0.8\n" + factors +
           "1 1 3 0\n1 1 0\n2 1 0\n3 1 0\n"},
  };
  for (const std::string_view release : {"bldframe", "bldframe0"}) {
    const Workspace workspace;
    ASSERT_EQ(analyse(frame, release).status, 0);
    for (const auto& [program, file, input] : designs) {
      SCOPED_TRACE(join(release, ", ", program));
      write_file(file, input);
      ASSERT_EQ(run(join(program, " BEAM.OUT")).status, 0);
      // Release 1.0 gives the shear at one quarter point only.
      expect_symmetric(read_file("BEAM.OUT"), release == "bldframe");
      if (program == "rcgirder3") expect_symmetric_joints();
    }
  }
}

}  // namespace
}  // namespace morva::test
