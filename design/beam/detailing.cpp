#include "design/beam/detailing.h"

#include <algorithm>
#include <cmath>

#include "design/beam/shear.h"

namespace morva::design::beam {
namespace {

struct DetailingRules {
  int span_divisor;        ///< More than one in so many end bars runs on into the span.
  double clear_spacing;    ///< The least between two bars of a layer.
  double layer_allowance;  ///< The first bar, and the part of a pitch that a layer may lack.
};

constexpr DetailingRules rules_of(Construction construction) {
  return construction == Construction::reinforced ? DetailingRules{3, 3.5, 1}
                                                  : DetailingRules{4, 4, 1.25};
}

constexpr int smallest_side_bar = 4;

/// Bars from number 6 up are of the main steel's grade, smaller ones of the stirrups'.
double side_bar_area(const Material& material, int bar, double count) {
  const double area = beam_bars.area(bar) * count;
  return bar >= 6 ? area * material.steel_yield / material.tie_yield : area;
}

}  // namespace

int bars_for(double area, double bar_area) { return integer_part(area / bar_area + 0.95); }

BarCounts count_bars(const Basis& basis, const SteelAreas& areas) {
  constexpr int corner_bars = 2;
  const auto count_face = [&](const AlongSpan<double>& face) {
    AlongSpan<int> counts{};
    for (const auto station : stations) {
      counts[station] =
          std::max(bars_for(face[station], basis.material.main_bar_area), corner_bars);
    }
    return counts;
  };
  BarCounts bars{count_face(areas.top), count_face(areas.bottom)};

  const int into_supports = bars.bottom[middle] / 3 + 1;
  for (auto* face : {&bars.top, &bars.bottom}) {
    const int at_ends = std::max((*face)[left], (*face)[right]);
    const int into_span = at_ends / rules_of(basis.construction).span_divisor + 1;
    (*face)[middle] = std::max((*face)[middle], into_span);
  }
  for (const auto end : ends) bars.bottom[end] = std::max(bars.bottom[end], into_supports);
  return bars;
}

SteelAreas with_running_steel(SteelAreas areas) {
  for (const auto end : ends) {
    areas.top[middle] = std::max(areas.top[middle], areas.top[end] / 3);
    areas.bottom[end] = std::max(areas.bottom[end], areas.bottom[middle] / 3);
  }
  return areas;
}

int bars_per_layer(const Basis& basis, double width) {
  constexpr double outside_corner_bars = 13.5;
  const auto rules = rules_of(basis.construction);
  const double diameter = std::sqrt(1.2732 * basis.material.main_bar_area);
  const double pitch = std::max(2.5 * diameter, diameter + rules.clear_spacing);
  return integer_part((width - outside_corner_bars) / pitch + rules.layer_allowance);
}

Layers split_into_layers(int count, int per_layer) {
  const int inner = std::min(count - per_layer, per_layer);
  return inner > 1 ? Layers{count - inner, inner} : Layers{count, 0};
}

SideBars choose_side_bars(const Material& material, double depth, double area) {
  const int largest_bar = std::max(material.main_bar, smallest_side_bar);
  int strongest = smallest_side_bar;
  for (int bar = smallest_side_bar; bar <= largest_bar; ++bar) {
    if (side_bar_area(material, bar, 1) > side_bar_area(material, strongest, 1)) strongest = bar;
  }

  // A pair for every 30 cm of depth, or as many as the strongest bar needs.
  const int whole_depth = whole_number(depth);
  const int least_pairs = whole_depth > deepest_without_side_bars ? (whole_depth - 11) / 30 : 0;
  const double count =
      2 * std::max<double>(least_pairs, std::ceil(area / side_bar_area(material, strongest, 2)));

  int bar = smallest_side_bar;
  while (bar < strongest && side_bar_area(material, bar, count) < area) ++bar;
  return {integer_part(count), bar};
}

}  // namespace morva::design::beam
