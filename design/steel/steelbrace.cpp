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
  BraceSections sections;
  std::vector<Combination> combinations;
};

BraceInput read_input(CardReader& cards, Listing& out) {
  print_banner(out, {"**** STEEL DIAGONAL DESIGN ****"});
  print_title(out, read_title(cards));
  auto card = cards.next("design control record");
  const auto [counts, section_count] = read_control(card);
  print_control(out, counts);
  return {.sections = BraceSections(cards, section_count, out),
          .combinations = read_combinations(cards, counts.load_conditions, counts.combinations, out,
                                            load_combination_factor)};
}

void check_diagonal(const BraceRecord& brace, const Diagonal& diagonal, BraceInput& input,
                    Listing& out) {
  if (diagonal.section == 0) return;
  if (!diagonal.describes(brace)) return print_misplaced_diagonal(out);

  const auto section = input.sections.of(diagonal, brace);
  const double length = brace.place().positive("LEN", brace.length);
  std::vector<double> forces;
  forces.reserve(input.combinations.size());
  for (const auto& combination : input.combinations) {
    forces.push_back(combination.of(brace.rows, &BraceForces::axial));
  }
  const EffectiveLengths lengths{diagonal.major_ratio * length, diagonal.minor_ratio * length};
  print_brace(out, brace, std::abs(diagonal.section), check_brace(section, lengths, forces));
}

void check_frame(Job& job, CardReader& cards, FrameScan& scan, BraceInput& input) {
  auto& out = job.listing();
  auto card = cards.next("frame record");
  const int frame = card.integer("IFRAME");
  const int count = card.integer("N", {0, max_diagonals});
  print_brace_frame_heading(out, frame);
  const auto diagonals = read_diagonals(cards, count);
  print_diagonals(out, diagonals);

  scan.start_frame(frame, card.place());
  auto brace = scan.next<BraceRecord>();
  if (brace) announce_frame(job, frame);
  for (; brace; brace = scan.next<BraceRecord>()) {
    const int number = brace->place().within("IAUX", brace->number, {1, max_diagonals});
    if (number > count) continue;
    working_on(*brace, [&] { check_diagonal(*brace, diagonals[number - 1], input, out); });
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
