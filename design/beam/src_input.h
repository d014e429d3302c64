#pragma once

// "SRCBM.INP", the input of the SRC beam programs.

#include <array>
#include <vector>

#include "design/beam/input.h"
#include "design/beam/src_design.h"
#include "design/common/section_records.h"

namespace morva::design::beam {

/// The design control record.
struct SrcControl {
  Counts counts;
  int section_count;  ///< NSEC
  bool ductile;       ///< DUCT is 1 or more in size.
};

[[nodiscard]] SrcControl read_src_control(CardReader& cards);

/// With an ID below 0, P1 to P4 are the yield strength, depth, web thickness and section modulus;
/// otherwise the record is an H of any TYPE. Refuses an impossible section.
[[nodiscard]] SteelSection steel_section(const SectionRecord& record);

struct SrcInput : DesignInput {
  std::vector<SectionRecord> sections;
};

/// All that stands between the design control record and the frames.
[[nodiscard]] SrcInput read_src_input(CardReader& cards, Listing& out, const SrcControl& control);

struct FrameRecord {
  int frame;         ///< IFR
  int level_count;   ///< NLV
  int bay_count;     ///< NBY
  bool has_torsion;  ///< ITOR
  Place place;
};

[[nodiscard]] FrameRecord read_frame_record(CardReader& cards, int max_bays);

/// The steel section of each bay and level. What a frame does not give stays as the frames before
/// it left it, so that a frame like the last needs no table of its own.
class LocationTable {
 public:
  explicit LocationTable(int max_bays) : by_bay_(max_bays) {}

  void read(CardReader& cards, Listing& out, const FrameRecord& frame, const SrcInput& input);

  /// The number of the section record, from 1; 0 for a beam that is not designed.
  [[nodiscard]] int section_of(const BeamRecord& record) const;

 private:
  std::vector<std::array<int, max_stories>> by_bay_;
};

}  // namespace morva::design::beam
