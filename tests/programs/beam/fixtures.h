/*
 * Builds design records by hand, runs a beam program on them and gathers its status, messages and
 * listing. A Workspace must exist first, since run_beams writes the input and design data to files
 * before it starts the program.
 */
#pragma once

#include <string>
#include <vector>

#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {

/// 30 x 60 cm between columns of 50 x 60 cm, with fixed ends and 4 t/m over its 6 m.
inline BeamRecord beam_at(int frame, int level, int bay, int bay_count = 1) {
  BeamRecord beam;
  static_cast<Member&>(beam) = {frame, level, 0.6, 0.3, 6.6};
  beam.bay = bay;
  beam.bay_count = bay_count;
  // From 4 t/m over 6 m: ends 4 * 36 / 12 = 12, midspan 6, end shears 12, and 12 - 4 * 1.5 = 6 at
  // the quarter points.
  beam.rows.push_back({-12, 12, 6, 12, 12, 6, 6});
  beam.mean_story_height = 4;
  beam.end_i = {bay, 0.5, 0.6};
  beam.end_j = {bay + 1, 0.5, 0.6};
  // Zero marks the last bay, which has no next span.
  beam.next_span = bay < bay_count ? 6.6 : 0;
  return beam;
}

inline BeamRecord with_forces(BeamRecord beam, const BeamForces& forces) {
  beam.rows = {};
  beam.rows.push_back(forces);
  return beam;
}

inline ColumnRecord column_at(int frame, int level) {
  ColumnRecord column;
  static_cast<Member&>(column) = {frame, level, 0.6, 0.5, 3.4};
  return column;
}

struct BeamRun : Outcome {
  std::string listing;
};

inline BeamRun run_beams(std::string_view program, std::string_view input,
                         const std::vector<DesignRecord>& records) {
  write_file(program.starts_with("rc") ? files::beam_input : files::src_beam_input, input);
  write_design_data(records);
  // Braces evaluate from left to right, so the program has finished before its listing is read.
  return {run(join(program, " BEAM.OUT")), read_file("BEAM.OUT")};
}

inline int occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

/// A change to an input file, and what the report must then say.
struct Slip {
  std::string_view old, with, report;
};

// Applies each slip alone to the unchanged input, always with one beam at level 2.
inline void expect_refusals(std::string_view program, const std::string& input,
                            const std::vector<Slip>& slips) {
  for (const auto& [old, with, report] : slips) {
    const auto outcome = run_beams(program, replaced(input, old, with), {beam_at(1, 2, 1)});
    EXPECT_EQ(outcome.status, 1) << report;
    EXPECT_THAT(outcome.errors, HasSubstr(report));
  }
}

}  // namespace morva::test
