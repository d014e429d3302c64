#pragma once

#include "analysis/solution/modal_peaks.h"

namespace morva::analysis {

/// The cases that a load condition has factors for: the seven static ones, and then these.
enum BasicCase {
  spectrum_srss = static_case_count,  ///< SP-1
  spectrum_abs,                       ///< SP-2
  spectrum_dsc,                       ///< SP-3
  spectrum_cqc,                       ///< SP-4
  history_peak,                       ///< T-HS
  basic_case_count,
};

/// A factor, or a result, for each basic case.
using BasicCases = std::array<double, basic_case_count>;

[[nodiscard]] std::vector<BasicCases> read_load_conditions(int count, CardReader& cards);

/// What the columns of a result mean that follow its seven static ones.
struct DynamicColumns {
  Earthquake earthquake = Earthquake::none;  ///< Modes for a spectrum, or else time steps.
  int listed_modes = 0;
  std::vector<ModalRule> rules;  ///< DSC and CQC give 0 unless they are among these.
  Correlations correlations;

  /// A result in all its columns, reduced to the basic cases. The dynamic ones are magnitudes.
  [[nodiscard]] BasicCases basic_cases(std::span<const double> result) const;
};

/// Each row of the results under every load condition, and then in each listed mode.
[[nodiscard]] Matrix under_load_conditions(const Matrix& results,
                                           const std::vector<BasicCases>& conditions,
                                           const DynamicColumns& dynamic);

}  // namespace morva::analysis
