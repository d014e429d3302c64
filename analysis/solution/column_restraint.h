#pragma once

#include "analysis/model/frame_type.h"
#include "exchange/design_data.h"

namespace morva::analysis {

/// Fills in the stiffnesses around a column's joints, from which the design programs find its
/// effective length.
void set_restraints(ColumnRecord& column, const FrameType& frame, const Level& level, int line);

}  // namespace morva::analysis
