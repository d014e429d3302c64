/*
 * Declares the printed reports of the spectrum and time history analyses, each with its input
 * echoed apart from its story responses.
 */
#pragma once

#include "analysis/solution/modal_peaks.h"
#include "platform/listing.h"

namespace morva::analysis {

/// The card, the spectrum's value at each mode, and the correlations.
void print_spectrum_input(Listing& out, const SpectrumCard& card, const Modes& modes,
                          const Correlations& correlations);

// Prints only its headings when the card selects no combination rule.
void print_spectrum_response(Listing& out, const Building& building, const SpectrumCard& card,
                             const FloorResponse& peaks, const Correlations& correlations);

void print_response_card(Listing& out, const ResponseCard& card);
void print_damping(Listing& out, const std::vector<DampingCard>& damping);
void print_ground_motion(Listing& out, const GroundMotion& motion);

// Envelopes are always printed, the single steps only for quantities with a non-zero output code.
void print_history_response(Listing& out, const Building& building, const ResponseCard& card,
                            const FloorResponse& history);

}  // namespace morva::analysis
