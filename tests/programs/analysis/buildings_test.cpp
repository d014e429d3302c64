/*
 * Runs the analysis on each stored building and compares its listing and design data with the
 * values in that building's expected.txt. read_blocks cuts the expected file into headed blocks,
 * and story_tables cuts the listing into tables. The test walks the blocks in order and takes the
 * next table or the next record for each, so the blocks must stand in the order in which the run
 * writes both.
 */
#include <cmath>
#include <sstream>

#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

using Row = std::vector<double>;

struct Block {
  std::string heading;
  std::vector<Row> rows;  ///< Not a number where a value is not compared.
};

std::vector<Block> read_blocks(const std::string& text) {
  std::vector<Block> blocks;
  for (const auto& [number, line] : split_lines(text)) {
    if (!line.starts_with(' ')) {
      blocks.push_back({line, {}});
      continue;
    }
    std::istringstream words(line);
    std::string word;
    words >> word;
    // The first word of a row is a label and is dropped. A heading must come before the first row,
    // since back() needs a block to return.
    auto& row = blocks.back().rows.emplace_back();
    while (words >> word) row.push_back(word == "-" ? NAN : std::stod(word));
  }
  return blocks;
}

/// The story tables of a listing in order, each with its bands joined.
std::vector<std::vector<Row>> story_tables(const std::string& listing) {
  std::vector<std::vector<Row>> tables;
  std::optional<std::size_t> row;
  for (const auto& [number, line] : split_lines(listing)) {
    if (line.starts_with("LEVEL   ID DIRN")) {
      // A wide table is printed in bands. The band whose directions start at 1 opens a new table,
      // and a later band adds columns to the rows already there.
      if (numbers_after(line, "DIRN").front() == 1) tables.emplace_back();
      row = 0;
    } else if (line.empty() || !line.starts_with(' ')) {
      row.reset();
    } else if (row && line != " ") {
      // A line of one blank is passed over without ending the band, while an empty line ends it.
      auto& table = tables.back();
      if (*row == table.size()) table.emplace_back();
      for (std::size_t at = 15; at < line.size(); at += 10) {
        table[*row].push_back(std::stod(line.substr(at, 10)));
      }
      ++*row;
    }
  }
  return tables;
}

void expect_row(const Row& found, const Row& expected, double absolute, double relative) {
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t n = 0; n < found.size(); ++n) {
    if (std::isnan(expected[n])) continue;
    EXPECT_NEAR(found[n], expected[n], absolute + relative * std::abs(expected[n])) << n + 1;
  }
}

void expect_table(const std::vector<Row>& found, const Block& table) {
  // A heading with 2 decimals gives a unit of 0.01 and so a tolerance of 0.0051: half a unit for
  // the rounding in print, and a little more.
  const double unit = std::pow(10, -numbers_after(table.heading, "decimals").front());
  ASSERT_EQ(found.size(), table.rows.size());
  for (std::size_t n = 0; n < found.size(); ++n) {
    expect_row(found[n], table.rows[n], 0.51 * unit, 1e-6);
  }
}

std::vector<Row> printed_periods(const std::string& listing, std::size_t count) {
  const auto lines = split_lines(listing.substr(listing.find("(HZ)")));
  std::vector<Row> periods;
  for (std::size_t n = 0; n < count; ++n)
    periods.push_back({numbers_after(lines[n + 2].text, "")[1]});
  return periods;
}

void expect_record(RecordReader record, const Block& member) {
  std::array<int, 7> head{};
  for (int& value : head) value = record.integer();
  const auto [frame, level, kind, location, row_length, auxiliary, row_count] = head;
  constexpr std::array kinds{"column", "beam", "panel", "brace"};
  // Kinds count from 1, so kind 2 is a beam. A record out of order stops the check here, before
  // its numbers are compared with those of another member.
  ASSERT_THAT(member.heading,
              ::testing::EndsWith(join(kinds.at(kind - 1), " frame ", frame, " level ", level,
                                       " locn ", location, " iaux ", auxiliary)));
  // The width of the expected row decides how many reals are taken, and the check after the loop
  // finds what is left over.
  for (const auto& row : member.rows) expect_row(record.reals(row.size()), row, 1e-5, 1e-6);
  EXPECT_EQ(record.bytes_left(), 0);
}

class Buildings : public ::testing::TestWithParam<std::string> {};

TEST_P(Buildings, AgreeWithAnIndependentAnalysis) {
  const auto folder = project_path("tests/programs/analysis/buildings") / GetParam();
  const Workspace workspace;
  ASSERT_EQ(analyse(read_file(folder / files::cards)).status, 0);
  const auto listing = read_file("FRAME.OUT");
  const auto tables = story_tables(listing);
  RecordFile design_data(files::design_data, RecordFile::Mode::read);

  std::size_t tables_seen = 0;
  for (const auto& block : read_blocks(read_file(folder / "expected.txt"))) {
    SCOPED_TRACE(block.heading);
    if (!block.heading.starts_with("table")) {
      expect_record(design_data.read("member"), block);
    } else if (!block.heading.starts_with("table modes")) {
      // Other blocks that begin with "table modes" are passed over, except the periods.
      expect_table(tables.at(tables_seen++), block);
    } else if (block.heading.starts_with("table modes/periods")) {
      expect_table(printed_periods(listing, block.rows.size()), block);
    }
  }
  // These two checks catch tables and records that no block asked for.
  EXPECT_EQ(tables_seen, tables.size());
  EXPECT_TRUE(design_data.at_end());
}

INSTANTIATE_TEST_SUITE_P(Analysis, Buildings,
                         ::testing::Values("portal-frame", "braced-skew-plan", "setback-gravity",
                                           "simplified-one-direction", "space-frame",
                                           "eccentric-modal", "time-history", "wall-frame-pdelta"));

}  // namespace
}  // namespace morva::test
