#pragma once

#include "analysis/model/building.h"
#include "analysis/model/frame_type.h"

namespace morva::analysis {

/// The frame ID line and the header card, as given.
[[nodiscard]] FrameHeader read_frame_header(const Control& control, CardReader& cards);

/// Where the release allows it, one column line becomes two lines and a bay.
[[nodiscard]] FrameHeader with_single_line_rule(FrameHeader header, const Control& control);

struct FrameInput {
  FrameType type;

  // The location cards as they are echoed.
  std::vector<std::vector<int>> beam_cards;
  std::vector<std::vector<int>> column_cards;
};

/// The tables that frame cards refer to.
struct FrameContext {
  const Control& control;
  const Building& building;
  const Properties& properties;
};

/// Reads the cards that follow the header, in the form that the control values select.
[[nodiscard]] FrameInput read_frame_cards(int number, const FrameHeader& header,
                                          const FrameContext& context, CardReader& cards);

/// Stops at a member without length, and refuses a load that does not fit on its bay.
void check_frame(const FrameType& frame);

}  // namespace morva::analysis
