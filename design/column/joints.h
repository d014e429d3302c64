#pragma once

// What ductile design reads about the joints of each design column.

#include <vector>

#include "design/column/family/story_cycles.h"
#include "exchange/beam_joints.h"

namespace morva::design::column {

/// Replaces the Y frames and lines of the design columns by those of "COLUMN.KDT".
void read_crossing_frames(const Control& control, std::span<PerAxis<FrameLine>> column_lines);

/// The joint at the top of each column and level in its two frames, from "BEAM.KDT"; zeros where
/// that has none.
using JointTable = ColumnTable<PerAxis<BeamJoint>>;

[[nodiscard]] JointTable read_joints(const Control& control,
                                     std::span<const PerAxis<FrameLine>> column_lines);

/// Which of a column record's two stiffnesses count.
enum class StiffnessRule { in_plane_of_frame, both_directions };

/// Each column's own stiffness, from one pass over the design data.
using StiffnessTable = ColumnTable<PerAxis<double>>;

[[nodiscard]] StiffnessTable read_stiffnesses(Run& run, const Input& input, StiffnessRule rule);

}  // namespace morva::design::column
