#pragma once

// Static seismic forces: a base shear shared among the floors by weight times height.

#include "analysis/model/building.h"

namespace morva::analysis {

struct SeismicInput : SeismicCard {
  std::optional<TopForceCard> top_forces;
};

/// The forces in one direction.
struct SeismicDirection {
  double base_shear;           ///< VX, VY; without the force that the user adds at the top
  double top_force;            ///< FTX, FTY: the part of it that acts at the roof alone
  std::vector<double> forces;  ///< FX, FY, top first
};

struct SeismicForces {
  double weight = 0;                   ///< WT, above ground
  std::vector<double> heights;         ///< H, above ground; negative in the basement
  std::vector<double> weight_moments;  ///< H*WT; 0 in the basement
  double weight_moment_sum = 0;
  SeismicDirection x{};
  SeismicDirection y{};
};

/// The weights and heights alone, with no forces yet.
[[nodiscard]] SeismicForces weights_above_ground(const std::vector<Story>& stories,
                                                 int basement_count);

/// There must be weight above ground.
[[nodiscard]] SeismicForces distribute(const std::vector<Story>& stories,
                                       const SeismicInput& input);

/// Sets the cases A and C to the X forces and B and D to the Y forces, 5 % of the floor's size to
/// either side of its centre of mass.
void set_lateral_cases(std::vector<Story>& stories, const SeismicForces& forces);

}  // namespace morva::analysis
