/*
 * Declares the two printing steps that open the listing: the banner and the control values.
 */
#pragma once

#include "analysis/release.h"
#include "exchange/title.h"
#include "platform/listing.h"

namespace morva::analysis {

void print_banner(Listing& out, const Release& release);
void print_control(Listing& out, const Title& title, const Control& control,
                   const Release& release);

}  // namespace morva::analysis
