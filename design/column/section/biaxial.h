#pragma once

// The longitudinal steel of a rectangular section under bending in both directions.

#include <array>
#include <optional>
#include <span>

#include "design/column/section/strength.h"

namespace morva::design::column {

/// PX/PT: the shares of the steel on the two faces at the ends of D for which a design is made.
inline constexpr std::array steel_splits{1.0, 0.75, 0.6, 0.5, 0.4, 0.25, 0.0};

/// The total steel for each split, as a fraction of the area.
using SplitRatios = std::array<double, steel_splits.size()>;

/// The largest over the loads. Nothing when no neutral axis balances one of them.
[[nodiscard]] std::optional<SplitRatios> biaxial_ratios(const Section& section,
                                                        const Material& material,
                                                        const DesignMethod& method,
                                                        std::span<const ColumnLoad> loads);

}  // namespace morva::design::column
