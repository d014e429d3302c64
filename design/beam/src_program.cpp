/*
 * Runs the SRC beam design from the input cards to the listing and the optional bar schedule. The
 * control record, levels, sections and factors are read once; then each frame record brings its
 * section locations and perhaps torsions, after which the scan hands over that frame's beams one
 * by one. A beam with a section number is prepared, designed around its steel section and printed.
 */
#include <optional>

#include "design/beam/echo.h"
#include "design/beam/programs.h"
#include "design/beam/records.h"
#include "design/beam/report.h"
#include "design/beam/schedule.h"
#include "design/beam/src_design.h"
#include "design/beam/src_input.h"
#include "design/common/frame_scan.h"
#include "exchange/files.h"

namespace morva::design::beam {
namespace {

struct SrcOutputs {
  Listing& listing;
  // Stays empty unless the control record asks for a bar schedule, so each use tests it first.
  std::optional<BarSchedule> schedule = {};
};

void design_beam(const BeamRecord& record, int section_number, const SrcInput& input,
                 const TorsionTable& torsions, SrcOutputs& outputs) {
  const auto& basis = input.basis_of(record);
  const auto beam = prepare_beam(record, input, torsions);
  // Section numbers count from 1, so 0 must not get here; design_frame filters it out.
  const auto steel = steel_section(input.sections[section_number - 1]);
  working_on(record, [&] {
    const auto design = design_src_beam(basis, beam, steel);
    print_src_beam_line(outputs.listing, record, beam.geometry);
    print_steel_section(outputs.listing, section_number, steel, design.required_web);
    print_design(outputs.listing, basis.material, design.concrete);
    if (outputs.schedule) {
      outputs.schedule->add_beam(record, {input.level_labels[record.level - 1]}, basis,
                                 beam.geometry, design.concrete);
    }
  });
}

void design_frame(Job& job, FrameScan& scan, const SrcInput& input, const LocationTable& locations,
                  const TorsionTable& torsions, SrcOutputs& outputs) {
  std::optional<int> level;
  while (const auto record = scan.next<BeamRecord>()) {
    check_condition_count(input.counts, record->rows.size());
    if (!level) announce_frame(job, record->frame);
    // An empty `level` differs from any number, so the first record starts a level as well.
    // Records on levels 5, 5, 4 start two levels, 5 and 4.
    if (level != record->level && outputs.schedule) {
      outputs.schedule->start_level(record->frame, record->level);
    }
    level = record->level;
    // The test for a beam comes first, so a record without one never has its bay and level checked
    // against the table.
    const int section_number = has_beam(*record) ? locations.section_of(*record) : 0;
    if (section_number != 0) design_beam(*record, section_number, input, torsions, outputs);
  }
}

}  // namespace

void design_src_beams(Job& job, const Build& build) {
  CardReader cards(files::src_beam_input);
  FrameScan scan(job);
  auto& out = job.listing();
  print_banner(out, {"**** SRC - BEAM DESIGN ****"});
  print_title(out, read_title(cards));

  const auto control = read_src_control(cards);
  SrcOutputs outputs{out};
  if (control.counts.bar_schedule) outputs.schedule.emplace(job.create_text(files::src_beam_bars));
  echo_control(out, control);
  const auto input = read_src_input(cards, out, control);

  // Lives outside the loop because a frame may rely on the locations that earlier frames left in
  // it.
  LocationTable locations(build.max_bays);
  while (cards.has_card()) {
    const auto frame = read_frame_record(cards, build.max_bays);
    locations.read(cards, out, frame, input);
    // Made anew for each frame, unlike the locations: torsions do not carry over to a frame whose
    // ITOR is 0.
    TorsionTable torsions;
    if (frame.has_torsion) {
      echo_src_torsion_title(out);
      torsions = TorsionTable(cards, out, build.max_bays);
    }
    scan.start_frame(frame.frame, frame.place);
    design_frame(job, scan, input, locations, torsions, outputs);
  }
}

}  // namespace morva::design::beam
