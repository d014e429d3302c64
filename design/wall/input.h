#pragma once

// The records of "WALL.INP" that follow those of the column family.

#include <tuple>
#include <vector>

#include "design/column/family/input.h"
#include "design/wall/geometry.h"

namespace morva::design::wall {

/// A DIMENSIONS OF WALL COLUMN record. Its sizes are checked at the levels that use it.
struct Dimensions {
  WallEnd left;
  double thickness;   ///< B2
  double web_length;  ///< D2
  WallEnd right;
  Place place;
};

/// Reads and echoes the NSEC records.
[[nodiscard]] std::vector<Dimensions> read_dimensions(column::Run& run);

/// An EXTRA WALL AXIAL LOAD record.
struct ExtraLoadRecord {
  int level;  ///< LEV
  column::ExtraLoad load;
};

/// The panels between two column lines of a frame, at all levels.
struct WallLocation {
  int frame;   ///< FM, by its size
  int line_i;  ///< Ci: the left end
  int line_j;  ///< Cj

  friend bool operator<(const WallLocation& a, const WallLocation& b) {
    return std::tie(a.frame, a.line_i, a.line_j) < std::tie(b.frame, b.line_i, b.line_j);
  }
};

/// A wall record, with the records that follow it. The tables by level have level 1 first.
struct Wall {
  WallLocation location;
  column::Axis axis;  ///< Along which the wall lies, by the sign of FM
  int left_column;    ///< NL
  int right_column;   ///< NR

  /// For each level the position of its dimensions record, from 1; 0 to use the design data.
  std::vector<int> dimensions;

  bool has_extra_loads;  ///< KEXT
  std::vector<ExtraLoadRecord> extra_load_records;
  std::vector<column::ExtraLoad> extra_loads;  ///< For each level, with those of the levels above
};

/// To the end of the file.
[[nodiscard]] std::vector<Wall> read_walls(CardReader& cards, const column::Control& control);

}  // namespace morva::design::wall
