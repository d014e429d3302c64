#pragma once

// The lines about a column at a level that several programs print.

#include <span>
#include <string_view>
#include <vector>

#include "design/column/family/slenderness.h"

namespace morva::design::column {

/// Prints the foundation design data when IFOUND asks for them: once for each design column, at
/// its lowest designed level, whichever story cycle that is in.
class FoundationReport {
 public:
  explicit FoundationReport(const Control& control)
      : wanted_(control.prints_foundation), printed_(control.column_count + 1) {}

  void print_if_due(Listing& out, const ColumnLevel& column);

 private:
  bool wanted_;
  std::vector<bool> printed_;  ///< By design column
};

/// The label, the design column and its size; the line is left open.
void start_level_heading(Listing& out, const ColumnLevel& column);
void print_level_heading(Listing& out, const ColumnLevel& column,
                         const PerAxis<Slenderness>& slenderness);

/// In place of the design of a level whose load reduction factor is negative.
void print_level_left_to_steel(Listing& out, const ColumnLevel& column);

void print_warnings(Listing& out, std::span<const Instability> unstable);

/// The table "FACTORED FORCES in T & T-M"; `first_heading` stands over the numbers of its rows.
void print_factored_forces(Listing& out, std::span<const Forces> factored,
                           std::string_view first_heading);

/// The same with the steel ratio of each combination and direction, in per cent.
void print_factored_forces(Listing& out, std::span<const Forces> factored,
                           std::span<const PerAxis<double>> ratios);

/// The table headed "FNO.", with `last_columns` under PT-X and PT-Y.
void print_combination_forces(Listing& out, std::span<const Forces> factored,
                              std::span<const PerAxis<double>> last_columns);

}  // namespace morva::design::column
