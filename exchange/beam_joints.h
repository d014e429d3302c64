#pragma once

// The beam joint file "BEAM.KDT": what the beams of a ductile design ask of their columns. One
// record for each level of a frame, from the RC beam programs to the RC column programs.

#include <vector>

#include "platform/record_file.h"

namespace morva {

struct BeamJoint {
  double shear = 0;            ///< Vu, t
  double moment_strength = 0;  ///< Mn, t-m: the sum over the beams at the joint
};

struct BeamJointRecord {
  int frame = 0;                  ///< IFRAME
  int level = 0;                  ///< LEVEL
  std::vector<BeamJoint> joints;  ///< NCL of them, along the chain of beams

  /// The joint on a column line, counted from 1; zeros where the record has none.
  [[nodiscard]] BeamJoint on_line(int line) const;
};

void write_beam_joints(RecordFile& file, const BeamJointRecord& level);

/// All records of "BEAM.KDT", which must exist.
[[nodiscard]] std::vector<BeamJointRecord> read_beam_joints();

}  // namespace morva
