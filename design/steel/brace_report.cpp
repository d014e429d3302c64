/*
 * Prints the brace listing: a heading for each frame, the echoed location records, and for a brace
 * either its check or the notice that it is misplaced. print_brace writes one line for tension and
 * one for compression, each finished by end_with_ratio, and then adds the slenderness warnings
 * that apply.
 */
#include "design/steel/brace_report.h"

#include "design/steel/rows.h"

namespace morva::design::steel {
namespace {

constexpr Repeat stars{'*', 25};

void end_with_ratio(Listing& out, double ratio) {
  out.line("  Ratio=", F<6, 3>(ratio), " ------ ", X<2>, verdict(ratio));
}

void warn_if_slender(Listing& out, std::string_view name, double slenderness, double limit) {
  // Reaching the limit exactly gives no warning: 200 against 200 prints nothing.
  if (slenderness <= limit) return;
  out.line("Warning : ", name, " = ", F<6, 1>(slenderness), " OVER ", F<5, 0>(limit));
}

}  // namespace

void print_brace_frame_heading(Listing& out, int frame) {
  out.line(form_feed, stars, " FRAME ", I<3>(frame), X<2>, stars);
  out.blank_lines(2);
  out.line("DIAGONAL LCATION");
  out.line("   ID  LVL CuNo CbNo   Dp  LRmaj  LRmir");
}

void print_diagonals(Listing& out, const std::vector<Diagonal>& diagonals) {
  int number = 0;
  for (const auto& diagonal : diagonals) {
    // The ID is the position in the list, counted from 1, so entries made by NREP get numbers of
    // their own.
    out.line(I<5>(++number), I<5>(diagonal.level), I<5>(diagonal.upper_line),
             I<5>(diagonal.lower_line), I<5>(diagonal.section), F<7, 3>(diagonal.major_ratio),
             F<7, 3>(diagonal.minor_ratio));
  }
}

void print_misplaced_diagonal(Listing& out) {
  out.line();
  out.line(stars);
  out.line("Error in Diagonal Lcation");
  out.line(stars);
  out.line();
}

void print_brace(Listing& out, const BraceRecord& brace, int section, const BraceCheck& check) {
  const auto& tension = check.tension;
  const auto& compression = check.compression;
  out.blank_lines(2);
  out.line("FM ID =", I<3>(brace.frame), "   LVL =", I<3>(brace.level),
           "   UP COL =", I<3>(brace.upper_line), "   BRACING TYPE =", I<3>(section));
  // The listing shows tension as negative, whereas `acting` is held as 0 or more; the ratio is
  // taken from the unsigned value.
  out.put("Tension        Ft=", F<6, 0>(-tension.acting), "  Fta=", F<6, 0>(tension.allowable));
  end_with_ratio(out, tension.ratio());
  out.put("Compresion     Ft=", F<6, 0>(compression.acting),
          "  Fca=", F<6, 0>(compression.allowable));
  end_with_ratio(out, compression.ratio());
  warn_if_slender(out, "KLx/Rx", check.major_slenderness, check.slenderness_limit);
  warn_if_slender(out, "KLy/Ry", check.minor_slenderness, check.slenderness_limit);
}

}  // namespace morva::design::steel
