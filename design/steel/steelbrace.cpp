/*
 * Checks the diagonal braces of steel frames against their axial forces in each load combination.
 * The control data, sections and combinations are read once and shared by all frames. Each frame
 * record then brings its own table of diagonals, and the scan supplies the brace records of that
 * frame. A brace finds its diagonal by number, and the two must agree on the location before
 * anything is computed.
 */
#include "design/common/combinations.h"
#include "design/common/frame_scan.h"
#include "design/steel/brace_report.h"
#include "design/steel/control.h"
#include "design/steel/programs.h"
#include "design/steel/rows.h"
#include "exchange/files.h"

namespace morva::design::steel {
namespace {

struct BraceInput {
  BeamFamilyCounts counts;
  BraceSections sections;
  std::vector<Combination> combinations;
};

BraceInput read_input(CardReader& cards, Listing& out) {
  print_banner(out, {"**** STEEL DIAGONAL DESIGN ****"});
  print_title(out, read_title(cards));
  auto card = cards.next("design control record");
  const auto [counts, section_count] = read_control(card);
  print_control(out, counts);
  // Initialisers in braces run from left to right, so the sections are taken from the cards before
  // the combinations. The members of BraceInput must keep this order.
  return {.counts = counts,
          .sections = BraceSections(cards, section_count, out),
          .combinations = read_combinations(cards, counts.load_conditions, counts.combinations, out,
                                            load_combination_factor)};
}

/// A brace whose location record describes another is left unchecked, in the listing and on
/// standard error.
void report_misplaced(Job& job, const BraceRecord& brace, const Diagonal& diagonal) {
  print_misplaced_diagonal(job.listing());
  job.report_fault(brace.place().report(
      join("LEVEL = ", brace.level, ", LOCN = ", brace.upper_line, "; diagonal location record ",
           brace.number, " does not describe it (LVL = ", diagonal.level,
           ", CuNo = ", diagonal.upper_line, "), so the brace is not checked")));
}

void check_diagonal(Job& job, const BraceRecord& brace, const Diagonal& diagonal,
                    BraceInput& input) {
  // This test comes before the comparison of locations, so a diagonal without a section is passed
  // over and not reported as misplaced.
  if (diagonal.section == 0) return;
  if (!diagonal.describes(brace)) return report_misplaced(job, brace, diagonal);

  const auto section = input.sections.of(diagonal, brace);
  const double length = brace.place().positive("LEN", brace.length);
  std::vector<double> forces;
  forces.reserve(input.combinations.size());
  // One force per combination, in the order of the combinations, so an index into `forces` is also
  // that of its combination.
  for (const auto& combination : input.combinations) {
    forces.push_back(combination.of(brace.rows, &BraceForces::axial));
  }
  // With a length of 600 and ratios of 1 and 0.5, the effective lengths are 600 and 300.
  const EffectiveLengths lengths{diagonal.major_ratio * length, diagonal.minor_ratio * length};
  print_brace(job.listing(), brace, std::abs(diagonal.section),
              check_brace(section, lengths, forces));
}

void check_frame(Job& job, CardReader& cards, FrameScan& scan, BraceInput& input) {
  auto& out = job.listing();
  auto card = cards.next("frame record");
  const int frame = card.integer("IFRAME");
  const int count = card.integer("N", {0, max_diagonals});
  print_brace_frame_heading(out, frame);
  const auto diagonals = read_diagonals(cards, count);
  print_diagonals(out, diagonals);

  const bool found = scan.start_frame(frame, card.place());
  auto brace = scan.next<BraceRecord>();
  if (brace) {
    announce_frame(job, frame);
  } else if (found) {
    // Only a frame that was found but has no brace is reported here; for one that was not found
    // this function adds nothing.
    job.report_fault(
        card.place().report(join("frame ", frame, " has no brace record in ", files::design_data)));
  }
  for (; brace; brace = scan.next<BraceRecord>()) {
    check_condition_count(input.counts, brace->rows.size());
    const int number = brace->place().within("IAUX", brace->number, {1, max_diagonals});
    // The frame record gave no diagonal for this number. With a count of 3, brace 4 is skipped and
    // brace 3 uses element 2; the lower limit of 1 above keeps the index from going below 0.
    if (number > count) continue;
    working_on(*brace, [&] { check_diagonal(job, *brace, diagonals[number - 1], input); });
  }
}

}  // namespace

void check_braces(Job& job) {
  CardReader cards(files::steel_brace_input);
  FrameScan scan(job);
  auto input = read_input(cards, job.listing());
  while (cards.has_card()) check_frame(job, cards, scan, input);
}

}  // namespace morva::design::steel
