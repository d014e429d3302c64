#pragma once

#include "platform/job.h"

namespace morva::prerun {

/// Prepares "GRMORVA.INP" for the analysis: its cards without comments in "MORVAINP.TMP", and the
/// numbers of the control, story and property cards in "TAPE21".
void prepare_cards(Job& job);

inline constexpr Program prerun{prepare_cards};

}  // namespace morva::prerun
