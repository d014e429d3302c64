#pragma once

#include "analysis/model/building.h"

namespace morva::analysis {

/// The longest period first.
struct Modes {
  std::vector<double> periods;
  Matrix shapes;  ///< One row for each mode, scaled to a generalised mass of 1.

  [[nodiscard]] int count() const { return count_of(periods); }
};

[[nodiscard]] double circular_frequency(double period);

/// The first freedom whose mass is not above 0, which leaves the building without modes.
[[nodiscard]] std::optional<int> massless_freedom(const Building& building);

[[nodiscard]] Modes natural_modes(const Building& building, Matrix stiffness, int count);

/// Brings the `count` smallest keys to the front in rising order, each with its row of `shapes`.
/// Of equal keys the last comes first.
void order_modes(std::vector<double>& keys, Matrix& shapes, int count);

/// The masses that move with a mode when the ground moves in each direction: sums of mass times
/// shape.
[[nodiscard]] std::array<double, direction_count> participation(const Building& building,
                                                                std::span<const double> shape);

/// One row for each mode and one column for each direction, as shares of the total mass.
[[nodiscard]] Matrix effective_masses(const Building& building, const Modes& modes);

}  // namespace morva::analysis
