#pragma once

// The phases of a run, in their order. Each reads its cards, computes, and prints.

#include "analysis/budget.h"
#include "analysis/model/frame_records.h"
#include "analysis/solution/frame_positions.h"

namespace morva::analysis {

/// The files of a run besides the listing, in the order in which they are opened.
struct Files {
  RecordFile& solution;  ///< "TAPE22"
  FrameStiffnessFile frame_stiffness;
  CardReader cards;
  RemainderFiles remainder;
  RecordFile& design_data;
  RecordFile& scratch;  ///< "TAPE21", which holds the card records at first.
};

/// What every phase works with.
struct Run {
  const Release& release;
  const Control& control;
  Files& files;
  Listing& out;
  Listing& console;

  void require(const Need& need) const {
    analysis::require(out, need, control, release.work_limit);
  }
};

struct Frames {
  std::vector<FrameType> types;
  std::vector<FramePosition> positions;

  [[nodiscard]] const FrameType& type_of(const FramePosition& frame) const {
    return types[frame.type - 1];
  }
};

struct StaticSolution {
  Matrix stiffness;
  Matrix displacements;  ///< One column for each static case.
};

/// The displacements that an earthquake adds to the static cases; no columns without one.
struct DynamicSolution {
  Matrix displacements;
  DynamicColumns columns;
};

[[nodiscard]] Building story_phase(const Run& run);
[[nodiscard]] Properties property_phase(const Run& run);

/// Forms every frame type, and reads where the frames stand.
[[nodiscard]] Frames frame_phase(const Run& run, const Building& building,
                                 const Properties& properties);

[[nodiscard]] StaticSolution static_phase(const Run& run, const Building& building,
                                          const Frames& frames);

/// The modes, and the response to a spectrum or a ground motion. Approximate modes need no
/// stiffness.
[[nodiscard]] DynamicSolution dynamic_phase(const Run& run, const Building& building,
                                            Matrix stiffness);

/// The frames' displacements, their member forces and the design data file.
void member_force_phase(const Run& run, const Building& building, const Frames& frames,
                        const Matrix& static_displacements, const DynamicSolution& dynamic);

}  // namespace morva::analysis
