/*
 * Checks the beams of steel frames and lists, for each level, the section and the largest ratio of
 * every bay. The control record fixes the method and whether a summary file is written as well.
 * Each frame record then fills the beam table, and the beams that the scan returns are looked up
 * in it by level and bay. The control data must be read before the first frame, as every later
 * step uses them.
 */
#include "design/common/frame_scan.h"
#include "design/steel/control.h"
#include "design/steel/girder_report.h"
#include "design/steel/programs.h"
#include "design/steel/rows.h"
#include "exchange/files.h"

namespace morva::design::steel {
namespace {

// The sign alone selects the method: 0 is elastic, 1 plastic, and -1 plastic with the bracing
// limit.
GirderMethod method_of(double rstl) {
  if (rstl == 0) return GirderMethod::elastic;
  return rstl > 0 ? GirderMethod::plastic : GirderMethod::plastic_with_bracing_limit;
}

class GirderRun {
 public:
  explicit GirderRun(Job& job) : job_(job), scan_(job), out_(job.listing()) {}

  void run() {
    read_input();
    while (cards_.has_card()) check_frame();
  }

 private:
  void read_input();
  void check_frame();
  void check_beam(const BeamRecord& beam, LevelSummary& summary);

  Job& job_;
  CardReader cards_{files::steel_beam_input};
  FrameScan scan_;
  Listing& out_;
  // Stays null unless the control record asks for the file, so each use tests it first.
  Listing* summary_file_ = nullptr;
  BeamFamilyCounts counts_{};
  GirderMethod method_{};
  std::vector<SectionRecord> sections_;
  std::vector<Combination> combinations_;
  BeamTable table_;
};

void GirderRun::read_input() {
  print_banner(out_, {"**** STEEL BEAM DESIGN ****"});
  print_title(out_, read_title(cards_));
  auto card = cards_.next("design control record");
  auto [counts, section_count] = read_control(card);
  method_ = method_of(card.real("RSTL"));
  // A negative frame count is a switch: -3 means 3 frames and a summary file. The sign is removed
  // before the counts are printed and stored, so later code sees only the positive number.
  if (counts.frames < 0) {
    counts.frames = -counts.frames;
    summary_file_ = &start_summary_file(job_, files::steel_beam_summary, "BEAM");
  }
  print_control(out_, counts);
  counts_ = counts;
  sections_ = read_girder_sections(cards_, section_count, out_);
  combinations_ = read_combinations(cards_, counts.load_conditions, counts.combinations, out_,
                                    combination_of_force);
  out_.blank_lines(2);
}

void GirderRun::check_frame() {
  const auto frame = read_frame_record(cards_);
  print_girder_frame_heading(out_, frame.frame);
  if (summary_file_ != nullptr) print_girder_frame_heading(*summary_file_, frame.frame);
  // One table serves all frames in turn, so it must be read for this frame before its beams are
  // checked.
  table_.read(cards_, frame);
  print_beam_table(out_, frame, table_);

  scan_.start_frame(frame.frame, frame.place);
  auto beam = scan_.next<BeamRecord>();
  if (beam) announce_frame(job_, frame.frame);
  while (beam) {
    // The summary takes its level from the current beam, so the inner loop uses up at least one
    // beam and the outer loop moves on. Only consecutive beams of a level share a summary. Bays
    // that are not checked keep 0 for section and ratio.
    LevelSummary summary{beam->level, std::vector<int>(frame.bay_count),
                         std::vector<double>(frame.bay_count)};
    for (; beam && beam->level == summary.level; beam = scan_.next<BeamRecord>()) {
      working_on(*beam, [&] { check_beam(*beam, summary); });
    }
    print_level_summary(out_, summary);
    if (summary_file_ != nullptr) write_level_summary(*summary_file_, summary);
  }
}

void GirderRun::check_beam(const BeamRecord& beam, LevelSummary& summary) {
  check_condition_count(counts_, beam.rows.size());
  const auto place = beam.place();
  const auto* entry = table_.find(place.within("LEVEL", beam.level, {1, max_stories}),
                                  place.within("LOCN", beam.bay, {1, max_bays}));
  const bool empty_bay = beam.length == 0;
  if (entry == nullptr || entry->end_section == 0 || empty_bay) return;

  const double span = place.positive("LEN", beam.length);
  const auto forces = combine(beam, combinations_);
  // The forces are combined first because they help to decide whether the girder needs its plastic
  // checks.
  const auto girder =
      girder_of(*entry, span, sections_, method_, forces.needs_plastic_checks(method_));
  const auto check = check_girder(girder, forces, method_);
  print_girder(out_, beam, entry->end_section, forces.largest, check);
  // A beam beyond the frame's bay count is still checked and printed, but has no place in the
  // summary. With 5 bays, bay 5 goes to element 4 and bay 6 is left out.
  if (beam.bay <= count_of(summary.ratios)) {
    summary.sections[beam.bay - 1] = entry->end_section;
    summary.ratios[beam.bay - 1] = larger(summary.ratios[beam.bay - 1], check.largest_ratio);
  }
}

}  // namespace

void check_girders(Job& job) { GirderRun(job).run(); }

}  // namespace morva::design::steel
