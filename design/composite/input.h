#pragma once

// "SRCCOL.INP" after its design control record.

#include <vector>

#include "design/column/family/input.h"
#include "design/common/section_records.h"

namespace morva::design::composite {

struct Input : column::Input {
  std::vector<SectionRecord> shapes;  ///< COLUMN PROPERTIES

  /// COLUMN LOCATION: for each design column, level 1 first, its shape from 1, or 0 for none.
  std::vector<std::vector<int>> shape_numbers;
};

[[nodiscard]] Input read_src_input(column::Run& run);

}  // namespace morva::design::composite
