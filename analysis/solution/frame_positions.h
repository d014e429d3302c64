#pragma once

// Where the frames stand in the plan of the building.

#include "analysis/model/building.h"

namespace morva::analysis {

inline constexpr int frame_mark_width = 16;

struct FramePosition {
  int number;        ///< From 1, in the order of the cards.
  std::string mark;  ///< FRAME MARK
  int type;          ///< FRAME ID, from 1
  int output_code;   ///< CODE
  double x;          ///< X1: of the origin of the frame's own axes
  double y;          ///< Y1
  double angle;      ///< ANG: degrees from X to the frame's first axis, counter-clockwise

  [[nodiscard]] bool has_output() const { return output_code == 0; }
};

/// Refuses cards that do not take the frame types in order, each at least once.
[[nodiscard]] std::vector<FramePosition> read_frame_positions(const Control& control,
                                                              CardReader& cards);

}  // namespace morva::analysis
