/*
 * Lays out the finished designs as fixed-width text and calculates nothing but unit changes and
 * simple comparisons. A beam line comes first, then print_design adds the table, the optional line
 * of side steel and hoops, and the messages. Joints are printed apart, under their own heading, as
 * rows that share one column width. The functions keep no state, so the order on the page is the
 * order of the calls.
 */
#include "design/beam/report.h"

namespace morva::design::beam {
namespace {

/// The size and the span with which the line above a beam without a label ends.
void print_size(Listing& out, const Geometry& beam) {
  out.put(" (", F<5, 1>(beam.width), "x", F<5, 1>(beam.end_depth));
  if (beam.is_haunched()) out.put("~", F<5, 1>(beam.middle_depth));
  out.line(")  NET SPAN=", F<7, 2>(cm_per_metre * beam.net_span));
}

// Works as print_size does, but with the spacing that follows a label; a haunched beam shows its
// end depth first and its mid-span depth after the tilde.
void print_labelled_size(Listing& out, const Geometry& beam) {
  out.put(" ( ", F<5, 1>(beam.width));
  if (beam.is_haunched()) {
    out.put("x", F<5, 1>(beam.end_depth), "~", F<5, 1>(beam.middle_depth), ")  NET SPAN =");
  } else {
    out.put("x ", F<5, 1>(beam.end_depth), ")  NET SPAN=");
  }
  out.line(F<7, 2>(cm_per_metre * beam.net_span));
}

/// `put_bars` prints one station's entry of the middle column.
template <class PutBars>
void print_table_row(Listing& out, std::string_view name, const AlongSpan<double>& areas,
                     PutBars put_bars, const AlongSpan<double>& forces) {
  // The names passed in are all seven characters long, which keeps the columns of the three rows
  // in line.
  out.put(name);
  for (const double area : areas) out.put(F<7, 2>(area));
  out.put("|");
  for (const auto station : stations) put_bars(station);
  out.put("|");
  out.row(forces, F<8, 2>);
}

void print_table(Listing& out, const Material& material, const BeamDesign& design) {
  // The lambda returned here refers to the counts it was given and does not copy them, so they
  // must outlive it; those of the design do.
  const auto main_bars = [&](const AlongSpan<int>& counts) {
    return [&](Station at) { out.put(X<2>, I<2>(counts[at]), "-#", I<2>(material.main_bar)); };
  };
  const auto stirrups = [&](Station at) {
    out.put("  #", I<2>(material.tie_bar), "@", I<2>(design.web.spacing[at]));
  };
  // The names bind by order of declaration, so swapping the members of SteelAreas would swap the
  // two rows without an error.
  const auto& [top, bottom] = design.steel.faces;
  out.line(X<10>, "LEFT   MID.  RIGHT|  RE-BAR", X<16>, "|  FORCES  (T-M OR T)");
  // Top steel stands beside the least moments and bottom steel beside the greatest, because a
  // negative moment puts the top face in tension.
  print_table_row(out, "TOP As ", top, main_bars(design.bars.top), design.moments.least);
  print_table_row(out, "BOT As ", bottom, main_bars(design.bars.bottom), design.moments.greatest);
  print_table_row(out, "STR Av ", design.web.stirrups, stirrups, design.shears);
}

void print_side_steel_and_hoops(Listing& out, const Material& material, const BeamDesign& design) {
  // The exact comparison with zero works because with_torsion_steel multiplies by a side of
  // exactly 0 for a shallow beam.
  if (design.steel.sides != 0) {
    out.put("    Al ", F<7, 2>(design.steel.sides), "(", F<5, 0>(material.tie_yield), ")");
  } else if (design.hoops) {
    // Blanks as wide as the missing entry, 7 + 7 + 1 + 5 + 1 = 21 columns, so that the hoops stand
    // in the same place with or without side steel.
    out.put(X<21>);
  } else {
    // With neither side steel nor hoops, not even an empty line is printed.
    return;
  }
  if (design.hoops) {
    for (const auto& [count, spacing] : {design.hoops->left_end, design.hoops->right_end}) {
      out.put(X<8>, I<2>(count), "-#", I<1>(material.tie_bar), "@", I<2>(spacing));
    }
  }
  out.line();
}

}  // namespace

void print_frame_line(Listing& out, const RcInput& input, int frame) {
  out.put(form_feed, "** FRAME --( ", I<4>(frame), " )");
  // Frames count from 1 and the labels from 0. The same holds for the level labels below, so a
  // number of 0 would read before the start of the array.
  if (input.labelled) out.put(X<4>, A<5>(input.frame_labels[frame - 1].frame));
  out.line();
}

// The number of bay digits matters only to a beam without labels; the labelled form has two
// columns for the bay.
void print_rc_beam_line(Listing& out, const RcInput& input, const BeamRecord& record,
                        const Geometry& beam, int bay_digits) {
  out.line();
  if (input.labelled) {
    out.put("(BAY ", I<2>(record.bay), ")", X<4>, A<2>(input.level_labels[record.level - 1]),
            A<3>(input.beam_label(record)));
    print_labelled_size(out, beam);
  } else {
    out.put("(LVL ", I<2>(record.level), ")   BAY-", I(bay_digits, record.bay));
    print_size(out, beam);
  }
}

void print_src_beam_line(Listing& out, const BeamRecord& record, const Geometry& beam) {
  out.blank_lines(2);
  // The level gives up one column on a haunched beam, whose size takes six more for the tilde and
  // the second depth.
  out.put("FM ID=", I<3>(record.frame), "   LVL=", I(beam.is_haunched() ? 2 : 3, record.level),
          "   BAY-", I<2>(record.bay));
  print_size(out, beam);
}

void print_steel_section(Listing& out, int number, const SteelSection& steel, double required_web) {
  out.line("      STELL BEAM ", I<3>(number), "    M=", F<10, 3>(steel.allowable_moment()),
           " T-M    S=", F<9, 3>(steel.allowable_shear()), " T");
  // A web exactly as thick as required passes; only a thinner one gets the warning.
  out.line(X<23>, "Tw=", F<5, 2>(steel.web), " Cm  (Rqd ", F<5, 2>(required_web), ")",
           A<12>(steel.web < required_web ? " --- Warning" : ""));
}

void print_design(Listing& out, const Material& material, const BeamDesign& design) {
  print_table(out, material, design);
  print_side_steel_and_hoops(out, material, design);
  const auto& web = design.web;
  // The status covers the two ends only, so mid-span has to be asked for separately. Either one
  // prints the message, and it appears once even if both are too small.
  if (web.status == ShearStatus::section_too_small || web.middle_too_small) {
    out.line("* SECTION NOT ENOUGH FOR SHEAR");
  }
  // Not an alternative to the message above: the ends may need closer stirrups while mid-span is
  // too small, and then both lines are printed.
  if (web.status == ShearStatus::close_stirrups) {
    out.line("* SPACING OF STIRRUP SHALL BE REDUCE TO 0.25D");
  }
  if (design.too_small_for_flexure) out.line("* SECTION TOO SMALL FOR COMPRESSION STEEL");
}

void print_steel_ratio_warning(Listing& out, double ratio) {
  // The ratio is a fraction and not a percentage, and exactly 0.025 still prints nothing.
  if (ratio > 0.025) out.line("Warning : Steel Ratio =", F<6, 3>(ratio), " Over 0.025");
}

void print_joint_heading(Listing& out, const Title& title) {
  print_title(out, title);
  out.line("*** SHEAR FORCES AT BEAM-COLUMN JOINT ( T ) and");
  out.line("*** SUMMATION NOMINAL STRENGTH OF BEAMs ( T-M )");
  out.line();
}

void print_joints(Listing& out, int frame, int level, std::span<const JointCheck> joints) {
  // The indent equals the six characters of each row name, so that figures carried over to a
  // further line start under the first figure and not under the name.
  constexpr Listing::Wrap wrap{.per_line = 10, .indent = 6};
  // Each row passes a function that picks and formats one value of a joint. All use seven columns,
  // as the line numbers do, which keeps a joint's values under its number.
  const auto print_row = [&](std::string_view name, auto field) {
    out.put(name);
    out.row(joints, field, wrap);
  };
  out.line();
  out.line("FRAME =", I<3>(frame), "    LEVEL =", I<3>(level));
  out.put("LINE  ");
  out.row(numbers_up_to(count_of(joints)), I<7>, wrap);
  print_row(".85Vn ", [](const JointCheck& joint) { return F<7, 2>(joint.shear_strength); });
  print_row("   Vu ", [](const JointCheck& joint) { return F<7, 2>(joint.demand.shear); });
  print_row("   Mn ",
            [](const JointCheck& joint) { return F<7, 1>(joint.demand.moment_strength); });
  out.put(X<6>);
  out.row(joints, [](const JointCheck& joint) { return A<7>(joint.fails() ? "     NG" : ""); },
          {.per_line = 7});
}

}  // namespace morva::design::beam
