/*
 * Lists the load conditions, the displacements of a frame and the forces in the columns, beams,
 * panels and braces of one level. Small helpers print one member, a run of places or a line of
 * summed shears, and print_level_forces puts them together under the headings of each kind of
 * member. Tables that may grow wide are cut into bands of page_columns. Places count from 0 in the
 * data and from 1 on the page.
 */
#include "analysis/solution/force_report.h"

#include "analysis/model/tables.h"

namespace morva::analysis {
namespace {

// The form feed puts each frame on a new page. The note on modes is left out when no modal columns
// follow.
void print_frame_heading(Listing& out, const FramePosition& frame, bool lists_modes) {
  out.line(form_feed);
  out.line("*** OUTPUT FOR FRAME NO", I<3>(frame.number));
  out.line("    FRAME TYPE = ", I<3>(frame.type));
  out.line("    FRAME ID  ", frame.mark);
  if (!lists_modes) return;
  print_heading(out, 1, "  CONTRIBUTION TO SPECTRAL RESPONSE FROM EACH");
  out.line("  INDIVIDUAL MODE LISTED UNDER HEADINGS    M 1    M 2    ETC");
}

/// `place` is the member's line or bay, from 0.
void print_member(Listing& out, int place, const MemberForces& member) {
  // The widths have to agree with the headings: the two numbers take 4 + 6 places and a column's
  // eight values 6 * 9 + 2 * 8, which makes a line of 80.
  constexpr int wide_fields = 6;
  for (int number = 0; const auto& row : member.rows) {
    out.put(I<4>(place + 1), I<6>(++number));
    for (int n = 0; n < member.count; ++n) out.put(F(n < wide_fields ? 9 : 8, 3, row[n]));
    out.line();
  }
  out.line(" ");
}

void print_places(Listing& out, std::string_view kind, const std::vector<MemberForces>& members) {
  for (int place = 0; place < count_of(members); ++place) {
    // A member without values still goes on to print_member, so any rows it has follow the note
    // with their numbers alone.
    if (members[place].count == 0) out.line(kind, I<5>(place + 1), " HAS ZERO LOAD");
    print_member(out, place, members[place]);
  }
}

void print_shear_sums(Listing& out, std::string_view kind, const ShearSums& sums, int conditions) {
  out.line("*** SUMMATION OF ", kind, " SHEAR IN Major-Dirn (NOT IN SAME PLAN)");
  // Asks for at least one full band, so a few conditions still print page_columns columns, and
  // `sums` needs a value for each of them.
  for (const auto band : bands(std::max(conditions, page_columns), page_columns)) {
    if (band.first > 0) out.line();
    out.put("L CASE");
    out.row(band.numbers(), I<10>);
    out.put(" SHEAR");
    out.row(band.of(sums), F<10, 2>);
  }
}

void print_panels(Listing& out, const Level& level, const LevelForces& forces) {
  print_heading(out, 1, "*** PANEL FORCES");
  for (int n = 0; n < count_of(level.panels); ++n) {
    const bool is_flexural = level.panels[n].is_flexural_panel();
    // A heading opens each run of one kind: flexural, flexural, shear gives two headings. The test
    // for n == 0 comes first because panel 0 has no neighbour before it.
    if (n == 0 || is_flexural != level.panels[n - 1].is_flexural_panel()) {
      out.line(is_flexural ? "*** FLEXURAL PANELS" : " SHEAR PANELS");
      out.line(is_flexural ? "I-CL  LOAD  TOP-MOM  BOT-MOM    AXIAL    SHEAR"
                           : "   BAY  LOAD        SHEAR FORCE   SHEAR STRESS");
    }
    // A panel is listed under its first line, not under its place in the list.
    print_member(out, level.panels[n].lines.first, forces.panels[n]);
  }
}

}  // namespace

void print_load_conditions(Listing& out, const std::vector<BasicCases>& conditions) {
  print_heading(out, 1, "*** LOAD CONDITION DEFINITION CARDS");
  out.line("LOAD     I    II   III     A     B     C     D  SP-1  SP-2  SP-3  SP-4  T-HS");
  for (int number = 0; const auto& factors : conditions) {
    out.put(I<4>(++number));
    // The factors stand in the order of BasicCase, which the heading line above and the notes on
    // SP-1 to SP-4 have to follow.
    out.row(factors, F<6, 2>);
  }
  out.line();
  out.line(" SP-1... ROOT MEAN SQUARE COMBINATION");
  out.line(" SP-2... SUM OF ABSOLUTE VALUES");
  out.line(" SP-3... DOUBLE SUM COMBINATION");
  out.line(" SP-4... COMPLETE QUADRATIC COMBINATION");
}

void print_frame_displacements(Listing& out, const FramePosition& frame,
                               const Matrix& displacements, const ForceRules& rules) {
  const int conditions = count_of(rules.conditions);
  const int levels = displacements.rows() / direction_count;
  for (const auto band : bands(displacements.columns(), page_columns)) {
    // Later bands go on under the same heading, so a wide table does not start a new page.
    if (band.first == 0) print_frame_heading(out, frame, rules.dynamic.listed_modes > 0);
    out.line();
    out.put("LEV     DIRN");
    for (const int number : band.numbers()) {
      // Columns past the load conditions are modes, numbered from 1 again: with 3 conditions,
      // column 3 is headed H 3 and column 4 is headed M 1.
      const bool is_mode = number > conditions;
      out.put(X<7>, is_mode ? "M" : "H", I<2>(is_mode ? number - conditions : number));
    }
    out.line();
    for (int row = 0; row < displacements.rows(); ++row) {
      const int direction = row % direction_count;
      // Rows start at the top of the building: with 4 levels, the first direction_count rows are
      // LEV 4 and the last ones LEV 1.
      out.put(I<3>(levels - row / direction_count), X<5>, static_labels[direction]);
      out.row(band.of(displacements.row(row)), F<10, 6>);
      if (direction == about_z && rules.dynamic.earthquake != Earthquake::none) out.line(" ");
    }
  }
}

void print_level_forces(Listing& out, const FramePosition& frame, const Level& level,
                        const LevelForces& forces, const ForceRules& rules) {
  const int conditions = count_of(rules.conditions);
  out.line();
  out.line("*** MEMBER FORCES .....FRAME ID ", frame.mark, "    FRAME TYPE  ", I<3>(frame.type));
  out.line(X<10>, "LEVEL NO ", I<3>(level.number), "     LEVEL ID ", A<4>(level.label));

  print_heading(out, 1, "*** COLUMN FORCES");
  out.line("LINE  LOAD  Torsion    Major   Moment    Axial    Minor   Moment   Major   Minor");
  out.line("             MOMENT      TOP      BOT    FORCE      TOP      BOT   SHEAR   SHEAR");
  print_places(out, " COLUMN ON LINE", forces.columns);
  print_shear_sums(out, "COLUMN", forces.column_shears, conditions);

  if (!level.bays.empty()) {
    print_heading(out, 1, "*** BEAM FORCES");
    // Unless both quarter shears are wanted, the left one gets no heading and .25SHR moves up next
    // to J-SHR.
    out.line(" BAY  LOAD  Tor-MON    I-MOM    J-MON   Span-M    I-SHR    J-SHR",
             rules.quarter_shears == QuarterShears::both ? "  .25SHL" : "", "  .25SHR");
    print_places(out, " BEAM IN BAY", forces.beams);
  }
  if (!level.panels.empty()) {
    print_panels(out, level, forces);
    print_shear_sums(out, "WALL", forces.wall_shears, conditions);
  }
  if (!level.braces.empty()) {
    out.line("*** BRACING ELEMENTS - LISTED IN SAME SEQUENCE AS INPUT");
    out.line("T-CL  LOAD    AXIAL");
    for (int n = 0; n < count_of(level.braces); ++n) {
      // forces.braces runs parallel to level.braces. The number printed is the brace's first line,
      // so braces that start on the same line share it.
      print_member(out, level.braces[n].lines.first, forces.braces[n]);
    }
  }
}

}  // namespace morva::analysis
