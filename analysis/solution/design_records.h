#pragma once

#include "analysis/solution/member_forces.h"
#include "exchange/design_data.h"

namespace morva::analysis {

/// Writes the records of one level of the frame with this number.
void write_design_records(DesignDataWriter& writer, int frame_number, const FrameType& frame,
                          const Level& level, const LevelForces& forces, const ForceRules& rules);

}  // namespace morva::analysis
