/*
 * Moves forward through the design data to each frame asked for, passing over higher frames and
 * members left unread.
 */
#include "design/common/frame_scan.h"

#include "exchange/files.h"

namespace morva::design {

bool FrameScan::start_frame(int frame, const Place& listed) {
  // Clearing the frame first means that a frame refused below yields no members from next().
  frame_.reset();
  if (lowest_found_ && frame >= *lowest_found_) {
    job_.report_fault(listed.report(join("frame ", frame, " is listed after frame ", *lowest_found_,
                                         "; list each frame once, from the last to the first")));
    return false;
  }
  while (data_.peek() != nullptr && member_of(*data_.peek()).frame > frame) data_.next();
  frame_ = frame;
  if (in_frame()) {
    // Only a frame that was found moves this bound: after 5, another 5 or a 6 is refused, while a
    // missing 4 still leaves 3 open.
    lowest_found_ = frame;
    return true;
  }
  job_.report_fault(listed.report(join("frame ", frame, " has no record in ", files::design_data,
                                       ", or is listed after a lower frame")));
  return false;
}

bool FrameScan::in_frame() {
  return frame_ && data_.peek() != nullptr && member_of(*data_.peek()).frame == *frame_;
}

void announce_frame(Job& job, int frame) { job.console().line(" DESIGN   FRAME =", I<4>(frame)); }

}  // namespace morva::design
