/*
 * Describes three RC column programs as constant data: the items of their control record, the
 * sizes of their fixed values and the texts they print. All three read the same input file, and
 * differ in items, limits and layout. The third borrows parts of the other two, so the order of
 * the definitions matters, and an edit to a borrowed part changes the third program too.
 */
#pragma once

// The three RC column programs within the family.

#include "design/column/family/description.h"
#include "design/column/strong_column.h"
#include "exchange/files.h"

namespace morva::design::column {

// Differs from the uniaxial list in the fifth item alone, which is `r11` here and `endr` there.
inline constexpr auto rcbiax_items =
    std::to_array({ControlItem::ifound, ControlItem::method, ControlItem::iextra, ControlItem::duct,
                   ControlItem::r11, ControlItem::kopt, ControlItem::r13});

// The spaces and line breaks inside the texts are part of the listing. The ductile line ends in a
// line break here, but not in the uniaxial description.
inline constexpr Description rcbiax_description{
    .input_file = files::column_input,
    .banner = {"* RC BI-AXIAL COLUMN DESIGN ****", biaxial_sketch},
    .control = {.items = rcbiax_items, .least_ductile_combinations = capacity_combinations},
    .fixed_values = {.per_story = 12,
                     .per_combination = 16,
                     .per_story_and_column = 4,
                     .per_column = 4},
    .control_echo = {.method = design_method_label,
                     .ductile = "DUCTILE DESIGN-------------------  YES\n"},
    .input_echo = biaxial_echo,
    .cycle_heading =
        "\n\n*** OUTPUT UNIT :   DIMENSION ---------------- CM"
        "\n                    AST, ASl------------------ CM2"
        "\n                    AVX, AVY, AHX, AHY ------- CM2/M"};

inline constexpr auto rcuniax_items =
    std::to_array({ControlItem::ifound, ControlItem::method, ControlItem::iextra, ControlItem::duct,
                   ControlItem::endr, ControlItem::kopt, ControlItem::r13});

// Has 20 fixed values per combination against 16 in the biaxial program, and is alone in setting
// `skipped_levels` and `lists_tie_spacing`. `desing_method_label` is a name of its own beside
// `design_method_label`; compare the two before replacing one by the other.
inline constexpr Description rcuniax_description{
    .input_file = files::column_input,
    .banner = {"**** RC UNI-AXIAL COLUMN DESIGN ****", uniaxial_sketch},
    .control = {.items = rcuniax_items, .least_ductile_combinations = capacity_combinations},
    .fixed_values = {.per_story = 12,
                     .per_combination = 20,
                     .per_story_and_column = 4,
                     .per_column = 4},
    .control_echo = {.method = desing_method_label,
                     .ductile = "DUCTILE DESIGN-------------------   YES",
                     .end_reinforcement = end_reinforcement_label},
    .input_echo = uniaxial_echo,
    .cycle_heading =
        "\n\n\n*** OUTPUT UNIT :   DIMENSION --------------- CM"
        "\n                    PU, VU ------------------ T"
        "\n                    MU ---------------------- T-M"
        "\n                    AS, ASaxl --------------- CM2"
        "\n                    AV, AHXconf, AHYconf ---- CM2/M",
    .skipped_levels = SkippedLevels::exactly_one,
    .lists_tie_spacing = true};

// The fifth and sixth items keep their places in the list, though marked as unused, so `r13` stays
// seventh.
inline constexpr auto rcuniaxv_items =
    std::to_array({ControlItem::ifound, ControlItem::method, ControlItem::iextra, ControlItem::duct,
                   ControlItem::unused_endr, ControlItem::unused_r12, ControlItem::r13});

// Ductile design needs one combination more here than in the other two programs, and a negative
// frame count is ignored. No ductile text is given. The banner and fixed values are the uniaxial
// ones, while the echo and the heading of the cycle are the biaxial ones.
inline constexpr Description rcuniaxv_description{
    .input_file = files::column_input,
    .banner = rcuniax_description.banner,
    .control = {.items = rcuniaxv_items,
                .negative_frame_count = ControlLayout::NegativeFrameCount::ignored,
                .least_ductile_combinations = capacity_combinations + 1},
    .fixed_values = rcuniax_description.fixed_values,
    .control_echo = {.method = desing_method_label},
    .input_echo = biaxial_echo,
    .cycle_heading = rcbiax_description.cycle_heading};

}  // namespace morva::design::column
