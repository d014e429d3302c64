/*
 * Reads the RC beam input in the order of its cards and answers which frames and beams are to be
 * designed. The control record comes first, because its counts and switches decide how much
 * read_rc_input reads. TorsionBlocks goes on with the same card reader, so it can be used only
 * after read_rc_input is done. It holds at most one block head at a time and reads the block's
 * records when the frame comes up.
 */
#include "design/beam/rc_input.h"

#include <cmath>

#include "design/beam/echo.h"

namespace morva::design::beam {
namespace {

constexpr int max_labelled_frames = 50;
constexpr int label_width = 5;

FrameLabels read_frame_labels(CardReader& cards, int frame, int max_bays) {
  constexpr int labels_per_line = 10;
  const auto what = join("beam labels of frame ", frame);
  auto line = cards.next_line(what);
  const int count = line.integer("SPAN", label_width);
  line.place().within("SPAN", count, {0, max_bays});
  FrameLabels labels{line.text(label_width), {}};
  for (int n = 0; n < count; ++n) {
    // The first line holds SPAN, the frame's label and up to 10 beam labels. A further line skips
    // the two leading fields, so that its labels stand in the same columns: 23 labels take lines
    // of 10, 10 and 3.
    if (n > 0 && n % labels_per_line == 0) {
      line = cards.next_line(what);
      line.skip(2 * label_width);
    }
    labels.beams.push_back(line.text(label_width));
  }
  return labels;
}

/// The label of a number counted from 1; empty where none was read.
std::string_view label_at(const std::vector<std::string>& labels, int number) {
  if (!Range{1, count_of(labels)}.contains(number)) return {};
  return labels[number - 1];
}

// Whole fields of five characters are compared, so a "0" counts only in the first column. The
// empty view that label_at gives for a missing label matches neither, and such a beam or level is
// designed.
bool leaves_out(std::string_view label) { return label == "     " || label == "0    "; }

}  // namespace

RcControl read_rc_control(CardReader& cards) {
  auto card = cards.next("design control record");
  RcControl control{};
  control.counts = read_counts(card);
  control.labelled = card.integer("NLAB") != 0;
  control.method = card.integer("METHOD") == 0 ? Method::strength : Method::working_stress;
  const double ductility = card.real("DUCT");
  // DUCT = -1 asks for ductile design and the joint check. DUCT = 0.5 asks for neither, but is
  // still not 0 for the steel ratio warning.
  control.ductile = std::abs(ductility) >= 1;
  control.checks_joints = ductility <= -1;
  // Needs the sign of NS, which the next line removes.
  control.warns_of_steel_ratio = control.counts.stories < 0 && ductility != 0;
  control.counts.stories = std::abs(control.counts.stories);
  if (control.labelled && control.counts.frames > max_labelled_frames) {
    card.refuse("NF", control.counts.frames,
                join("at most ", max_labelled_frames, " when NLAB is not 0"));
  }
  return control;
}

bool RcInput::selects_frame(int frame) const {
  // A frame whose SPAN was 0 has an empty list and is passed over, as is one numbered above NF.
  return !labelled || (Range{1, count_of(frame_labels)}.contains(frame) &&
                       !frame_labels[frame - 1].beams.empty());
}

bool RcInput::selects_beam(const BeamRecord& record) const {
  return !leaves_out(beam_label(record)) && !leaves_out(label_at(level_labels, record.level));
}

std::string_view RcInput::beam_label(const BeamRecord& record) const {
  if (!Range{1, count_of(frame_labels)}.contains(record.frame)) return {};
  return label_at(frame_labels[record.frame - 1].beams, record.bay);
}

RcInput read_rc_input(CardReader& cards, Listing& out, const RcControl& control, int max_bays) {
  RcInput input;
  input.counts = control.counts;
  input.labelled = control.labelled;
  read_levels(cards, out, {.material = {}, .method = control.method, .ductile = control.ductile},
              input);
  read_factors(cards, out, input);
  if (input.labelled) {
    echo_label_heading(out);
    for (int frame = 1; frame <= input.counts.frames; ++frame) {
      input.frame_labels.push_back(read_frame_labels(cards, frame, max_bays));
      echo_labels(out, frame, input.frame_labels.back());
    }
    out.line();
  }
  return input;
}

TorsionTable TorsionBlocks::take(int frame, Listing& out) {
  const auto* head = waiting();
  // A block for another frame stays waiting and holds back those behind it, so the blocks must
  // stand in the order in which their frames come.
  if (head == nullptr || head->frame != frame) return {};
  head_.reset();
  echo_rc_torsion_title(out, frame);
  return {cards_, out, max_bays_};
}

void TorsionBlocks::report_unused(Job& job) {
  while (const auto* head = waiting()) {
    job.report_fault(head->place.report(
        join("the torsion of frame ", head->frame,
             " was not used; give each block once, from the last frame to the first, and only for "
             "frames that have beams")));
    // Clearing the head and reading on to the record with BAY 0 brings the reader to the next
    // block's head.
    head_.reset();
    while (read_torsion_record(cards_, max_bays_)) continue;
  }
}

const TorsionBlocks::Head* TorsionBlocks::waiting() {
  if (!head_ && cards_.has_card()) {
    auto card = cards_.next("torsion block");
    const int frame = card.integer("NFT");
    head_ = Head{frame, card.place()};
  }
  // A head of 0 or less is never taken, so that nothing after it is read.
  return head_ && head_->frame > 0 ? &*head_ : nullptr;
}

}  // namespace morva::design::beam
