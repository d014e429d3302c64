/*
 * Builds the names that depend on a drive letter and gathers them with the fixed ones into a
 * single list.
 */
#include "exchange/files.h"

#include <array>

namespace morva::files {

std::string frame_stiffness(char drive) { return drive + std::string(":TAPE23"); }

std::vector<std::string> all() {
  // A name added to the header must be added here too, or `run_program` will not pass it on as
  // protected.
  constexpr std::array fixed_names{
      // Analysis
      cards, scratch_input, tape21, tape22, tape31, tape32, tape33, design_data,
      // Beams
      beam_input, beam_bars, beam_joint_report, beam_joints, src_beam_input, src_beam_bars,
      // Columns and walls
      column_input, column_bars, column_joints, given_column_steel, wall_input, src_column_input,
      src_column_bars,
      // Steel
      steel_column_input, steel_column_summary, steel_beam_input, steel_beam_summary,
      steel_brace_input};
  std::vector<std::string> names(fixed_names.begin(), fixed_names.end());
  // Gives 52 names, from "A:TAPE23" to "z:TAPE23".
  for (const char drive :
       std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) {
    names.push_back(frame_stiffness(drive));
  }
  return names;
}

}  // namespace morva::files
