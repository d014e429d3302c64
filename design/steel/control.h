#pragma once

// What the design control records of the beam and brace programs have in common.

#include "design/common/heading.h"
#include "platform/card_reader.h"

namespace morva::design::steel {

inline constexpr int max_sections = 400;

struct Control {
  BeamFamilyCounts counts;
  int section_count;  ///< NSEC
};

/// Reads NF, NS, NLD, NCOB and NSEC. NF keeps its sign.
[[nodiscard]] Control read_control(Card& card);

}  // namespace morva::design::steel
