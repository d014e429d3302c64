/*
 * Prints the property tables in fixed-width columns: columns, beams, loadings, then the general
 * types. Column and beam properties are too wide for one table, so each function passes over its
 * rows twice, and the ID at the start of both lines ties the halves together.
 */
#include "analysis/model/property_report.h"

#include "analysis/model/tables.h"

namespace morva::analysis {
namespace {

void print_columns(Listing& out, const std::vector<ColumnProperty>& rows) {
  // The first heading depends on there being rows; the continuation heading further down does not.
  if (!rows.empty()) {
    out.line(form_feed);
    out.line("*** COLUMN PROPERTIES");
    // The blanks are counted so that each title ends where its numbers end: 4 + 11 + 1 places for
    // \"E\" match the widths 4 + 12 below. Change a width and its blanks together.
    out.line("  ID", X<11>, "E", X<6>, "AREA", X<5>, "SAmaj", X<5>, "SAmir", X<8>, "It", X<6>,
             "Imaj", X<6>, "Imir");
  }
  for (const auto& row : rows) {
    out.put(I<4>(row.id), F<12, 0>(row.elastic_modulus));
    out.row(std::array{row.area, row.major_shear_area, row.minor_shear_area, row.torsion_constant,
                       row.major_inertia, row.minor_inertia},
            F<10, 5>);
  }
  print_heading(out, 2, "*** COLUMN PROPERTIES (CONTINUE)");
  out.line("  ID", X<7>, "DT", X<7>, "DB", X<8>, "B", X<8>, "D", X<7>, "Wt", X<11>, "G");
  for (const auto& row : rows) {
    out.line(I<4>(row.id), F<9, 3>(row.rigid_top), F<9, 3>(row.rigid_bottom), F<9, 3>(row.width),
             F<9, 3>(row.depth), F<9, 3>(row.unit_weight), F<12, 0>(row.shear_modulus));
  }
}

void print_beams(Listing& out, const std::vector<BeamProperty>& rows) {
  if (!rows.empty()) {
    print_heading(out, 2, "*** BEAM PROPERTIES");
    // \"It\" stands three places short of its column's end, and the blanks after it keep the later
    // titles aligned.
    out.line("  ID", X<11>, "E", X<7>, "SA", X<4>, "It   ", X<11>, "Iz", X<3>, "KII", X<3>, "KJJ",
             X<3>, "KIJ", X<5>, "WI", X<5>, "WJ");
  }
  for (const auto& row : rows) {
    out.line(I<4>(row.id), F<12, 0>(row.elastic_modulus), F<9, 5>(row.shear_area),
             F<9, 5>(row.torsion_constant), F<13, 5>(row.inertia), F<6, 2>(row.stiffness_i),
             F<6, 2>(row.stiffness_j), F<6, 2>(row.carry_over), F<7, 3>(row.rigid_i),
             F<7, 3>(row.rigid_j));
  }
  print_heading(out, 2, "*** BEAM PROPERTIES (CONTINUE)");
  out.line("  ID", X<8>, "B", X<8>, "D", X<7>, "DE", X<7>, "Wt", X<8>, "T");
  for (const auto& row : rows) {
    out.put(I<4>(row.id));
    out.row(
        std::array{row.width, row.depth, row.shear_depth, row.unit_weight, row.flange_thickness},
        F<9, 3>);
  }
}

void print_loadings(Listing& out, const std::vector<LoadingRow>& rows) {
  if (rows.empty()) return;
  print_heading(out, 2, "*** BEAM LOADING DATA");
  out.line(" ID  COB     P1     P2     P3     P4     P5     P6     P7     P8     P9    P10    RL");
  for (const auto& row : rows) {
    // The ID is the one on the card, since read_properties() does not replace it by the row number
    // as it does for columns and beams.
    const auto& [id, code, values] = row.values;
    out.put(I<3>(id), I<5>(whole_number(code)));
    // The last value, RL, is held back for a field of its own with three decimals.
    for (const double value : std::span(values).first(values.size() - 1)) out.put(F<7, 2>(value));
    out.line(F<6, 3>(values.back()));
  }
}

void print_types(Listing& out, const GeneralTypes& types, std::string_view first_line,
                 std::string_view kind, std::string_view id_heading) {
  if (types.cards.empty()) return;
  out.line(first_line);
  out.line("*** GENERAL ", kind, " TYPE DATA");
  out.line(" TYPE  LEV  ", id_heading, "  GEN");
  // These are the cards as echoed, not the rows generated from them, so a card with a GEN of 3
  // takes one line here.
  for (const auto& card : types.cards) out.row(card, I<5>);
}

}  // namespace

// The form feed belongs to the column type table, so it goes too when there are no column types.
void print_properties(Listing& out, const Properties& properties) {
  print_columns(out, properties.columns);
  print_beams(out, properties.beams);
  print_loadings(out, properties.loadings);
  print_types(out, properties.column_types, form_feed, "COLUMN", "CID");
  print_types(out, properties.beam_types, "", "BEAM", "BID");
  print_types(out, properties.loading_types, "", "LOADING", "BID");
}

}  // namespace morva::analysis
