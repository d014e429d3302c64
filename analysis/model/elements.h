#pragma once

// The four kinds of member, as linear relations between the movements of their ends and their
// forces. The floors are rigid in their plane, so a joint has only three freedoms of its own.

#include <array>

#include "analysis/model/frame_type.h"

namespace morva::analysis {

/// The freedoms that take part in one level of a frame: the joints of its floor, the joints of the
/// floor below, the three vertical load cases, and every floor from the top down to the base.
/// A load case counts as a freedom that moves by -1 in that case, which puts its loads into the
/// equations as one more column of stiffness.
struct LevelFreedoms {
  explicit LevelFreedoms(const FrameHeader& frame)
      : joint_count(per_joint * frame.line_count), level_count(frame.level_count) {}

  /// In this order: the rotations about X and about Y, and the upward movement.
  static constexpr int per_joint = 3;
  static constexpr int vertical = 2;

  int joint_count;  ///< The freedoms of all joints of one floor.
  int level_count;

  // Each gives the first of its freedoms.
  [[nodiscard]] static int joint(int line) { return per_joint * line; }
  [[nodiscard]] int joint_below(int line) const { return joint_count + joint(line); }
  [[nodiscard]] int load(int load_case) const { return 2 * joint_count + load_case; }
  [[nodiscard]] int floor(int level) const {
    return load(vertical_case_count) + direction_count * level;
  }

  /// How many take part down to this level: lower floors are not yet coupled to anything.
  [[nodiscard]] int count_at(int level) const { return floor(level + 2); }
  [[nodiscard]] int count() const { return count_at(level_count - 1); }
};

inline constexpr int most_element_freedoms = 12;
inline constexpr int most_forces = 8;

/// A quantity as its value for a unit movement of each of an element's freedoms.
using Influence = std::array<double, most_element_freedoms>;

struct Element {
  int freedom_count = 0;
  std::array<int, most_element_freedoms> freedoms{};  ///< Among the `LevelFreedoms`.

  int deformation_count = 0;
  std::array<Influence, 6> deformations{};

  /// In the order of the listing: one for each deformation, then those derived from them.
  int force_count = 0;
  std::array<Influence, most_forces> forces{};

  /// The length over which a force does work on its deformation, where that is a strain.
  double work_length = 1;

  /// Between two of its own freedoms.
  [[nodiscard]] double stiffness(int i, int j) const;
};

/// Forces: torque, major moments at the top and the bottom, axial force, minor moments at the top
/// and the bottom, major shear, minor shear.
[[nodiscard]] Element column_element(const FrameType& frame, const Level& level, int line);

/// Forces: torque, and the moments at the inner ends of the rigid zones at I and J.
[[nodiscard]] Element beam_element(const FrameType& frame, const Bay& bay);

/// Forces: top moment, bottom moment, axial force and shear; of a shear panel, the shear force
/// and the shear stress.
[[nodiscard]] Element panel_element(const FrameType& frame, const Level& level,
                                    const StoryMember& panel);

/// Its one force is axial.
[[nodiscard]] Element brace_element(const FrameType& frame, const Level& level,
                                    const StoryMember& brace);

}  // namespace morva::analysis
