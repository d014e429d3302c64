/*
 * Turns a response spectrum into the peak floor response of each mode, and combines modal peaks
 * into one likely value. The amplitudes stand on the diagonal of a square table, which keeps the
 * modes apart until a rule combines them. The correlations depend on the periods, the damping and
 * the duration alone, so one pair of tables serves for every quantity that is combined.
 */
#include "analysis/solution/modal_peaks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "exchange/limits.h"

namespace morva::analysis {
namespace {

/// A motion of limited duration acts like added damping.
double dsc_coefficient(double omega_i, double omega_j, double damping, double duration) {
  // With a damping of 0.05, a duration of 20 and a frequency of 10 this is 0.05 + 2 / 200 = 0.06.
  const auto ratio = [&](double omega) { return damping + 2 / (duration * omega); };
  const auto damped = [&](double omega) {
    // A short duration can take the ratio above 1; the limit of 0 keeps the root real.
    return omega * std::sqrt(std::max(0.0, 1 - square(ratio(omega))));
  };
  return 1 / (1 + square((damped(omega_i) - damped(omega_j)) /
                         (ratio(omega_i) * omega_i + ratio(omega_j) * omega_j)));
}

/// `r` is the ratio of the two frequencies.
double cqc_coefficient(double r, double damping) {
  // Without damping, equal frequencies would give 0 / 0 below.
  if (std::abs(1 - r) <= 1e-12) return 1;
  // With r = 0.9 and a damping of 0.05 this is 0.0324 / (0.0361 + 0.0325), or about 0.47. The
  // value is the same for r and 1 / r.
  return 8 * square(damping) * (1 + r) * r * std::sqrt(r) /
         (square(1 - square(r)) + 4 * square(damping) * r * square(1 + r));
}

double root_of_double_sum(std::span<const double> peaks, const Matrix& correlation) {
  std::array<double, direction_count * max_stories> storage;
  const auto correlated = std::span(storage).first(peaks.size());
  std::ranges::fill(correlated, 0);
  add_rows(correlated, 0, count_of(peaks), [&](int mode) {
    return WeightedRow{peaks[mode], correlation.row(mode)};
  });
  const double sum = std::inner_product(peaks.begin(), peaks.end(), correlated.begin(), 0.0);
  // Rounding can bring a sum of nearly 0 below it, where the root is not a number.
  return sum < 0 ? 0 : std::sqrt(sum);
}

}  // namespace

double spectral_acceleration(const std::vector<TimedValue>& spectrum, double period) {
  // The search leaves out the first and the last point, so `upper` always has a point before it
  // and is never the end. The table needs two points at least, with rising times.
  const auto upper = std::ranges::lower_bound(spectrum.begin() + 1, spectrum.end() - 1, period, {},
                                              &TimedValue::time);
  const auto lower = upper - 1;
  return (lower->value * (upper->time - period) + upper->value * (period - lower->time)) /
         (upper->time - lower->time);
}

FloorResponse modal_peaks(const Building& building, const Modes& modes, const SpectrumCard& card) {
  Matrix amplitudes(modes.count(), modes.count());
  for (int mode = 0; mode < modes.count(); ++mode) {
    const double period = modes.periods[mode];
    // Division by the squared frequency turns the acceleration into a displacement.
    amplitudes(mode, mode) =
        spectral_acceleration(card.spectrum, period) / square(circular_frequency(period));
  }
  return superpose(building, modes.periods, excited_shapes(building, modes, card), amplitudes);
}

Correlations correlations(const std::vector<double>& periods, double damping, double duration) {
  const int count = count_of(periods);
  Correlations result{Matrix(count, count), Matrix(count, count)};
  for (int i = 0; i < count; ++i) {
    // Both coefficients are symmetrical in the two modes, so half of each table is computed and
    // mirrored.
    for (int j = 0; j <= i; ++j) {
      const double omega_i = circular_frequency(periods[i]);
      const double omega_j = circular_frequency(periods[j]);
      result.double_sum(i, j) = result.double_sum(j, i) =
          dsc_coefficient(omega_i, omega_j, damping, duration);
      result.quadratic(i, j) = result.quadratic(j, i) = cqc_coefficient(omega_j / omega_i, damping);
    }
  }
  return result;
}

std::vector<ModalRule> selected_rules(const SpectrumCard& card) {
  std::vector<ModalRule> rules;
  for (int n = 0; n < count_of(card.output_codes); ++n) {
    // The place of a code is the number of its rule, so the order of `ModalRule` must not change.
    if (card.output_codes[n] > 0) rules.push_back(static_cast<ModalRule>(n));
  }
  return rules;
}

double combine_modes(std::span<const double> peaks, ModalRule rule,
                     const Correlations& correlations) {
  switch (rule) {
    case ModalRule::srss:
      return std::sqrt(std::inner_product(peaks.begin(), peaks.end(), peaks.begin(), 0.0));
    case ModalRule::dsc:
      return root_of_double_sum(peaks, correlations.double_sum);
    case ModalRule::cqc:
      return root_of_double_sum(peaks, correlations.quadratic);
    default:
      return std::accumulate(peaks.begin(), peaks.end(), 0.0,
                             [](double sum, double peak) { return sum + std::abs(peak); });
  }
}

}  // namespace morva::analysis
