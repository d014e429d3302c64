/*
 * Runs the two SRC column programs over each column and level. The steel shape takes its share of
 * the loads first, and the concrete design gets the rest and yields the bars for the bar file.
 * CompositeRun holds the run, the input and the steps common to both programs. Its start_level has
 * to return true before share is called, because share looks up the shape without testing for 0.
 */
#include "design/composite/programs.h"

#include "design/column/bar_file.h"
#include "design/column/design_report.h"
#include "design/column/family/report.h"
#include "design/column/family/story_cycles.h"
#include "design/composite/descriptions.h"
#include "design/composite/input.h"
#include "design/composite/report.h"

namespace morva::design::composite {
namespace {

using column::ColumnLevel;
using column::ConcreteColumn;
using column::Forces;

/// What both programs do before they design the concrete of a level.
class CompositeRun {
 public:
  // Members are initialised in the order of their declaration, not of this list; run has to stay
  // declared first, since the bar file and the reading of the input both use it.
  CompositeRun(Job& job, const column::Description& program)
      : run(job, program), bars(run, files::src_column_bars), input(read_src_input(run)) {}

  [[nodiscard]] std::vector<Forces> forces_of(const ColumnLevel& column) const {
    auto factored = factored_forces(column);
    if (run.control.is_ductile()) raise_moments(factored);
    return factored;
  }

  /// Whether the level has a shape. The foundation data are printed either way.
  [[nodiscard]] bool start_level(const ColumnLevel& column) {
    foundation_.print_if_due(run.out, column);
    return shape_number(column) != 0;
  }

  /// Prints the level's heading and its shape. Returns the concrete, unless there is none to
  /// design, and then leaves in `factored` only the concrete's part of the axial forces.
  std::optional<ConcreteColumn> share(const ColumnLevel& column, std::span<Forces> factored) {
    check_designable(column, column::Ductility::none);
    const auto shape = column_shape(input.shapes[shape_number(column) - 1]);
    const auto slenderness = slenderness_of(column, run.control);
    const PerAxis<double> ratios{slenderness.x.ratio, slenderness.y.ratio};
    // The raised moments go to the web check and the sharing, not back into `factored`. At KL/R
    // 100 they are doubled: 100 / (150 - 100).
    const auto loads = with_slenderness(design_loads(factored), ratios);
    print_level_heading(run.out, column, slenderness);
    print_slenderness_warnings(run.out, ratios);
    print_capacity(run.out, shape_number(column), capacity_of(shape));
    print_webs(run.out, check_webs(shape, loads));

    const auto sharing = share_loads(column.section(), column.level->material, shape, loads);
    if (const auto* misfit = std::get_if<Misfit>(&sharing)) {
      print_misfit(run.out, *misfit);
      // `factored` is still unchanged here, so a list printed after a misfit shows the whole axial
      // forces.
      return std::nullopt;
    }
    const auto& concrete = std::get<ConcreteColumn>(sharing);
    // Pairs loads and forces by index. share_loads and with_slenderness both keep the number and
    // order of the loads, and must go on doing so.
    for (int n = 0; n < count_of(factored); ++n) factored[n].axial = concrete.loads[n].axial;
    return concrete;
  }

  column::Run run;
  column::BarFile bars;
  const Input input;

 private:
  [[nodiscard]] int shape_number(const ColumnLevel& column) const {
    // Columns and levels count from 1, the vectors from 0.
    return input.shape_numbers[column.column - 1][column.level->number - 1];
  }

  column::FoundationReport foundation_{run.control};
};

}  // namespace

void design_biaxial_src_columns(Job& job) {
  CompositeRun src(job, compbiax_description);
  auto& out = src.run.out;
  for_each_column_level(src.run, src.input, [&](const ColumnLevel& column) {
    auto factored = src.forces_of(column);
    // Tested before start_level, so a level left to the steel prints no foundation data through
    // this path and needs no shape.
    if (column.level->load_reduction < 0) {
      print_level_left_to_steel(out, column);
    } else if (!src.start_level(column)) {
      // Leaves the level altogether, so its forces are not listed either.
      return;
    } else if (const auto concrete = src.share(column, factored)) {
      const auto design = design_biaxially(*concrete);
      print_design(out, *concrete, design);
      // The design may come without a result, and the bar file then gets no entry for this level.
      if (design.required) src.bars.write(column, *design.required);
    }
    // Also reached after a misfit and for a level left to the steel.
    if (column.level->lists_forces) print_factored_forces(out, factored, "NO");
  });
}

void design_uniaxial_src_columns(Job& job) {
  CompositeRun src(job, compuniax_description);
  auto& out = src.run.out;
  for_each_column_level(src.run, src.input, [&](const ColumnLevel& column) {
    if (!src.start_level(column)) return;
    auto factored = src.forces_of(column);
    const auto concrete = src.share(column, factored);
    if (!concrete) return;
    const auto design =
        design_uniaxially(*concrete, src.run.control.end_share, column::coarse_search);
    // By now `factored` has the concrete's axial forces, but moments and shears from before
    // slenderness and sharing.
    print_design(out, *concrete, design, factored);
    src.bars.write(column, design.required);
    // Unlike the biaxial program, this one lists forces only for levels whose concrete was
    // designed, as it needs the ratios of the design.
    if (column.level->lists_forces) print_combination_forces(out, factored, design.ratios);
  });
}

}  // namespace morva::design::composite
