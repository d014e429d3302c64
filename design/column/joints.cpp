/*
 * Collects beam joints and column stiffnesses into tables by design column and level.
 * `read_crossing_frames` changes the column lines by which `read_joints` looks up its records, so
 * it has to run first where it is wanted. The stiffnesses come from the design data instead and do
 * not use those lines.
 */
#include "design/column/joints.h"

#include <algorithm>

#include "exchange/files.h"

namespace morva::design::column {
namespace {

void check_record(const BeamJointRecord& record, const Control& control) {
  constexpr int most_lines = 301;
  const Range levels{1, control.story_count};
  // The usual case leaves here, before the text of the place is put together.
  if (levels.contains(record.level) && count_of(record.joints) <= most_lines) return;
  const Place place(join(files::beam_joints, ", frame ", record.frame, ", level ", record.level));
  place.within("LEVEL", record.level, levels);
  place.within("NCL", count_of(record.joints), {0, most_lines});
}

}  // namespace

void read_crossing_frames(const Control& control, std::span<PerAxis<FrameLine>> column_lines) {
  CardReader cards(files::column_joints);
  if (cards.has_line()) cards.next_line("label");
  while (cards.has_card()) {
    auto card = cards.next("column joint record");
    const int column = card.integer("NCOL", {0, control.column_count});
    // Column 0 ends the list before the end of the file. Columns that are not listed keep their Y
    // frame and line.
    if (column == 0) break;
    const int frame = card.integer("IFRAME", at_least(0));
    // Frame 0 stands for no crossing frame, and only then may the line be 0 too.
    column_lines[column - 1].y = {frame, card.integer("ILINE", at_least(frame > 0 ? 1 : 0))};
  }
}

JointTable read_joints(const Control& control, std::span<const PerAxis<FrameLine>> column_lines) {
  JointTable joints(control);
  for (const auto& record : read_beam_joints()) {
    for (int column = 1; column <= control.column_count; ++column) {
      for (const auto axis : both_axes) {
        const auto& [frame, line] = column_lines[column - 1][axis];
        if (frame != record.frame) continue;
        // Comes after the test of the frame, so records of frames that hold no design column are
        // not checked, and before the level is used to find a place in the table.
        check_record(record, control);
        joints.at(column, record.level)[axis] = record.on_line(line);
      }
    }
  }
  return joints;
}

StiffnessTable read_stiffnesses(Run& run, const Input& input, StiffnessRule rule) {
  StiffnessTable table(run.control);
  for_each_column_record(run, input, [&](const ColumnRecord& record, Axis axis, int column) {
    auto& stiffness = table.at(column, record.level);
    if (rule == StiffnessRule::in_plane_of_frame) {
      stiffness[axis] = record.major.column;
    } else if (axis == Axis::x) {
      stiffness = {std::max(stiffness.x, record.major.column),
                   std::max(stiffness.y, record.minor.column)};
    } else {
      // A Y frame's record replaces both values, while an X frame's raises them. After 5 and 4
      // from an X frame, a Y frame with 6 in its plane and 3 across leaves 3 and 6; in the reverse
      // order the result is 5 and 6.
      stiffness = {record.minor.column, record.major.column};
    }
  });
  return table;
}

}  // namespace morva::design::column
