#pragma once

// The steel shapes of the COLUMN PROPERTIES records, bare or encased. Lengths in cm.

#include "design/common/section_records.h"

namespace morva::design {

enum class ColumnShapeKind { channel, h, box, cross, tee_cross };

/// A shape as the bending and the shear of one direction see it.
struct ShapeDirection {
  double size;             ///< B for X, D for Y.
  double shear_thickness;  ///< Twx, Twy: of all plates that run this way.
  double flange_area;      ///< Of a plate across this direction at an extreme fibre.
  BendingProperties bending;
};

struct ColumnShape {
  ColumnShapeKind kind;
  bool turned;          ///< By 90 degrees; `x` and `y` are already exchanged.
  double yield_stress;  ///< Fy, kgf/cm²
  double area;
  ShapeDirection x;  ///< Along B.
  ShapeDirection y;  ///< Along D.
};

/// For a record that a column uses: refuses one that is no possible shape. A negative TYPE turns an
/// H or a T-shaped cross.
[[nodiscard]] ColumnShape column_shape(const SectionRecord& record);

/// The plates of the crossed shapes, TYPE 4 and 5, as they stand before any turn.
[[nodiscard]] CrossSize cross_size(const SectionRecord& record);
[[nodiscard]] TeeCrossSize tee_cross_size(const SectionRecord& record);

}  // namespace morva::design
