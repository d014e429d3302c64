/*
 * Finds the depth of the main bars' centres and turns the loads of a column into loads in one
 * plane, in the same order, so that an index still names the same combination.
 */
#include "design/column/section/section.h"

#include <cmath>

namespace morva::design::column {

double bar_cover(const Material& material) {
  // The area is π/4 times the squared diameter, so a 5.07 cm² bar has a diameter of about 2.54 cm
  // and adds 1.27 cm.
  return material.cover + 0.5 * std::sqrt(material.main_bar_area / 0.7854_sp);
}

std::vector<PlaneLoad> loads_along(Axis axis, std::span<const ColumnLoad> loads) {
  std::vector<PlaneLoad> in_plane;
  in_plane.reserve(loads.size());
  for (const auto& load : loads) {
    in_plane.push_back({load.axial, load.moment[axis], load.shear[axis]});
  }
  return in_plane;
}

std::vector<PlaneLoad> resultant_loads(std::span<const ColumnLoad> loads) {
  std::vector<PlaneLoad> resultants;
  resultants.reserve(loads.size());
  for (const auto& [axial, moment, shear] : loads) {
    resultants.push_back({axial, std::hypot(moment.x, moment.y), std::hypot(shear.x, shear.y)});
  }
  return resultants;
}

}  // namespace morva::design::column
