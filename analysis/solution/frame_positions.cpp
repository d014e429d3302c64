/*
 * Reads two cards for each frame, its mark and then its position, and checks on the way that the
 * frame types run without a gap from 1 to the last.
 */
#include "analysis/solution/frame_positions.h"

namespace morva::analysis {

std::vector<FramePosition> read_frame_positions(const Control& control, CardReader& cards) {
  const int types = control.frame_type_count;
  if (control.frame_count == 0 && types > 0) {
    control.place.refuse("NFR", 0, "at least one frame of each of the NDF types");
  }
  std::vector<FramePosition> frames;
  for (int number = 1, previous = 0; number <= control.frame_count; ++number) {
    auto mark = cards.next_line("frame mark line").text(frame_mark_width);
    auto card = cards.next("frame position line");
    // Braces fix the reading order from left to right, FRAME ID first; as arguments in parentheses
    // the fields could be read in any order.
    const auto& frame = frames.emplace_back(
        FramePosition{number, std::move(mark), card.integer("FRAME ID"), card.integer("CODE"),
                      card.real("X1"), card.real("Y1"), card.real("ANG")});
    // With 3 types, the first frame must be type 1, one after type 2 may be 2 or 3, and one after
    // type 3 only 3.
    const bool in_order =
        Range{std::max(previous, 1), std::min(previous + 1, types)}.contains(frame.type);
    if (!in_order || (number == control.frame_count && frame.type != types)) {
      card.refuse("FRAME ID", frame.type,
                  join("IDs that start at 1, rise by 0 or 1 and end at NDF = ", types));
    }
    previous = frame.type;
  }
  return frames;
}

}  // namespace morva::analysis
