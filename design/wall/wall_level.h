#pragma once

// A wall at one level, put together from the input and the design data.

#include <map>
#include <span>
#include <vector>

#include "design/column/family/story_cycles.h"
#include "design/wall/forces.h"
#include "design/wall/input.h"

namespace morva::design::wall {

/// The panel records of each wall, the lowest first; none for a wall that the analysis lacks.
using Panels = std::map<WallLocation, std::vector<PanelRecord>>;

[[nodiscard]] Panels read_panels(column::Run& run, std::span<const Wall> walls);

/// How an end column is held against bending across the wall.
struct EndSupport {
  double clear_height = 0;  ///< cm; 0 where the analysis has no column
  ColumnRestraint restraint;
};

struct WallLevel {
  const column::Level& level;
  WallSection section;
  double story_height;  ///< cm
  WallForces forces;
  EndSupport left;
  EndSupport right;
};

/// The panel's level must be one of the cycle. Refuses sizes that cannot be designed.
[[nodiscard]] WallLevel wall_level(const Wall& wall, const PanelRecord& panel,
                                   const column::StoryCycle& cycle,
                                   std::span<const Dimensions> dimensions,
                                   column::Ductility ductility);

}  // namespace morva::design::wall
