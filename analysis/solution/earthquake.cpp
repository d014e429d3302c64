/*
 * Turns modes into floor responses and story tables for a ground motion at an angle.
 * excited_shapes weights each mode by its participation in that motion, superpose combines such
 * shapes with amplitudes into displacements and forces, and story_results derives from one
 * response the table asked for, in either set of axes.
 */
#include "analysis/solution/earthquake.h"

#include <cmath>

#include "analysis/solution/assembly.h"

namespace morva::analysis {
namespace {

/// The table must have all three directions.
void turn_to_earthquake(Matrix& table, double angle) {
  const double sin = std::sin(radians(angle));
  const double cos = std::cos(radians(angle));
  for (int row = 0; row < table.rows(); row += direction_count) {
    for (int column = 0; column < table.columns(); ++column) {
      // Both values are read before either is overwritten. The angle runs from Y towards X: at 0,
      // R is Y and S is -X; at 90, R is X and S is Y.
      const double x = table(row + along_x, column);
      const double y = table(row + along_y, column);
      table(row + along_x, column) = x * sin + y * cos;
      table(row + along_y, column) = y * sin - x * cos;
    }
  }
}

}  // namespace

Matrix excited_shapes(const Building& building, const Modes& modes, const EarthquakeCard& card) {
  Matrix shapes = modes.shapes;
  for (int mode = 0; mode < modes.count(); ++mode) {
    const auto moving = participation(building, shapes.row(mode));
    const double factor = moving[along_x] * std::sin(radians(card.angle)) +
                          moving[along_y] * std::cos(radians(card.angle));
    for (double& value : shapes.row(mode)) value *= factor * card.scale;
  }
  return shapes;
}

FloorResponse superpose(const Building& building, const std::vector<double>& periods,
                        const Matrix& shapes, const Matrix& amplitudes) {
  const Matrix columns = shapes.transposed();
  Matrix inertia = columns;
  for (int row = 0; row < inertia.rows(); ++row) {
    for (int mode = 0; mode < inertia.columns(); ++mode) {
      // The force that goes with a mode's displacement is mass times circular frequency squared
      // times that displacement. The P-delta part needs the summed displacements, so it is added
      // last.
      inertia(row, mode) *= building.mass_at(row) * square(circular_frequency(periods[mode]));
    }
  }
  FloorResponse response{columns * amplitudes, inertia * amplitudes};
  add_p_delta_forces(building, response.displacements, response.forces);
  return response;
}

std::vector<Axes> result_axes(const EarthquakeCard& card) {
  if (card.axes_code == 2) return {Axes::building, Axes::earthquake};
  return {card.axes_code == 1 ? Axes::earthquake : Axes::building};
}

Matrix story_results(const Building& building, const FloorResponse& response,
                     StoryQuantity quantity, Axes axes, double angle) {
  const bool of_forces = quantity == StoryQuantity::shears || quantity == StoryQuantity::moments;
  Matrix table = of_forces ? story_shears(building, response.forces) : response.displacements;
  // The table is turned before ratios or moments are derived from it, so that these come out in
  // the axes asked for.
  if (axes == Axes::earthquake) turn_to_earthquake(table, angle);
  if (quantity == StoryQuantity::drift_ratios) return drift_ratios(building, std::move(table));
  if (quantity == StoryQuantity::moments) return overturning_moments(building, std::move(table));
  return table;
}

}  // namespace morva::analysis
