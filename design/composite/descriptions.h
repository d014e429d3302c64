/*
 * Describes the biaxial and the uniaxial SRC column program as compile-time data for the code of
 * the column family. Both read the same input file and share the layout of the control record
 * except for one item. CompositeRun in programs.cpp passes one of the two descriptions to
 * column::Run, so a change here alters what a program reads or prints without touching its design
 * steps.
 */
#pragma once

// The two SRC column programs within the column family.

#include "design/column/family/description.h"
#include "exchange/files.h"

namespace morva::design::composite {

/// The programs' control records differ in their eleventh item alone.
constexpr auto control_items(column::ControlItem eleventh) {
  using enum column::ControlItem;
  // The varying item stands fifth of these seven, between duct and kopt, so the items after it
  // keep their places in both programs.
  return std::array{ifound, iextra, nsec, duct, eleventh, kopt, r13};
}

inline constexpr auto compbiax_items = control_items(column::ControlItem::r11);

// Echo texts come from column::biaxial_echo except the column index, which has its own wording.
// Members left out here, such as end_reinforcement and lists_tie_spacing, keep their defaults.
inline constexpr column::Description compbiax_description{
    .input_file = files::src_column_input,
    .banner = {"*** SRC BI-AXIAL COLUMN DESIGN ***", column::biaxial_sketch},
    .control = {.items = compbiax_items, .widens_line_count = true},
    .fixed_values = {.per_story = 10,
                     .per_combination = 16,
                     .per_story_and_column = 3,
                     .per_section = 10},
    .control_echo = {.method = column::design_method_label,
                     .ductile = "DUCTILE CHECK -------------------  YES\n"},
    .input_echo = {.materials = column::biaxial_echo.materials,
                   .column_index =
                       "\fCOLUMN INDEX\n F NO  NCL   COLUMN NO    X-F NO > 0     Y-F NO < 0 ",
                   .load_reduction = column::biaxial_echo.load_reduction,
                   .design_index = column::biaxial_echo.design_index},
    .cycle_heading =
        "\n\n*** OUTPUT UNIT :   DIMENSION ---------------- CM"
        "\n                    AST, ASl ----------------- CM2"
        "\n                    AVX, AVY ----------------- CM2/M"};

inline constexpr auto compuniax_items = control_items(column::ControlItem::endr);

// Close to the biaxial description but not interchangeable with it: per_combination is 20 instead
// of 16, and the texts differ in spacing, full stops and line ends. The ductile line, for one, has
// no newline of its own here. Merging such strings would change a listing.
inline constexpr column::Description compuniax_description{
    .input_file = files::src_column_input,
    .banner = {"*** SRC UNI-AXIAL COLUMN DESIGN ***", column::uniaxial_sketch},
    .control = {.items = compuniax_items, .widens_line_count = true},
    .fixed_values = {.per_story = 10,
                     .per_combination = 20,
                     .per_story_and_column = 3,
                     .per_section = 10},
    .control_echo = {.method = column::desing_method_label,
                     .ductile = "DUCTILE CHECK -------------------   YES",
                     .end_reinforcement = column::end_reinforcement_label},
    .input_echo = {.materials = column::uniaxial_echo.materials,
                   .column_index =
                       "\fCOLUMN INDEX\n F.NO  NCL   COLUMN NO    X-F.NO > 0     Y-F.NO < 0 ",
                   .load_reduction = "\fLEVEL LOAD REDUCTION FACTOR ",
                   .design_index = column::uniaxial_echo.design_index},
    .cycle_heading =
        "\n\n\n*** OUTPUT UNIT :   DIMENSION --------------- CM"
        "\n                    PU, VU ------------------ T"
        "\n                    MU ---------------------- T-M"
        "\n                    AS, ASaxl --------------- CM2"
        "\n                    AV ---------------------- CM2/M",
    .column_heading_on_new_line = false,
    .lists_tie_spacing = true};

}  // namespace morva::design::composite
