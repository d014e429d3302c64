/*
 * Runs the first three phases of the analysis: stories, then properties, then frame types and
 * their positions. All phases read from the same card reader, so they must run in this order, and
 * the frame phase also needs the results of the two before it. Limits on size are checked ahead of
 * the work they guard, and input is printed soon after it is read.
 */
#include "analysis/model/formation.h"
#include "analysis/model/frame_report.h"
#include "analysis/model/property_report.h"
#include "analysis/model/story_report.h"
#include "analysis/phases.h"
#include "analysis/solution/static_report.h"

namespace morva::analysis {
namespace {

void form_stiffness(const Run& run, const FrameType& frame) {
  const LevelFreedoms freedoms(frame.header);
  // One condensation goes through all levels in turn. What a level eliminates is written right
  // after that level, and what is left after the last one makes up the remainder and the condensed
  // frame.
  Condensation condensation(freedoms);
  for (const auto& level : frame.levels) {
    run.console.line(X<5>, I<5>(frame.number), I<5>(level.number));
    condense_level(condensation, frame, level, run.release.beam_loads);
    run.files.frame_stiffness.write_level(frame, condensation.eliminated());
  }
  write_remainder(run.files.remainder, condensation, freedoms);
  write_condensed_frame(run.files.solution, condensation.result(), run.control.story_count);
}

FrameType prepare_frame_type(const Run& run, int number, const FrameContext& context) {
  const auto given = read_frame_header(run.control, run.files.cards);
  print_frame_header(run.out, given);
  // The listing shows the header as given; the size check and the reading of the cards use the one
  // that the rule returns.
  const auto header = with_single_line_rule(given, run.control);
  run.require(frame_need(run.control, header));

  run.console.line(" FORM STIFFNESS FRAME TYPE", I<3>(number));
  auto input = read_frame_cards(number, header, context, run.files.cards);
  print_frame_input(run.out, input, run.control);
  check_frame(input.type);
  // A data check forms no stiffness and writes no tables, but the counts below are written in
  // either case.
  if (!run.control.is_data_check()) {
    form_stiffness(run, input.type);
    run.files.frame_stiffness.write_tables(input.type, context.properties);
  }
  run.files.frame_stiffness.write_counts(input.type, context.properties);
  // A member of a local object is not moved on return by itself, so without std::move the whole
  // frame type would be copied.
  return std::move(input.type);
}

}  // namespace

Building story_phase(const Run& run) {
  run.console.line(" READ STORY DATA");
  auto input = read_stories(run.control, run.files.cards, run.files.scratch);
  print_story_input(run.out, input);
  if (input.seismic) {
    const auto forces = distribute(input.building.stories, *input.seismic);
    // Puts the forces into the stories as lateral cases. This has to come before the printing,
    // which takes its story loads from the building.
    set_lateral_cases(input.building.stories, forces);
    print_seismic_forces(run.out, input, forces);
  }
  print_lateral_cases(run.out, input.building);
  return std::move(input.building);
}

Properties property_phase(const Run& run) {
  run.console.line(" READ PROPERTIES AND VERTICAL LOADINGS");
  const Words need = property_need(run.control);
  // A need equal to the limit still passes.
  if (const int size = run.release.work_limit.size_for(run.control); need > size) {
    run.control.place.refuse("the size of the tables of NCP, NBP, NFEF, NGCT, NGBT and NGLT", need,
                             join("at most MTOT = ", size));
  }
  auto properties = read_properties(run.control, run.files.cards, run.files.scratch);
  print_properties(run.out, properties);
  // Stories and properties have both been read through this file by now, so its records can be
  // dropped.
  run.files.scratch.recreate();
  return properties;
}

Frames frame_phase(const Run& run, const Building& building, const Properties& properties) {
  Frames frames;
  for (int number = 1; number <= run.control.frame_type_count; ++number) {
    // The types are stored in the order of their numbers, because Frames::type_of finds type n at
    // index n - 1.
    frames.types.push_back(prepare_frame_type(run, number, {run.control, building, properties}));
  }
  run.require(static_need(run.control));
  frames.positions = read_frame_positions(run.control, run.files.cards);
  print_frame_positions(run.out, frames.positions);
  return frames;
}

}  // namespace morva::analysis
