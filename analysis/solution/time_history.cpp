/*
 * Follows the modes of a building through a ground motion, step by step. Each mode is an
 * oscillator whose motion is solved exactly between the points of the record, where the
 * acceleration runs along a straight line; the step length therefore adds no error of its own. The
 * displacements of all modes are then superposed into the response of the floors, and `envelope`
 * reduces such a history to its extremes.
 */
#include "analysis/solution/time_history.h"

#include <algorithm>
#include <cmath>

namespace morva::analysis {
namespace {

struct Motion {
  double displacement = 0;
  double velocity = 0;
};

/// The motion after `h` under the acceleration a + s t: the part that follows the load, and a
/// free vibration that takes up the difference at the start.
Motion advance(Oscillator oscillator, Motion start, double a, double s, double h) {
  const double xi = oscillator.damping;
  const double omega = circular_frequency(oscillator.period);
  // The damping ratio must be below 1, since the sine is divided by this frequency.
  const double damped = omega * std::sqrt(1 - square(xi));
  // The part that follows the load is a straight line in time. With a frequency of 10, a = 2 and s
  // = 0 it stays at 2 / 100 = 0.02.
  const Motion forced{a / square(omega) - 2 * xi * s / cube(omega), s / square(omega)};
  const double x = start.displacement - forced.displacement;
  const double v = start.velocity - forced.velocity;
  const double decay = std::exp(-xi * omega * h);
  const double cos = std::cos(damped * h);
  // Already divided by the damped frequency, as both results need it.
  const double sin = std::sin(damped * h) / damped;
  return {
      decay * (x * cos + (v + xi * omega * x) * sin) + forced.displacement + forced.velocity * h,
      decay * (v * cos - (square(omega) * x + xi * omega * v) * sin) + forced.velocity};
}

}  // namespace

// The oscillator starts at rest at the first point, and the first value returned is that after one
// step.
std::vector<double> oscillator_response(Oscillator oscillator,
                                        const std::vector<TimedValue>& points, int step_count,
                                        double time_step) {
  std::vector<double> response(step_count);
  Motion motion;
  double time = points.front().time;
  auto next = points.begin() + 1;
  for (double& displacement : response) {
    // A step is split at each point it passes, because the slope changes there: with points at 0,
    // 0.02 and 0.04, a step of 0.03 is taken as 0.02 and 0.01. After the last point the motion no
    // longer advances, and the last displacement is repeated.
    for (double left = time_step; next != points.end();) {
      const auto& last = *std::prev(next);
      const double slope = (next->value - last.value) / (next->time - last.time);
      const bool reaches_point = time + left >= next->time;
      const double step = reaches_point ? next->time - time : left;
      motion = advance(oscillator, motion, last.value + slope * (time - last.time), slope, step);
      // Taking the time of the point itself keeps rounding errors from adding up.
      time = reaches_point ? next++->time : time + step;
      left -= step;
      // What is left now is rounding, not worth a step of its own.
      if (std::abs(left) < 1e-10) break;
    }
    displacement = motion.displacement;
  }
  return response;
}

bool lasts_long_enough(const GroundMotion& motion, const ResponseCard& card) {
  // The margin lets a record of just the right length pass in spite of rounding: 1000 steps of
  // 0.02 may lack 2e-8.
  return motion.points.back().time - motion.points.front().time >=
         card.step_count * card.time_step * (1 - 1e-9);
}

FloorResponse response_history(const Building& building, const Modes& modes,
                               const ResponseCard& card, const std::vector<DampingCard>& damping,
                               const GroundMotion& motion) {
  Matrix amplitudes(modes.count(), card.step_count);
  for (int mode = 0; mode < modes.count(); ++mode) {
    std::ranges::copy(oscillator_response({modes.periods[mode], damping[mode].ratio}, motion.points,
                                          card.step_count, card.time_step),
                      amplitudes.row(mode).begin());
  }
  return superpose(building, modes.periods, excited_shapes(building, modes, card), amplitudes);
}

Matrix envelope(const Matrix& history, double time_step) {
  // The columns are the time and value of the highest, then of the lowest.
  Matrix result(history.rows(), 4);
  for (int row = 0; row < history.rows(); ++row) {
    // Both start from 0 at time 0, so a row that never falls below 0 has that as its lowest.
    TimedValue highest{};
    TimedValue lowest{};
    for (int step = 1; const double value : history.row(row)) {
      // A value that is not a number is taken on purpose: no later number compares as greater, so
      // it stays visible in the result. Of equal peaks the first is kept.
      if (value > highest.value || std::isnan(value)) highest = {step * time_step, value};
      if (value < lowest.value) lowest = {step * time_step, value};
      ++step;
    }
    std::ranges::copy(std::array{highest.time, highest.value, lowest.time, lowest.value},
                      result.row(row).begin());
  }
  return result;
}

}  // namespace morva::analysis
