#pragma once

#include "analysis/solution/frame_positions.h"
#include "analysis/solution/member_forces.h"
#include "platform/listing.h"

namespace morva::analysis {

void print_load_conditions(Listing& out, const std::vector<BasicCases>& conditions);

/// `displacements` has one column for each load condition and each listed mode.
void print_frame_displacements(Listing& out, const FramePosition& frame,
                               const Matrix& displacements, const ForceRules& rules);

void print_level_forces(Listing& out, const FramePosition& frame, const Level& level,
                        const LevelForces& forces, const ForceRules& rules);

}  // namespace morva::analysis
