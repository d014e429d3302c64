/*
 * Keeps one value for each pair of design column and level in a single flat vector. The levels of
 * a column lie side by side, so that one column can be handed out as a span.
 */
#pragma once

#include <span>
#include <vector>

#include "design/column/family/control.h"

namespace morva::design::column {

/// A value for each design column at each level, both numbered from 1.
template <class Value>
class ColumnTable {
 public:
  ColumnTable() = default;
  explicit ColumnTable(const Control& control)
      : story_count_(control.story_count), values_(control.column_count * control.story_count) {}

  [[nodiscard]] Value& at(int column, int level) { return values_[index(column, level)]; }
  [[nodiscard]] const Value& at(int column, int level) const {
    return values_[index(column, level)];
  }

  /// Level 1 first.
  [[nodiscard]] std::span<Value> of(int column) {
    return std::span(values_).subspan(index(column, 1), story_count_);
  }

 private:
  // With 10 stories, column 2 at level 3 is element 12. Neither number is checked here.
  [[nodiscard]] int index(int column, int level) const {
    return (column - 1) * story_count_ + level - 1;
  }

  int story_count_ = 0;
  std::vector<Value> values_;
};

}  // namespace morva::design::column
