#pragma once

#include "analysis/solution/earthquake.h"

namespace morva::analysis {

struct Oscillator {
  double period;
  double damping;  ///< As a share of critical damping, between -1 and 1.
};

/// Solves x'' + 2 ξ ω x' + ω² x = a(t) from rest at the first point, exactly for an acceleration
/// that runs straight from point to point. Gives x after each of the card's time steps.
[[nodiscard]] std::vector<double> oscillator_response(Oscillator oscillator,
                                                      const std::vector<TimedValue>& points,
                                                      int step_count, double time_step);

/// Whether the motion lasts for all time steps, within the rounding of its times.
[[nodiscard]] bool lasts_long_enough(const GroundMotion& motion, const ResponseCard& card);

/// One column for each time step.
[[nodiscard]] FloorResponse response_history(const Building& building, const Modes& modes,
                                             const ResponseCard& card,
                                             const std::vector<DampingCard>& damping,
                                             const GroundMotion& motion);

/// For each row of a history: the time of its maximum, the maximum, the time of its minimum and the
/// minimum. The state of rest at time 0 counts, and of equal values the first.
[[nodiscard]] Matrix envelope(const Matrix& history, double time_step);

}  // namespace morva::analysis
