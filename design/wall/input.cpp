/*
 * Reads the wall records in the order in which their cards lie: first the dimension records, then
 * the walls up to the last card. Each read takes the next card, so read_dimensions has to run
 * before read_walls. Two flags on a wall record decide which level records follow it, and these
 * fill tables that hold level n at position n - 1.
 */
#include "design/wall/input.h"

#include <algorithm>
#include <cstdlib>

namespace morva::design::wall {
namespace {

Dimensions read_sizes(Card& card) {
  Dimensions sizes{};
  sizes.left = {card.real("B1"), card.real("D1")};
  sizes.thickness = card.real("B2");
  sizes.web_length = card.real("D2");
  sizes.right = {card.real("B3"), card.real("D3")};
  // A zone is at least as long as its column: CFL = 0 with D1 = 60 gives 60.
  sizes.left.zone = std::max(card.real("CFL"), sizes.left.depth);
  sizes.right.zone = std::max(card.real("CFR"), sizes.right.depth);
  sizes.place = card.place();
  return sizes;
}

void read_level_dimensions(CardReader& cards, const column::Control& control, Wall& wall) {
  auto card = cards.next("level dimension record");
  for (int level = 1; level <= control.story_count; ++level) {
    // The upper bound keeps the number usable as a position in the dimension records, and 0 stands
    // for none.
    wall.dimensions[level - 1] =
        card.integer(join("dimensions of level ", level), {0, control.section_count});
  }
}

void read_extra_loads(CardReader& cards, const column::Control& control, Wall& wall) {
  while (true) {
    auto card = cards.next("EXTRA WALL AXIAL LOAD record");
    const int level = card.integer("LEV", {0, control.story_count});
    // Level 0 ends the list, so its card needs no load.
    if (level == 0) break;
    const auto load = column::read_extra_load(card, control);
    wall.extra_load_records.push_back({level, load});
    // A second record for a level replaces the first here, while extra_load_records keeps both for
    // the echo.
    wall.extra_loads[level - 1] = load;
  }
  // Waits for the whole list, because the records may name the levels in any order.
  column::carry_down(wall.extra_loads);
}

Wall read_wall(CardReader& cards, const column::Control& control) {
  const Range lines{1, control.line_count};
  const Range columns{1, control.column_count};
  auto card = cards.next("wall record");
  const int frame = column::read_frame_number(card, "FM", control);

  Wall wall{};
  // FM = -3 stands for frame 3 with the wall along y, so the sign goes into the axis and the size
  // into the location.
  wall.location = {std::abs(frame), card.integer("Ci", lines), card.integer("Cj", lines)};
  wall.axis = frame > 0 ? column::Axis::x : column::Axis::y;
  wall.left_column = card.integer("NL", columns);
  wall.right_column = card.integer("NR", columns);
  const bool has_dimensions = card.integer("KDIM") != 0;
  wall.has_extra_loads = card.integer("KEXT") != 0;

  // Sized before the optional records are read, so a wall without them has 0 at each level and
  // takes its sizes from the design data.
  wall.dimensions.resize(control.story_count);
  wall.extra_loads.resize(control.story_count);
  if (has_dimensions) read_level_dimensions(cards, control, wall);
  if (wall.has_extra_loads) read_extra_loads(cards, control, wall);
  return wall;
}

}  // namespace

std::vector<Dimensions> read_dimensions(column::Run& run) {
  std::vector<Dimensions> records;
  if (run.control.section_count == 0) return records;
  run.out.lines("\n\n DIMENSIONS OF WALL COLUMN (CM)");
  run.out.line("   ID       B1       D1       B2       D2       B3       D3      CFL      CFR");
  while (count_of(records) < run.control.section_count) {
    auto card = run.cards.next("DIMENSIONS OF WALL COLUMN record");
    // The ID is echoed but not stored: walls refer to a record by its position in the list.
    const int id = card.integer("ID");
    // The names refer into the stored record and hold until the next emplace_back may move it.
    const auto& [left, thickness, web_length, right, place] =
        records.emplace_back(read_sizes(card));
    run.out.put(" ", I<3>(id));
    run.out.row(std::array{left.width, left.depth, thickness, web_length, right.width, right.depth,
                           left.zone, right.zone},
                F<9, 2>);
  }
  return records;
}

std::vector<Wall> read_walls(CardReader& cards, const column::Control& control) {
  std::vector<Wall> walls;
  while (cards.has_card()) walls.push_back(read_wall(cards, control));
  return walls;
}

}  // namespace morva::design::wall
