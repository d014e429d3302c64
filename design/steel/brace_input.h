#pragma once

// The sections and the diagonal location records of "STDIG.INP".

#include <cstdint>
#include <map>
#include <vector>

#include "design/common/section_records.h"
#include "design/steel/brace_check.h"
#include "exchange/design_data.h"

namespace morva::design::steel {

inline constexpr int max_diagonals = 4000;

/// The diagonal location record of one brace.
struct Diagonal {
  std::int64_t level;  ///< LVL
  int upper_line;      ///< CuNo
  int lower_line;      ///< CbNo, only echoed
  int section;         ///< Dp: 0 for no check, negative for the section of the analysis
  double major_ratio;  ///< LRmaj
  double minor_ratio;  ///< LRmir
  Place place;

  [[nodiscard]] bool describes(const BraceRecord& brace) const {
    return level == brace.level && upper_line == brace.upper_line;
  }
};

/// One for each of a frame's first `count` braces.
[[nodiscard]] std::vector<Diagonal> read_diagonals(CardReader& cards, int count);

/// Refuses a record that is no possible section.
[[nodiscard]] BraceSection brace_section(const SectionRecord& record);

/// The DIAGONAL PROPERTIES records, and the sections from the analysis that have replaced them.
class BraceSections {
 public:
  /// Reads and echoes the records.
  BraceSections(CardReader& cards, int count, Listing& out);

  /// A negative Dp puts the brace's own section under that number, for later braces too.
  BraceSection of(const Diagonal& diagonal, const BraceRecord& brace);

 private:
  std::vector<SectionRecord> records_;
  std::map<int, BraceSection> from_analysis_;
};

}  // namespace morva::design::steel
