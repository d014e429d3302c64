#include "analysis/model/properties.h"

#include "tests/support/workspace.h"

namespace morva::analysis {
namespace {

using ::testing::DoubleNear;
using ::testing::Pointwise;

/// A card whose section values are all 1, so that a value left standing shows.
ColumnPropertyCard column_card(int id, double width, double depth) {
  return {id, 2e6, 1, 1, 1, 1, 1, 1, 0, 0, width, depth, 2.4, 8e5};
}

std::vector<double> section_of(const ColumnProperty& row) {
  return {row.area,          row.major_shear_area, row.minor_shear_area, row.torsion_constant,
          row.major_inertia, row.minor_inertia};
}

TEST(Properties, AColumnSectionComesFromItsWidthAndDepth) {
  const struct {
    std::string_view name;
    ColumnPropertyCard card;
    std::vector<double> expected;  ///< A, MAJ SA, MIN SA, TORS I, MAJ I, MIN I
  } cases[] = {
      {"rectangle", column_card(1, 0.4, 0.6), {0.24, 0.2, 0, 0, 0.0072, 0}},
      {"circle", column_card(0, 0, 0.5), {0.19635, 0.147262, 0, 0, 0.00306796, 0}},
      {"as given", column_card(-1, 0.4, 0.6), {1, 1, 1, 1, 1, 1}},
  };
  for (const auto& [name, card, expected] : cases) {
    EXPECT_THAT(section_of(column_section(card)), Pointwise(DoubleNear(1e-6), expected)) << name;
  }
}

TEST(Properties, ABeamSectionIsATeeWithTheDefaultsFilledIn) {
  // ID B D, the flange width in TORS I, and T; the other values 0.
  const auto beam = [](int id, double flange_width, double flange_thickness) {
    BeamPropertyCard card{};
    card.id = id;
    card.torsion_constant = flange_width;
    card.width = 0.3;
    card.depth = 0.6;
    card.flange_thickness = flange_thickness;
    return beam_section(card);
  };
  const auto rectangle = beam(1, 0, 0.12);
  EXPECT_NEAR(rectangle.shear_area, 0.15, 1e-12);
  EXPECT_NEAR(rectangle.inertia, 0.0054, 1e-12);
  EXPECT_EQ(rectangle.torsion_constant, 0);
  EXPECT_EQ((std::array{rectangle.stiffness_i, rectangle.stiffness_j, rectangle.carry_over,
                        rectangle.shear_depth}),
            (std::array{4.0, 4.0, 2.0, 0.6}));

  // The centroid lies 0.204 below the top.
  EXPECT_NEAR(beam(1, 1.3, 0.12).inertia, 0.0096912, 1e-10);
  EXPECT_EQ(beam(-1, 1.3, 0.12).inertia, 0);
}

}  // namespace
}  // namespace morva::analysis
