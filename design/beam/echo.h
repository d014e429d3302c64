/*
 * Declares the printing of the beam input, with headings apart from rows so that one heading can
 * serve many rows.
 */
#pragma once

// The input as the listing repeats it.

#include <span>

#include "design/beam/rc_input.h"
#include "design/beam/src_input.h"

namespace morva::design::beam {

void echo_control(Listing& out, const RcControl& control);
void echo_control(Listing& out, const SrcControl& control);

void echo_material_heading(Listing& out);
void echo_material(Listing& out, int level, const Material& material);

void echo_label_heading(Listing& out);
void echo_labels(Listing& out, int frame, const FrameLabels& labels);

void echo_section_values(Listing& out, const SectionRecord& record);

void echo_location_heading(Listing& out, int frame, int level_count);
// `sections` holds one entry for each level, in the order of the level numbers in
// echo_location_heading, or the columns would not match.
void echo_locations(Listing& out, int bay, std::span<const int> sections);

void echo_rc_torsion_title(Listing& out, int frame);
void echo_src_torsion_title(Listing& out);
void echo_torsion_heading(Listing& out);
void echo_torsion(Listing& out, const TorsionRecord& record);

}  // namespace morva::design::beam
