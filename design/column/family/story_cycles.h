#pragma once

// The levels are designed in story cycles of NSC levels, for each of which the design data are
// read once. The listing follows that order: cycle, design column, level.

#include <functional>
#include <span>
#include <vector>

#include "design/column/family/column_level.h"
#include "design/common/heading.h"

namespace morva::design::column {

/// All design columns at the designed levels of one cycle.
class StoryCycle {
 public:
  /// Reads the design data from their start.
  StoryCycle(Run& run, const Input& input, std::span<const Level* const> levels);

  /// A design column's levels, the lowest first; some may be without a section.
  [[nodiscard]] std::span<const ColumnLevel> levels_of(int column) const;

  /// Null for a level that this cycle does not design.
  [[nodiscard]] const ColumnLevel* find(int column, int level) const;

 private:
  [[nodiscard]] int index_of(int column, int level) const;

  int level_count_;
  std::vector<int> position_;  ///< Of each level of the building in this cycle; -1 outside it
  std::vector<ColumnLevel> columns_;
};

/// Prints each cycle's heading before it is designed.
void for_each_cycle(Run& run, const Input& input,
                    const std::function<void(const StoryCycle&)>& design);

/// Within each cycle, prints each design column's progress line and heading before it is designed.
void for_each_column(Run& run, const Input& input,
                     const std::function<void(std::span<const ColumnLevel>)>& design);

/// Within each of those, takes the levels at which the column has a section.
void for_each_column_level(Run& run, const Input& input,
                           const std::function<void(const ColumnLevel&)>& design);

/// Refuses a member of the design data whose level or number of rows does not fit the control
/// record.
template <class MemberRecord>
void check_member(const MemberRecord& member, const Control& control) {
  const Range levels{1, control.story_count};
  if (!levels.contains(member.level)) {
    member.place().refuse("LEVEL", member.level, join("1 to NS = ", control.story_count));
  }
  if (member.rows.size() != control.condition_count) {
    refuse_condition_count(control.place, control.condition_count, member.rows.size(), "only");
  }
}

/// One pass over the records of the design columns, at all levels: `visit(record, the axis of its
/// frame, its design column)`.
void for_each_column_record(Run& run, const Input& input,
                            const std::function<void(const ColumnRecord&, Axis, int)>& visit);

}  // namespace morva::design::column
