/*
 * Covers the helpers that the design programs share: title printing, load combinations, plate
 * geometry and the scan for frames in the design data. Printed output is compared character by
 * character, so column widths and line breaks are part of what is checked. Plate properties are
 * compared with a brute-force integration that shares none of their formulas. The frame scan runs
 * inside a whole job, because its errors show up in the job's streams and exit status.
 */
#include <sstream>

#include "design/common/combinations.h"
#include "design/common/frame_scan.h"
#include "design/common/heading.h"
#include "design/common/plates.h"
#include "tests/support/workspace.h"

namespace morva::design {
namespace {

using namespace test;

// The title is taken two columns at a time: AB and the C with its blank are underlined, two blank
// pairs are not, and the pair holding D is.
TEST(Heading, UnderlinesOnlyThePairsOfTheTitleThatAreNotBlank) {
  auto cards = cards_of("ABC     D");
  const auto underline = padded("====    ==", 72);
  EXPECT_EQ(printed([&](Listing& out) { print_title(out, read_title(cards)); }),
            join(underline, "\n", padded("ABC     D", 72), "\n", underline, "\n\n\n"));
}

// Three factors are read for each of two combinations, and a combination may run on to the next
// card. The echo wraps after two factors. Applied to 10, 5 and 100, the second gives 0.9 × 10 + 0
// × 5 - 1.43 × 100.
TEST(Combinations, AreEchoedAndApplied) {
  auto cards = cards_of("1.4 1.7 0\n0.9\n0 -1.43");
  std::vector<Combination> combinations;
  EXPECT_EQ(printed([&](Listing& out) {
              combinations = read_combinations(cards, 3, 2, out, {1, "FACTORS", 2});
            }),
            "\nFACTORS\nNO.      1      2      3\n"
            "  1  1.400  1.700\n     0.000\n  2  0.900  0.000\n    -1.430\n");
  EXPECT_DOUBLE_EQ(combinations[1].of(std::array{10.0, 5.0, 100.0}), 9 - 143);
}

/// Adds up a fine grid of small squares over the outline, for bending over the depth.
std::pair<double, BendingProperties> integrate(const PlateSection& section) {
  // An eighth is exact in binary, and the plate edges used here fall on its multiples, so the
  // centres, at odd sixteenths, never lie on an edge. That is what allows the area to be compared
  // exactly.
  constexpr double cell = 0.125;
  std::vector<double> heights;
  for (double x = cell / 2; x < section.width; x += cell) {
    for (double y = cell / 2; y < section.depth; y += cell) {
      const auto covers = [&](const Plate& p) {
        return p.x < x && x < p.x + p.width && p.y < y && y < p.y + p.height;
      };
      // A square is counted once even if two plates cover it.
      if (std::ranges::any_of(section.plates, covers)) heights.push_back(y);
    }
  }
  BendingProperties sum{};
  for (const double y : heights) sum.centroid += y / count_of(heights);
  for (const double y : heights) {
    // Each square's inertia about its own centre is left out, about 0.15 in all for an area of
    // 116, hence the tolerance of 0.5 on inertia.
    sum.inertia += square(cell * (y - sum.centroid));
    sum.plastic_modulus += square(cell) * std::abs(y - sum.centroid);
  }
  return {square(cell) * count_of(heights), sum};
}

TEST(Plates, AgreeWithDirectIntegration) {
  std::vector sections{cross_shape({50, 40, 1, {20, 2}, {15, 1.5}}),
                       tee_cross_shape({50, 40, 1, 1.5, 8, {20, 2}, {16, 2.5}})};
  for (const auto shape : {h_shape, channel_shape, box_shape, angle_shape, tee_shape}) {
    sections.push_back(shape({.depth = 40, .width = 20, .web = 1, .flange = 2}));
  }
  for (const auto& section : sections) {
    const auto found = section.properties();
    const auto [area, expected] = integrate(section);
    EXPECT_DOUBLE_EQ(found.area, area);
    EXPECT_NEAR(found.over_depth.centroid, expected.centroid, 1e-9);
    EXPECT_NEAR(found.over_depth.inertia, expected.inertia, 0.5);
    EXPECT_NEAR(found.over_depth.plastic_modulus, expected.plastic_modulus, 0.01);

    // The integration works over the depth, so swapping x and y in each plate lets it check
    // bending over the width too.
    PlateSection transposed{section.depth, section.width, {}};
    for (const auto& p : section.plates) transposed.plates.push_back({p.height, p.width, p.y, p.x});
    EXPECT_NEAR(found.over_width.inertia, integrate(transposed).second.inertia, 0.5);
  }
}

// The web lies at 19.5, so the centroid is 12.948 from the flange tips and 7.052 from the back.
// The modulus uses the farther face: 4910.4 / 12.948 = 379.2.
TEST(Plates, AChannelTakesTheModulusOfItsFarFace) {
  const auto weak = channel_shape({40, 20, 1, 2}).properties().over_width;
  EXPECT_NEAR(weak.centroid, (80 * 10 + 36 * 19.5) / 116, 1e-12);
  EXPECT_NEAR(weak.inertia, 4910.4, 0.05);
  EXPECT_NEAR(weak.elastic_modulus, 379.2, 0.05);
}

TEST(FrameScan, FindsEveryListedFrameAndReportsTheOthers) {
  const Workspace workspace;
  std::vector<DesignRecord> records;
  // Records run from the highest frame down, and the scan moves one way through them. Frame 2 has
  // two beams, both of which must be found, and frame 4 has just a column, which gives no beam but
  // is not an error.
  for (const int frame : {6, 5, 4, 2, 2, 1}) {
    BeamRecord beam;
    ColumnRecord column;
    beam.frame = column.frame = frame;
    records.push_back(frame == 4 ? DesignRecord(column) : DesignRecord(beam));
  }
  write_design_data(records);

  const auto list_beams = [](Job& job) {
    FrameScan scan(job);
    // Frame 3 is absent, and 6 has been passed by the time it is listed. Both are reported, yet
    // the scan must still reach frame 1, while the job ends with status 1.
    for (const int frame : {5, 4, 3, 2, 6, 1}) {
      scan.start_frame(frame, Place("card"));
      while (const auto beam = scan.next<BeamRecord>()) job.console().put(I<2>(beam->frame));
    }
    job.console().line();
  };
  std::stringstream console;
  std::ostringstream errors;
  EXPECT_EQ(run_job({list_beams}, {"", {}, console, console, errors}), 1);
  EXPECT_THAT(console.str(), ::testing::StartsWith(" 5 2 2 1\n"));
  EXPECT_THAT(errors.str(), HasSubstr("frame 3 has no record"));
  EXPECT_THAT(errors.str(), HasSubstr("frame 6 is listed after frame 2"));
  EXPECT_THAT(errors.str(), Not(HasSubstr("frame 4")));
}

}  // namespace
}  // namespace morva::design
