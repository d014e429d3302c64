/*
 * Designs one column level for both moments at once and gathers what the listing and the bar file
 * need. Axial steel and ties are found for either shape; then a circle goes through the uniaxial
 * design as a ring, while a rectangle is solved for several splits of steel between its faces.
 */
#include "design/column/biaxial_design.h"

#include <algorithm>

namespace morva::design::column {
namespace {

/// The steel of the three most even splits, spread evenly around the section, and a bar more for
/// each pair of faces.
PerAxis<double> face_steel(const ConcreteColumn& column, const SplitRatios& ratios,
                           double axial_steel) {
  // The middle split. With 5 splits it would be index 2, and 1 to 3 would be compared.
  constexpr int even = steel_splits.size() / 2;
  const auto& section = column.section;
  const double ratio = std::max({ratios[even - 1], ratios[even], ratios[even + 1]});
  const double total = std::max(ratio * section.area(), axial_steel);
  const auto on_faces_of = [&](double length) {
    // For a total of 50 cm² in a 40 by 60 section, the faces get 20 and 30 cm², each plus one main
    // bar.
    return column.material.main_bar_area + total * length / (section.width + section.depth);
  };
  return {on_faces_of(section.width), on_faces_of(section.depth)};
}

}  // namespace

BiaxialDesign design_biaxially(const ConcreteColumn& column) {
  BiaxialDesign design;
  design.axial_steel = column.steel_for_axial_load();
  design.ties = column.ties();
  if (column.section.is_circle()) {
    const UniaxialRules rules{.method = column.method, .end_share = 1, .load_in_place_of_zero = 0};
    design.ring = uniaxial_steel(column.section, column.material, rules, column.loads_in(Axis::x));
    // The whole ring is entered under X, and Y stays 0.
    design.required = {{design.ring.area, 0}, design.axial_steel, design.ties};
    return design;
  }
  design.splits = biaxial_ratios(column.section, column.material, column.method, column.loads);
  if (design.splits) {
    design.required = {face_steel(column, *design.splits, design.axial_steel), design.axial_steel,
                       design.ties};
  }
  return design;
}

}  // namespace morva::design::column
