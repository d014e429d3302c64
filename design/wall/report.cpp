/*
 * Lays out the wall listing: a page heading for a wall, then a block for each designed level. In a
 * block the web's two lines and the two end column lines share the columns of one heading, so
 * their field widths have to agree. Combination numbers are counted from 0 in the design and from
 * 1 in print. Below a rule follow the slenderness, the confinement and the bearing stress.
 */
#include "design/wall/report.h"

#include "design/column/family/report.h"
#include "design/common/units.h"

namespace morva::design::wall {
namespace {

constexpr std::string_view no_good = " ---- NG";

// Moments are held in t-cm and printed in t-m, so 250 prints as 2.500.
void put_load(Listing& out, const column::PlaneLoad& load) {
  out.put(F<10, 3>(load.moment / cm_per_metre), F<10, 3>(load.axial));
}

void print_level_heading(Listing& out, const WallLocation& location, const WallLevel& wall) {
  // The names bind by position, so they must follow the order of the members of WallSection; left
  // and right have one type, and a swap would still compile.
  const auto& [length, thickness, left, right] = wall.section;
  out.blank_lines(3);
  out.line("*** FRAME NO = ", I<2>(location.frame), "  Ci NO = ", I<2>(location.line_i),
           "    CJ NO = ", I<2>(location.line_j), "   LEVEL = ", I<2>(wall.level.number));
  out.lines("\nDIMENSION     B1     D1     B2     D2     B3     D3    CFL    CFR");
  out.put(X<9>);
  // Eight fields of 7 after a gap of 9 put the sizes under their names in the heading above.
  out.row(std::array{left.width, left.depth, thickness, wall.section.web_length(), right.width,
                     right.depth, left.zone, right.zone},
          F<7, 1>);
  out.lines("\n    ITEM   LOAD        MU        PU        VU    Pg%     AS    ASW     AV");
}

void print_wall_lines(Listing& out, const WallDesign& design, double thickness) {
  // Turns a steel ratio into cm² per metre of wall: 0.0025 in a web 20 cm thick gives 100 * 20 *
  // 0.0025 = 5.00.
  const auto per_metre = [&](double ratio) { return F<7, 2>(cm_per_metre * thickness * ratio); };
  const auto& web = design.web;
  // The first number is the combination that governs the left steel, the second the one that
  // governs the web's shear. MU and PU belong to the first and VU to the second, so one line may
  // mix two combinations.
  out.put("WALL ASL  ", I<2>(design.left_steel.governing + 1), "/", I<2>(web.governing + 1));
  put_load(out, design.left_steel.load);
  out.line(F<10, 3>(web.shear), F<7, 2>(100 * design.bending_ratio),
           F<7, 2>(design.left_steel.area), per_metre(web.vertical), per_metre(web.horizontal),
           web.too_small ? no_good : "");

  // The shear is already on the line above, so blanks take the place of its combination number.
  out.put("WALL ASR  ", I<2>(design.right_steel.governing + 1), "/  ");
  put_load(out, design.right_steel.load);
  // The 17 blanks cover VU (10) and Pg% (7), which brings the area under AS.
  out.line(X<17>, F<7, 2>(design.right_steel.area));
}

void print_end_column(Listing& out, std::string_view label, const EndColumn& end) {
  // Warnings go out before the first field of the line, or they would land in the middle of it.
  column::print_warnings(out, end.unstable);
  out.put(label, I<2>(end.governing + 1), "/", I<2>(end.ties.governing + 1));
  put_load(out, end.load);
  // The 7 blanks pass over ASW, so the tie area stands under AV.
  out.line(F<10, 3>(end.shear), F<7, 2>(100 * end.steel_ratio), F<7, 2>(end.face_steel), X<7>,
           F<7, 2>(end.ties.shear_area),
           end.ties.code == column::ShearCode::section_too_small ? no_good : "");
}

void print_confinement(Listing& out, std::string_view side, const EndColumn& end) {
  // An end column without confinement steel leaves no line at all.
  if (!end.confinement) return;
  out.line(A<6>(side), "CONF. STIRR. (AHconf)     Long = ", F<5, 1>(end.confinement->along_wall),
           "      Tran = ", F<5, 1>(end.confinement->across_wall));
}

void print_bearing(Listing& out, const Bearing& bearing) {
  // A stress equal to the allowable one still passes.
  out.line("WALL BEARING =", F<6, 1>(bearing.stress),
           " KG/CM2 ( ALLOWABLE STRESS =", F<6, 1>(bearing.allowable), " )",
           A<8>(bearing.stress > bearing.allowable ? no_good : ""));
}

}  // namespace

void announce_wall(Listing& console, const WallLocation& location) {
  console.line(" DESIGN WALL --- FM =", I<3>(location.frame), "  Ci NO =", I<3>(location.line_i),
               "   Cj NO =", I<3>(location.line_j));
}

void print_wall_heading(Listing& out, const Wall& wall, bool has_panels) {
  const auto& [frame, line_i, line_j] = wall.location;
  out.line(form_feed);
  out.line("********* SHEAR WALL (FRAME NO = ", I<2>(frame), "  Ci NO= ", I<2>(line_i),
           "   Cj NO= ", I<2>(line_j), ")*********");
  if (!has_panels) {
    out.line("Warning : no panel from Ci to Cj in this frame; the wall is not designed");
  }
  if (!wall.has_extra_loads) return;
  out.lines("\n\n** EXTRA WALL AXIAL LOAD\n  LEV        DL        LL");
  // Echoes the records as they were given, not the sums carried down to the lower levels.
  for (const auto& [level, load] : wall.extra_load_records) {
    out.line(I<5>(level), F<10, 3>(load.dead), F<10, 3>(load.live));
  }
  out.blank_lines(3);
}

void print_level(Listing& out, const WallLocation& location, const WallLevel& wall,
                 const WallDesign& design) {
  print_level_heading(out, location, wall);
  print_wall_lines(out, design, wall.section.thickness);
  print_end_column(out, "COL ASTl  ", design.left_column);
  print_end_column(out, "COL ASTr  ", design.right_column);
  // As wide as a full line above: 15 for label and numbers, 20 for MU and PU, 10 for VU and four
  // fields of 7 make 73.
  out.line(Repeat{'-', 73});
  out.line("KL/Rl = ", F<7, 2>(design.left_column.slenderness),
           "     KL/Rr = ", F<7, 2>(design.right_column.slenderness));
  print_confinement(out, "LEFT", design.left_column);
  print_confinement(out, "RIGHT", design.right_column);
  print_bearing(out, design.bearing);
}

}  // namespace morva::design::wall
