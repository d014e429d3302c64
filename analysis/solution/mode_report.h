/*
 * Prints what the approximate modes are generated from, the deflections and drifts in that stage,
 * and the natural modes of the building.
 */
#pragma once

#include "analysis/solution/approximate_modes.h"
#include "platform/listing.h"

namespace morva::analysis {

void print_mode_generation(Listing& out, const ModeGeneration& input);
void print_approximate_deflections(Listing& out, const Building& building,
                                   const Matrix& deflections);

/// Frequencies, shapes and effective masses.
void print_modes(Listing& out, const Building& building, const Modes& modes);

}  // namespace morva::analysis
