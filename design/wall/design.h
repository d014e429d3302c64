#pragma once

// The design of a wall at one level. Combinations count from 0; areas are in cm².

#include <optional>
#include <vector>

#include "design/column/family/slenderness.h"
#include "design/wall/wall_level.h"
#include "design/wall/web_shear.h"

namespace morva::design::wall {

/// The vertical steel of an end zone, for the forces in the plane of the wall.
struct EndSteel {
  double area;  ///< ASL, ASR
  int governing;
  column::PlaneLoad load;  ///< On the whole wall
};

/// AHconf, cm²/m, by the direction of the legs.
struct Confinement {
  double along_wall;
  double across_wall;
};

/// An end column that bends across the wall.
struct EndColumn {
  double slenderness = 0;  ///< KL/R
  std::vector<column::Instability> unstable;

  double steel_ratio = 0;  ///< Of all its vertical bars
  double face_steel = 0;   ///< AST: the share ENDR of them
  int governing = 0;
  column::PlaneLoad load;  ///< With its magnified moment

  column::Ties ties;
  double shear = 0;                        ///< The size of the largest, t
  std::optional<Confinement> confinement;  ///< In ductile design
};

/// kgf/cm²
struct Bearing {
  double stress;
  double allowable;
};

struct WallDesign {
  WebSteel web;
  double bending_ratio = 0;  ///< The steel of both ends that the flanged section needs
  EndSteel left_steel{};
  EndSteel right_steel{};
  EndColumn left_column;
  EndColumn right_column;
  Bearing bearing{};
};

[[nodiscard]] WallDesign design_wall(const WallLevel& wall, const column::Control& control);

}  // namespace morva::design::wall
