#pragma once

// The sections and the beam tables of "STBM.INP".

#include <map>
#include <utility>
#include <vector>

#include "design/common/section_records.h"
#include "design/steel/girder_check.h"

namespace morva::design::steel {

inline constexpr int max_bays = 300;

/// What the beam table says of one beam.
struct BeamEntry {
  int end_section;      ///< ENDBp; 0 for no check
  int middle_section;   ///< MIDBp
  int lateral_support;  ///< Lsup: not 0 for one at mid-span
  Place place;
};

struct FrameRecord {
  int frame;        ///< IFRAME
  int level_count;  ///< NLVL
  int bay_count;    ///< NBAY
  Place place;
};

[[nodiscard]] FrameRecord read_frame_record(CardReader& cards);

/// A frame replaces only the levels and bays that it lists; the others stay from earlier frames.
class BeamTable {
 public:
  void read(CardReader& cards, const FrameRecord& frame);

  /// Null when no frame has listed it.
  [[nodiscard]] const BeamEntry* find(int level, int bay) const;

 private:
  std::map<std::pair<int, int>, BeamEntry> entries_;
};

/// Reads and echoes the SECTION PROPERTIES records.
[[nodiscard]] std::vector<SectionRecord> read_girder_sections(CardReader& cards, int count,
                                                              Listing& out);

/// Refuses plates that make no section. Fy, and values given directly, are taken as they are.
[[nodiscard]] GirderSection girder_section(const SectionRecord& record);

/// The beam that `entry` describes. Refuses a section that lacks a value which this beam's check
/// will read.
[[nodiscard]] Girder girder_of(const BeamEntry& entry, double span,
                               const std::vector<SectionRecord>& sections, GirderMethod method,
                               bool plastic_checks);

}  // namespace morva::design::steel
