#pragma once

// The releases of the analysis share all their code, and differ in one of these.

#include "analysis/solution/member_forces.h"

namespace morva::analysis {

/// The size that a building may have, in values of a work array, and how that is printed.
struct WorkLimit {
  int size;             ///< MTOT
  int data_check_size;  ///< MTOT in a data check run
  int size_width;
  int need_width;
  int shortfall_width;

  [[nodiscard]] int size_for(const Control& control) const {
    return control.is_data_check() ? data_check_size : size;
  }
};

struct Release {
  std::string_view version;
  WorkLimit work_limit;
  std::string_view type_8_legend;  ///< Its lines in the echo of the control cards.
  InputForms input_forms;
  BeamLoadRules beam_loads;
  QuarterShears quarter_shears;
};

inline constexpr Release release_1_1{
    .version = "1.1",
    .work_limit = {.size = 700000,
                   .data_check_size = 700000,
                   .size_width = 9,
                   .need_width = 9,
                   .shortfall_width = 9},
    .type_8_legend =
        "  EQ.8-TIME HISTORY ANAL (GROSS BUILDING RESPONSE ENVELOPES\n"
        "                          OR STEP-BY-STEP RESPONSE)",
    .input_forms = {.simplified_frames = true,
                    .single_line_frames = true,
                    .clear_span_loads = false},
    .beam_loads = {.fifths = {0.2_sp, 0.4_sp},
                   .equal_panel_margin = 0.01_sp,
                   .unequal_panel_margin = 0.001_sp,
                   .equal_point_loads = equal_point_loads,
                   .member_span = centre_line_span},
    .quarter_shears = QuarterShears::both};

}  // namespace morva::analysis
