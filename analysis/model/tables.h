#pragma once

// What the tables of the analysis listing have in common.

#include <algorithm>

#include "analysis/model/building.h"
#include "platform/listing.h"

namespace morva::analysis {

/// Prints a line with empty lines before and after it.
inline void print_heading(Listing& out, int before, std::string_view text, int after = 0) {
  out.blank_lines(before);
  out.line(text);
  out.blank_lines(after);
}

/// The columns of a wide table that are printed side by side, from 0.
struct Band {
  int first;
  int end;

  [[nodiscard]] std::span<const double> of(std::span<const double> row) const {
    return row.subspan(first, end - first);
  }

  /// As a heading counts them, from 1.
  [[nodiscard]] std::vector<int> numbers() const;
};

[[nodiscard]] std::vector<Band> bands(int columns, int width);

/// How many columns of results fit on a page.
inline constexpr int page_columns = 7;

using DirectionLabels = std::array<std::string_view, direction_count>;
inline constexpr DirectionLabels static_labels{"   X", "   Y", "ROTN"};
inline constexpr DirectionLabels dynamic_labels{"  X ", "  Y ", "ROTN"};
inline constexpr DirectionLabels earthquake_labels{"  R ", "  S ", "ROTN"};

struct StoryRowLayout {
  int level_width;
  int decimals;
  DirectionLabels labels = static_labels;
};

/// Prints one band of a table that has one row for each freedom of the building.
void print_story_rows(Listing& out, const Building& building, const Matrix& table, Band band,
                      const StoryRowLayout& layout);

enum class Decimals { two = 2, five = 5 };

/// Prints all its bands, each under the numbers of its columns.
void print_story_table(Listing& out, const Building& building, const Matrix& table,
                       Decimals decimals, const DirectionLabels& labels = static_labels);

}  // namespace morva::analysis
