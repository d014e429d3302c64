/*
 * Checks how a column section record becomes the plate dimensions and bending properties used in
 * design. Text cards pass through read_section_records, which also echoes them to a listing, and
 * column_shape then turns a record into an area and one set of values for each direction. The
 * cases pin down the echo, the meaning of each item by type and sign, and the messages for
 * impossible sections.
 */
#include "design/common/column_shapes.h"

#include "tests/support/workspace.h"

namespace morva::design {
namespace {

using namespace test;

// Reading prints as a side effect, so it runs inside printed and the text is dropped. The text
// must hold one complete record; bad input fails either while reading or while building the shape.
ColumnShape shape_of(std::string_view text) {
  auto cards = cards_of(text);
  std::vector<SectionRecord> records;
  std::ignore = printed(
      [&](Listing& out) { records = read_section_records(cards, 1, out, column_section_table()); });
  return column_shape(records.front());
}

TEST(ColumnShapes, AreEchoedAsRead) {
  auto cards = cards_of("7 -2 2400 40 20\n1 2 0 0 0 0 0");
  EXPECT_EQ(printed([&](Listing& out) {
              std::ignore = read_section_records(cards, 1, out, column_section_table());
            }),
            "\nCOLUMN PROPERTIES (DIMENSIONS)\n"
            " ID TYPE     P1     P2     P3     P4     P5     P6     P7     P8     P9    P10\n"
            "  7   -2  2400.   40.0   20.0    1.0    2.0    0.0    0.0    0.0    0.0    0.0\n");
}

// In the first case, two flanges of 20 × 2 and a web of 36 × 1 make 116. Shear along x meets both
// flanges, 4 cm together, and shear along y meets the web. The sign does not turn every type: -1
// gives the same directions as 2. In type 5 the stem adds 50 - 2 - 8 - 0.75 = 39.25, as it stops
// at the face of the cross arm.
TEST(ColumnShapes, TakeTheirPlatesFromTheRightItems) {
  using Direction = std::array<double, 3>;  // size, shear thickness, flange area
  const struct {
    std::string_view record;
    double area;
    Direction x, y;
  } cases[] = {
      {"1 2 2400 40 20 1 2 0 0 0 0 0", 116, {20, 4, 0}, {40, 1, 40}},
      {"1 -9 2400 40 20 1 2 0 0 0 0 0", 116, {40, 1, 40}, {20, 4, 0}},
      {"1 -1 2400 40 20 1 2 0 0 0 0 0", 116, {20, 4, 0}, {40, 1, 40}},
      {"1 -3 2400 40 20 1 2 0 0 0 0 0", 40 + 152, {20, 2, 80}, {40, 4, 20}},
      {"1 -4 2400 50 40 20 15 1 2 1.5 0 0", 80 + 46 + 45 + 36, {40, 1, 22.5}, {50, 1, 40}},
      {"1 5 2400 50 40 20 16 8 1 1.5 2 3", 40 + 39.25 + 51 + 96, {40, 1.5, 48}, {50, 1, 48}},
      {"1 -5 2400 50 40 30 16 8 1 1.5 2 3", 60 + 39.25 + 51 + 96, {50, 1, 60}, {40, 1.5, 48}},
  };
  const auto values = [](const ShapeDirection& d) {
    return Direction{d.size, d.shear_thickness, d.flange_area};
  };
  for (const auto& [record, area, x, y] : cases) {
    const auto shape = shape_of(record);
    EXPECT_DOUBLE_EQ(shape.area, area) << record;
    EXPECT_EQ(values(shape.x), x) << record;
    EXPECT_EQ(values(shape.y), y) << record;
  }
  const auto turned = shape_of("1 -2 2400 40 20 1 2 0 0 0 0 0");
  // Turning brings the 40 cm depth into x, so the strong modulus of 1639.7 appears there; the
  // final 20 is half the depth.
  EXPECT_NEAR(turned.x.bending.elastic_modulus, (20 * cube(40) - 19 * cube(36)) / 12 / 20, 1e-9);
}

// The third case has positive items, but two flanges of 21 leave a web of 40 - 42 = -2.
TEST(ColumnShapes, RefuseWhatCannotBeBuilt) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1 2 0 40 20 1 2 0 0 0 0 0", "(COLUMN PROPERTIES record 1): P1 (Fy) = 0"},
      {"1 2 2400 40 0 1 2 0 0 0 0 0", "P3 (B) = 0"},
      {"1 2 2400 40 20 1 21 0 0 0 0 0", "negative size"},
      {"1 4 2400 40 20 0 0 0 0 0 0 0", "area of the plates = 0"},
  };
  for (const auto& refused : cases) {
    EXPECT_THAT(failure_of([&] { shape_of(refused.first); }), HasSubstr(refused.second));
  }
}

}  // namespace
}  // namespace morva::design
