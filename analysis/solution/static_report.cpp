/*
 * Lists where the frames stand and what the static load cases do to the building. The result
 * tables share one layout of seven columns, the three vertical cases before the four lateral ones.
 * Deflections and drift ratios are always printed, shears and overturning moments only when the
 * building has gravity data for the P-delta effect.
 */
#include "analysis/solution/static_report.h"

#include "analysis/model/tables.h"

namespace morva::analysis {
namespace {

// The text is fixed, so `table` must have its seven columns in this order.
void print_cases(Listing& out, const Building& building, const Matrix& table, Decimals decimals) {
  out.line();
  out.line("    OUTPUT COLUMNS 1,2,3 CONTAIN RESULTS FROM VERTICAL LOAD ");
  out.line("    CASES I,II,III, RESPECTIVELY");
  out.line("    OUTPUT COLUMNS 4 TO 7 CONTAIN RESULTS FROM STATIC");
  out.line("    LATERAL LOAD CASES A TO D RESPECTIVELY");
  print_story_table(out, building, table, decimals);
}

void print_p_delta_table(Listing& out, std::string_view heading, const Building& building,
                         const Matrix& table) {
  print_heading(out, 1, heading, 1);
  out.line(
      "    NOTE THAT THE FORCE QUANTITIES BELOW FOR LOAD CASES A TO D INCLUDE P-DELTA EFFECTS");
  out.line("    HOWEVER, P-DELTA FORCES ARE NOT CALCULATED FOR LOAD");
  print_heading(out, 0, " CASES I,II AND III", 1);
  // The table holds the lateral cases alone. Three columns put before it move them to places 4 to
  // 7, where the text announces them.
  print_cases(out, building, side_by_side(Matrix(table.rows(), vertical_case_count), table),
              Decimals::two);
}

}  // namespace

void print_frame_positions(Listing& out, const std::vector<FramePosition>& frames) {
  print_heading(out, 1, "*** FRAME POSITION DATA");
  out.line("FRAME   ID CODE", X<8>, "X1", X<8>, "Y1", X<7>, "ANG", "    FRAME MARK");
  for (const auto& frame : frames) {
    out.line(I<5>(frame.number), I<5>(frame.type), I<5>(frame.output_code), F<10, 3>(frame.x),
             F<10, 3>(frame.y), F<10, 3>(frame.angle), X<4>, frame.mark);
  }
}

void print_static_results(Listing& out, const Building& building, const Matrix& displacements) {
  out.line(form_feed);
  out.line("*** STORY DEFLECTIONS");
  print_cases(out, building, displacements, Decimals::five);
  print_heading(out, 1, "*** STORY DRIFT RATIOS");
  print_cases(out, building, drift_ratios(building, displacements), Decimals::five);
  if (!building.gravity) return;

  auto forces = lateral_loads(building);
  // Only the lateral columns are passed, to match those of `forces`. The P-delta forces must be
  // added before the shears are summed, since both the shears and the moments found from them are
  // to include them.
  add_p_delta_forces(building, displacements.some_columns(vertical_case_count, lateral_case_count),
                     forces);
  const auto shears = story_shears(building, std::move(forces));
  print_p_delta_table(out, "*** STORY SHEARS", building, shears);
  print_p_delta_table(out, "*** STORY OVERTURNING MOMENTS", building,
                      overturning_moments(building, shears));
}

}  // namespace morva::analysis
