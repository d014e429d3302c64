/*
 * Declares the single call that prints all the property tables.
 */
#pragma once

#include "analysis/model/properties.h"
#include "platform/listing.h"

namespace morva::analysis {

void print_properties(Listing& out, const Properties& properties);

}  // namespace morva::analysis
