/*
 * Runs the RC beam job: it reads the input, opens the outputs that the control record asks for,
 * and designs the beams in one pass over the design data. design_frames takes the first bay of a
 * level and design_level the rest, from left to right. Each beam sees the one before it through
 * previous_ and the one after it by peeking at the data. Torsion blocks are taken as the frames
 * change, and those left over are reported at the end.
 */
#include <optional>

#include "design/beam/echo.h"
#include "design/beam/joints.h"
#include "design/beam/programs.h"
#include "design/beam/rc_design.h"
#include "design/beam/rc_input.h"
#include "design/beam/records.h"
#include "design/beam/report.h"
#include "design/beam/schedule.h"
#include "design/common/frame_scan.h"
#include "exchange/files.h"

namespace morva::design::beam {
namespace {

/// "BEAM.COL" and "BEAM.KDT".
class JointFiles {
 public:
  JointFiles(Job& job, const Title& title)
      : report_(job.create_text(files::beam_joint_report)),
        records_(job.open_records(files::beam_joints)) {
    // Emptied first, so that the file holds only the joints of this job.
    records_.clear();
    print_joint_heading(report_, title);
  }

  void write(int frame, int level, const std::vector<JointCheck>& joints) {
    print_joints(report_, frame, level, joints);
    BeamJointRecord record{frame, level, {}};
    // Only the demand goes to the record file; the strength that it is compared with appears in
    // the report alone.
    for (const auto& joint : joints) record.joints.push_back(joint.demand);
    write_beam_joints(records_, record);
  }

 private:
  Listing& report_;
  RecordFile& records_;
};

struct Outputs {
  Listing& listing;
  // The schedule is present only when NF was negative, and the joint files only when DUCT is -1 or
  // less. The pass tests these optionals instead of the control record.
  std::optional<BarSchedule> schedule = {};
  std::optional<JointFiles> joints = {};
};

/// A designed beam, as the one after it on its level sees it.
struct PreviousBeam {
  // A copy, because design_level overwrites its record with the next bay.
  BeamRecord record;
  Faces<double> right_end_steel;
};

/// Bars run through a joint between two beams, unless one of them has a stiff link's mark of
/// 0.001 or more.
bool share_bars(const BeamRecord& first, const BeamRecord& second) {
  const auto is_beam = [](const BeamRecord& record) { return record.stiff_link_mark < 0.001; };
  // Bays that follow each other in the data need not meet, so the column lines are compared as
  // well.
  return first.end_j.line == second.end_i.line && is_beam(first) && is_beam(second);
}

/// One pass over the design data file, which designs the beams as they come.
class BeamPass {
 public:
  BeamPass(DesignDataReader& data, const Build& build, const RcControl& control,
           const RcInput& input, Outputs& outputs)
      : data_(data), build_(build), control_(control), input_(input), outputs_(outputs) {}

  void design_frames(Job& job, TorsionBlocks& torsion_blocks) {
    std::optional<int> frame;
    while (const auto record = data_.next()) {
      const auto* first = std::get_if<BeamRecord>(&*record);
      if (first == nullptr) continue;
      check_condition_count(input_.counts, first->rows.size());
      const bool selected = input_.selects_frame(first->frame);
      // An empty optional differs from every number, so the first frame counts as a change too.
      if (frame != first->frame) {
        frame = first->frame;
        // Done even for a frame that is not selected, since its block would otherwise keep waiting
        // and hold back those of later frames.
        torsions_ = torsion_blocks.take(*frame, outputs_.listing);
        if (selected) announce_frame(job, *frame);
      }
      if (selected) design_level(*first);
    }
  }

 private:
  /// The next record, if it is a bay of the same level; it lasts until the file is read.
  const BeamRecord* bay_after(const BeamRecord& record) {
    // std::get_if gives null both for a null pointer and for a record of another kind, and either
    // one ends the level.
    const auto* next = std::get_if<BeamRecord>(data_.peek());
    const bool same = next != nullptr && next->frame == record.frame && next->level == record.level;
    return same ? next : nullptr;
  }

  void design_level(BeamRecord record) {
    if (outputs_.schedule) outputs_.schedule->start_level(record.frame, record.level);
    JointChain joints(build_.max_bays);
    // The last beam of another level must not count as a left neighbour.
    previous_.reset();
    while (true) {
      // Bays without a beam are added too, which keeps the joint numbers right. This comes before
      // design_beam, because add_beam fills the joints of the bay last added.
      if (outputs_.joints) joints.add_bay(record);
      if (has_beam(record) && input_.selects_beam(record)) design_beam(record, joints);
      if (bay_after(record) == nullptr) break;
      // bay_after has just shown that the next record is a BeamRecord, so std::get does not throw.
      record = std::get<BeamRecord>(*data_.next());
    }
    // previous_ is set only if a beam was designed on this level; otherwise no joints are written
    // for it.
    if (outputs_.joints && previous_) {
      working_on(previous_->record, [&] {
        outputs_.joints->write(record.frame, record.level, joints.check(input_.basis_of(record)));
      });
    }
  }

  void design_beam(const BeamRecord& record, JointChain& joints) {
    check_position(record, "LOCN (bay)", record.bay, build_.max_bays);
    const auto& basis = input_.basis_of(record);
    const auto beam = prepare_beam(record, input_, torsions_);
    // The pointer lasts only until the data is read again, so it is used up within this call. The
    // last bay of a level has no right neighbour.
    const auto* next = basis.ductile && record.bay < record.bay_count ? bay_after(record) : nullptr;
    working_on(record, [&] {
      const auto design =
          design_rc_beam(basis, beam, record.rows[0], neighbours_of(record, next, basis));
      if (outputs_.joints) joints.add_beam(record, basis.material, beam.geometry, design.bars);
      report(record, basis, beam.geometry, design);
      // Replaced only after neighbours_of has used the old value. It keeps the final steel areas,
      // with the torsion steel included, not the bar counts.
      previous_ = {record, {design.steel.faces.top[right], design.steel.faces.bottom[right]}};
    });
  }

  [[nodiscard]] Neighbours neighbours_of(const BeamRecord& record, const BeamRecord* next,
                                         const Basis& basis) const {
    Neighbours neighbours;
    // The left neighbour is already designed and gives its actual steel. The right one is not, so
    // its steel is estimated from its own section and left-end moments.
    if (previous_ && share_bars(previous_->record, record)) {
      neighbours.at_left = previous_->right_end_steel;
    }
    if (next == nullptr || !share_bars(record, *next)) return neighbours;
    if (const auto section = neighbour_section(*next, basis.bar_cover())) {
      neighbours.at_right =
          expected_end_steel(basis, *section, left_end_moments(*next, input_.combinations));
    }
    return neighbours;
  }

  void report(const BeamRecord& record, const Basis& basis, const Geometry& beam,
              const BeamDesign& design) {
    auto& out = outputs_.listing;
    // Printed with the first designed beam, so a frame in which none is designed gets no line.
    if (printed_frame_ != record.frame) print_frame_line(out, input_, record.frame);
    printed_frame_ = record.frame;
    print_rc_beam_line(out, input_, record, beam, build_.bay_digits);
    print_design(out, basis.material, design);
    if (control_.warns_of_steel_ratio) {
      print_steel_ratio_warning(out, largest_steel_ratio(beam, design.steel.faces));
    }
    if (outputs_.schedule) {
      // The level was checked by basis_of in design_beam, and there is one label for each level.
      BeamName name{input_.level_labels[record.level - 1]};
      if (input_.labelled) name.beam = input_.beam_label(record);
      outputs_.schedule->add_beam(record, name, basis, beam, design);
    }
  }

  DesignDataReader& data_;
  const Build& build_;
  const RcControl& control_;
  const RcInput& input_;
  Outputs& outputs_;
  // Holds the current frame's torsions; design_frames replaces it at each change of frame.
  TorsionTable torsions_;
  std::optional<PreviousBeam> previous_;
  std::optional<int> printed_frame_;
};

}  // namespace

void design_rc_beams(Job& job, const Build& build) {
  CardReader cards(files::beam_input);
  DesignDataReader data;
  auto& out = job.listing();
  print_banner(out, {"**** R.C. - BEAM DESIGN ****"});
  const auto title = read_title(cards);
  print_title(out, title);

  const auto control = read_rc_control(cards);
  Outputs outputs{out};
  if (control.counts.bar_schedule) outputs.schedule.emplace(job.create_text(files::beam_bars));
  echo_control(out, control);
  if (control.checks_joints) outputs.joints.emplace(job, title);
  const auto input = read_rc_input(cards, out, control, build.max_bays);

  // Made only now, because the blocks follow the rest of the input in the same reader.
  TorsionBlocks torsion_blocks(cards, build.max_bays);
  BeamPass(data, build, control, input, outputs).design_frames(job, torsion_blocks);
  // Only after the whole pass is it known which blocks no frame took.
  torsion_blocks.report_unused(job);
}

}  // namespace morva::design::beam
