/*
 * Reads the load combinations and echoes each one as soon as it is read, under a heading that
 * numbers the load conditions. The combinations are returned in the order of their records, so
 * number 1 is at index 0.
 */
#include "design/common/combinations.h"

namespace morva::design {
namespace {

Combination read_combination(CardReader& cards, int condition_count, int number) {
  const auto what = join("factors of combination ", number);
  if (condition_count > 0) return {cards.next(what).reals("factor", condition_count)};
  cards.next_line(what);  // A record without factors still takes a line.
  // Without factors, the factored sum of such a combination is 0.
  return {};
}

}  // namespace

std::vector<Combination> read_combinations(CardReader& cards, int condition_count, int count,
                                           Listing& out, const CombinationEcho& echo) {
  out.blank_lines(echo.blank_lines);
  out.line(echo.heading);
  out.put("NO.");
  out.row(numbers_up_to(condition_count), I<7>);

  std::vector<Combination> combinations;
  for (int number = 1; number <= count; ++number) {
    combinations.push_back(read_combination(cards, condition_count, number));
    out.put(I<3>(number));
    out.row(combinations.back().factors, F<7, 3>, {.per_line = echo.factors_per_line, .indent = 3});
  }
  return combinations;
}

}  // namespace morva::design
