#pragma once

#include <optional>

#include "exchange/design_data.h"
#include "platform/job.h"

namespace morva::design {

/// Reads the design data file once, forward, for a program whose input lists the frames to design.
/// They must be listed as the file has them, from the last to the first; the others are passed
/// over.
class FrameScan {
 public:
  /// Opens "MORVA.DSN", which must exist and hold a record.
  explicit FrameScan(Job& job) : job_(job) {}

  /// Moves to the frame that the card at `listed` names, and says whether it has records. A frame
  /// that has none, or is listed out of order, gives no member: it is reported, and the run will
  /// end with status 1.
  bool start_frame(int frame, const Place& listed);

  /// The frame's next member of one kind, or nothing at the end of the frame.
  template <class MemberRecord>
  [[nodiscard]] std::optional<MemberRecord> next() {
    while (in_frame()) {
      const auto record = data_.next();
      if (const auto* member = std::get_if<MemberRecord>(&*record)) return *member;
    }
    return std::nullopt;
  }

 private:
  bool in_frame();

  Job& job_;
  DesignDataReader data_;
  std::optional<int> frame_;
  std::optional<int> lowest_found_;
};

/// The console line with which a program begins a frame.
void announce_frame(Job& job, int frame);

}  // namespace morva::design
