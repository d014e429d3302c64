#pragma once

#include "design/steel/girder_input.h"

namespace morva::design::steel {

/// The end section and the largest stress ratio of each bay of a level; 0 where none was checked.
struct LevelSummary {
  int level;
  std::vector<int> sections;
  std::vector<double> ratios;
};

/// Starts a frame's page, in the listing and in "BM.SRS".
void print_girder_frame_heading(Listing& out, int frame);

void print_beam_table(Listing& out, const FrameRecord& frame, const BeamTable& table);

void print_girder(Listing& out, const BeamRecord& beam, int section, const GirderLoad& largest,
                  const GirderCheck& check);

void print_level_summary(Listing& out, const LevelSummary& summary);

/// The level's block of "BM.SRS".
void write_level_summary(Listing& file, const LevelSummary& summary);

}  // namespace morva::design::steel
