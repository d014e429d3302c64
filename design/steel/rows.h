#pragma once

// The lines that the steel programs print alike.

#include <functional>
#include <string_view>
#include <vector>

#include "design/common/heading.h"
#include "platform/job.h"

namespace morva::design::steel {

/// A ratio of exactly 1 still passes.
[[nodiscard]] inline std::string_view verdict(double ratio) { return ratio <= 1 ? "OK" : "NG"; }

/// The control echo of the beam and brace programs.
void print_control(Listing& out, const BeamFamilyCounts& counts);

/// Heads a table that has a column for each combination.
void print_case_row(Listing& out, int combination_count);

inline constexpr Listing::Wrap case_wrap{.per_line = 11, .indent = 4};

/// One stress of every combination: `print_stress_row(out, "fb", cases, &Case::stress)`.
template <class Case, class Stress>
void print_stress_row(Listing& out, std::string_view label, const std::vector<Case>& cases,
                      Stress stress) {
  out.put(A<4>(label));
  out.row(
      cases, [&](const Case& one) { return F<7, 0>(std::invoke(stress, one)); }, case_wrap);
}

/// Closes the table with a rule and the `ratio` of every combination.
template <class Case>
void print_ratio_row(Listing& out, const std::vector<Case>& cases) {
  out.line(Repeat{'-', 80});
  out.put("RATO");
  out.row(
      cases, [](const Case& one) { return F<7, 3>(one.ratio); }, case_wrap);
}

/// Empties a summary file and writes its head; `member` is "BEAM" or "COLUMN".
[[nodiscard]] Listing& start_summary_file(Job& job, std::string_view name, std::string_view member);

inline constexpr Listing::Wrap summary_wrap{.per_line = 10, .indent = 3};

/// A row of a summary that holds numbers of bays, levels or sections; `label` has three letters.
void print_number_row(Listing& out, std::string_view label, const std::vector<int>& numbers);

/// The largest ratio of each of the bays or levels that `numbers` names.
void print_summary(Listing& out, std::string_view label, const std::vector<int>& numbers,
                   const std::vector<double>& ratios);

}  // namespace morva::design::steel
