#pragma once

// The records that the solution leaves in the scratch files. Their tables stand column after
// column.

#include "analysis/model/frame_type.h"
#include "analysis/solution/earthquake.h"
#include "analysis/solution/frame_positions.h"

namespace morva::analysis {

// "TAPE22" holds these three after the static solution.
[[nodiscard]] Record building_stiffness_record(const Matrix& stiffness);
[[nodiscard]] Record table_record(const Matrix& table);
[[nodiscard]] Record frame_position_record(const Building& building,
                                           const std::vector<FramePosition>& frames,
                                           const std::vector<FrameType>& types);

// For the member forces they give way to one of these for each frame, the last first.
[[nodiscard]] Record frame_displacement_record(const FramePosition& frame,
                                               const Matrix& displacements);
[[nodiscard]] Matrix read_frame_displacements(RecordFile& file, int level_count, int case_count);

// "TAPE21" holds one record for each mode of a time history, or else the floors' response.
void write_modal_records(RecordFile& file, const std::vector<double>& periods,
                         const std::vector<DampingCard>& damping, const Matrix& excited_shapes);
[[nodiscard]] Record history_record(const FloorResponse& history);

}  // namespace morva::analysis
