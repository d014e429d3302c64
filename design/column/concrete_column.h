#pragma once

#include <vector>

#include "design/column/family/column_level.h"

namespace morva::design::column {

/// The reinforced concrete of a column at one level, with the loads that are left to it.
struct ConcreteColumn {
  Section section;
  Material material;        ///< For the longitudinal steel
  Material shear_material;  ///< For the ties
  DesignMethod method;
  TieRules tie_rules;
  double least_steel_ratio;
  std::vector<ColumnLoad> loads;

  /// A circle is designed in one plane, under X; a rectangle in two.
  [[nodiscard]] std::span<const Axis> planes() const {
    return std::span(both_axes).first(section.is_circle() ? 1 : 2);
  }

  [[nodiscard]] std::vector<PlaneLoad> loads_in(Axis plane) const;

  /// AS(axial)
  [[nodiscard]] double steel_for_axial_load() const;

  [[nodiscard]] PerAxis<Ties> ties() const;

  [[nodiscard]] bool is_confined() const { return tie_rules.ductility != Ductility::none; }
};

/// An RC column, whose concrete carries all of `loads`.
[[nodiscard]] ConcreteColumn rc_column(const ColumnLevel& column, const Control& control,
                                       std::vector<ColumnLoad> loads);

/// What a listing shows for steel that no amount can provide.
inline constexpr int section_too_small_mark = 999;

/// A tie area or a spacing as it is printed: negative when the spacing must be halved.
[[nodiscard]] double marked(double value, ShearCode code);

}  // namespace morva::design::column
