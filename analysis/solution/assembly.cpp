/*
 * Assembles the static equations of the building from its frames and solves them. floor_to_frame
 * gives the matrix that ties a floor's movement to a frame's; forces and stiffness go through its
 * transpose to the building, and frame_displacements takes the solution back through the matrix
 * itself. The constructor lays down springs, P-delta effect and lateral loads, add puts in one
 * frame at a time, and solve belongs after the last of them. A frame with fewer levels than the
 * building occupies the lowest stories.
 */
#include "analysis/solution/assembly.h"

#include <algorithm>
#include <cmath>

namespace morva::analysis {
namespace {

/// Turns rows of forces on a frame's levels, in its axes, into rows of forces on all stories.
Matrix to_building(const Building& building, const Matrix& forces, const FramePosition& position) {
  Matrix result(building.equation_count(), forces.columns());
  // Stories run from the top down and the frame's rows cover the last ones: 18 rows are 6 levels,
  // so in a building of 10 stories top is 4.
  const int top = count_of(building.stories) - forces.rows() / direction_count;
  const auto freedoms = building.freedoms;
  for (int story = top; story < count_of(building.stories); ++story) {
    const auto movement = floor_to_frame(position, building.stories[story]);
    for (int n = 0; n < freedoms.count; ++n) {
      add_rows(result.row(story * freedoms.count + n), 0, direction_count, [&](int a) {
        return WeightedRow{movement[a][freedoms.first + n],
                           forces.row(direction_count * (story - top) + a)};
      });
    }
  }
  return result;
}

}  // namespace

double radians(double degrees) { return degrees * std::atan(1.0) / 45; }

FloorToFrame floor_to_frame(const FramePosition& frame, const Story& story) {
  const double c = std::cos(radians(frame.angle));
  const double s = std::sin(radians(frame.angle));
  const double dx = frame.x - story.centre_x;
  const double dy = frame.y - story.centre_y;
  // The third column is a unit turn of the floor about its centre, which moves the frame's
  // position by (-dy, dx), resolved along the frame's axes. At angle 0 with dy = 10 that is -10 in
  // the frame's own x.
  return {{{c, s, dx * s - dy * c}, {-s, c, dx * c + dy * s}, {0, 0, 1}}};
}

BuildingEquations::BuildingEquations(const Building& building)
    : building_(building),
      stiffness_(building.equation_count(), building.equation_count()),
      loads_(side_by_side(Matrix(building.equation_count(), vertical_case_count),
                          lateral_loads(building))),
      frame_diagonals_(count_of(building.stories), direction_count) {
  for (int row = 0; row < stiffness_.rows(); ++row) {
    const auto& story = building.story_at(row);
    const std::array springs{story.spring_x, story.spring_y, 0.0};
    stiffness_(row, row) = springs[building.freedoms.direction_of(row)];
  }
  add_row(stiffness_.values(), {-1, geometric_stiffness(building).values()});
}

void BuildingEquations::add(const CondensedFrame& frame, const FramePosition& position) {
  // Each to_building call turns only the rows, so the stiffness is transposed between two calls to
  // turn its columns too. This relies on the frame stiffness being symmetric.
  const auto half_turned = to_building(building_, frame.stiffness, position).transposed();
  add_row(stiffness_.values(), {1, to_building(building_, half_turned, position).values()});

  const auto loads = to_building(building_, frame.loads, position);
  for (int row = 0; row < loads.rows(); ++row) {
    add_row(loads_.row(row).first(vertical_case_count), {1, loads.row(row)});
  }

  const int top = count_of(building_.stories) - frame.stiffness.rows() / direction_count;
  for (int story = top; story < count_of(building_.stories); ++story) {
    const auto movement = floor_to_frame(position, building_.stories[story]);
    const int first = direction_count * (story - top);
    for (int a = 0; a < direction_count; ++a) {
      for (int b = 0; b < direction_count; ++b) {
        for (int n = 0; n < direction_count; ++n) {
          // All three directions are summed, since least_pivot scales the rotation by the
          // translations even where those are not free.
          frame_diagonals_(story, n) +=
              movement[a][n] * frame.stiffness(first + a, first + b) * movement[b][n];
        }
      }
    }
  }
}

/// What round-off may leave of a stiffness that is not there. The story springs have no part in
/// it, since a huge one is a way to give a support. Frames that all pass through the centre of
/// mass leave only round-off on the diagonal of the rotation, so its scale is at least that of the
/// translations at an arm of the story height.
double BuildingEquations::least_pivot(int row) const {
  const auto diagonal = frame_diagonals_.row(building_.freedoms.story_of(row));
  double scale = std::max({diagonal[along_x], diagonal[along_y], 0.0});
  if (building_.freedoms.direction_of(row) == about_z) {
    // With 1000 along x, nothing about z and a height of 10, the scale is 100000 and the least
    // pivot 1e-7.
    scale = std::max(diagonal[about_z], scale * square(building_.story_at(row).height));
  }
  return 1e-12 * scale;
}

Matrix BuildingEquations::solve() const {
  const int size = stiffness_.rows();
  Matrix upper = side_by_side(stiffness_, loads_);
  for (int row = 0; row < size; ++row) {
    // Only the upper triangle is reduced: by symmetry upper(k, row) stands in for the entry left
    // of the diagonal. Rows are not exchanged, so a pivot that is not positive shows a building
    // that is not stable.
    add_rows(upper.row(row).subspan(row), 0, row, [&](int k) {
      return WeightedRow{-upper(k, row) / upper(k, k), upper.row(k).subspan(row)};
    });
    const double pivot = upper(row, row);
    // This test comes first because a NaN compares false with any limit and would pass the next
    // one.
    if (!std::isfinite(pivot)) throw arithmetic_error("the stiffness at " + building_.name_of(row));
    // Equality counts, so a story without frames or springs, whose limit is 0, is refused too.
    if (pivot <= least_pivot(row)) {
      Place(building_.name_of(row))
          .refuse("the stiffness", pivot,
                  join("clearly above 0; the story is not held in this direction",
                       building_.gravity ? ", or buckles under the weight that it carries" : ""));
    }
  }
  Matrix displacements(size, static_case_count);
  // Going from the last row up, the displacements of the rows below are already final when they
  // are used.
  for (int row = size - 1; row >= 0; --row) {
    const auto found = displacements.row(row);
    std::ranges::copy(upper.row(row).subspan(size), found.begin());
    add_rows(found, row + 1, size, [&](int k) {
      return WeightedRow{-upper(row, k), displacements.row(k)};
    });
    for (double& value : found) value /= upper(row, row);
  }
  return displacements;
}

Matrix frame_displacements(const Building& building, const Matrix& displacements,
                           const FramePosition& position, int level_count) {
  Matrix result(direction_count * level_count, displacements.columns());
  const auto freedoms = building.freedoms;
  for (int level = 0; level < level_count; ++level) {
    const int story = count_of(building.stories) - level_count + level;
    const auto movement = floor_to_frame(position, building.stories[story]);
    for (int a = 0; a < direction_count; ++a) {
      // A direction that is not free has no row, so it counts as no movement.
      add_rows(result.row(direction_count * level + a), 0, freedoms.count, [&](int n) {
        return WeightedRow{movement[a][freedoms.first + n],
                           displacements.row(story * freedoms.count + n)};
      });
    }
  }
  return result;
}

}  // namespace morva::analysis
