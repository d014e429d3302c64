/*
 * Writes the beam input back to the listing in fixed columns. Headings and rows come from separate
 * functions, so the widths in a row's formats must add up to the columns of its heading text, and
 * the caller has to print the heading first. Within a function, `put` leaves the line open and
 * `line` ends it.
 */
#include "design/beam/echo.h"

namespace morva::design::beam {
namespace {

void echo_method(Listing& out, Method method) {
  out.line("DESIGN METHOD ......................  ", method == Method::strength ? "USD" : "WSD");
}

/// Groups of ten: one on the first line, and eight on each line after it.
void echo_by_level(Listing& out, std::span<const int> values) {
  constexpr int per_group = 10;
  constexpr int groups_per_line = 8;
  // At n = 10 the quotient (1 - 1) % 8 is 0 and a new line starts; the next break comes at n = 90,
  // after eight more groups. The 8 blanks before a group are also the width of the row label, so
  // continuation lines stay in step with it.
  for (int n = 0; n < count_of(values); ++n) {
    if (n > 0 && n % per_group == 0) {
      if ((n / per_group - 1) % groups_per_line == 0) out.line();
      out.put(X<8>);
    }
    out.put(I<5>(values[n]));
  }
  out.line();
}

}  // namespace

void echo_control(Listing& out, const RcControl& control) {
  print_counts(out, control.counts);
  echo_method(out, control.method);
  if (control.ductile) out.line("DUCTILE DESIGN .....................  YES");
}

void echo_control(Listing& out, const SrcControl& control) {
  print_counts(out, control.counts);
  // SRC beams are listed as working stress without asking the control.
  echo_method(out, Method::working_stress);
  if (control.ductile) out.line("DUCTILE CHECK  .....................  YES");
}

void echo_material_heading(Listing& out) {
  out.line();
  out.line("DESIGN DATA (KG/CM2  OR  CM)");
  out.line("STORY     Fc'      Fy     Fyv        ES    MAIN   STIRR   BAR-COV");
}

void echo_material(Listing& out, int level, const Material& material) {
  // The widths follow echo_material_heading: 5 for the level and 8 for the strength end in column
  // 13, under the end of Fc'.
  out.put(I<5>(level), F<8, 1>(material.concrete_strength), F<8, 1>(material.steel_yield),
          F<8, 1>(material.tie_yield), F<10, 0>(material.steel_modulus), X<2>);
  for (const int bar : {material.main_bar, material.tie_bar}) out.put("   #", I<2>(bar), X<2>);
  out.line(F<8, 2>(material.cover));
}

void echo_label_heading(Listing& out) {
  out.blank_lines(2);
  out.line("   F-N0 SPAN /-------------------- BEAM NO.------------------/");
  out.line("              1    2    3    4    5    6    7    8    9    10");
}

void echo_labels(Listing& out, int frame, const FrameLabels& labels) {
  out.put(X<1>, I<2>(frame), X<2>, A<5>(labels.frame), I<2>(count_of(labels.beams)), X<2>);
  // The fields before the labels take 1 + 2 + 2 + 5 + 2 + 2 = 14 columns, hence the indent that
  // sets further lines under the first label.
  out.row(labels.beams, A<5>, {.per_line = 10, .indent = 14});
}

void echo_section_values(Listing& out, const SectionRecord& record) {
  out.row(std::span(record.values).first<5>(), F<8, 1>);
}

void echo_location_heading(Listing& out, int frame, int level_count) {
  constexpr Repeat stars{'*', 25};
  out.line(form_feed, stars, "  FRAME", I<4>(frame), X<2>, stars);
  out.blank_lines(3);
  out.line("BEAM LOCATION");
  out.put("BAY  LVL");
  // Level numbers and section numbers share echo_by_level, which keeps each section under its
  // level.
  echo_by_level(out, numbers_up_to(level_count));
}

void echo_locations(Listing& out, int bay, std::span<const int> sections) {
  // 3 + 5 columns, as wide as "BAY  LVL" in the heading.
  out.put(I<3>(bay), X<5>);
  echo_by_level(out, sections);
}

void echo_rc_torsion_title(Listing& out, int frame) {
  out.line(form_feed, "FRAME", I<3>(frame), " --- ADDTIONAL TORSION FORCES");
}

void echo_src_torsion_title(Listing& out) {
  out.blank_lines(3);
  out.line("ADDTIONAL TORSION FORCES");
}

void echo_torsion_heading(Listing& out) {
  out.line("  BAY  LVL     TLd     TMd     TRd     TLl     TMl     TRl  IDT    K");
}

void echo_torsion(Listing& out, const TorsionRecord& record) {
  out.put(I<5>(record.bay), I<5>(record.level));
  // Dead before live, as echo_torsion_heading names them.
  for (const double value : record.torsion.dead) out.put(F<8, 3>(value));
  for (const double value : record.torsion.live) out.put(F<8, 3>(value));
  out.line(I<5>(record.code), I<5>(record.levels_below));
}

}  // namespace morva::design::beam
