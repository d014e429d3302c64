#pragma once

// What sets the programs of the column family apart, as far as they share their frame. A text of
// several lines has "\n" between them; one that is empty is not printed.

#include <array>
#include <span>
#include <string_view>

#include "design/common/heading.h"

namespace morva::design::column {

/// The items that can follow NF, NS, NDCOL, NCL, NLD and NCOB in the design control record.
enum class ControlItem {
  ifound,
  method,  ///< Without it the design is by working stresses.
  iextra,
  nsec,
  ncprop,
  duct,
  endr,
  unused_endr,
  r11,
  unused_r12,
  kopt,            ///< 1 or more asks for K = 1.
  kopt_as_switch,  ///< Any value but 0 does.
  r13,
};

struct ControlLayout {
  enum class NegativeFrameCount { asks_for_file, ignored, refused };

  std::span<const ControlItem> items;
  NegativeFrameCount negative_frame_count = NegativeFrameCount::asks_for_file;
  bool widens_line_count = false;  ///< NCL of 0 is 2 NDCOL, and NCL is raised to 50.
  int least_ductile_combinations = 1;
};

/// The values that a run holds throughout, besides NF (NCL + 1) + NCOB NLD. What they leave of the
/// memory budget decides the stories in a cycle.
struct FixedValues {
  int per_story;
  int per_combination;
  int per_story_and_column;
  int per_column = 0;
  int per_section = 0;
  int per_column_property = 0;
  int spare = 0;
};

/// The lines that follow the seven counts, in this order.
struct ControlEcho {
  std::string_view method = {};             ///< Followed by " USD" or " WSD"
  std::string_view ductile = {};            ///< Only in ductile design
  std::string_view end_reinforcement = {};  ///< Followed by ENDR in per cent
  std::string_view closing = {};
};

inline constexpr std::string_view design_method_label = "SECTION DESIGN METHOD------------ ";
inline constexpr std::string_view desing_method_label = "SECTION DESING METHOD------------ ";
inline constexpr std::string_view end_reinforcement_label = "END REINFORCEMENT---------------- ";

/// The headings over the echoes of the input records.
struct InputEcho {
  std::string_view materials;  ///< Empty for a program without material records
  std::string_view column_index;
  std::string_view load_reduction;
  std::string_view design_index;
};

inline constexpr InputEcho biaxial_echo{
    .materials =
        "\nDESIGN DATA (KG/CM2 OR CM)\n"
        "       Fc'        Fy       Fyv        Es      MAIN       TIE   BAR-COV",
    .column_index = "\n\nCOLUMN INDEX\n F NO  NCL   COLUMN NO    X-F NO > 0     Y-F NO < 0 ",
    .load_reduction = "\f\nLEVEL LOAD REDUCTION FACTOR ",
    .design_index = "\nDESIGN INDEX  YES=0   NO=1 "};

inline constexpr InputEcho uniaxial_echo{
    .materials =
        "\n\nDESIGN DATA KG/CM2 OR CM)\n"
        "       Fcp        Fy       Fyv        Es      MAIN       TIE   BAR-COV",
    .column_index = "\n\nCOLUMN INDEX\n F.NO  NCL   COLUMN NO    X-F.NO > 0     Y-F.NO < 0 ",
    .load_reduction = biaxial_echo.load_reduction,
    .design_index = "\n\nDESIGN INDEX  YES=0  NO=1 "};

/// What the DESIGN INDEX of a level must be to skip it.
enum class SkippedLevels {
  above_zero,   ///< Such a level takes no place in a story cycle.
  exactly_one,  ///< It does.
};

struct Description {
  std::string_view input_file;
  Banner banner;
  ControlLayout control;
  FixedValues fixed_values;
  ControlEcho control_echo;
  InputEcho input_echo;
  std::string_view cycle_heading = {};  ///< The units, at the start of each story cycle
  SkippedLevels skipped_levels = SkippedLevels::above_zero;
  bool column_heading_on_new_line = true;  ///< After its form feed
  bool has_circular_columns = true;
  /// The listing spaces ties of the tie bar, which must then have an area. Otherwise only the bar
  /// file does.
  bool lists_tie_spacing = false;
};

inline constexpr auto biaxial_sketch = std::to_array<std::string_view>({
    "\t\t                     ASy",
    "\t\t                    (Py) ",
    "\t\t            |---------------|",
    "\t\t            | yyyyyyyyyyyyy |",
    "\t\t            | x           x |",
    "\t\t            | x     Y     x |",
    "\t\t            | x  My |     x |",
    "\t\t            | x     |     x |",
    "\t\t       ASx  | x     |-----x-|------X",
    "\t\t      (Px)  | x       Mx  x |",
    "\t\t            | x           x |",
    "\t\t            | x           x |",
    "\t\t            | x           x |",
    "\t\t            | yyyyyyyyyyyyy |",
    "\t\t            |---------------|",
});

inline constexpr auto uniaxial_sketch = std::to_array<std::string_view>({
    "                                 ASy         ",
    "                          |---------------|",
    "                          | y y y y y y y |",
    "                          | x           x |",
    "                          | x     Y     x |",
    "                          | x  My |     x |",
    "                          | x     |     x |",
    "                     ASx  | x     |-----x-|-----X",
    "                          | x       Mx  x |",
    "                          | x           x |",
    "                          | x           x |",
    "                          | x           x |",
    "                          | y y y y y y y |",
    "                          |---------------|",
});

}  // namespace morva::design::column
