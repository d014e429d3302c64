#pragma once

// What a response spectrum and a time history have in common.

#include "analysis/solution/earthquake_cards.h"
#include "analysis/solution/modes.h"

namespace morva::analysis {

/// The shapes times their participation in a ground motion at the card's angle, times its scale.
[[nodiscard]] Matrix excited_shapes(const Building& building, const Modes& modes,
                                    const EarthquakeCard& card);

/// The floors' displacements and the forces that hold them there, P-delta effect included: one
/// row for each freedom, and one column for each mode or each instant.
struct FloorResponse {
  Matrix displacements;
  Matrix forces;
};

/// Adds up the modes: `amplitudes` has one row for each of them, and a column for each result.
[[nodiscard]] FloorResponse superpose(const Building& building, const std::vector<double>& periods,
                                      const Matrix& shapes, const Matrix& amplitudes);

enum class Axes {
  building,    ///< X and Y
  earthquake,  ///< R along the ground motion, and S a quarter turn counter-clockwise from R
};

/// The axes in which the card wants the story results, in order.
[[nodiscard]] std::vector<Axes> result_axes(const EarthquakeCard& card);

enum class StoryQuantity { deflections, drift_ratios, shears, moments };

[[nodiscard]] Matrix story_results(const Building& building, const FloorResponse& response,
                                   StoryQuantity quantity, Axes axes, double angle);

}  // namespace morva::analysis
