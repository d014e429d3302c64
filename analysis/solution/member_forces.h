#pragma once

#include "analysis/model/condensation.h"
#include "analysis/solution/load_conditions.h"
#include "exchange/limits.h"

namespace morva::analysis {

/// A member's forces in the order of the listing, which is that of its element. A beam goes on
/// with the span moment, the shears at I and J, and the shears at the quarter points.
using ForceRow = std::array<double, most_forces>;

struct MemberForces {
  int count = 0;               ///< Of the forces in a row.
  std::vector<ForceRow> rows;  ///< Of each load condition, and then of each listed mode.
};

using ShearSums = std::array<double, max_load_conditions>;

/// In the order of the level's own tables; a place without a member has a count of 0.
struct LevelForces {
  std::vector<MemberForces> columns;
  std::vector<MemberForces> beams;
  std::vector<MemberForces> panels;
  std::vector<MemberForces> braces;
  ShearSums column_shears{};
  ShearSums wall_shears{};
};

enum class QuarterShears {
  both,
  larger,  ///< One value: the larger of the two in a vertical case, and that at I in the others.
};

/// What the member forces of all frames are found with.
struct ForceRules {
  std::vector<BasicCases> conditions;
  DynamicColumns dynamic;
  BeamLoadRules beam_loads;
  QuarterShears quarter_shears;
};

/// `displacements` has one row for each of the `LevelFreedoms`.
[[nodiscard]] LevelForces level_forces(const FrameType& frame, const Level& level,
                                       const Matrix& displacements, const ForceRules& rules);

}  // namespace morva::analysis
