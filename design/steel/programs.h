#pragma once

#include "design/common/heading.h"
#include "platform/job.h"

namespace morva::design::steel {

/// Checks the columns that "STCOL.INP" lists.
void check_posts(Job& job);

/// Checks the beams that "STBM.INP" lists.
void check_girders(Job& job);

/// Checks the diagonals that "STDIG.INP" lists.
void check_braces(Job& job);

inline constexpr Program steelpost{check_posts, listing_unit};
inline constexpr Program steelgirder{check_girders, listing_unit};
inline constexpr Program steelbrace{check_braces, listing_unit};

}  // namespace morva::design::steel
