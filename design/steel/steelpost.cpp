/*
 * Checks steel columns level by level within the shared column program. A constant description
 * gives that program the input file, control items and texts, and the run is built from it. The
 * post input is read next, and then each column is visited with all its levels. The largest ratio
 * of each level goes to a summary in the listing and, on request, to a file.
 */
#include "design/column/family/report.h"
#include "design/column/family/story_cycles.h"
#include "design/steel/post_level.h"
#include "design/steel/post_report.h"
#include "design/steel/programs.h"
#include "design/steel/rows.h"
#include "exchange/files.h"

namespace morva::design::steel {
namespace {

using column::ColumnLevel;
using column::ControlItem;

constexpr auto control_items =
    std::to_array({ControlItem::ifound, ControlItem::iextra, ControlItem::nsec, ControlItem::ncprop,
                   ControlItem::r11, ControlItem::kopt_as_switch});

// Two of the echo texts come from column::uniaxial_echo, so a change there also shows in this
// listing.
constexpr column::Description description{
    .input_file = files::steel_column_input,
    .banner = {"**** STELL COLUMN DESIGN ****"},
    .control = {.items = control_items},
    .fixed_values = {.per_story = 2,
                     .per_combination = 0,
                     .per_story_and_column = 11,
                     .per_section = 3,
                     .per_column_property = 16,
                     .spare = 1},
    .control_echo = {.closing = "\nOUTPUT UNIT :  STRESS --------- KG/CM2"
                                "\n               DIMENSION ------ CM"},
    .input_echo = {.materials = {},
                   .column_index =
                       "\fCOLUMN INDEX\n F.NO  NCL   COLUMN NO    X-F.NO > 0     Y-F.NO < 0 ",
                   .load_reduction = column::uniaxial_echo.load_reduction,
                   .design_index = column::uniaxial_echo.design_index},
    .has_circular_columns = false};

/// A column that the analysis had by its properties alone has no size there, but its location
/// record names a section.
bool has_column(const ColumnLevel& level, const PostLocation& location) {
  // The area is compared in square metres: 20 by 20 cm gives 0.04 and counts as a size, 5 by 5 cm
  // gives 0.0025 and does not.
  const bool has_size = level.size.x * level.size.y / square(cm_per_metre) > 0.01_sp;
  return level.has_record() && (has_size || location.section != 0);
}

/// Returns the largest stress ratio; 0 for a level that is not checked.
double check_level(column::Run& run, const PostInput& input, const ColumnLevel& level,
                   column::FoundationReport& foundation) {
  const auto& location = input.locations.at(level.column, level.level->number);
  if (!has_column(level, location)) return 0;

  const auto loads = factored_forces(level);
  // The foundation loads and the forces are printed before the section is tested, so a column that
  // has a size but no section still shows its loads and then returns 0.
  foundation.print_if_due(run.out, level);
  if (level.level->lists_forces) print_post_forces(run.out, loads);
  if (location.section == 0) return 0;

  const auto post = post_of(level, location, input, run.control);
  const auto method = run.control.checks_plastically ? PostMethod::plastic : PostMethod::elastic;
  const auto check = check_post(post, loads, method);
  print_post(run.out, level, location.section, post, check);
  return check.largest_ratio;
}

}  // namespace

void check_posts(Job& job) {
  Listing* summary_file = nullptr;
  // The callback sets `summary_file` through a reference, so the pointer must be declared before
  // the run. It stays null when the control data ask for no file.
  column::Run run(job, description, [&](const column::Control& control) {
    if (!control.writes_file) return;
    summary_file = &start_summary_file(job, files::steel_column_summary, "COLUMN");
  });
  const auto input = read_post_input(run);
  // Declared outside the loop, so that one report serves all columns.
  column::FoundationReport foundation(run.control);

  for_each_column(run, input, [&](std::span<const ColumnLevel> levels) {
    std::vector<int> numbers;
    std::vector<double> ratios;
    // Both lists grow by one entry per level, and a level that is not checked adds 0. Number and
    // ratio therefore stay paired in the summaries.
    for (const auto& level : levels) {
      numbers.push_back(level.level->number);
      ratios.push_back(
          working_on(level, [&] { return check_level(run, input, level, foundation); }));
    }
    print_summary(run.out, "LVL", numbers, ratios);
    if (summary_file != nullptr) print_summary(*summary_file, "LVL", numbers, ratios);
  });
}

}  // namespace morva::design::steel
