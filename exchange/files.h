/*
 * Gives each shared file a single name, so that the program that writes it and the one that reads
 * it cannot disagree. The fixed names are constants, while the frame stiffness file has a function
 * because its name varies with the drive. `all` joins both kinds into the list that `run_program`
 * hands to each job as its protected files.
 */
#pragma once

// The files through which the programs meet the user and each other, all in the current directory.

#include <string>
#include <string_view>
#include <vector>

namespace morva::files {

inline constexpr std::string_view cards = "GRMORVA.INP";
inline constexpr std::string_view scratch_input = "MORVAINP.TMP";
inline constexpr std::string_view tape21 = "TAPE21";
inline constexpr std::string_view tape22 = "TAPE22";
inline constexpr std::string_view tape31 = "TAPE31";
inline constexpr std::string_view tape32 = "TAPE32";
inline constexpr std::string_view tape33 = "TAPE33";
// `DesignDataReader` opens this file, and the place reported for a member's record begins with
// this name.
inline constexpr std::string_view design_data = "MORVA.DSN";

// The constants from here on are repeated by hand in `all`, which does not pick up a new one by
// itself.
inline constexpr std::string_view beam_input = "BEAM.INP";
inline constexpr std::string_view beam_bars = "BBAR.INP";
inline constexpr std::string_view beam_joint_report = "BEAM.COL";
inline constexpr std::string_view beam_joints = "BEAM.KDT";
inline constexpr std::string_view src_beam_input = "SRCBM.INP";
inline constexpr std::string_view src_beam_bars = "SRBBAR.INP";

inline constexpr std::string_view column_input = "COLUMN.INP";
inline constexpr std::string_view column_bars = "CBAR.INP";
inline constexpr std::string_view column_joints = "COLUMN.KDT";
inline constexpr std::string_view given_column_steel = "COLUMN.DAS";
inline constexpr std::string_view wall_input = "WALL.INP";
inline constexpr std::string_view src_column_input = "SRCCOL.INP";
inline constexpr std::string_view src_column_bars = "SRCBAR.INP";

inline constexpr std::string_view steel_column_input = "STCOL.INP";
inline constexpr std::string_view steel_column_summary = "COL.SRS";
inline constexpr std::string_view steel_beam_input = "STBM.INP";
inline constexpr std::string_view steel_beam_summary = "BM.SRS";
inline constexpr std::string_view steel_brace_input = "STDIG.INP";

/// The frame stiffness file for a drive letter.
[[nodiscard]] std::string frame_stiffness(char drive);

/// All of the above.
[[nodiscard]] std::vector<std::string> all();

}  // namespace morva::files
