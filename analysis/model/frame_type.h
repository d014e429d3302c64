#pragma once

// A frame, described once in its own plan axes and placed in the building any number of times.
// Column lines, bays and levels count from 0, the levels from the top. Members point into the
// property tables, which must outlive the frame type.

#include <map>
#include <string>
#include <vector>

#include "analysis/model/beam_loading.h"

namespace morva::analysis {

struct FrameHeader {
  std::string name;
  int id;           ///< IDFR
  int level_count;  ///< NLEV
  int line_count;   ///< NCL
  int bay_count;    ///< NB
  int panel_count;  ///< NPAN
  int brace_count;  ///< NBR
  bool is_single_line = false;
};

struct Point {
  double x = 0;
  double y = 0;
};

/// The way from one column line to another in plan.
struct Segment {
  Point start;
  double length;
  double cos;
  double sin;
};

/// The column lines at a member's ends: IC and JC, COL-I and COL-J, or UC and LC.
struct LinePair {
  int first;
  int second;

  /// Whether the other pair's line numbers lie between these, in whatever order they are given.
  [[nodiscard]] bool covers(LinePair other) const;
  [[nodiscard]] bool joins_same_lines(LinePair other) const {
    return covers(other) && other.covers(*this);
  }
};

/// What stands on a column line, below a level.
struct Column {
  const ColumnProperty* property;  ///< Null for no column.
  int towards;                     ///< KCOL: the line that its major direction points at.
};

struct Bay {
  LinePair lines;
  const BeamProperty* beam;  ///< Null for no beam.
  int loading_row;           ///< VL, from 1; 0 for none.

  /// All 0 without a beam.
  [[nodiscard]] const BeamProperty& section() const;
};

/// A panel or a brace, in the story below its level.
struct StoryMember {
  int number;  ///< Among the frame type's panels or braces, from 1.
  int level;   ///< LEVEL, from 1 at the base.
  LinePair lines;
  const ColumnProperty* property;

  [[nodiscard]] bool is_flexural_panel() const { return property->major_inertia > 0; }
};

/// A floor with the story below it.
struct Level {
  int index;   ///< From 0 at the frame's top.
  int number;  ///< From 1 at the base.
  std::string label;
  double height;
  std::vector<Column> columns;
  std::vector<Bay> bays;
  std::vector<StoryMember> panels;
  std::vector<StoryMember> braces;

  /// Live load lies on the bays like a chequerboard: the vertical case, 1 (II) or 2 (III), that
  /// has it on this one.
  [[nodiscard]] int pattern_case(int bay) const { return (bay + index) % 2 == 1 ? 1 : 2; }

  [[nodiscard]] int loading_row(int bay, int load_case) const {
    return load_case == 0 || load_case == pattern_case(bay) ? bays[bay].loading_row : 0;
  }
};

/// A member's height between its rigid zones.
[[nodiscard]] inline double clear_height(const ColumnProperty& member, const Level& level) {
  return level.height - member.rigid_top - member.rigid_bottom;
}

struct FrameType {
  int number;  ///< From 1.
  FrameHeader header;
  std::vector<Point> lines;
  std::vector<Level> levels;
  bool has_vertical_load;                     ///< Not even self weight acts when NFEF is 0.
  bool loads_on_clear_span;                   ///< LDCODE 0
  std::map<int, std::vector<Load>> loadings;  ///< Of the rows that its bays use.

  [[nodiscard]] Segment segment(LinePair ends) const;
  [[nodiscard]] double span(const Bay& bay) const { return segment(bay.lines).length; }
  [[nodiscard]] double clear_span(const Bay& bay) const;

  /// The length on which a bay's loads act on the frame.
  [[nodiscard]] double loaded_span(const Bay& bay) const {
    return loads_on_clear_span ? clear_span(bay) : span(bay);
  }

  /// The level that many stories lower, or higher if negative; null beyond the frame.
  [[nodiscard]] const Level* level_below(const Level& level, int stories) const;
  [[nodiscard]] const Level* level_above(const Level& level) const {
    return level_below(level, -1);
  }

  /// All its panels or braces.
  [[nodiscard]] std::vector<StoryMember> in_card_order(std::vector<StoryMember> Level::*kind) const;

  /// For a report: "frame type 2, level 5, bay 1"; `index` counts from 0.
  [[nodiscard]] std::string name_of(const Level& level, std::string_view kind, int index) const;
};

}  // namespace morva::analysis
