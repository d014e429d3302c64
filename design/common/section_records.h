#pragma once

// The records that describe steel sections in the SRC column and the steel programs.

#include <array>
#include <string_view>
#include <vector>

#include "design/common/plates.h"
#include "platform/card_reader.h"
#include "platform/listing.h"

namespace morva::design {

/// Sections are numbered in the order of their records. A record is checked only when a member
/// uses it, so that an unused one may hold zeros.
struct SectionRecord {
  int id;    ///< ID
  int type;  ///< TYPE
  std::array<double, 10> values;
  Place place;

  /// P1 to P10. From P2 on their meaning depends on TYPE; dimensions are in cm.
  [[nodiscard]] double p(int number) const { return values[number - 1]; }

  [[nodiscard]] double yield_stress() const { return p(1); }  ///< kgf/cm²
  [[nodiscard]] double depth() const { return p(2); }
  [[nodiscard]] double width() const { return p(3); }

  /// An open shape gives its web as P4 and its flanges as P5; a box gives them the other way round.
  [[nodiscard]] ShapeSize open_size() const { return {depth(), width(), p(4), p(5)}; }
  [[nodiscard]] ShapeSize box_size() const { return {depth(), width(), p(5), p(4)}; }

  /// Refuses the record unless `plates`, built from it, make a section of some strength.
  void check_plates(const PlateSection& plates) const;

  /// The same without the yield stress, which not every use of a section reads.
  void check_shape(const PlateSection& plates) const;
};

/// One kind of table of sections, and its echo.
struct SectionTable {
  std::string_view name;  ///< Like "COLUMN PROPERTIES".
  std::string_view column_heading;
  int value_count;
  void (*print_values)(Listing&, const SectionRecord&);
};

/// The table of P1 to P10 that the column programs read.
[[nodiscard]] SectionTable column_section_table(std::string_view name = "COLUMN PROPERTIES");

/// Reads and echoes `count` records.
[[nodiscard]] std::vector<SectionRecord> read_section_records(CardReader& cards, int count,
                                                              Listing& out,
                                                              const SectionTable& table);

}  // namespace morva::design
