/*
 * Holds the main sequences of three column programs: two that find longitudinal steel, biaxially
 * or uniaxially, and one that designs ties for steel already given. Each reads its input and joint
 * data first and then designs level by level through `for_each_column_level`. The first two share
 * `RcColumnRun`, where `loads_of` must precede `start_level`, since the latter magnifies the loads
 * that the former returns. The third has its own sequence and does not magnify moments for
 * slenderness.
 */
#include "design/column/programs.h"

#include "design/column/bar_file.h"
#include "design/column/descriptions.h"
#include "design/column/design_report.h"
#include "design/column/family/report.h"
#include "design/column/given_steel.h"

namespace morva::design::column {
namespace {

/// What the two programs that find longitudinal steel do before they design a level.
class RcColumnRun {
 public:
  // `run` is declared first because the bar file, the input and the foundation report are all made
  // from it.
  RcColumnRun(Job& job, const Description& program, StiffnessRule stiffness_rule)
      : run(job, program), bars(run, files::column_bars), input(read_input(run)) {
    const auto& control = run.control;
    // Without ductile design `strong_column_` stays empty, which is how `loads_of` later tells the
    // two cases apart, and the joint files are not read.
    if (!control.is_ductile()) return;
    // The joints are looked up by these lines, so the crossing frames must be in place before
    // `read_joints` runs.
    read_crossing_frames(control, input.column_lines);
    strong_column_ = {control.story_count, read_joints(control, input.column_lines),
                      read_stiffnesses(run, input, stiffness_rule)};
  }

  [[nodiscard]] LevelLoads loads_of(const ColumnLevel& column) const {
    if (strong_column_) return strong_column_->loads_of(column);
    const auto factored = factored_forces(column);
    return {factored, design_loads(factored)};
  }

  /// Prints what precedes the design, and magnifies the moments.
  ConcreteColumn start_level(const ColumnLevel& column, std::vector<ColumnLoad> loads) {
    // Comes before any printing for the level, so that a column refused here leaves no heading
    // behind.
    check_designable(column, run.control.ductility);
    const auto slenderness = slenderness_of(column, run.control);
    foundation_.print_if_due(run.out, column);
    print_level_heading(run.out, column, slenderness);
    // Changes the moments in `loads`, so it must run before they are moved into the concrete
    // column. `loads` is this function's own copy, and the caller's stay unmagnified.
    print_warnings(run.out, magnify(loads, slenderness, column, run.control.method));
    return rc_column(column, run.control, std::move(loads));
  }

  Run run;
  BarFile bars;
  Input input;

 private:
  FoundationReport foundation_{run.control};
  std::optional<StrongColumnRule> strong_column_;
};

/// Zeros unless the design is ductile. Only DUCT = -1 takes the crossing frames from their file.
JointTable read_joint_shears(const Control& control, Input& input) {
  // The table of zeros lets the caller pass joint shears on without asking whether the design is
  // ductile.
  if (!control.is_ductile()) return JointTable(control);
  require_file(std::string(files::column_joints));
  if (control.ductility == Ductility::reduced_confinement) {
    read_crossing_frames(control, input.column_lines);
  }
  return read_joints(control, input.column_lines);
}

std::vector<ColumnLoad> loads_for_given_steel(const ColumnLevel& column, const Control& control) {
  auto factored = factored_forces(column);
  if (control.is_ductile()) {
    // Takes the capacity combinations off the end before the moments are raised. This relies on
    // `factored_forces` placing them last and on the list holding at least that many.
    factored.resize(factored.size() - capacity_combinations);
    raise_moments(factored);
  }
  return design_loads(factored);
}

}  // namespace

void design_biaxial_columns(Job& job) {
  RcColumnRun rc(job, rcbiax_description, StiffnessRule::in_plane_of_frame);
  auto& out = rc.run.out;
  for_each_column_level(rc.run, rc.input, [&](const ColumnLevel& column) {
    const auto [factored, loads] = rc.loads_of(column);
    // Such a level does not go through `start_level`: it prints no foundation data and writes no
    // bars.
    if (column.level->load_reduction < 0) {
      print_level_left_to_steel(out, column);
    } else {
      const auto concrete = rc.start_level(column, loads);
      const auto design = design_biaxially(concrete);
      print_design(out, concrete, design);
      // The design may end without a steel area, and then nothing is written to the bar file for
      // this level.
      if (design.required) rc.bars.write(column, *design.required);
    }
    // Stands outside the branch, so the forces are also listed for a level left to steel. They are
    // the factored forces before magnification.
    if (column.level->lists_forces) print_factored_forces(out, factored, "No");
  });
}

void design_uniaxial_columns(Job& job) {
  RcColumnRun rc(job, rcuniax_description, StiffnessRule::both_directions);
  auto& out = rc.run.out;
  for_each_column_level(rc.run, rc.input, [&](const ColumnLevel& column) {
    const auto [factored, loads] = rc.loads_of(column);
    const auto concrete = rc.start_level(column, loads);
    const auto design = design_uniaxially(concrete, rc.run.control.end_share, fine_search);
    print_design(out, concrete, design, factored);
    rc.bars.write(column, design.required);
    // The forces are those before magnification, while the ratios beside them come from the design
    // with the magnified moments.
    if (column.level->lists_forces) print_factored_forces(out, factored, design.ratios);
  });
}

void design_ties_for_given_steel(Job& job) {
  Run run(job, rcuniaxv_description);
  const auto& control = run.control;
  CardReader steel_cards(files::given_column_steel);
  Input input;
  read_levels(run, input);
  read_column_index(run, input);
  // Uses `input.column_lines`, and may replace their Y part, so these must be filled before this
  // call.
  const auto joints = read_joint_shears(control, input);
  const auto given = read_given_steel(steel_cards, control);
  echo_given_steel(run.out, given, control);
  read_loading(run, input);

  for_each_column_level(run, input, [&](const ColumnLevel& column) {
    check_designable(column, control.ductility);
    // Refuses missing or negative steel only now, when the column is known to have a section at
    // this level.
    const auto steel = steel_of(column, given);
    const auto& joint = joints.at(column.column, column.level->number);
    const auto concrete = rc_column(column, control, loads_for_given_steel(column, control));
    start_level_heading(run.out, column);
    // The heading leaves its line open for slenderness values, which this program does not work
    // out, so the line is closed here.
    run.out.line();
    // The joint shears are zero unless the design is ductile.
    print_design(
        run.out, concrete,
        design_capacity_ties(concrete, steel, column.clear_height, {joint.x.shear, joint.y.shear}));
  });
}

}  // namespace morva::design::column
