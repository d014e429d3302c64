#pragma once

// The limit on the size of a building. Each phase has a need, counted in values of a work array of
// MTOT values and worked out from the counts alone, before anything is stored.

#include <string>

#include "analysis/release.h"
#include "platform/listing.h"

namespace morva::analysis {

/// A real holds the need of any counts without overflow, and those near the limit exactly.
using Words = double;

struct Need {
  enum class Phase { frame, statics, modes, history, displacements, member_forces };

  Phase phase;
  Words words;
  Words per_time_step = 0;  ///< What each adds, in a phase that holds a time history.
  std::string counts;       ///< The input counts that set the need, as a report names them.
};

[[nodiscard]] Words property_need(const Control& control);
[[nodiscard]] Need frame_need(const Control& control, const FrameHeader& frame);
[[nodiscard]] Need static_need(const Control& control);
[[nodiscard]] Need modal_need(const Control& control);
[[nodiscard]] Need history_need(const Control& control, int step_count, int acceleration_count);

/// `dynamic_columns` counts the modes of a spectrum or the steps of a time history.
[[nodiscard]] Need displacement_need(const Control& control, int dynamic_columns);
[[nodiscard]] Need member_force_need(const Control& control, const FrameHeader& frame,
                                     int dynamic_columns);

/// Stops the run when the need is above the limit; a data check prints a need that is not.
void require(Listing& out, const Need& need, const Control& control, const WorkLimit& limit);

}  // namespace morva::analysis
