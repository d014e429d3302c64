/*
 * Writes the listings of the modal analysis: the input for the approximate shapes, the deflections
 * and drifts, and the natural modes. Headings and numbers are laid out separately in fixed widths,
 * so a change to a number's width needs the same change in the heading above it. Nothing is kept
 * between calls, and the drifts and mass ratios are worked out here just before they are printed.
 */
#include "analysis/solution/mode_report.h"

#include "analysis/model/tables.h"

namespace morva::analysis {
namespace {

// The rules are as long as the text, and all three lines are indented by one place.
void print_between_rules(Listing& out, int before, std::string_view text, int after) {
  const auto rule = join(" ", std::string(text.size(), '-'));
  print_heading(out, before, rule);
  out.line(" ", text);
  print_heading(out, 0, rule, after);
}

// The first two columns of `table` must be those of the static cases A and B, as the fixed text
// says.
void print_lateral_table(Listing& out, std::string_view heading, const Building& building,
                         const Matrix& table) {
  print_between_rules(out, 3, heading, 1);
  out.line(X<20>, " OUTPUT COLUMN 1 CONTAINS RESULTS FROM STATIC LATERAL LOAD CASE A");
  out.line(X<20>, " OUTPUT COLUMN 2 CONTAINS RESULTS FROM STATIC LATERAL LOAD CASE B");
  out.line();
  print_story_table(out, building, table, Decimals::two, dynamic_labels);
}

void print_frequencies(Listing& out, const std::vector<double>& periods) {
  print_heading(out, 1, "*** NATURAL FREQUENCY");
  out.line(X<4>, "MODE", X<10>, "NATURAL", X<3>, "FREQUENCY", X<4>, "CIRCULAR");
  out.line(X<3>, "NUMBER", X<10>, "PERIOD", X<7>, "(HZ)", X<4>, "FREQUENCY");
  out.line();
  // The counter rises before it is printed, so modes are numbered from 1. A period of 0.5 gives
  // 2.0000 and 12.5664.
  for (int mode = 0; const double period : periods) {
    out.line(I<7>(++mode), X<6>, F<12, 6>(period), F<12, 4>(1 / period),
             F<12, 4>(circular_frequency(period)));
  }
}

// Here `shapes` has one column for each mode. Modes that do not fit across the page go on in
// further bands, each under its own heading.
void print_shapes(Listing& out, const Building& building, const Matrix& shapes) {
  for (const auto band : bands(shapes.columns(), page_columns)) {
    print_heading(out, 1, "*** MODE SHAPES");
    out.put("LEV   ID DIRN");
    out.row(band.numbers(), I<10>);
    print_story_rows(out, building, shapes, band, {.level_width = 3, .decimals = 6});
  }
}

// The totals are over the listed modes alone; how far they fall short of 1 is the share of the
// mass that these modes leave out.
void print_effective_masses(Listing& out, const Matrix& ratios) {
  print_heading(out, 2, "  MODE      GLOBAL EFFECTIVE MODAL MASS (AS RATIO OF TOTAL MASS)");
  out.line("NUMBER", X<11>, "X", X<11>, "Y", X<10>, "ZZ");
  out.line();
  std::array<double, direction_count> totals{};
  for (int mode = 0; mode < ratios.rows(); ++mode) {
    out.put(I<6>(mode + 1));
    out.row(ratios.row(mode), F<12, 3>);
    // The row is added with a factor of 1.
    add_row(totals, {1, ratios.row(mode)});
  }
  out.put("TOTALS");
  out.row(totals, F<12, 3>);
}

}  // namespace

void print_mode_generation(Listing& out, const ModeGeneration& input) {
  out.line(" ");
  print_between_rules(out, 1, "GENERATION OF APPROXIMATE MODE SHAPES", 2);
  out.blank_lines(2);
  out.line(X<20>, " MODE GENERATION CODE =", I<2>(input.code));
  out.line();
  out.line(X<20>, " EQ.0 - EMPIRICAL RULE");
  out.line(X<20>, " EQ.1 - SHEAR BEAM RULE");
  out.line(X<20>, " EQ.2 - SHAPES READ IN");
  out.line();
  print_heading(out, 2, " APPROX PERIOD VALUES IN ORDER OF INPUT SEQUENCE", 1);
  out.line("  NUMBER", X<5>, " PERIOD");
  for (int mode = 0; const double period : input.periods) out.line(I<8>(++mode), F<12, 2>(period));
  // Only shapes that were read in have cards to list.
  if (input.rule() != ShapeRule::given) return;

  out.blank_lines(2);
  out.line(X<25>, " MODE INPUT DATA");
  out.line();
  out.line(X<22>, " MODE LEVEL", X<5>, " X ", X<9>, " Y ", X<8>, "ROTN");
  out.line();
  for (const auto& card : input.shape_cards) {
    out.put(X<20>, I<5>(card.mode), I<6>(card.level));
    out.row(card.values, F<12, 4>);
  }
}

void print_approximate_deflections(Listing& out, const Building& building,
                                   const Matrix& deflections) {
  print_between_rules(out, 2, "END OF MODE SHAPE GENERATION", 2);
  print_lateral_table(out, "STORY DEFLECTIONS", building, deflections);
  print_lateral_table(out, "STORY DRIFTS", building, story_drifts(building, deflections));
}

void print_modes(Listing& out, const Building& building, const Modes& modes) {
  print_frequencies(out, modes.periods);
  // `Modes` holds a mode in each row, while the story table needs a freedom in each row.
  print_shapes(out, building, modes.shapes.transposed());
  print_effective_masses(out, effective_masses(building, modes));
}

}  // namespace morva::analysis
