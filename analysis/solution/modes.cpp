/*
 * Finds the natural modes of a building from its stiffness and its masses, and how much of the
 * mass moves with each. The masses are worked into the stiffness, so that a plain symmetric
 * eigenproblem is left, and are taken out of the vectors again. Every mass must be above 0 for
 * this, which `massless_freedom` can tell beforehand.
 */
#include "analysis/solution/modes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/solution/eigen_solver.h"

namespace morva::analysis {
namespace {

constexpr double full_turn = 2 * std::numbers::pi;

}  // namespace

double circular_frequency(double period) { return full_turn / period; }

std::optional<int> massless_freedom(const Building& building) {
  for (int row = 0; row < building.equation_count(); ++row) {
    if (building.mass_at(row) <= 0) return row;
  }
  return std::nullopt;
}

Modes natural_modes(const Building& building, Matrix stiffness, int count) {
  const int size = stiffness.rows();
  std::vector<double> scale(size);
  for (int i = 0; i < size; ++i) scale[i] = 1 / std::sqrt(building.mass_at(i));
  for (int i = 0; i < size; ++i) {
    // Scaling rows and columns alike keeps the matrix symmetric. A single freedom with stiffness
    // 400 and mass 4 becomes 100, the squared frequency, so its period is 2 pi / 10 = 0.628.
    for (int j = 0; j < size; ++j) stiffness(i, j) *= scale[i] * scale[j];
    // The rotations square the elements.
    if (!std::isfinite(square(4 * stiffness(i, i)))) {
      throw arithmetic_error("the stiffness over the mass at " + building.name_of(i));
    }
  }

  auto system = solve_eigenproblem(std::move(stiffness));
  if (!system) {
    Place("the modes")
        .refuse(
            "the iteration does not converge; allowed: a building with stiffness and mass in every "
            "free direction");
  }
  // The smallest squared frequencies belong to the longest periods, so these come first.
  order_modes(system->values, system->vectors, count);
  Modes modes{{}, Matrix(count, size)};
  for (int mode = 0; mode < count; ++mode) {
    // A building that can move without resistance has a value of 0, or one just below it through
    // rounding, and would have no finite period.
    const double value =
        Place(join("mode ", mode + 1)).positive("the squared frequency", system->values[mode]);
    modes.periods.push_back(full_turn / std::sqrt(value));
    // The same scale turns the vector back into displacements.
    for (int i = 0; i < size; ++i) modes.shapes(mode, i) = system->vectors(mode, i) * scale[i];
  }
  return modes;
}

// `count` must not exceed the number of keys. Those after the first `count` are left in no
// particular order: 5, 2, 2 with a count of 1 becomes 2, 2, 5.
void order_modes(std::vector<double>& keys, Matrix& shapes, int count) {
  for (int mode = 0; mode < count; ++mode) {
    int smallest = mode;
    for (int n = mode; n < count_of(keys); ++n) {
      if (keys[n] <= keys[smallest]) smallest = n;
    }
    if (smallest == mode) continue;
    std::swap(keys[mode], keys[smallest]);
    std::ranges::swap_ranges(shapes.row(mode), shapes.row(smallest));
  }
}

std::array<double, direction_count> participation(const Building& building,
                                                  std::span<const double> shape) {
  std::array<double, direction_count> sums{};
  for (int row = 0; row < count_of(shape); ++row) {
    sums[building.freedoms.direction_of(row)] += building.mass_at(row) * shape[row];
  }
  return sums;
}

Matrix effective_masses(const Building& building, const Modes& modes) {
  // A shape of ones moves every mass fully, which gives the total in each direction.
  const auto totals = participation(building, std::vector<double>(building.equation_count(), 1));
  Matrix ratios(modes.count(), direction_count);
  for (int mode = 0; mode < modes.count(); ++mode) {
    const auto moving = participation(building, modes.shapes.row(mode));
    for (int n = 0; n < direction_count; ++n) {
      // The square needs no division by the generalised mass, since that is 1. A sum of 1.8 with a
      // total of 4 gives 3.24 / 4 = 0.81. A direction without mass gets 0.
      ratios(mode, n) = totals[n] == 0 ? 0 : square(moving[n]) / totals[n];
    }
  }
  return ratios;
}

}  // namespace morva::analysis
