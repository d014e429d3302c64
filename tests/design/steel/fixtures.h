#pragma once

#include "design/common/section_records.h"
#include "tests/support/workspace.h"

namespace morva::design::steel {

inline SectionRecord section_record(int id, int type, const std::array<double, 10>& values) {
  return {id, type, values, Place("section")};
}

/// A = 116; strong axis I = 32794.7, S = 1639.7, Z = 1844, r = 16.814; weak axis S = 266.97,
/// Z = 409, r = 4.7973; Af = 40, rT = 5.0656.
inline const SectionRecord h_40_by_20 = section_record(1, 2, {2400, 40, 20, 1, 2});

}  // namespace morva::design::steel
