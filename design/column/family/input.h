#pragma once

// The records that follow the design control record in all programs of the family. Frames, lines,
// levels and design columns are numbered as in the files, from 1.

#include <string>
#include <vector>

#include "design/column/family/column_table.h"
#include "design/column/family/run.h"
#include "design/common/combinations.h"
#include "design/common/levels.h"

namespace morva::design::column {

struct Level {
  int number = 0;
  std::string label;
  Material material{};
  double load_reduction = 0;  ///< LEVEL LOAD REDUCTION FACTOR, with its sign
  bool is_designed = true;    ///< By its DESIGN INDEX
  bool lists_forces = false;  ///< Likewise

  /// With the factors of the live loads, conditions 2 and 3, reduced for this level.
  std::vector<Combination> combinations;
};

/// A COLUMN INDEX record.
struct Frame {
  Axis axis = Axis::x;
  std::vector<int> columns;  ///< The design column on each line

  /// 0 for none.
  [[nodiscard]] int column_on(int line) const {
    return line <= count_of(columns) ? columns[line - 1] : 0;
  }
};

/// Where a design column stands in a frame; zeros for no frame.
struct FrameLine {
  int frame = 0;
  int line = 0;
};

/// Axial load that the analysis does not know of, t, compression positive.
struct ExtraLoad {
  double dead = 0;
  double live = 0;
};

struct Input {
  std::vector<Level> levels;
  std::vector<Frame> frames;
  std::vector<PerAxis<FrameLine>> column_lines;  ///< Of each design column; the last one given
  ColumnTable<ExtraLoad> extra_loads;            ///< Each with those of the levels above it
};

// The three groups of records, in the order of the file. A program with records of its own between
// them calls them one by one.

/// The material records, where the program has them, and the level labels.
void read_levels(Run& run, Input& input);
void read_column_index(Run& run, Input& input);

/// From the LEVEL LOAD REDUCTION FACTOR to the EXTRA COLUMN AXIAL LOAD.
void read_loading(Run& run, Input& input);

[[nodiscard]] Input read_input(Run& run);

/// The number of a frame with its sign: positive along X, negative along Y.
[[nodiscard]] int read_frame_number(Card& card, std::string_view item, const Control& control);

/// The items DL and LL of a record of extra load.
[[nodiscard]] ExtraLoad read_extra_load(Card& card, const Control& control);

/// Adds to each level's load, level 1 first, those of the levels above it.
void carry_down(std::span<ExtraLoad> loads);

}  // namespace morva::design::column
