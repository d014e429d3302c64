#pragma once

#include "analysis/model/story_cards.h"
#include "platform/listing.h"

namespace morva::analysis {

void print_story_input(Listing& out, const StoryInput& input);

void print_seismic_forces(Listing& out, const StoryInput& input, const SeismicForces& forces);

/// The cases A to D and, unless all are 0, their story shears and overturning moments.
void print_lateral_cases(Listing& out, const Building& building);

}  // namespace morva::analysis
