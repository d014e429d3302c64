/*
 * Supplies the steps that the column designs share: the loads of a plane, the steel for axial
 * load, the ties and the marking of printed results. Circle and rectangle part ways in `loads_in`,
 * so `ties` can treat both alike.
 */
#include "design/column/concrete_column.h"

#include <algorithm>

namespace morva::design::column {

std::vector<PlaneLoad> ConcreteColumn::loads_in(Axis plane) const {
  return section.is_circle() ? resultant_loads(loads) : loads_along(plane, loads);
}

double ConcreteColumn::steel_for_axial_load() const {
  // The least ratio sets a floor: at 0.01, a section of 2500 cm² gets at least 25 cm².
  return std::max(axial_steel(section.area(), material, method, loads),
                  least_steel_ratio * section.area());
}

PerAxis<Ties> ConcreteColumn::ties() const {
  PerAxis<Ties> ties;
  for (const auto plane : planes()) {
    // For a circle this runs once, and the Y entry keeps its defaults.
    ties[plane] = design_ties(section.along(plane), shear_material, tie_rules, loads_in(plane));
  }
  return ties;
}

ConcreteColumn rc_column(const ColumnLevel& column, const Control& control,
                         std::vector<ColumnLoad> loads) {
  return {.section = column.section(),
          .material = column.level->material,
          .shear_material = column.level->material,
          .method = control.method,
          .tie_rules = {control.method, control.ductility},
          .least_steel_ratio = least_column_steel,
          .loads = std::move(loads)};
}

double marked(double value, ShearCode code) {
  // 12.5 is printed as 999 when the section is too small, as -12.5 when the spacing must be
  // halved, and unchanged otherwise.
  if (code == ShearCode::section_too_small) return section_too_small_mark;
  return code == ShearCode::halve_spacing ? -value : value;
}

}  // namespace morva::design::column
