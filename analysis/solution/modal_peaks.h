#pragma once

// The response to a spectrum: the peak of each mode, and the rules that combine them.

#include "analysis/solution/earthquake.h"

namespace morva::analysis {

/// Interpolates along straight lines, and goes on along the first and the last beyond the table.
[[nodiscard]] double spectral_acceleration(const std::vector<TimedValue>& spectrum, double period);

/// The peak response of each mode, in a column of its own.
[[nodiscard]] FloorResponse modal_peaks(const Building& building, const Modes& modes,
                                        const SpectrumCard& card);

/// How far the peaks of every two modes coincide, from 0 to 1.
struct Correlations {
  Matrix double_sum;  ///< DSC
  Matrix quadratic;   ///< CQC
};

[[nodiscard]] Correlations correlations(const std::vector<double>& periods, double damping,
                                        double duration);

/// In the order of the spectrum card's output codes.
enum class ModalRule { srss, dsc, cqc, abs };

[[nodiscard]] std::vector<ModalRule> selected_rules(const SpectrumCard& card);

/// The likely peak of a quantity, from its peaks in all modes.
[[nodiscard]] double combine_modes(std::span<const double> peaks, ModalRule rule,
                                   const Correlations& correlations);

}  // namespace morva::analysis
