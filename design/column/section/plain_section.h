#pragma once

#include "design/column/section/inclined_axis.h"

namespace morva::design::column {

/// Whether a rectangle without bars carries a relative load, on a block whose centroid is the
/// load's point. Both moments must be above 0 under compression.
[[nodiscard]] bool plain_concrete_carries(const BiaxialResultant& load, double strength_factor);

}  // namespace morva::design::column
