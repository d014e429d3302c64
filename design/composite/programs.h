/*
 * Offers the two SRC column designs as Program constants, each pairing its design function with
 * the same listing unit.
 */
#pragma once

#include "design/common/heading.h"
#include "platform/job.h"

namespace morva::design::composite {

void design_biaxial_src_columns(Job& job);
void design_uniaxial_src_columns(Job& job);

inline constexpr Program compbiax{design_biaxial_src_columns, listing_unit};
inline constexpr Program compuniax{design_uniaxial_src_columns, listing_unit};

}  // namespace morva::design::composite
