/*
 * Sets up the state that a program of the column family works with and prints the head of its
 * listing. The members are initialised in the order in which the header declares them, so the
 * title is read from the cards before the control record, and both are ready when the constructor
 * body prints them. The stop checks come last, when the listing already shows the values they
 * judge.
 */
#include "design/column/family/run.h"

namespace morva::design::column {
namespace {

void print_control(Listing& out, const Control& control, const ControlEcho& echo) {
  out.line("NUMBER OF TOTAL FRMAES-----------", I<5>(control.frame_count));
  out.line("NUMBER OF STORIES----------------", I<5>(control.story_count));
  out.line("NUMBER OF DESIGN COLS.IN A FLOOR-", I<5>(control.column_count));
  out.line("NUMBER OF COL LINES IN ONE FRAME-", I<5>(control.line_count));
  out.line("NUMBER OF STORIES IN ONE CYCLE---", I<5>(control.stories_per_cycle));
  out.line("NUMBER OF INPUT FORCES (NLD)-----", I<5>(control.condition_count));
  out.line("NUMBER OF COMBINATION FORCES-----", I<5>(control.combination_count));
  if (!echo.method.empty()) out.line(echo.method, control.method.by_strength ? " USD" : " WSD");
  if (control.is_ductile()) out.lines(echo.ductile);
  if (!echo.end_reinforcement.empty()) {
    // `end_share` is a fraction: 0.25 is printed as 25.0%.
    out.line(echo.end_reinforcement, F<5, 1>(100 * control.end_share), "%");
  }
  out.lines(echo.closing);
}

}  // namespace

Run::Run(Job& running_job, const Description& description,
         const std::function<void(const Control&)>& before_stops)
    : job(running_job),
      program(description),
      cards(program.input_file),
      title(read_title(cards)),
      control(read_control(cards, program)),
      out(job.listing()) {
  print_banner(out, program.banner);
  print_title(out, title);
  print_control(out, control, program.control_echo);
  if (before_stops) before_stops(control);
  apply_stop_checks(control);
}

}  // namespace morva::design::column
