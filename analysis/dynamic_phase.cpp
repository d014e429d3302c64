/*
 * Finds the building's modes and its response to an earthquake, and returns the dynamic
 * displacements together with what their columns mean. The modes come from the stiffness where
 * there are frames, and from cards where there are none. A spectrum or a ground motion then turns
 * them into displacements. The steps read their cards in turn from one shared reader, so moving or
 * skipping a step changes what the next one reads. Tables for other steps go to the scratch and
 * solution files on the way.
 */
#include <algorithm>

#include "analysis/model/tables.h"
#include "analysis/phases.h"
#include "analysis/solution/earthquake_report.h"
#include "analysis/solution/mode_report.h"
#include "analysis/solution/solution_records.h"
#include "analysis/solution/time_history.h"

namespace morva::analysis {
namespace {

Modes find_modes(const Run& run, const Building& building, Matrix stiffness) {
  // A mass that is not above 0 is reported with the name of its freedom, before natural_modes is
  // called.
  if (const auto row = massless_freedom(building)) {
    print_heading(run.out, 2, " NEGATIVE OR ZERO MASS", 1);
    run.out.line(" EXECUTION TERMINATED");
    // For a freedom about z the error names MR**2 instead of MASS(M).
    const bool is_rotary = building.freedoms.direction_of(*row) == about_z;
    throw stop_with(plain_stop_text,
                    join(building.name_of(*row), ": ", is_rotary ? "MR**2" : "MASS(M)", " = ",
                         building.mass_at(*row), "; allowed: above 0"));
  }
  return natural_modes(building, std::move(stiffness), run.control.frequency_count);
}

Modes generate_modes(const Run& run, const Building& building) {
  // Prints the heading and returns the exception, so the caller must throw the result.
  const auto input_error = [&](std::string_view reason) {
    run.out.blank_lines(2);
    run.out.line(X<10>, " *INPUT ERROR*");
    return stop_with(plain_stop_text, reason);
  };
  const auto input = read_mode_generation(run.control, run.files.cards);
  print_mode_generation(run.out, input);
  // No static phase runs for a building without frames, so a table sized by equations and static
  // cases is written to the solution file here.
  rewrite(run.files.solution, table_record(Matrix(building.equation_count(), static_case_count)));
  // Thrown only after the input is printed, so that the listing shows the cards behind the fault.
  if (input.fault) throw input_error(*input.fault);

  auto shapes = approximate_shapes(building, input);
  // Each row of shapes is one mode. A shape whose generalised mass is 0 or less is refused before
  // approximate_modes uses it, and the report counts modes from 1.
  for (int mode = 0; mode < shapes.rows(); ++mode) {
    if (const double mass = generalised_mass(building, shapes.row(mode)); mass <= 0) {
      throw input_error(join("mode ", mode + 1,
                             " of the cards: the sum of mass times the shape squared = ", mass,
                             "; allowed: above 0"));
    }
  }
  auto modes = approximate_modes(building, input.periods, std::move(shapes));
  print_approximate_deflections(run.out, building, approximate_deflections(building, modes));
  return modes;
}

DynamicSolution respond_to_spectrum(const Run& run, const Building& building, const Modes& modes) {
  const auto card = read_spectrum_card(run.control, run.files.cards);
  DynamicColumns columns{Earthquake::spectrum, card.listed_modes, selected_rules(card),
                         correlations(modes.periods, card.damping, card.duration)};
  print_spectrum_input(run.out, card, modes, columns.correlations);
  auto peaks = modal_peaks(building, modes, card);
  if (run.control.type.building_response) {
    // The peaks go to the scratch file only when the card selects at least one rule.
    if (!columns.rules.empty()) rewrite(run.files.scratch, table_record(peaks.displacements));
    print_spectrum_response(run.out, building, card, peaks, columns.correlations);
  }
  // Moved from only now, after the reports above have read both.
  return {std::move(peaks.displacements), std::move(columns)};
}

GroundMotion checked_ground_motion(const Run& run, const ResponseCard& card) {
  // Marked before reading, so that the errors below can report which cards they concern.
  const auto start = run.files.cards.mark();
  auto motion = read_ground_motion(card, run.files.cards);
  print_ground_motion(run.out, motion);
  const auto place = run.files.cards.place_since(start, "ground acceleration cards");
  const auto& points = motion.points;
  // Finds the first pair whose second time is not later than its first. Equal times are refused
  // too: 0, 0.1, 0.1 fails at the second and third points.
  const auto last_good =
      std::ranges::adjacent_find(points, std::greater_equal{}, &TimedValue::time);
  if (last_good != points.end()) {
    const double time = std::next(last_good)->time;
    print_heading(run.out, 2, "  INCONSISTENT ACCELERATION DATA");
    print_heading(run.out, 1, "  TIMES MUST INCREASE SEQUENTIALLY", 1);
    run.out.line("  ERROR AT TIMES", F<12, 5>(last_good->time));
    run.out.line(X<16>, F<12, 6>(time));
    throw stop_with(
        plain_stop_text,
        place.report(join("TIME = ", time, "; allowed: above the one before, ", last_good->time)));
  }
  // Comes after the test of the order, because the reported span is the last time minus the first.
  // NT = 100 and DT = 0.02 ask for at least 2.
  if (!lasts_long_enough(motion, card)) {
    print_heading(run.out, 1,
                  " GROUND ACCELERATION TIME SPAN IS LESS THAN SPECIFIED BUILDING RESPONSE TIME");
    throw stop_with(
        plain_stop_text,
        place.report(join("the span of TIME = ", points.back().time - points.front().time,
                          "; allowed: at least NT times DT = ", card.step_count * card.time_step)));
  }
  return motion;
}

DynamicSolution respond_to_ground_motion(const Run& run, const Building& building,
                                         const Modes& modes) {
  const auto card = read_response_card(run.control, run.files.cards);
  print_response_card(run.out, card);
  const auto damping = read_damping_cards(modes.count(), run.files.cards);
  print_damping(run.out, damping);
  write_modal_records(run.files.scratch, modes.periods, damping,
                      excited_shapes(building, modes, card));

  // Must precede the next statement, which reads the ground motion as an argument and then builds
  // the histories, so that a run above the limit stops before that work.
  run.require(history_need(run.control, card.step_count, card.acceleration_count));
  auto history = response_history(building, modes, card, damping, checked_ground_motion(run, card));
  if (run.control.type.building_response) {
    rewrite(run.files.scratch, history_record(history));
    print_history_response(run.out, building, card, history);
  }
  // The modes, rules and correlations describe a spectrum and keep their defaults here.
  DynamicColumns columns;
  columns.earthquake = Earthquake::time_history;
  return {std::move(history.displacements), std::move(columns)};
}

}  // namespace

DynamicSolution dynamic_phase(const Run& run, const Building& building, Matrix stiffness) {
  const auto& type = run.control.type;
  // Asked for on each path, even when the analysis type has no modes.
  run.require(modal_need(run.control));
  if (type.has_modes()) {
    const auto modes = type.has_frames() ? find_modes(run, building, std::move(stiffness))
                                         : generate_modes(run, building);
    print_modes(run.out, building, modes);
    if (type.earthquake == Earthquake::spectrum) return respond_to_spectrum(run, building, modes);
    if (type.earthquake == Earthquake::time_history) {
      return respond_to_ground_motion(run, building, modes);
    }
  }
  // Without an earthquake there is still a row for each equation but no dynamic column, also when
  // modes were found.
  return {Matrix(building.equation_count(), 0), {}};
}

}  // namespace morva::analysis
