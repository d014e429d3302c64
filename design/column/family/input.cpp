/*
 * Reads the records after the control record, echoes most of them to the listing and fills the
 * Input. The levels come first, because their numbers and their count are used by the loading
 * records. The column index then links frames and design columns in both directions. The loading
 * gives each level its own reduced combinations and sums the extra loads down the columns. Numbers
 * count from 1 in the records and are lowered by 1 where they index a vector.
 */
#include "design/column/family/input.h"

#include <cmath>

namespace morva::design::column {
namespace {

// The yield stress must exceed the stress block's concrete stress, so a yield equal to it is
// refused too.
void check_strengths(const MaterialRecord& record) {
  record.check_stress_block();
  if (record.material.steel_yield <= block_stress * record.material.concrete_strength) {
    record.place.refuse("Fy", record.material.steel_yield, "above 0.85 Fc");
  }
}

void echo_material(Listing& out, const Material& material) {
  out.line(F<10, 1>(material.concrete_strength), F<10, 1>(material.steel_yield),
           F<10, 1>(material.tie_yield), F<10, 0>(material.steel_modulus), "       #",
           I<2>(material.main_bar), "       #", I<2>(material.tie_bar), F<10, 2>(material.cover));
}

// One record fills a level and as many more as it has repeats, from level 1 on. With 10 levels, a
// first record with 3 repeats fills levels 1 to 4, and the next is given 10 - 4 - 1 = 5 as its
// limit. The copying loop has no bound of its own, so it relies on that limit being kept.
void read_materials(Run& run, std::vector<Level>& levels) {
  // Bars 1 and 2 have no area, with which no bar can be laid out nor a tie spaced.
  const auto bars = run.control.writes_file ? real_bar_numbers : bar_numbers;
  const auto ties = run.program.lists_tie_spacing ? real_bar_numbers : bars;
  const MaterialRules rules{column_bars, bars, ties, "TIE", "N"};
  run.out.lines(run.program.input_echo.materials);
  for (int next = 0; next < count_of(levels);) {
    const auto record = read_material(run.cards, rules, count_of(levels) - next - 1);
    check_strengths(record);
    for (int copy = 0; copy <= record.repeats; ++copy) {
      levels[next++].material = record.material;
      echo_material(run.out, record.material);
    }
  }
}

/// Returns the number of the frame, which must not be among those `seen`.
int read_frame(Run& run, Frame& frame, const std::vector<bool>& seen) {
  const auto& control = run.control;
  auto card = run.cards.next("COLUMN INDEX record");
  const int given = read_frame_number(card, "F NO", control);
  // read_frame_number has already ruled out 0 and sizes above NF, so the index lies within `seen`.
  if (seen[std::abs(given) - 1]) card.refuse("F NO", given, "one record for each frame");
  frame.axis = given > 0 ? Axis::x : Axis::y;

  // A frame may have fewer lines than NCL; column_on gives 0 for those it lacks. A column number
  // of 0 likewise leaves a line without a design column.
  const int line_count = card.integer("number of column lines", {0, control.line_count});
  const Range columns{0, control.column_count};
  while (count_of(frame.columns) < line_count) {
    const int column = whole_number(card.real("COLUMN NO"));
    if (!columns.contains(column)) card.place().within("COLUMN NO", column, columns);
    frame.columns.push_back(column);
  }
  run.out.put(I<5>(given), I<5>(line_count));
  run.out.row(frame.columns, I<5>, {.per_line = 12, .indent = 10});
  return std::abs(given);
}

constexpr Listing::Wrap values_by_level{.per_line = 14};

void read_load_reductions(Run& run, std::vector<Level>& levels) {
  const auto factors =
      run.cards.next("LEVEL LOAD REDUCTION FACTOR").reals("factor", count_of(levels));
  // Uses the level numbers, which read_levels must have set; the initial 0 would index before the
  // first factor.
  for (auto& level : levels) level.load_reduction = factors[level.number - 1];
  run.out.lines(run.program.input_echo.load_reduction);
  run.out.row(factors, F<5, 2>, values_by_level);
}

void read_design_indices(Run& run, std::vector<Level>& levels) {
  auto card = run.cards.next("DESIGN INDEX");
  std::vector<int> indices;
  for (auto& level : levels) {
    const int index = whole_number(card.real("index"));
    // The rules differ for an index such as 2: it is skipped under above_zero but designed under
    // exactly_one. An index of -1 is designed under both and has its forces listed as well.
    level.is_designed =
        run.program.skipped_levels == SkippedLevels::exactly_one ? index != 1 : index <= 0;
    level.lists_forces = index == -1;
    indices.push_back(index);
  }
  run.out.lines(run.program.input_echo.design_index);
  run.out.row(indices, I<5>, values_by_level);
}

// Works on its own copy, so the caller's combinations stay unreduced for the next level. The sign
// of the reduction has no effect: 0.4 and -0.4 both turn a live load factor of 1.7 into 1.02.
// Elements 1 and 2 are load conditions 2 and 3, passed over where a combination has no such
// factor.
std::vector<Combination> with_reduced_live_load(std::vector<Combination> combinations,
                                                double reduction) {
  for (auto& [factors] : combinations) {
    for (const int live : {1, 2}) {
      if (live < count_of(factors)) factors[live] *= 1 - std::abs(reduction);
    }
  }
  return combinations;
}

void read_extra_loads(Run& run, ColumnTable<ExtraLoad>& loads) {
  const auto& control = run.control;
  run.out.lines("\n\n*** EXTRA COLUMN AXIAL LOAD (+) COMP. (-) TENS.");
  run.out.line("  COL  LEV        DL        LL");
  while (true) {
    auto card = run.cards.next("EXTRA COLUMN AXIAL LOAD record");
    const int column = card.integer("COL", {0, control.column_count});
    if (column == 0) break;
    const int level = card.integer("LEV", {1, control.story_count});
    // A later record for the same column and level replaces the earlier one; they are not added.
    const auto load = loads.at(column, level) = read_extra_load(card, control);
    run.out.line(I<5>(column), I<5>(level), F<10, 3>(load.dead), F<10, 3>(load.live));
  }
  // Done after the last record, as the records may come in any order. The listing above therefore
  // shows the loads as given, not their sums.
  for (int column = 1; column <= control.column_count; ++column) carry_down(loads.of(column));
}

}  // namespace

void read_levels(Run& run, Input& input) {
  input.levels.resize(run.control.story_count);
  if (!run.program.input_echo.materials.empty()) read_materials(run, input.levels);
  const auto labels = read_level_labels(run.cards, run.control.story_count);
  for (int n = 0; n < count_of(labels); ++n) {
    input.levels[n].number = n + 1;
    input.levels[n].label = labels[n];
  }
}

// The records may come in any order, since each frame is stored by its number. NF records without
// a repeated number fill all the frames. If a column stands in several frames along one axis, the
// last record read decides its place.
void read_column_index(Run& run, Input& input) {
  run.out.lines(run.program.input_echo.column_index);
  input.frames.resize(run.control.frame_count);
  input.column_lines.resize(run.control.column_count);
  std::vector<bool> seen(run.control.frame_count);
  for (int record = 0; record < run.control.frame_count; ++record) {
    Frame frame;
    const int number = read_frame(run, frame, seen);
    for (int line = 1; line <= count_of(frame.columns); ++line) {
      const int column = frame.column_on(line);
      if (column > 0) input.column_lines[column - 1][frame.axis] = {number, line};
    }
    seen[number - 1] = true;
    input.frames[number - 1] = std::move(frame);
  }
}

void read_loading(Run& run, Input& input) {
  const auto& control = run.control;
  read_load_reductions(run, input.levels);
  read_design_indices(run, input.levels);
  const auto combinations =
      read_combinations(run.cards, control.condition_count, control.combination_count, run.out,
                        load_combination_factor);
  for (auto& level : input.levels) {
    level.combinations = with_reduced_live_load(combinations, level.load_reduction);
  }
  // Sized even when there are no extra loads, so that a lookup then finds zeros.
  input.extra_loads = ColumnTable<ExtraLoad>(control);
  if (control.has_extra_loads) read_extra_loads(run, input.extra_loads);
}

Input read_input(Run& run) {
  Input input;
  read_levels(run, input);
  read_column_index(run, input);
  read_loading(run, input);
  return input;
}

int read_frame_number(Card& card, std::string_view item, const Control& control) {
  const int given = card.integer(item);
  if (given == 0 || !Range{-control.frame_count, control.frame_count}.contains(given)) {
    card.refuse(item, given, join("1 to ", control.frame_count, ", negative for a Y frame"));
  }
  return given;
}

ExtraLoad read_extra_load(Card& card, const Control& control) {
  // Braces evaluate from left to right, which ensures that DL is read before LL.
  const ExtraLoad load{card.real("DL"), card.real("LL")};
  if (load.live != 0 && control.condition_count < 2) {
    card.refuse("LL", load.live, "only 0, since NLD = 1 leaves no live load condition");
  }
  return load;
}

// Goes from the top level down, so that each step passes on a finished sum. Dead loads of 5, 2 and
// 10 at levels 1 to 3 become 17, 12 and 10. A second call on the same loads would count them
// again.
void carry_down(std::span<ExtraLoad> loads) {
  for (int n = count_of(loads) - 1; n > 0; --n) {
    loads[n - 1].dead += loads[n].dead;
    loads[n - 1].live += loads[n].live;
  }
}

}  // namespace morva::design::column
