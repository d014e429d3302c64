#pragma once

// The records that "BEAM.INP" and "SRCBM.INP" have in common. Each is echoed as it is read.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "design/beam/basis.h"
#include "design/beam/design.h"
#include "design/common/heading.h"

namespace morva::design::beam {

/// The four counts with which both design control records begin.
struct Counts : BeamFamilyCounts {
  bool bar_schedule;  ///< NF was negative.
};

/// NS keeps its sign.
[[nodiscard]] Counts read_counts(Card& control);

/// What both programs need for every beam.
struct DesignInput {
  Counts counts{};
  std::vector<Basis> levels;  ///< NS of them, from the base up.
  std::vector<std::string> level_labels;
  std::vector<Combination> combinations;

  /// Refuses a beam above level NS.
  [[nodiscard]] const Basis& basis_of(const BeamRecord& record) const;
};

/// Reads the material records and the level labels. `rules` is each level's basis but for its
/// material.
void read_levels(CardReader& cards, Listing& out, Basis rules, DesignInput& input);

void read_factors(CardReader& cards, Listing& out, DesignInput& input);

struct TorsionRecord {
  int bay;    ///< BAY
  int level;  ///< LVL
  Torsion torsion;
  int code;          ///< IDT
  int levels_below;  ///< K: they have the same torsion.
};

/// Nothing for the record with BAY 0 that ends a block.
[[nodiscard]] std::optional<TorsionRecord> read_torsion_record(CardReader& cards, int max_bays);

/// The torsions of one frame.
class TorsionTable {
 public:
  TorsionTable() = default;

  /// Reads a block of torsion records.
  TorsionTable(CardReader& cards, Listing& out, int max_bays);

  /// All 0 for a beam that has no record.
  [[nodiscard]] Torsion of(const BeamRecord& record) const;

 private:
  std::map<std::pair<int, int>, Torsion> by_bay_and_level_;
};

/// Checks the record's sizes and combines its forces.
[[nodiscard]] Beam prepare_beam(const BeamRecord& record, const DesignInput& input,
                                const TorsionTable& torsions);

}  // namespace morva::design::beam
