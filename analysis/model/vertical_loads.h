#pragma once

// The vertical cases on a bay: case I has all weights and loads, cases II and III the live share
// of the loads on alternate bays.

#include "analysis/model/frame_type.h"

namespace morva::analysis {

using VerticalCases = std::array<SpanActions, vertical_case_count>;

/// What a bay, with or without a beam, puts on its two joints: its loads, and the weights of its
/// beam and of the walls, braces and columns that it meets. Only moments and shears are of use.
[[nodiscard]] VerticalCases joint_actions(const FrameType& frame, const Level& level, int bay,
                                          const BeamLoadRules& rules);

/// What its loads and the weights that it carries do to a beam while its joints are held.
[[nodiscard]] VerticalCases beam_actions(const FrameType& frame, const Level& level, int bay,
                                         const BeamLoadRules& rules);

}  // namespace morva::analysis
