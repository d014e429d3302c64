#pragma once

// From the frames to the building and back. A floor's freedoms are at its centre of mass.

#include "analysis/model/condensation.h"
#include "analysis/solution/frame_positions.h"

namespace morva::analysis {

[[nodiscard]] double radians(double degrees);

/// Entry [a][b] is how far a frame moves in its own direction a when the floor moves by 1 in the
/// building's direction b.
using FloorToFrame = std::array<std::array<double, direction_count>, direction_count>;

[[nodiscard]] FloorToFrame floor_to_frame(const FramePosition& frame, const Story& story);

/// The equations of the static cases.
class BuildingEquations {
 public:
  /// Starts with the story springs, the P-delta effect and the lateral loads.
  explicit BuildingEquations(const Building& building);

  void add(const CondensedFrame& frame, const FramePosition& position);

  [[nodiscard]] const Matrix& stiffness() const { return stiffness_; }

  /// The displacements in the seven static cases. Refuses a building that nothing holds in some
  /// direction, or that buckles under its weight.
  [[nodiscard]] Matrix solve() const;

 private:
  [[nodiscard]] double least_pivot(int row) const;

  const Building& building_;
  Matrix stiffness_;
  Matrix loads_;
  Matrix frame_diagonals_;  ///< For each story in all directions, free or not, of the frames alone.
};

/// A frame's displacements in its own axes, three rows for each level, in all cases.
[[nodiscard]] Matrix frame_displacements(const Building& building, const Matrix& displacements,
                                         const FramePosition& position, int level_count);

}  // namespace morva::analysis
