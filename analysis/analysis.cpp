/*
 * Runs one building analysis from the first prompt to the member forces. The answer for the drive
 * names the frame stiffness file, the control card chooses the phases, and the results of the
 * earlier phases are passed to the later ones. A building without frames skips the property, frame
 * and static phases and passes empty results on. A data check ends after the frame phase and works
 * out what the remaining phases would need.
 */
#include "analysis/analysis.h"

#include "analysis/control_report.h"
#include "analysis/phases.h"
#include "exchange/files.h"

namespace morva::analysis {
namespace {

/// The letter becomes part of a file name, so nothing else may pass.
char ask_for_drive(Job& job) {
  job.console().line();
  job.console().line(" *** WELCOME TO 'GR-MORVA' Ver 1.0 ***");
  job.console().line();
  // Padding gives an empty answer a first character, since front() needs one.
  const char drive =
      padded(job.ask(" Enter DRIVE (C or D etc) for writing stiffness : "), 1).front();
  if (!Range{'A', 'Z'}.contains(drive) && !Range{'a', 'z'}.contains(drive)) {
    // No file name can be made from a bad answer, so the error names the file with '?' as the
    // drive.
    throw io_error(IoFault::cannot_open, files::frame_stiffness('?'),
                   "the answer for the drive must begin with a letter");
  }
  return drive;
}

Files open_files(Job& job, char drive) {
  return {.solution = job.open_records(files::tape22),
          .frame_stiffness = FrameStiffnessFile(job.open_records(files::frame_stiffness(drive))),
          .cards = CardReader(files::scratch_input),
          .remainder = {job.open_records(files::tape31), job.open_records(files::tape32),
                        job.open_records(files::tape33)},
          .design_data = job.open_records(files::design_data),
          .scratch = job.open_records(files::tape21, RecordFile::Mode::update)};
}

/// A card file without stories asks for this.
void delete_scratch_files(Files& open) {
  // Pointers, so that the loop removes the open files themselves. The design data is not in the
  // list and stays.
  for (auto* const file : {&open.scratch, &open.solution, &open.remainder.joints,
                           &open.remainder.coupling, &open.remainder.floors}) {
    file->remove();
  }
  open.frame_stiffness.remove();
  delete_file(std::string(files::scratch_input));
}

/// A data check reads no cards beyond the frame positions, and so counts no time steps.
void print_remaining_needs(const Run& run, const Frames& frames) {
  const auto& control = run.control;
  const auto earthquake = control.type.earthquake;
  run.require(modal_need(control));
  if (earthquake == Earthquake::time_history) run.require(history_need(control, 0, 0));
  if (!control.type.member_forces) return;

  // With a spectrum, 3 frequencies give 3 columns. A time history passes 0, since its need states
  // the cost of each step separately.
  const int dynamic_columns = earthquake == Earthquake::spectrum ? control.frequency_count : 0;
  run.require(displacement_need(control, dynamic_columns));
  for (int frame = 0; frame < control.frame_count; ++frame) {
    run.require(member_force_need(control, frames.types.back().header, dynamic_columns));
  }
}

void run_phases(const Run& run) {
  const auto& type = run.control.type;
  const auto building = story_phase(run);
  const auto properties = type.has_frames() ? property_phase(run) : Properties{};
  const auto frames = type.has_frames() ? frame_phase(run, building, properties) : Frames{};
  if (run.control.is_data_check()) return print_remaining_needs(run, frames);

  auto statics = type.has_frames() ? static_phase(run, building, frames) : StaticSolution{};
  // Only the stiffness is moved out; the displacements stay in statics for the member forces
  // below.
  const auto dynamics = dynamic_phase(run, building, std::move(statics.stiffness));
  if (type.member_forces)
    member_force_phase(run, building, frames, statics.displacements, dynamics);
}

}  // namespace

void analyse_building(Job& job, const Release& release) {
  print_banner(job.listing(), release);
  // The drive is asked for before open_files runs, so a bad answer throws before a record file is
  // opened here.
  auto open = open_files(job, ask_for_drive(job));
  const auto title = read_building_title(open.cards, "prerun has not run, or has failed");
  const auto card = read_card_record<ControlCard>(open.cards, open.scratch);
  // Must come before checked_control, so that a card with 0 stories ends the run without being
  // judged as a control card.
  if (card.values.story_count <= 0) return delete_scratch_files(open);

  const auto control = checked_control(card, release.input_forms);
  print_control(job.listing(), title, control, release);
  run_phases({release, control, open, job.listing(), job.console()});
}

}  // namespace morva::analysis
