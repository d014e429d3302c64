#pragma once

// From a design column at one level to the column that is checked.

#include "design/steel/post_check.h"
#include "design/steel/post_input.h"

namespace morva::design::steel {

/// Where the analysis gave a direction no beam at either joint, the stiffness of the location's
/// left and right beams. E is 2,100,000 kgf/cm².
[[nodiscard]] ColumnRestraint with_added_beams(ColumnRestraint restraint,
                                               const PostLocation& location,
                                               const std::vector<SectionRecord>& beam_sections);

/// For a location that names a section. Refuses what the check cannot work with.
[[nodiscard]] Post post_of(const column::ColumnLevel& level, const PostLocation& location,
                           const PostInput& input, const column::Control& control);

}  // namespace morva::design::steel
