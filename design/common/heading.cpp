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

int read_condition_count(Card& control) {
  constexpr int usual_count = 7;
  const int count = control.integer("NLD");
  if (count > max_load_conditions)
    control.refuse("NLD", count, join("at most ", max_load_conditions));
  return count < 0 ? usual_count : count;
}

void print_counts(Listing& out, const BeamFamilyCounts& counts) {
  out.line("NUMBER OF TOTAL FRAMES..............", I<5>(counts.frames));
  out.line("NUMBER OF TOTAL STORIES.............", I<5>(counts.stories));
  out.line("NUMBER OF BEAM FORCES...............", I<5>(counts.load_conditions));
  out.line("NUMBER OF COMBINATION FORCES........", I<5>(counts.combinations));
}

}  // namespace morva::design
