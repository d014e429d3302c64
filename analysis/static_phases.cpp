/*
 * Solves the building for its static load cases and later turns the displacements back into member
 * forces. static_phase reads the condensed frames, adds them into the building's equations, stores
 * the stiffness and solves. member_force_phase takes the static displacements together with the
 * dynamic ones, writes one record for each frame, then reads the records back and works through
 * each frame level by level. Both phases go through the solution file in sequence, so a loop that
 * reads must keep the order in which the records were written.
 */
#include "analysis/phases.h"
#include "analysis/solution/assembly.h"
#include "analysis/solution/design_records.h"
#include "analysis/solution/force_report.h"
#include "analysis/solution/solution_records.h"
#include "analysis/solution/static_report.h"

namespace morva::analysis {
namespace {

// The positions must be grouped by type, in the order of `frames.types`, because one cursor runs
// through them. With types 1 and 2, positions of types 1, 1, 2 are all added, but 2, 1, 1 would
// leave out the last two.
BuildingEquations assemble(RecordFile& file, const Building& building, const Frames& frames) {
  BuildingEquations equations(building);
  file.rewind();
  auto position = frames.positions.begin();
  for (const auto& type : frames.types) {
    // Read even when no position uses the type, so that the next read starts at the right record.
    const auto frame = read_condensed_frame(file, type.header.level_count);
    for (; position != frames.positions.end() && position->type == type.number; ++position) {
      equations.add(frame, *position);
    }
  }
  return equations;
}

void write_frame_displacements(const Run& run, const Building& building, const Frames& frames,
                               const Matrix& displacements) {
  run.files.solution.rewind();
  for (auto frame = frames.positions.rbegin(); frame != frames.positions.rend(); ++frame) {
    run.console.line(" COMPUTE DISPLACEMENT OF FRAME ", I<3>(frame->number));
    const int levels = frames.type_of(*frame).header.level_count;
    run.files.solution.write(frame_displacement_record(
        *frame, frame_displacements(building, displacements, *frame, levels)));
  }
}

void recover_member_forces(const Run& run, const FramePosition& position, const FrameType& frame,
                           const Matrix& floor_displacements, const ForceRules& rules) {
  run.console.line(" COMPUTE MEMBER FORCE OF FRAME ", I<3>(position.number));
  const LevelFreedoms freedoms(frame.header);
  JointDisplacements displacements(freedoms, floor_displacements);
  EliminatedJoints joints(freedoms.count(), freedoms.joint_count);
  DesignDataWriter writer(run.files.design_data);
  // Runs from the last level to the first. `joints` must be filled before recover uses it, and
  // recover must have run before the level's forces are taken from the table.
  for (auto level = frame.levels.rbegin(); level != frame.levels.rend(); ++level) {
    run.console.line(X<5>, I<5>(position.number), I<5>(level->number));
    run.files.frame_stiffness.read_level(frame, *level, joints);
    displacements.recover(joints, level->index);
    const auto forces = level_forces(frame, *level, displacements.table(), rules);
    print_level_forces(run.out, position, *level, forces, rules);
    write_design_records(writer, position.number, frame, *level, forces, rules);
  }
}

}  // namespace

StaticSolution static_phase(const Run& run, const Building& building, const Frames& frames) {
  auto& file = run.files.solution;
  const auto equations = assemble(file, building, frames);
  rewrite(file, building_stiffness_record(equations.stiffness()));
  // Solved for the modes alone too, since that shows whether the building stands.
  auto displacements = equations.solve();
  // A run for the modes alone stores no static tables, but its displacements are still returned.
  if (run.control.type.solves_static_cases()) {
    print_static_results(run.out, building, displacements);
    file.write(table_record(displacements));
    file.write(frame_position_record(building, frames.positions, frames.types));
  }
  return {equations.stiffness(), std::move(displacements)};
}

void member_force_phase(const Run& run, const Building& building, const Frames& frames,
                        const Matrix& static_displacements, const DynamicSolution& dynamic) {
  const int dynamic_columns = dynamic.displacements.columns();
  run.require(displacement_need(run.control, dynamic_columns));
  // The static columns come first and the dynamic ones after them.
  write_frame_displacements(run, building, frames,
                            side_by_side(static_displacements, dynamic.displacements));

  const ForceRules rules{read_load_conditions(run.control.load_condition_count, run.files.cards),
                         dynamic.columns, run.release.beam_loads, run.release.quarter_shears};
  print_load_conditions(run.out, rules.conditions);
  run.files.solution.rewind();
  // The same backward order as in write_frame_displacements.
  for (auto frame = frames.positions.rbegin(); frame != frames.positions.rend(); ++frame) {
    const auto& type = frames.type_of(*frame);
    const auto displacements = read_frame_displacements(run.files.solution, type.header.level_count,
                                                        static_case_count + dynamic_columns);
    // Skipped only after its record has been read; otherwise the next frame would get this frame's
    // displacements.
    if (!frame->has_output()) continue;
    print_frame_displacements(run.out, *frame,
                              under_load_conditions(displacements, rules.conditions, rules.dynamic),
                              rules);
    // Asked for each frame, since the need depends on the header of its type.
    run.require(member_force_need(run.control, type.header, dynamic_columns));
    recover_member_forces(run, *frame, type, displacements, rules);
  }
}

}  // namespace morva::analysis
