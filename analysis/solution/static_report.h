#pragma once

#include "analysis/solution/frame_positions.h"
#include "platform/listing.h"

namespace morva::analysis {

void print_frame_positions(Listing& out, const std::vector<FramePosition>& frames);

/// The deflections and drift ratios of the seven static cases; with the P-delta effect, the story
/// shears and overturning moments too.
void print_static_results(Listing& out, const Building& building, const Matrix& displacements);

}  // namespace morva::analysis
