/*
 * Cuts tables that are too wide for a page into bands of columns, and prints all rows of one band
 * before it goes on to the next.
 */
#include "analysis/model/tables.h"

#include <numeric>

namespace morva::analysis {

std::vector<int> Band::numbers() const {
  std::vector<int> result(end - first);
  std::iota(result.begin(), result.end(), first + 1);
  return result;
}

// The last band takes what is left: 16 columns at a width of 7 give 0 to 7, 7 to 14 and 14 to 16,
// with the end excluded. The width must be positive for the loop to advance; 0 columns give no
// band.
std::vector<Band> bands(int columns, int width) {
  std::vector<Band> result;
  for (int first = 0; first < columns; first += width) {
    result.push_back({first, std::min(first + width, columns)});
  }
  return result;
}

void print_story_rows(Listing& out, const Building& building, const Matrix& table, Band band,
                      const StoryRowLayout& layout) {
  for (int row = 0; row < table.rows(); ++row) {
    const auto& story = building.story_at(row);
    const int direction = building.freedoms.direction_of(row);
    // The first freedom in use starts a new story, which is set off by a spacer line.
    if (direction == building.freedoms.first) out.line(" ");
    out.put(I(layout.level_width, story.level), X<1>, A<4>(story.label), X<1>,
            layout.labels[direction]);
    out.row(band.of(table.row(row)), [&](double value) { return F(10, layout.decimals, value); });
  }
}

void print_story_table(Listing& out, const Building& building, const Matrix& table,
                       Decimals decimals, const DirectionLabels& labels) {
  for (const auto band : bands(table.columns(), page_columns)) {
    out.line();
    out.put("LEVEL   ID DIRN");
    out.row(band.numbers(), I<10>);
    // A level width of 5 makes the row names 15 places wide, like the heading, so each number
    // stands above its column of 10.
    print_story_rows(out, building, table, band, {5, static_cast<int>(decimals), labels});
  }
}

}  // namespace morva::analysis
