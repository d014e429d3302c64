#pragma once

// "STCOL.INP" after its design control record.

#include <array>
#include <vector>

#include "design/column/family/input.h"
#include "design/common/section_records.h"

namespace morva::design::steel {

/// A beam that holds a column where the analysis knows of none.
struct AddedBeam {
  double length = 0;      ///< L1, L2: m, 0 for no beam
  int lower_section = 0;  ///< IS3, IS4: at the column's lower joint
};

/// The steel column location record of a level. Sections are given by their numbers, 0 for none.
struct PostLocation {
  int section = 0;  ///< CLCp

  /// At the top joint: LtBp and RtBp in X, UpBp and DnBp in Y.
  column::PerAxis<std::array<int, 2>> beams;

  std::array<AddedBeam, 2> added_beams;  ///< Left and right.
};

struct PostInput : column::Input {
  std::vector<SectionRecord> beam_sections;    ///< SECTION PROPERTIES
  std::vector<SectionRecord> column_sections;  ///< COLUMN PROPERTIES
  column::ColumnTable<PostLocation> locations;
};

/// Reads and echoes it.
[[nodiscard]] PostInput read_post_input(column::Run& run);

}  // namespace morva::design::steel
