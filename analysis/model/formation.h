#pragma once

#include "analysis/model/condensation.h"

namespace morva::analysis {

/// Adds the members and the vertical loads of the next level, and eliminates its joints. Refuses
/// a load that the frame cannot carry.
void condense_level(Condensation& condensation, const FrameType& frame, const Level& level,
                    const BeamLoadRules& rules);

}  // namespace morva::analysis
