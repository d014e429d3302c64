#pragma once

// From steel areas to bars.

#include "design/beam/basis.h"

namespace morva::design::beam {

/// Rounds up, but forgives a twentieth of a bar.
[[nodiscard]] int bars_for(double area, double bar_area);

/// The bars for the areas, and as many more as must run on from one station to the next.
[[nodiscard]] BarCounts count_bars(const Basis& basis, const SteelAreas& areas);

/// A third of the top steel runs on into the span, and of the bottom steel into the supports.
[[nodiscard]] SteelAreas with_running_steel(SteelAreas areas);

[[nodiscard]] int bars_per_layer(const Basis& basis, double width);

struct Layers {
  int outer;
  int inner;
};

/// There is no third layer and no inner layer of one bar: the outer layer takes the excess.
[[nodiscard]] Layers split_into_layers(int count, int per_layer);

struct SideBars {
  int count;  ///< Both sides together.
  int bar;
};

/// The fewest pairs, and then the smallest bar from number 4 to the main bar, that give `area`.
[[nodiscard]] SideBars choose_side_bars(const Material& material, double depth, double area);

}  // namespace morva::design::beam
