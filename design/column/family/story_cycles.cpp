/*
 * Divides the levels of the building into cycles, gathers the columns of each cycle from a pass
 * over the design data, and hands them to the caller's design function. `for_each_column_level`
 * rests on `for_each_column`, and that on `for_each_cycle`, which builds one `StoryCycle` at a
 * time. That object lives only during the call, so the spans and pointers taken from it must not
 * be kept. Records of different frames for the same column meet in one `ColumnLevel`: sizes take
 * the larger value, forces are summed and restraints are merged.
 */
#include "design/column/family/story_cycles.h"

#include <algorithm>
#include <utility>

namespace morva::design::column {
namespace {

void add_size(ColumnLevel& column, const ColumnRecord& record, Axis axis, bool may_be_circle) {
  if (record.depth < 0) record.place().non_negative("D", record.depth);
  if (record.width < 0) record.place().non_negative("B", record.width);
  const auto raise = [](double& size, double metres) {
    size = std::max(size, finite_result(cm_per_metre * metres, "the size of a column"));
  };
  // A circle has no width. Its diameter goes to X whichever frame the record comes from, so that
  // two records of one circle do not make a square.
  const Axis depth_axis = may_be_circle && record.width == 0 ? Axis::x : axis;
  raise(column.size[depth_axis], record.depth);
  raise(column.size[across(depth_axis)], record.width);
  raise(column.clear_height, record.length);
}

void add_restraint(PerAxis<ColumnRestraint>& restraint, const ColumnRecord& record, Axis axis) {
  if (axis == Axis::x) {
    restraint.x = record.major;
    if (record.has_minor_beams) restraint.y = record.minor;
    return;
  }
  // The Y frame's own record replaces what was known of Y, but beams and length factor keep the
  // larger of the two values. Beams of 0 here do not erase those that an X frame's record gave as
  // its minor direction.
  const auto known = std::exchange(restraint.y, record.major);
  for (const auto part : {&ColumnRestraint::beams_top, &ColumnRestraint::beams_bottom,
                          &ColumnRestraint::length_factor}) {
    restraint.y.*part = std::max(restraint.y.*part, known.*part);
  }
}

void add_forces(Forces& sum, const ColumnForces& row, Axis axis) {
  const auto add = [](PlaneForces& plane, double bottom, double top, double shear) {
    plane.bottom += cm_per_metre * bottom;
    plane.top += cm_per_metre * top;
    plane.shear += shear;
  };
  // The sign is turned, so that compression is positive as `magnify` needs it. Each frame that
  // shares the column adds its part.
  sum.axial -= row.axial;
  add(sum.along[axis], row.major_bottom, row.major_top, row.major_shear);
  add(sum.along[across(axis)], row.minor_bottom, row.minor_top, row.minor_shear);
}

/// The designed levels of each cycle.
std::vector<std::vector<const Level*>> cycles_of(const Run& run, const Input& input) {
  std::vector<std::vector<const Level*>> cycles;
  int places_taken = 0;
  for (const auto& level : input.levels) {
    // With three levels to a cycle and level 2 of six not designed, the cycles are 1, 3, 4 and 5,
    // 6 if such levels are passed over here. Otherwise level 2 still takes a place, and they are
    // 1, 3 and 4, 5, 6.
    if (!level.is_designed && run.program.skipped_levels == SkippedLevels::above_zero) continue;
    if (places_taken++ % run.control.stories_per_cycle == 0) cycles.emplace_back();
    if (level.is_designed) cycles.back().push_back(&level);
  }
  return cycles;
}

}  // namespace

StoryCycle::StoryCycle(Run& run, const Input& input, std::span<const Level* const> levels)
    : level_count_(count_of(levels)),
      position_(input.levels.size(), -1),
      columns_(run.control.column_count * levels.size()) {
  // Must come before the pass over the records, which finds its places through `position_`.
  for (int n = 0; n < level_count_; ++n) position_[levels[n]->number - 1] = n;

  for_each_column_record(run, input, [&](const ColumnRecord& record, Axis axis, int number) {
    if (position_[record.level - 1] < 0) return;
    auto& column = columns_[index_of(number, record.level)];
    column.source = {record.frame, record.line};
    add_size(column, record, axis, run.program.has_circular_columns);
    add_restraint(column.restraint, record, axis);
    column.mean_story_height[axis] = record.mean_story_height;
    // Row n belongs to load condition n + 1. The number of rows has been checked against the
    // control record before the visit.
    for (int n = 0; n < record.rows.size(); ++n) {
      add_forces(column.conditions[n], record.rows[n], axis);
    }
  });

  // Runs over the whole table, so a column without any record still gets its number and level. The
  // extra loads go to conditions 1 and 2 and are added as they stand, without the change of sign
  // made for the records.
  for (int number = 1; number <= run.control.column_count; ++number) {
    for (const auto* level : levels) {
      auto& column = columns_[index_of(number, level->number)];
      column.column = number;
      column.level = level;
      const auto& extra = input.extra_loads.at(number, level->number);
      column.conditions[0].axial += extra.dead;
      column.conditions[1].axial += extra.live;
    }
  }
}

std::span<const ColumnLevel> StoryCycle::levels_of(int column) const {
  return std::span(columns_).subspan((column - 1) * level_count_, level_count_);
}

const ColumnLevel* StoryCycle::find(int column, int level) const {
  return position_[level - 1] < 0 ? nullptr : &columns_[index_of(column, level)];
}

// The levels of one column lie together: with 4 levels in the cycle, column 3 at position 1 has
// index 9. The level must be in the cycle, since a position of -1 would point at another column's
// entry.
int StoryCycle::index_of(int column, int level) const {
  return (column - 1) * level_count_ + position_[level - 1];
}

void for_each_cycle(Run& run, const Input& input,
                    const std::function<void(const StoryCycle&)>& design) {
  for (const auto& levels : cycles_of(run, input)) {
    run.out.lines(run.program.cycle_heading);
    design(StoryCycle(run, input, levels));
  }
}

void for_each_column(Run& run, const Input& input,
                     const std::function<void(std::span<const ColumnLevel>)>& design) {
  constexpr Repeat stars{'*', 31};
  for_each_cycle(run, input, [&](const StoryCycle& cycle) {
    for (int column = 1; column <= run.control.column_count; ++column) {
      run.job.console().line(" DESIGN C", I<3>(column));
      run.out.put(form_feed);
      if (run.program.column_heading_on_new_line) run.out.line();
      run.out.line(stars, " COLUMN NO ", I<3>(column), " ", stars);
      design(cycle.levels_of(column));
    }
  });
}

void for_each_column_level(Run& run, const Input& input,
                           const std::function<void(const ColumnLevel&)>& design) {
  for_each_column(run, input, [&](std::span<const ColumnLevel> levels) {
    for (const auto& column : levels) {
      if (column.has_section()) working_on(column, [&] { design(column); });
    }
  });
}

void for_each_column_record(Run& run, const Input& input,
                            const std::function<void(const ColumnRecord&, Axis, int)>& visit) {
  const auto& control = run.control;
  // Lets the data be read again for each cycle and for other passes, such as that for the
  // stiffnesses.
  run.design_data.rewind();
  while (const auto next = run.design_data.next()) {
    const auto* record = std::get_if<ColumnRecord>(&*next);
    // Frames above the control record's count are passed over without any check, while a number
    // below 1 is refused.
    if (record == nullptr || record->frame > control.frame_count) continue;
    if (record->frame < 1) record->place().within("IFRAME", record->frame, at_least(1));
    check_member(*record, control);
    if (!Range{1, control.line_count}.contains(record->line)) {
      record->place().refuse("LOCN", record->line, join("1 to NCL = ", control.line_count));
    }
    const auto& frame = input.frames[record->frame - 1];
    // The frame and line are checked by now, as both are used for the lookup. A result of 0 means
    // that the line carries no design column.
    if (const int column = frame.column_on(record->line)) {
      working_on(*record, [&] { visit(*record, frame.axis, column); });
    }
  }
}

}  // namespace morva::design::column
