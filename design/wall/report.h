#pragma once

#include "design/wall/design.h"
#include "platform/listing.h"

namespace morva::design::wall {

void announce_wall(Listing& console, const WallLocation& location);

/// Starts a new page, with the echo of the wall's extra loads.
void print_wall_heading(Listing& out, const Wall& wall, bool has_panels);

void print_level(Listing& out, const WallLocation& location, const WallLevel& wall,
                 const WallDesign& design);

}  // namespace morva::design::wall
