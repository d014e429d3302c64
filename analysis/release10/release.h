#pragma once

// Release 1.0 of the analysis.

#include "analysis/release.h"

namespace morva::analysis {

/// The loads that divide the span into `spaces` equal parts, in closed form, which takes a
/// fraction of a space as it stands. The span must have no faces.
[[nodiscard]] SpanActions equal_point_loads_in_closed_form(double load, double spaces,
                                                           const Span& span);

/// Loads on the clear span, moments at its ends, and shears DE - 0.1 from them.
[[nodiscard]] Span face_to_face_span(const BeamProperty& beam, double length);

inline constexpr Release release_1_0{
    .version = "1.0",
    .work_limit = {.size = 320000,
                   .data_check_size = 300000,
                   .size_width = 7,
                   .need_width = 6,
                   .shortfall_width = 5},
    .type_8_legend =
        "  EQ.8-TIME HISTORY ANAL (GROSS BUILDING RESPONSE/ENVELOPES"
        "                          OR STEP-BY-STEP RESPONSE)",
    .input_forms = {.simplified_frames = false,
                    .single_line_frames = false,
                    .clear_span_loads = true},
    .beam_loads = {.fifths = {0.2, 0.4},
                   .equal_panel_margin = 0.01,
                   .unequal_panel_margin = 0.001,
                   .equal_point_loads = equal_point_loads_in_closed_form,
                   .member_span = face_to_face_span},
    .quarter_shears = QuarterShears::larger};

}  // namespace morva::analysis
