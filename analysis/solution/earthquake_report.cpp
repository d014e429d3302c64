/*
 * Writes the earthquake part of the listing: the echo of the input, then story deflections,
 * drifts, shears and overturning moments. Both response reports go through print_quantities, which
 * fixes the order of axes and quantities and obtains each story table, while the caller's lambda
 * decides how that table is shown. For a spectrum these are modal columns and their combinations,
 * for a time history an envelope and, on request, the single steps. Output goes straight to the
 * listing, so the order of calls is the order on the page.
 */
#include "analysis/solution/earthquake_report.h"

#include "analysis/model/tables.h"
#include "analysis/solution/time_history.h"

namespace morva::analysis {
namespace {

// Ties a story quantity to its heading. Only print_history_response uses history_decimals.
struct QuantityTable {
  StoryQuantity quantity;
  std::string_view heading;
  Decimals history_decimals;
};

/// In the order of the output codes of a time history.
constexpr std::array<QuantityTable, 4> quantity_tables{{
    {StoryQuantity::deflections, "*** STORY DEFLECTIONS", Decimals::five},
    {StoryQuantity::drift_ratios, "*** STORY DRIFT RATIOS", Decimals::five},
    {StoryQuantity::shears, "*** STORY SHEARS", Decimals::two},
    {StoryQuantity::moments, "*** STORY OVERTURNING MOMENTS", Decimals::two},
}};

/// Heads each quantity in each of the axes asked for, and hands its table to `print`.
template <class Print>
void print_quantities(Listing& out, const Building& building, const EarthquakeCard& card,
                      const FloorResponse& response, Print print) {
  // Axes form the outer loop, so all four quantities appear in one set of axes before the next set
  // begins.
  for (const auto axes : result_axes(card)) {
    for (const auto& table : quantity_tables) {
      print_heading(out, 1, table.heading, 1);
      // The values and the labels both follow `axes`; if they differed, the columns would be named
      // after the wrong directions.
      print(table, story_results(building, response, table.quantity, axes, card.angle),
            axes == Axes::earthquake ? earthquake_labels : dynamic_labels);
    }
    out.blank_lines(2);
  }
}

void print_spectrum_card(Listing& out, const SpectrumCard& card) {
  out.line();
  out.line("*** ACCELERATION SPECTRUM .....=", card.heading);
  out.line("NUMBER OF PERIOD CARDS ........=", I<8>(count_of(card.spectrum)));
  out.line("NUMBER OF LOWEST MODES ........=", I<8>(card.listed_modes));
  out.line("ACCEL., UNITS/SEC/SEC .........=", F<10, 3>(card.scale));
  out.line("ANGLE OF EQ INCIDENCE .........=", F<10, 3>(card.angle));
  out.line("DSC / CQC DAMPING COE. ........=", F<10, 3>(card.damping));
  out.line("DSC TIME DURATION S ...........=", F<10, 1>(card.duration));
  // put leaves the line open, so that row can add the four codes to it.
  out.put("OUTPUT CODE ...................=");
  out.row(card.output_codes, I<2>);
  out.line("COOR. SYSTEM CODE .............=", I<2>(card.axes_code));
  print_heading(out, 1, "  PERIOD      ACCELERATION");
  for (const auto& [period, value] : card.spectrum)
    out.line(F<8, 3>(period), X<8>, F<10, 3>(value));
}

void print_correlation(Listing& out, std::string_view rule, const Matrix& correlation) {
  constexpr int band_width = 20;
  print_heading(out, 3, join(rule, " MODAL CROSS-CORRELATION COEFFICIENTS"), 2);
  // A matrix of more than 20 modes is cut into bands: 45 modes give 20, 20 and 5 columns, and each
  // band lists all 45 rows again under their mode numbers.
  for (const auto band : bands(correlation.columns(), band_width)) {
    for (int mode = 0; mode < correlation.rows(); ++mode) {
      out.put(I<5>(mode + 1));
      out.row(band.of(correlation.row(mode)), F<6, 3>);
    }
    print_heading(out, 2, "   ");
  }
}

// Gives one column for each rule, in the order of `rules`. Each entry reduces a whole row of modal
// peaks to one number, so `peaks` has to hold all the modes and not just the listed ones.
Matrix combined(const Matrix& peaks, const std::vector<ModalRule>& rules,
                const Correlations& correlations) {
  Matrix result(peaks.rows(), count_of(rules));
  for (int row = 0; row < peaks.rows(); ++row) {
    for (int n = 0; n < count_of(rules); ++n) {
      result(row, n) = combine_modes(peaks.row(row), rules[n], correlations);
    }
  }
  return result;
}

}  // namespace

void print_spectrum_input(Listing& out, const SpectrumCard& card, const Modes& modes,
                          const Correlations& correlations) {
  print_spectrum_card(out, card);
  print_heading(out, 2, "*** MODAL SPECTRAL AMPLITUDES", 1);
  out.line(" MODE", X<6>, "PERIOD", X<3>, "AMPLITUDE");
  // The mode number is the place of the period in modes.periods, counted from 1.
  for (int mode = 0; const double period : modes.periods) {
    out.line(I<5>(++mode), F<12, 2>(period),
             F<12, 3>(spectral_acceleration(card.spectrum, period)));
  }
  print_correlation(out, " DSC ", correlations.double_sum);
  print_correlation(out, " CQC", correlations.quadratic);
}

// `peaks` has one column for each mode. The lowest listed_modes of them are shown as they are, but
// the combinations use the full rows, so NLM changes what is printed and not the combined results.
void print_spectrum_response(Listing& out, const Building& building, const SpectrumCard& card,
                             const FloorResponse& peaks, const Correlations& correlations) {
  out.line(form_feed);
  out.line("*** RESPONSE SPECTRUM ANALYSIS TYPE 6, SOLUTION FOR BUILDING");
  print_heading(out, 0, "    STORY DEFLECTIONS, DRIFTS, SHEARS, OVERTURNING MOMENTS", 2);
  const auto rules = selected_rules(card);
  // Without a rule only the headings above appear: the modal tables are left out even if NLM is
  // above 0, and so is the closing line.
  if (rules.empty()) return;

  const auto print = [&](const QuantityTable&, const Matrix& values,
                         const DirectionLabels& labels) {
    if (card.listed_modes > 0) {
      print_heading(out, 1, "     MODAL RESPONSES ", 1);
      print_heading(out, 1, "    COLUMN NUMBER REFERS TO MODE NUMBER", 1);
      print_story_table(out, building, values.some_columns(0, card.listed_modes), Decimals::two,
                        labels);
    }
    print_heading(out, 1, "     COMBINED RESULTS", 1);
    // Indexed by the value of ModalRule, so the names have to stand in the order of that enum.
    constexpr std::array names{"SRSS", "DSC ", "CQC ", "ABS "};
    // Numbers the columns just as `combined` lays them out: if `rules` holds SRSS and then CQC,
    // column 1 is SRSS and column 2 is CQC.
    for (int column = 0; const auto rule : rules) {
      out.line("    OUTPUT COLUMN NUMBER", I<1>(++column), " CONTAINS ",
               names[static_cast<int>(rule)], " RESULTS");
    }
    print_story_table(out, building, combined(values, rules, correlations), Decimals::two, labels);
  };
  print_quantities(out, building, card, peaks, print);
  print_heading(out, 1, "*** END OF OPTION 6 OUTPUT");
}

void print_response_card(Listing& out, const ResponseCard& card) {
  print_heading(out, 1, "*** RESPONSE ANALYSIS DATA");
  out.line("ACCELERATION HISTORY HEADING ...=", card.heading);
  // Printed with its sign, so a negative number shows that the values came at a constant interval.
  out.line("NUMBER OF ACCELERATION CARDS ...=", I<3>(card.acceleration_count));
  out.line("NUMBER OF OUTPUT TIMES .........=", I<3>(card.step_count));
  out.line("ACCELERATION SCALE FACTOR ......=", F<10, 4>(card.scale));
  out.line("ANGLE OF EQ INCIDENCE ..........=", F<10, 4>(card.angle));
  out.line("TIME INCREMENT FOR OUTPUT ......=", F<10, 4>(card.time_step));
  out.put("OUTPUT CODE ....................=");
  out.row(card.output_codes, I<2>);
  out.line("COOR. SYSTEM CODE ..............=", I<2>(card.axes_code));
  out.line();
}

void print_damping(Listing& out, const std::vector<DampingCard>& damping) {
  print_heading(out, 1, " MODE   DAMPING");
  for (const auto& [mode, ratio, was_reset] : damping) {
    // `ratio` already holds the 0.999 set by read_damping_cards, so the line after the message
    // shows the value in use and not the one on the card.
    if (was_reset) {
      out.line(" DAMPING MUST BE LESS THAN 1.0");
      out.line(" VALUE FOR MODE", I<3>(mode), " RESET");
    }
    out.line(I<5>(mode), F<10, 3>(ratio));
  }
}

void print_ground_motion(Listing& out, const GroundMotion& motion) {
  if (motion.interval) {
    out.line();
    out.line("*** ACCELERATION RECORD INPUT TIME INTERVAL = ", F<10, 5>(*motion.interval));
  }
  print_heading(out, 1, "*** GROUND ACCELERATION CARDS");
  out.line(X<11>, "TIME", X<3>, "ACCELERATION");
  // For a constant interval these times were counted up from 0 by read_ground_motion; otherwise
  // they are the ones on the cards.
  for (const auto& [time, value] : motion.points) out.line(F<15, 4>(time), F<15, 4>(value));
}

// `history` has one column for each output time step, which is why the full tables are headed by
// step numbers and the envelope needs time_step to give instants.
void print_history_response(Listing& out, const Building& building, const ResponseCard& card,
                            const FloorResponse& history) {
  out.line(form_feed);
  out.line("*** TIME HISTORY ANALYSIS TYPE 8, SOLUTION FOR BUILDING");
  print_heading(out, 0, "     STORY DEFLECTIONS, DRIFTS, SHEARS, OVERTURNING MOMENTS", 1);
  const auto print = [&](const QuantityTable& table, const Matrix& values,
                         const DirectionLabels& labels) {
    print_heading(out, 1, "    TIME HISTORY ENVELOPE VALUES", 1);
    out.line("    OUTPUT COLUMN 1 CONTAINS TIME OF MAXIMUM RESPONSE");
    out.line("    OUTPUT COLUMN 2 CONTAINS MAXIMUM RESPONSE VALUES");
    out.line("    OUTPUT COLUMN 3 CONTAINS TIME OF MINIMUM RESPONSE");
    out.line("    OUTPUT COLUMN 4 CONTAINS MINIMUM RESPONSE VALUES");
    print_story_table(out, building, envelope(values, card.time_step), table.history_decimals,
                      labels);
    // The value of the quantity picks its output code, so StoryQuantity has to number the
    // quantities as the card lists them. A code of 0 ends the table here; the envelope above is
    // printed whatever the code.
    if (card.output_codes[static_cast<int>(table.quantity)] == 0) return;
    print_heading(out, 1, "    TIME HISTORY RESPONSE", 1);
    out.line("    OUTPUT COLUMN NUMBER REFERS TO TIME STEP NUMBER");
    print_story_table(out, building, values, table.history_decimals, labels);
  };
  print_quantities(out, building, card, history, print);
  out.line("*** END OF OPTION 8 OUTPUT");
}

}  // namespace morva::analysis
