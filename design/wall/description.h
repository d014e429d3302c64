/*
 * Holds the constant data with which the shared column program designs reinforced concrete shear
 * walls: the input file, the control items, the counts of fixed values and the texts of the
 * listing. The sketch and the item list are defined first because the description at the end
 * refers to both.
 */
#pragma once

// The wall program within the column family.

#include "design/column/family/description.h"
#include "exchange/files.h"

namespace morva::design::wall {

// The spaces are part of the drawing: the web and the two end columns line up only while each row
// keeps its character positions. ASL and ASR name the areas that EndSteel holds for the left and
// right ends, so the labels must stay on their own sides.
inline constexpr auto wall_sketch = std::to_array<std::string_view>({
    "                                                             ",
    " |-------------|         Tranverse                           ",
    " | TlTlTlTlTlT |            |               |---------------|",
    " | L         L |            |               | TrTrTrTrTrTrT |",
    " | L         L |----------------------------| R           R |",
    " | L         L wwwwwwwwwwwwwwwwwwwwwwwwwwwwww R           R |",
    " | L         L              |                 R           R |",
    " | L   ASL   L              |---------Long    R    ASR    R |",
    " | L (TOTAL) L           ASW                  R  (TOTAL)  R |",
    " | L         L wwwwwwwwwwwwwwwwwwwwwwwwwwwwww R           R |",
    " | L         L |----------------------------| R           R |",
    " | L         L |                            | TrTrTrTrTrTrT |",
    " | TlTlTlTlTlT |                            |---------------|",
    " |-------------|                                  ASTr       ",
    "      ASTl                                                  ",
});

// The item `endr` gives the share of an end column's bars that makes up its face steel.
inline constexpr auto rcshear_items = std::to_array(
    {column::ControlItem::nsec, column::ControlItem::method, column::ControlItem::iextra,
     column::ControlItem::duct, column::ControlItem::endr, column::ControlItem::kopt});

// A negative frame count is refused here, whereas the steel beam program takes it as a request for
// a summary file. The cycle heading states the units of the listing. It gives MU in T-M, while the
// moments of flexural panels are kept in tonne-centimetres during design, a factor of 100 apart.
inline constexpr column::Description rcshear_description{
    .input_file = files::wall_input,
    .banner = {"**** RC SHEAR WALL (COL) DESIGN ****", wall_sketch, 1},
    .control = {.items = rcshear_items,
                .negative_frame_count = column::ControlLayout::NegativeFrameCount::refused},
    .fixed_values = {.per_story = 12,
                     .per_combination = 6,
                     .per_story_and_column = 2,
                     .per_section = 8},
    .control_echo = {.method = column::desing_method_label,
                     .ductile = "DUCTILE DESIGN-------------------  YES",
                     .end_reinforcement = "END REINF. (TRAN. COL. DESIGN) -- "},
    .input_echo = {.materials = column::uniaxial_echo.materials,
                   .column_index =
                       "\n\n\nCOLUMN INDEX\n F.NO  NCL    COLUMN NO    X-F NO>0     Y-F NO<0",
                   .load_reduction = column::uniaxial_echo.load_reduction,
                   .design_index = column::uniaxial_echo.design_index},
    .cycle_heading =
        "\n\n\n*** OUTPUT UNIT :     DIMENSION -------------- CM"
        "\n                      PU, VU ----------------- T"
        "\n                      MU --------------------- T-M"
        "\n                      AS --------------------- CM2"
        "\n                      ASW, AV, AHconf -------- CM2/M"};

}  // namespace morva::design::wall
