/*
 * Writes the parts of the listing that concern one column at one level: headings, warnings,
 * foundation data and tables of forces. Forces are held in t and t-cm, and moments are turned into
 * t-m just before they are printed. The tables share one helper for the four end moments, which
 * keeps the columns in step with the headings. Tables with a second span expect it to run parallel
 * to the factored forces, one element for each combination.
 */
#include "design/column/family/report.h"

#include "design/column/family/foundation.h"

namespace morva::design::column {
namespace {

constexpr std::string_view factored_forces_title = "\nFACTORED FORCES in T & T-M";
constexpr std::string_view end_moment_headings = "      Mx-B      My-B      Mx-T      My-T";

double divided_into_metres(double moment) { return moment / cm_per_metre; }

/// The table of `rcuniax` takes its moments by the single-precision 0.01, which is a little less.
double scaled_into_metres(double moment) { return moment * 0.01_sp; }

// The order has to match end_moment_headings: both moments at the bottom, then both at the top.
// The conversion is passed in because the two ways can round differently in the last digit
// printed. The line is left open for the caller to finish.
void put_end_moments(Listing& out, const Forces& forces, int width,
                     double (*into_metres)(double) = divided_into_metres) {
  const auto& [x, y] = forces.along;
  for (const double moment : {x.bottom, y.bottom, x.top, y.top}) {
    out.put(F(width, 3, into_metres(moment)));
  }
}

void print_foundation(Listing& out, const FoundationLoads& loads) {
  const auto force = F<6, 1>;
  const auto moment = [](double value) { return F<6, 1>(value / cm_per_metre); };
  const auto& [x, y] = loads.along;
  out.lines("\nFOUNDATION DESIGN DATA: (NO FACTOR)");
  out.line("  Ndl =", force(loads.dead_axial), "   Nll =", force(loads.live_axial),
           "   Mdlx=", moment(x.dead_moment), "  Mllx=", moment(x.live_moment),
           "  Meqx=", moment(x.earthquake_moment));
  out.line("  Neqx=", force(x.earthquake_axial), "   Neqy=", force(y.earthquake_axial),
           "   Mdly=", moment(y.dead_moment), "  Mlly=", moment(y.live_moment),
           "  Meqy=", moment(y.earthquake_moment));
}

}  // namespace

// Prints for the first level at which a column arrives here and ignores its later ones. The order
// of the calls therefore decides whose bottom forces are listed as the foundation data.
void FoundationReport::print_if_due(Listing& out, const ColumnLevel& column) {
  if (!wanted_ || printed_[column.column]) return;
  print_foundation(out, foundation_loads(column));
  printed_[column.column] = true;
}

// Leaves the line open after the size, so the caller must add the rest and end it. The column must
// have its level set.
void start_level_heading(Listing& out, const ColumnLevel& column) {
  out.line();
  out.put(A<5>(column.level->label), "C", I<3>(column.column), "  (", F<6, 1>(column.size.x), " x",
          F<6, 1>(column.size.y), ")");
}

void print_level_heading(Listing& out, const ColumnLevel& column,
                         const PerAxis<Slenderness>& slenderness) {
  start_level_heading(out, column);
  out.line("   KL/Rx=", F<6, 1>(slenderness.x.ratio), "   KL/Ry=", F<6, 1>(slenderness.y.ratio));
}

void print_level_left_to_steel(Listing& out, const ColumnLevel& column) {
  out.line();
  out.line(" STEEL-X-Y  X=", I<2>(column.level->number), "  Y=", I<2>(column.column));
}

// The combination is counted from 0 in the data and from 1 in the listing, so 0 appears as Case 1.
void print_warnings(Listing& out, std::span<const Instability> unstable) {
  for (const auto& [combination, magnifier] : unstable) {
    out.line("Warning : Case", I<3>(combination + 1), "  DLT=", F<7, 2>(magnifier),
             " Pu<Phy*Pc  Section Too Small");
  }
}

void print_factored_forces(Listing& out, std::span<const Forces> factored,
                           std::string_view first_heading) {
  out.lines(factored_forces_title);
  out.line(first_heading, "         P", end_moment_headings, "        Sx        Sy");
  for (int n = 0; n < count_of(factored); ++n) {
    const auto& forces = factored[n];
    out.put(I<2>(n + 1), F<10, 3>(forces.axial));
    put_end_moments(out, forces, 10);
    out.line(F<10, 3>(forces.along.x.shear), F<10, 3>(forces.along.y.shear));
  }
}

// The ratios are fractions and are listed in per cent: 0.0125 appears as 1.25. They are read by
// the index of the combination without a check, so there must be at least as many as factored
// forces.
void print_factored_forces(Listing& out, std::span<const Forces> factored,
                           std::span<const PerAxis<double>> ratios) {
  out.lines(factored_forces_title);
  out.line("NO        P", end_moment_headings, "       Sx       Sy   Px   Py");
  for (int n = 0; n < count_of(factored); ++n) {
    const auto& forces = factored[n];
    out.put(I<2>(n + 1), F<9, 3>(forces.axial));
    put_end_moments(out, forces, 10, scaled_into_metres);
    out.line(F<9, 3>(forces.along.x.shear), F<9, 3>(forces.along.y.shear),
             F<5, 2>(100 * ratios[n].x), F<5, 2>(100 * ratios[n].y));
  }
}

// The moments are one place wider here than in the other tables, to fit the longer headings.
// `last_columns` needs an element for each combination, and its values are printed without
// conversion.
void print_combination_forces(Listing& out, std::span<const Forces> factored,
                              std::span<const PerAxis<double>> last_columns) {
  out.lines("\nFNO.     PPP(T)  Mx-B(T*M)  My-B(T*M)  Mx-T(T*M)  My-T(T*M)     PT-X     PT-Y");
  for (int n = 0; n < count_of(factored); ++n) {
    out.put(I<4>(n + 1), F<11, 3>(factored[n].axial));
    put_end_moments(out, factored[n], 11);
    out.line(F<10, 3>(last_columns[n].x), F<10, 3>(last_columns[n].y));
  }
}

}  // namespace morva::design::column
