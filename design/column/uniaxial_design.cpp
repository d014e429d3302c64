/*
 * Designs a column for its two moments separately and gathers the steel, the ties and the ratios.
 * The ties are found before the loop over the planes, because each pass turns the shear area of
 * its plane into a spacing. Each pass also leaves its bending steel in a total, which is shared
 * out over the faces at the end unless the section is a circle.
 */
#include "design/column/uniaxial_design.h"

#include <algorithm>

namespace morva::design::column {
namespace {

/// Ductile design can leave a column without any combination; it then shows zeros.
PlaneLoad load_of(std::span<const PlaneLoad> loads, int combination) {
  return loads.empty() ? PlaneLoad{} : loads[combination];
}

/// A pair of faces holds the end layers of its own direction and the sides of the other.
PerAxis<double> face_steel(PerAxis<double> total, double end_share) {
  // With totals of 20 for X and 10 for Y and an end share of 0.3, X gets max(6, 7) = 7 and Y gets
  // max(3, 14) = 14.
  return {std::max(end_share * total.x, (1 - end_share) * total.y),
          std::max(end_share * total.y, (1 - end_share) * total.x)};
}

}  // namespace

UniaxialDesign design_uniaxially(const ConcreteColumn& column, double end_share,
                                 const DepthSearch& search) {
  UniaxialDesign design{};
  design.required.axial = column.steel_for_axial_load();
  design.required.ties = column.ties();
  design.ratios.resize(column.loads.size());

  PerAxis<double> total;
  for (const auto plane : column.planes()) {
    const auto section = column.section.along(plane);
    const auto loads = column.loads_in(plane);
    const auto steel =
        uniaxial_steel(section, column.material, {column.method, end_share, search}, loads);
    const auto& ties = design.required.ties[plane];
    const auto governing = load_of(loads, steel.governing);
    // A tie area of 1.42 against a shear area of 7.1 gives 20 cm; half the depth caps it below.
    const double spacing = cm_per_metre * column.material.tie_area / ties.shear_area;
    design.along[plane] = {.steel_combination = steel.governing,
                           .tie_combination = ties.governing,
                           .axial = governing.axial,
                           .moment = governing.moment,
                           .ratio = steel.ratio,
                           .tie_spacing = integer_part(std::min(0.5 * section.depth, spacing))};
    for (int n = 0; n < count_of(loads); ++n) design.ratios[n][plane] = steel.ratios[n];
    total[plane] = steel.area;
  }

  if (column.section.is_circle()) {
    // Y copies the whole result of X first, so its moment must be replaced afterwards by the one
    // along Y in the same combination.
    auto& y = design.along.y = design.along.x;
    y.moment = load_of(loads_along(Axis::y, column.loads), y.steel_combination).moment;
    design.required.faces = total;
  } else {
    design.required.faces = face_steel(total, end_share);
  }
  return design;
}

}  // namespace morva::design::column
