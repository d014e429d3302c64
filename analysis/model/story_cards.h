#pragma once

#include "analysis/model/seismic_forces.h"

namespace morva::analysis {

struct StoryInput {
  Building building;
  std::optional<SeismicInput> seismic;  ///< Without it, the stories come with their loads.
};

[[nodiscard]] StoryInput read_stories(const Control& control, CardReader& cards,
                                      RecordFile& records);

}  // namespace morva::analysis
