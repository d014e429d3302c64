/*
 * Turns the stories of a building into tables with one row for each free direction of a story, top
 * story first, and reworks such tables. Rows of the same direction lie `freedoms.count` apart, so
 * that step leads from one story to the next. Functions that take a table by value rewrite it in
 * place, so the direction of their loops decides what a row still holds when its neighbour reads
 * it.
 */
#include "analysis/model/building.h"

#include <algorithm>

namespace morva::analysis {

std::string Building::name_of(int row) const {
  constexpr std::array names{"X", "Y", "ROTN"};
  const auto& story = story_at(row);
  return join("level ", story.level, " (", trimmed(story.label), "), direction ",
              names[freedoms.direction_of(row)]);
}

Building with_all_directions(Building building) {
  building.freedoms = {};
  return building;
}

Matrix lateral_loads(const Building& building) {
  Matrix loads(building.equation_count(), lateral_case_count);
  for (int row = 0; row < loads.rows(); ++row) {
    const auto& story = building.story_at(row);
    for (int load_case = 0; load_case < lateral_case_count; ++load_case) {
      const auto& [fx, fy, x, y] = story.loads[load_case];
      // The torque counts as positive from X towards Y: fy = 10 at x = 5, with the centre at 3,
      // gives (5 - 3) * 10 = 20.
      const std::array forces{fx, fy, (x - story.centre_x) * fy - (y - story.centre_y) * fx};
      loads(row, load_case) = forces[building.freedoms.direction_of(row)];
    }
  }
  return loads;
}

Matrix story_drifts(const Building& building, Matrix displacements) {
  const int step = building.freedoms.count;
  for (int row = 0; row + step < displacements.rows(); ++row) {
    // Going from the top down, the row below still holds a displacement: 6, 5, 3 becomes 1, 2, 3.
    // The lowest story keeps its value, its movement against the base.
    add_row(displacements.row(row), {-1, displacements.row(row + step)});
  }
  return displacements;
}

Matrix drift_ratios(const Building& building, Matrix displacements) {
  Matrix drifts = story_drifts(building, std::move(displacements));
  for (int row = 0; row < drifts.rows(); ++row) {
    if (building.freedoms.direction_of(row) == about_z) continue;
    for (double& drift : drifts.row(row)) drift /= building.story_at(row).height;
  }
  return drifts;
}

Matrix story_shears(const Building& building, Matrix forces) {
  const int step = building.freedoms.count;
  for (int row = step; row < forces.rows(); ++row) {
    // The row above is already a sum: 1, 2, 3 becomes 1, 3, 6.
    add_row(forces.row(row), {1, forces.row(row - step)});
  }
  return forces;
}

Matrix overturning_moments(const Building& building, Matrix shears) {
  for (int row = 0; row < shears.rows(); ++row) {
    const bool is_torque = building.freedoms.direction_of(row) == about_z;
    for (double& shear : shears.row(row)) shear *= is_torque ? 0 : building.story_at(row).height;
  }
  // Shears 10 and 30 over heights 3 and 4 give moments 30 and 30 + 120 = 150.
  return story_shears(building, std::move(shears));
}

Matrix geometric_stiffness(const Building& building) {
  const int size = building.equation_count();
  Matrix stiffness(size, size);
  std::array<double, direction_count> carried{};
  for (int row = 0; row < size; ++row) {
    double& mass = carried[building.freedoms.direction_of(row)];
    mass += building.mass_at(row);
    // Masses 2 and 3, heights 4 and 5 and a gravity of 10 give springs 10 * 2 / 4 = 5 and 10 * 5 /
    // 5 = 10, and the matrix 5, -5 / -5, 15.
    const double spring = building.gravity.value_or(0) * mass / building.story_at(row).height;
    stiffness(row, row) += spring;
    if (const int below = row + building.freedoms.count; below < size) {
      stiffness(row, below) = stiffness(below, row) = -spring;
      stiffness(below, below) += spring;
    }
  }
  return stiffness;
}

void add_p_delta_forces(const Building& building, const Matrix& displacements, Matrix& forces) {
  if (!building.gravity) return;
  // Added, not subtracted: as a load, the effect stands on the other side of the equations from
  // the stiffness.
  add_row(forces.values(), {1, (geometric_stiffness(building) * displacements).values()});
}

}  // namespace morva::analysis
