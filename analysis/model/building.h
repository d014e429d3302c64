#pragma once

// The stories of a building, and what follows from them alone.

#include <optional>
#include <string>
#include <vector>

#include "analysis/model/control.h"
#include "analysis/model/matrix.h"

namespace morva::analysis {

struct Story : StoryDataCard {
  std::string label;
  int level = 0;         ///< From 1 at the base.
  double elevation = 0;  ///< Of its floor, above the base.
  FloorWeightCard floor{};
  std::array<LateralLoad, lateral_case_count> loads{};

  [[nodiscard]] double inertia(int direction) const {
    return direction == about_z ? rotary_inertia : mass;
  }
};

struct Building {
  std::vector<Story> stories;  ///< Top first.
  StoryFreedoms freedoms;
  std::optional<double> gravity;  ///< GRAV, when the P-delta effect is wanted.

  [[nodiscard]] int equation_count() const { return count_of(stories) * freedoms.count; }
  [[nodiscard]] const Story& story_at(int row) const { return stories[freedoms.story_of(row)]; }
  [[nodiscard]] double mass_at(int row) const {
    return story_at(row).inertia(freedoms.direction_of(row));
  }

  /// The freedom of a row, for a report: "level 3 (3F), direction X".
  [[nodiscard]] std::string name_of(int row) const;
};

/// The same stories with all three directions free.
[[nodiscard]] Building with_all_directions(Building building);

/// The forces of the cases A to D at the centres of mass, with the torques about them.
[[nodiscard]] Matrix lateral_loads(const Building& building);

// The tables below have one row for each freedom of the building and any number of cases.

/// How far each floor moves beyond the one below.
[[nodiscard]] Matrix story_drifts(const Building& building, Matrix displacements);

/// The drifts over the story heights; a rotation is not divided.
[[nodiscard]] Matrix drift_ratios(const Building& building, Matrix displacements);

/// The sum of the forces on each floor and on those above.
[[nodiscard]] Matrix story_shears(const Building& building, Matrix forces);

/// The moments of the shears at the foot of each story; 0 for the rotation.
[[nodiscard]] Matrix overturning_moments(const Building& building, Matrix shears);

/// The stiffness that gravity takes away: each story acts as a spring of the weight that it
/// carries over its height. All 0 without the P-delta effect.
[[nodiscard]] Matrix geometric_stiffness(const Building& building);

/// Adds the forces with which gravity pushes the displaced floors further.
void add_p_delta_forces(const Building& building, const Matrix& displacements, Matrix& forces);

}  // namespace morva::analysis
