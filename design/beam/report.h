#pragma once

// The results in the listing and in the joint report.

#include <span>

#include "design/beam/design.h"
#include "design/beam/joints.h"
#include "design/beam/rc_input.h"
#include "design/beam/src_design.h"

namespace morva::design::beam {

void print_frame_line(Listing& out, const RcInput& input, int frame);

void print_rc_beam_line(Listing& out, const RcInput& input, const BeamRecord& record,
                        const Geometry& beam, int bay_digits);

void print_src_beam_line(Listing& out, const BeamRecord& record, const Geometry& beam);

void print_steel_section(Listing& out, int number, const SteelSection& steel, double required_web);

/// The table of steel and forces, the torsion steel and hoops, and the messages.
void print_design(Listing& out, const Material& material, const BeamDesign& design);

/// Prints nothing for a ratio within the limit.
void print_steel_ratio_warning(Listing& out, double ratio);

void print_joint_heading(Listing& out, const Title& title);

void print_joints(Listing& out, int frame, int level, std::span<const JointCheck> joints);

}  // namespace morva::design::beam
