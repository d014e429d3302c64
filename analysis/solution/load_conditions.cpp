/*
 * Reads the factors of the load conditions and applies them to results that have static columns
 * followed by modes or time steps. Each row is first reduced to one value for each basic case and
 * then multiplied by the factors.
 */
#include "analysis/solution/load_conditions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace morva::analysis {

std::vector<BasicCases> read_load_conditions(int count, CardReader& cards) {
  constexpr std::array<std::string_view, basic_case_count> names{
      "I", "II", "III", "A", "B", "C", "D", "SP-1", "SP-2", "SP-3", "SP-4", "T-HS"};
  std::vector<BasicCases> conditions(count);
  for (auto& factors : conditions) {
    auto card = cards.next("load condition card");
    // The position on the card decides the case, so `names` has to keep the order of BasicCase.
    for (int n = 0; n < basic_case_count; ++n) factors[n] = card.real(join("factor ", names[n]));
  }
  return conditions;
}

BasicCases DynamicColumns::basic_cases(std::span<const double> result) const {
  BasicCases cases{};
  std::ranges::copy(result.first(static_case_count), cases.begin());
  const auto dynamic = result.subspan(static_case_count);
  // Half the forces of a plane frame are 0 throughout.
  if (std::ranges::all_of(dynamic, [](double value) { return value == 0; })) return cases;

  if (earthquake == Earthquake::time_history) {
    // The signs are dropped: steps of -4 and 3 give a peak of 4.
    for (const double value : dynamic)
      cases[history_peak] = larger(cases[history_peak], std::abs(value));
    return cases;
  }
  cases[spectrum_srss] = combine_modes(dynamic, ModalRule::srss, correlations);
  cases[spectrum_abs] = combine_modes(dynamic, ModalRule::abs, correlations);
  // SRSS and ABS need no selection, but the other two stay 0 unless asked for.
  for (const auto rule : rules) {
    if (rule == ModalRule::dsc) cases[spectrum_dsc] = combine_modes(dynamic, rule, correlations);
    if (rule == ModalRule::cqc) cases[spectrum_cqc] = combine_modes(dynamic, rule, correlations);
  }
  return cases;
}

Matrix under_load_conditions(const Matrix& results, const std::vector<BasicCases>& conditions,
                             const DynamicColumns& dynamic) {
  Matrix combined(results.rows(), count_of(conditions));
  for (int row = 0; row < results.rows(); ++row) {
    const auto cases = dynamic.basic_cases(results.row(row));
    for (int n = 0; n < count_of(conditions); ++n) {
      combined(row, n) = std::inner_product(cases.begin(), cases.end(), conditions[n].begin(), 0.0);
    }
  }
  // The listed modes are appended as they are, without factors.
  return side_by_side(combined, results.some_columns(static_case_count, dynamic.listed_modes));
}

}  // namespace morva::analysis
