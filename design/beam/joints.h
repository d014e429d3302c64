#pragma once

// The beam-column joints of one level of a frame, in ductile design.

#include <vector>

#include "design/beam/design.h"
#include "exchange/beam_joints.h"

namespace morva::design::beam {

struct JointCheck {
  BeamJoint demand;       ///< Vu and Mn
  double shear_strength;  ///< 0.85 Vn, t

  [[nodiscard]] bool fails() const { return shear_strength < demand.shear; }
};

/// Joints are numbered along the bays, from 1: each bay, with or without a beam, adds one, and one
/// more when it does not start on the line where the bay before it ended.
class JointChain {
 public:
  /// Refuses a level with more than `most_joints`.
  explicit JointChain(int most_joints);

  void add_bay(const BeamRecord& record);

  /// Puts a designed beam into the bay last added.
  void add_beam(const BeamRecord& record, const Material& material, const Geometry& beam,
                const BarCounts& bars);

  /// `basis` is the level's.
  [[nodiscard]] std::vector<JointCheck> check(const Basis& basis) const;

 private:
  /// What a beam's end brings to a joint when its bars reach 1.25 Fy: t and t-m.
  struct BeamEnd {
    Faces<double> bar_force;
    double hogging = 0;
    double sagging = 0;
  };

  struct Joint {
    double story_height = 0;  ///< m
    double column_width = 0;  ///< cm; 0 for a circular column
    double column_depth = 0;  ///< cm; 0 for no column
    BeamEnd left_beam;
    BeamEnd right_beam;
  };

  static JointCheck check_joint(const Joint& joint, const Basis& basis);

  int most_joints_;
  int last_line_ = 1;
  std::vector<Joint> joints_;
};

}  // namespace morva::design::beam
