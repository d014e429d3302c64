/*
 * Binds three design functions, each taking the job by reference, to compile-time Program
 * constants that all have listing_unit as their second initialiser.
 */
#pragma once

#include "design/common/heading.h"
#include "platform/job.h"

namespace morva::design::column {

void design_biaxial_columns(Job& job);
void design_uniaxial_columns(Job& job);
void design_ties_for_given_steel(Job& job);

inline constexpr Program rcbiax{design_biaxial_columns, listing_unit};
inline constexpr Program rcuniax{design_uniaxial_columns, listing_unit};
inline constexpr Program rcuniaxv{design_ties_for_given_steel, listing_unit};

}  // namespace morva::design::column
