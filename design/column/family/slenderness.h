#pragma once

// Effective lengths, and the moments that they add.

#include <span>
#include <vector>

#include "design/column/family/column_level.h"

namespace morva::design::column {

/// K in a frame that sways, from a fit of the alignment chart. The ratios G of column to beam
/// stiffness at the two ends are kept within 1 to 10.
[[nodiscard]] double alignment_chart(double top_ratio, double bottom_ratio);

/// K of a column, which is 1 when KOPT asks for it. A joint without beams counts as G = 1.
[[nodiscard]] double effective_length_factor(const ColumnRestraint& restraint,
                                             const Control& control);

/// Whether the design data say nothing of this direction: no frame holds the column in it.
[[nodiscard]] bool is_unknown(const ColumnRestraint& restraint);

/// Longer than the clear height, and in its unit, where the column passes a floor without beams.
[[nodiscard]] double unbraced_length(double clear_height, const ColumnRestraint& restraint);

/// Of a concrete column in one plane.
struct Slenderness {
  double effective_length;  ///< K Lu, m
  double inertia;           ///< cm⁴
  double ratio;             ///< KL/R
};

/// For bending over the depth of the section; `clear_height` in cm.
[[nodiscard]] Slenderness slenderness_of(const Section& section, double clear_height,
                                         const ColumnRestraint& restraint, const Control& control);

/// A direction of which the design data say nothing takes the unbraced length of the other.
[[nodiscard]] PerAxis<Slenderness> slenderness_of(const ColumnLevel& column,
                                                  const Control& control);

/// A combination whose axial load is above φ Pc, and whose moment is left as it is.
struct Instability {
  int combination;  ///< From 0
  double magnifier;
};

/// Magnifies the moments of a level's combinations where KL/R is above 22. `dead_moment` is the
/// size of the larger end moment under load condition 1.
[[nodiscard]] std::vector<Instability> magnify(std::span<PlaneLoad> loads,
                                               const Slenderness& slenderness, double dead_moment,
                                               const Level& level, const DesignMethod& method);

/// The same along X and then along Y.
[[nodiscard]] std::vector<Instability> magnify(std::span<ColumnLoad> loads,
                                               const PerAxis<Slenderness>& slenderness,
                                               const ColumnLevel& column,
                                               const DesignMethod& method);

}  // namespace morva::design::column
