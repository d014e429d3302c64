#pragma once

// The longitudinal steel of a rectangular or circular section that bends in one plane.

#include <optional>
#include <span>
#include <vector>

#include "design/column/section/neutral_axis.h"

namespace morva::design::column {

struct UniaxialRules {
  DesignMethod method;

  /// ENDR: the share of a rectangle's steel in its two end layers; the rest is spread evenly along
  /// the sides. A circle has its steel in a thin ring.
  double end_share;

  DepthSearch search = coarse_search;
  double load_in_place_of_zero = 0.001_sp;
};

/// The total steel that one load needs, as a fraction of the area.
[[nodiscard]] double uniaxial_ratio(const Section& section, const Material& material,
                                    const UniaxialRules& rules, PlaneLoad load);

struct UniaxialSteel {
  std::vector<double> ratios;  ///< Of each load
  int governing = 0;           ///< The first load with the largest ratio, from 0
  double ratio = 0;
  double area = 0;
};

[[nodiscard]] UniaxialSteel uniaxial_steel(const Section& section, const Material& material,
                                           const UniaxialRules& rules,
                                           std::span<const PlaneLoad> loads);

/// The moment at which the section needs `steel_area` within 1.5 %, under the axial force of
/// `load`, whose moment starts the search. Nothing when the steel cannot carry the axial force.
[[nodiscard]] std::optional<double> moment_capacity(const Section& section,
                                                    const Material& material,
                                                    const UniaxialRules& rules, double steel_area,
                                                    PlaneLoad load);

}  // namespace morva::design::column
