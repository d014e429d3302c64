/*
 * Reads the design control record into a Control and works out how many stories fit into one
 * cycle. read_control takes the leading counts in a fixed order, then the items that the program's
 * layout names, and derives the cycle from the counts last. Some counts that no design can use
 * still pass through it. apply_stop_checks turns those into stops, so it has to run before the
 * counts are relied on.
 */
#include "design/column/family/control.h"

#include <algorithm>
#include <cmath>

#include "exchange/limits.h"

namespace morva::design::column {
namespace {

constexpr int memory_budget = 262144;
constexpr int most_combinations = 49;

// The size is taken in double, since the most negative int has no positive counterpart. Under
// `ignored` a minus sign is dropped and no file is written.
void read_frame_count(Card& card, const ControlLayout& layout, Control& control) {
  using enum ControlLayout::NegativeFrameCount;
  const int given =
      layout.negative_frame_count == refused ? card.integer("NF", at_least(1)) : card.integer("NF");
  control.frame_count = integer_part(std::abs(static_cast<double>(given)));
  if (given == 0) card.refuse("NF", given, "the number of frames, with or without a minus sign");
  control.writes_file = given < 0 && layout.negative_frame_count == asks_for_file;
}

// With widening, NCL = 0 gives 60 lines for 30 columns, but 50 for 10 columns, as 20 is raised. A
// negative count becomes 50 too. NDCOL must have been read before.
int read_line_count(Card& card, const ControlLayout& layout, int column_count) {
  if (!layout.widens_line_count) return card.integer("NCL", at_least(1));
  const int given = card.integer("NCL");
  return std::max(given == 0 ? integer_part(2.0 * column_count) : given, 50);
}

/// A count whose values just below 1 end in one of the stops instead.
int read_count(Card& card, std::string_view item, int least_read, int most) {
  const int count = card.integer(item);
  return Range{least_read, most}.contains(count) ? count
                                                 : card.place().within(item, count, {1, most});
}

// A value between -1 and 1, such as 0.5, asks for no ductile design.
Ductility ductility_of(double item) {
  if (item >= 1) return Ductility::full;
  return item <= -1 ? Ductility::reduced_confinement : Ductility::none;
}

// 0 selects the default of 0.9, so the share returned is above 0 and at most 1.
double read_end_share(Card& card) {
  const double share = card.real("ENDR");
  if (share < 0 || share > 1) card.refuse("ENDR", share, "0 to 1");
  return share == 0 ? 0.9_sp : share;
}

void read_item(Card& card, ControlItem item, Control& control) {
  using enum ControlItem;
  switch (item) {
    case ifound:
      control.prints_foundation = card.integer("IFOUND") == 1;
      break;
    case method:
      control.method = design_method(card.integer("METHOD"));
      break;
    case iextra:
      control.has_extra_loads = card.integer("IEXTRA") != 0;
      break;
    case nsec:
      control.section_count = card.integer("NSEC", at_least(0));
      break;
    case ncprop:
      control.column_property_count = card.integer("NCPROP", at_least(0));
      break;
    case duct:
      control.ductility = ductility_of(card.real("DUCT"));
      break;
    case endr:
      control.end_share = read_end_share(card);
      break;
    // Read and dropped, so that the next item is taken from its own place on the card.
    case unused_endr:
      card.real("ENDR");
      break;
    case r11:
      control.checks_plastically = card.real("R11") != 0;
      break;
    case unused_r12:
      card.real("R12");
      break;
    case kopt:
      control.unit_length_factors = card.real("KOPT") >= 1;
      break;
    case kopt_as_switch:
      control.unit_length_factors = card.real("KOPT") != 0;
      break;
    case r13:
      // Depends on writes_file, which read_frame_count sets from the sign of NF before the items
      // are read.
      control.tie_spacing = control.writes_file ? card.non_negative_real("R13") : card.real("R13");
      break;
  }
}

// What the fixed tables leave of the budget is shared among the columns, and then among stories of
// 7 NLD + 17 values per column. With 210000 values left, 10 columns and NLD = 5, that is 21000 /
// 52 = 403 stories, cut to NS if that is less. NLD may still be 0 or negative here, but the
// divisor cannot be 0, because 17 is no multiple of 7. The sums are in 64 bits because products of
// the counts can exceed an int.
std::int64_t stories_per_cycle(const Control& control, const FixedValues& fixed) {
  const std::int64_t stories = control.story_count;
  const std::int64_t columns = control.column_count;
  const std::int64_t conditions = control.condition_count;
  const std::int64_t taken =
      control.frame_count * (control.line_count + std::int64_t{1}) + fixed.per_story * stories +
      control.combination_count * (conditions + fixed.per_combination) +
      fixed.per_story_and_column * stories * columns + fixed.per_column * columns +
      std::int64_t{fixed.per_section} * control.section_count +
      std::int64_t{fixed.per_column_property} * control.column_property_count + fixed.spare;
  return std::min((memory_budget - taken) / columns / (7 * conditions + 17), stories);
}

}  // namespace

Control read_control(CardReader& cards, const Description& program) {
  const auto& layout = program.control;
  auto card = cards.next("design control record");
  Control control;
  read_frame_count(card, layout, control);
  control.story_count = read_count(card, "NS", 0, max_stories);
  control.column_count = card.integer("NDCOL", at_least(1));
  control.line_count = read_line_count(card, layout, control.column_count);
  control.condition_count =
      read_count(card, "NLD", std::numeric_limits<int>::min(), max_load_conditions);
  control.combination_count = card.integer("NCOB", at_least(1));
  for (const auto item : layout.items) read_item(card, item, control);

  // DUCT is one of the items, so this check has to wait until they have been read.
  if (control.is_ductile() && control.combination_count < layout.least_ductile_combinations) {
    card.refuse("NCOB", control.combination_count,
                join(layout.least_ductile_combinations, " or more in ductile design"));
  }
  control.stories_per_cycle = stories_per_cycle(control, program.fixed_values);
  control.place = card.place();
  return control;
}

// The first check that fails names the stop. NLD has to come before the memory check: NLD = -3
// makes the divisor of the cycle -4, and the negative result would be reported as a lack of
// memory. NS = 0 is caught by the last check, since the cycle is never longer than NS.
void apply_stop_checks(const Control& control) {
  const auto stop = [&](std::string_view text, const auto&... reason) {
    return stop_with(text, control.place.report(join(reason...)));
  };
  if (control.combination_count > most_combinations) {
    throw stop("NCOB.GT.50", "NCOB = ", control.combination_count, "; allowed: 1 to ",
               most_combinations);
  }
  if (control.condition_count <= 0) {
    throw stop("NLD.LE.0", "NLD = ", control.condition_count, "; allowed: 1 to ",
               max_load_conditions);
  }
  if (control.stories_per_cycle <= 0) {
    throw stop("MEMORY NOT ENOUGH", "the counts leave no story for a cycle: NS must be 1 or more, ",
               "and the tables of one story must fit into ", memory_budget, " values");
  }
}

}  // namespace morva::design::column
