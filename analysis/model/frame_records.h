#pragma once

// The records that the formation of the frames leaves. Their matrices stand column after column,
// and of a symmetric one only the upper triangle.

#include "analysis/model/condensation.h"
#include "platform/record_file.h"

namespace morva::analysis {

/// The frame stiffness file. For each frame type it has two records a level, top first, which are
/// too large to keep in memory; then one with the frame's tables and one with its counts.
class FrameStiffnessFile {
 public:
  explicit FrameStiffnessFile(RecordFile& file) : file_(file) {}

  void write_level(const FrameType& frame, const EliminatedJoints& joints);
  void write_tables(const FrameType& frame, const Properties& properties);
  void write_counts(const FrameType& frame, const Properties& properties);

  /// `joints` must have the size that the frame's `LevelFreedoms` give it.
  void read_level(const FrameType& frame, const Level& level, EliminatedJoints& joints);

  void remove() { file_.remove(); }

 private:
  RecordFile& file_;
  Record record_;
  std::map<int, std::vector<RecordFile::Mark>> level_starts_;  ///< By frame type.
};

/// A frame type's record of "TAPE22".
void write_condensed_frame(RecordFile& file, const CondensedFrame& frame, int story_count);
[[nodiscard]] CondensedFrame read_condensed_frame(RecordFile& file, int level_count);

/// "TAPE31" to "TAPE33", each with one record of what a condensation has left.
struct RemainderFiles {
  RecordFile& joints;    ///< The stiffness of the next floor's joints.
  RecordFile& coupling;  ///< Their coupling with the floors, and their loads.
  RecordFile& floors;    ///< The stiffness of the floors, and their loads.
};

void write_remainder(const RemainderFiles& files, const Condensation& condensation,
                     const LevelFreedoms& freedoms);

/// Makes this the only record of a scratch file.
void rewrite(RecordFile& file, const Record& record);

}  // namespace morva::analysis
