#pragma once

#include "analysis/model/frame_cards.h"
#include "platform/listing.h"

namespace morva::analysis {

void print_frame_header(Listing& out, const FrameHeader& header);

/// The cards of a frame type, and the tables generated from them.
void print_frame_input(Listing& out, const FrameInput& input, const Control& control);

}  // namespace morva::analysis
