#pragma once

// The forces of a wall and of its end columns at one level: t with compression positive, and t-cm.

#include <array>
#include <span>
#include <vector>

#include "design/column/family/input.h"
#include "design/wall/geometry.h"

namespace morva::design::wall {

/// In one plane, under one load condition.
struct MemberForces {
  double axial = 0;
  double bottom_moment = 0;
  double top_moment = 0;
  double shear = 0;
};

/// 0 beyond NLD.
using Conditions = std::array<MemberForces, max_load_conditions>;

/// The web's moments are in its plane, and at both heights positive when they compress the left
/// end. The columns' moments and shears are across the wall.
struct WallForces {
  Conditions web;
  Conditions left;
  Conditions right;
};

/// What a panel carries by itself. A shear panel has only a shear, besides the extra load.
[[nodiscard]] Conditions panel_forces(const LoadRows<PanelForces>& rows,
                                      const column::ExtraLoad& extra);

/// The web together with its end columns. Their axial forces add to it under every load condition,
/// but their couple only under dead and live load.
[[nodiscard]] Conditions whole_wall(const WallForces& forces, const EndZones& zones);

/// Each end column, with what the web's dead and live load put on its zone.
[[nodiscard]] Conditions left_column(const WallForces& forces, const WallSection& wall);
[[nodiscard]] Conditions right_column(const WallForces& forces, const WallSection& wall);

/// The largest mean compression, kgf/cm², that one dead or live load condition of the web causes.
[[nodiscard]] double bearing_stress(const Conditions& web, const WallSection& wall);

/// Which moment a combination takes when both are of one size.
enum class OnATie { bottom, top };

/// The load of each combination, with the larger of its two moments.
[[nodiscard]] std::vector<column::PlaneLoad> factored_loads(
    const Conditions& conditions, std::span<const Combination> combinations, OnATie tie);

}  // namespace morva::design::wall
