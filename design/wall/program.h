/*
 * Binds the wall design run to its listing unit as a Program.
 */
#pragma once

#include "design/common/heading.h"
#include "platform/job.h"

namespace morva::design::wall {

void design_walls(Job& job);

inline constexpr Program rcshear{design_walls, listing_unit};

}  // namespace morva::design::wall
