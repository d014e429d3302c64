#pragma once

// Superposed strength: the encased steel shape carries what it can by allowable stresses, and the
// reinforced concrete around it is designed for the rest. The shape's B lies along X, and so along
// the concrete's D.

#include <span>
#include <variant>
#include <vector>

#include "design/column/concrete_column.h"
#include "design/common/column_shapes.h"

namespace morva::design::composite {

using column::Axis;
using column::ColumnLoad;
using column::PerAxis;
using column::Section;

/// Raises the moments of each direction for its KL/R: not at all up to 50, tenfold from 140 on.
[[nodiscard]] std::vector<ColumnLoad> with_slenderness(std::vector<ColumnLoad> loads,
                                                       const PerAxis<double>& slenderness);

/// What a shape may carry of one kind of force at a time. Buckling is not considered.
struct ShapeCapacity {
  PerAxis<double> moment;  ///< MX, MY: t-m
  double axial;            ///< P: t
  PerAxis<double> shear;   ///< VX, VY: t
};

[[nodiscard]] ShapeCapacity capacity_of(const ColumnShape& shape);

/// The plates that run along one direction, against the column's whole shear. In cm.
struct WebCheck {
  double thickness;  ///< Twx, Twy
  double required;

  [[nodiscard]] bool is_too_thin() const { return thickness < required; }
};

[[nodiscard]] PerAxis<WebCheck> check_webs(const ColumnShape& shape,
                                           std::span<const ColumnLoad> loads);

/// Why there is no concrete section to design.
enum class Misfit { shape_too_wide, flange_too_large };

using Sharing = std::variant<column::ConcreteColumn, Misfit>;

/// What is left of the column's `loads` to its reinforced concrete, which has lower minima than an
/// RC column and no confining ties. The flanges split the concrete, so that its fc' is reduced for
/// axial force and bending, though not for shear.
[[nodiscard]] Sharing share_loads(const Section& section, const Material& material,
                                  const ColumnShape& shape, std::span<const ColumnLoad> loads);

}  // namespace morva::design::composite
