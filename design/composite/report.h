#pragma once

// The lines about the steel shape, between the heading of a level and the design of its concrete.

#include "design/composite/sharing.h"
#include "platform/listing.h"

namespace morva::design::composite {

void print_slenderness_warnings(Listing& out, const PerAxis<double>& slenderness);

/// `number` is that of the shape's COLUMN PROPERTIES record.
void print_capacity(Listing& out, int number, const ShapeCapacity& capacity);

void print_webs(Listing& out, const PerAxis<WebCheck>& webs);

void print_misfit(Listing& out, Misfit misfit);

}  // namespace morva::design::composite
