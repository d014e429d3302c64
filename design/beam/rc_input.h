#pragma once

// "BEAM.INP", the input of the RC beam programs.

#include <optional>
#include <string>
#include <vector>

#include "design/beam/input.h"
#include "platform/job.h"

namespace morva::design::beam {

/// The design control record.
struct RcControl {
  Counts counts;
  bool labelled;              ///< NLAB
  Method method;              ///< METHOD
  bool ductile;               ///< DUCT is 1 or more in size.
  bool checks_joints;         ///< DUCT is -1 or less.
  bool warns_of_steel_ratio;  ///< NS was negative, and DUCT is not 0.
};

[[nodiscard]] RcControl read_rc_control(CardReader& cards);

struct FrameLabels {
  std::string frame;
  std::vector<std::string> beams;  ///< From bay 1.
};

struct RcInput : DesignInput {
  bool labelled = false;
  std::vector<FrameLabels> frame_labels;  ///< From frame 1.

  /// With labels, only the frames that have some are designed.
  [[nodiscard]] bool selects_frame(int frame) const;

  /// False when the label of the beam, or of its level, is blank or "0".
  [[nodiscard]] bool selects_beam(const BeamRecord& record) const;

  /// Empty where none was read.
  [[nodiscard]] std::string_view beam_label(const BeamRecord& record) const;
};

/// All that stands between the design control record and the torsion blocks.
[[nodiscard]] RcInput read_rc_input(CardReader& cards, Listing& out, const RcControl& control,
                                    int max_bays);

/// The torsion blocks at the end of the file, which are taken as their frames come.
class TorsionBlocks {
 public:
  TorsionBlocks(CardReader& cards, int max_bays) : cards_(cards), max_bays_(max_bays) {}

  /// Reads the next block if it is this frame's; otherwise the table is empty.
  [[nodiscard]] TorsionTable take(int frame, Listing& out);

  /// Names every block that no frame took.
  void report_unused(Job& job);

 private:
  struct Head {
    int frame;  ///< NFT
    Place place;
  };

  /// The head of the next block, which waits until it is taken; null after the last.
  const Head* waiting();

  CardReader& cards_;
  int max_bays_;
  std::optional<Head> head_;
};

}  // namespace morva::design::beam
