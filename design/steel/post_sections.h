#pragma once

// The two tables of sections in "STCOL.INP". Each function refuses a record that lacks what it
// reads.

#include "design/common/section_records.h"
#include "design/steel/post_check.h"

namespace morva::design::steel {

/// Of a COLUMN PROPERTIES record.
[[nodiscard]] PostSection post_section(const SectionRecord& record);

/// Of a SECTION PROPERTIES record, in cm⁴.
[[nodiscard]] double beam_inertia(const SectionRecord& record);

/// Of a SECTION PROPERTIES record, in t-m.
[[nodiscard]] double beam_plastic_moment(const SectionRecord& record);

}  // namespace morva::design::steel
