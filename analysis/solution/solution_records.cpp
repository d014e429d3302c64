/*
 * Lays out the results of the solution as records and reads the frame displacements back. A record
 * carries no description of its fields, so whoever reads one must take them in the order and sizes
 * used here. Tables are transposed on the way out, and again on the way in.
 */
#include "analysis/solution/solution_records.h"

#include <algorithm>

#include "analysis/solution/assembly.h"

namespace morva::analysis {

Record building_stiffness_record(const Matrix& stiffness) {
  auto record = table_record(stiffness);
  record.put(0.0);
  return record;
}

Record table_record(const Matrix& table) {
  Record record;
  record.put(table.transposed().values());
  return record;
}

Record frame_position_record(const Building& building, const std::vector<FramePosition>& frames,
                             const std::vector<FrameType>& types) {
  const auto level_count = [&](const FramePosition& frame) {
    // Frame types are numbered from 1.
    return types[frame.type - 1].header.level_count;
  };
  Matrix positions(count_of(frames), 5);
  for (const auto& frame : frames) {
    const auto axis = floor_to_frame(frame, building.stories.front()).front();
    // A frame of 4 levels in a building of 10 stories gets 10 - 4 + 1 = 7.
    const double top_story = count_of(building.stories) - level_count(frame) + 1;
    // The row follows from the frame's number, so the numbers must run from 1 to the count of
    // frames, in whatever order they stand.
    std::ranges::copy(std::array<double, 5>{1.0 * frame.type, 1.0 * frame.output_code,
                                            axis[along_x], axis[along_y], top_story},
                      positions.row(frame.number - 1).begin());
  }
  auto record = table_record(positions);
  for (const int frame_axis : {along_x, along_y}) {
    for (const auto& frame : frames) {
      for (const auto& story : building.stories) {
        const double lever_arm = floor_to_frame(frame, story)[frame_axis][about_z];
        // Stories that the frame does not reach get a 0, so that each frame fills the same number
        // of places.
        record.put(story.level <= level_count(frame) ? lever_arm : 0.0);
      }
    }
  }
  constexpr int field_width = 4;
  // The marks are cut into fields of four characters: the first field of every frame, then the
  // second of every frame, and so on.
  for (int first = 0; first < frame_mark_width; first += field_width) {
    for (const auto& frame : frames) record.put(frame.mark.substr(first, field_width));
  }
  return record;
}

Record frame_displacement_record(const FramePosition& frame, const Matrix& displacements) {
  Record record;
  record.put(frame.type, frame.output_code, displacements.rows(),
             displacements.transposed().values(), frame.mark);
  return record;
}

Matrix read_frame_displacements(RecordFile& file, int level_count, int case_count) {
  auto record = file.read("frame displacement record");
  // These are the type, the output code and the number of rows that `frame_displacement_record`
  // puts first. The mark at the end is left unread.
  record.skip(3 * sizeof(std::int32_t));
  Matrix cases(case_count, direction_count * level_count);
  record.reals(cases.values());
  return cases.transposed();
}

void write_modal_records(RecordFile& file, const std::vector<double>& periods,
                         const std::vector<DampingCard>& damping, const Matrix& excited_shapes) {
  // The records of the modes start at the beginning of the file, in the order of `periods`; there
  // must be a damping card for each.
  file.rewind();
  for (int mode = 0; mode < count_of(periods); ++mode) {
    file.write(Record().put(periods[mode], damping[mode].ratio, excited_shapes.row(mode)));
  }
}

Record history_record(const FloorResponse& history) {
  auto record = table_record(history.displacements);
  record.put(history.forces.transposed().values());
  return record;
}

}  // namespace morva::analysis
