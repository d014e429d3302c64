/*
 * Prints the opening lines of a listing and handles the number of load conditions on the control
 * record. That number is checked twice: against the fixed limit when it is read, and against the
 * analysis once a count from the design data is known. The place kept by the first step lets the
 * second report the card.
 */
#include "design/common/heading.h"

#include "exchange/limits.h"

namespace morva::design {

void print_banner(Listing& out, const Banner& banner) {
  out.line();
  out.line(banner.line);
  out.blank_lines(2);
  for (const auto line : banner.sketch) out.line(line);
  out.blank_lines(banner.sketch.empty() ? 1 : banner.blank_lines_after_sketch);
}

void print_title(Listing& out, const Title& title) {
  const auto underline = title.underline();
  out.line(underline);
  out.line(title.text);
  out.line(underline);
  out.blank_lines(2);
}

void read_condition_count(Card& control, BeamFamilyCounts& counts) {
  constexpr int usual_count = 7;
  const int count = control.integer("NLD");
  if (count > max_load_conditions)
    control.refuse("NLD", count, join("at most ", max_load_conditions));
  // Only a negative value becomes 7; a 0 stays 0.
  counts.load_conditions = count < 0 ? usual_count : count;
  counts.control = control.place();
}

void check_condition_count(const BeamFamilyCounts& counts, int analysis_count) {
  // A negative NLD arrives here as 7, so it too is refused when the analysis has only 5
  // conditions.
  if (counts.load_conditions > analysis_count) {
    refuse_condition_count(counts.control, counts.load_conditions, analysis_count, "at most");
  }
}

void refuse_condition_count(const Place& control, int given, int analysis_count,
                            std::string_view bound) {
  control.refuse("NLD", given,
                 join(bound, " ", analysis_count, ", the load conditions of the analysis"));
}

void print_counts(Listing& out, const BeamFamilyCounts& counts) {
  out.line("NUMBER OF TOTAL FRAMES..............", I<5>(counts.frames));
  out.line("NUMBER OF TOTAL STORIES.............", I<5>(counts.stories));
  out.line("NUMBER OF BEAM FORCES...............", I<5>(counts.load_conditions));
  out.line("NUMBER OF COMBINATION FORCES........", I<5>(counts.combinations));
}

}  // namespace morva::design
