#pragma once

#include "analysis/release.h"
#include "platform/job.h"

namespace morva::analysis {

/// Analyses the building that `prerun` has prepared.
void analyse_building(Job& job, const Release& release);

template <const Release& release>
inline constexpr Program analysis_program{[](Job& job) { analyse_building(job, release); }, 8};

}  // namespace morva::analysis
