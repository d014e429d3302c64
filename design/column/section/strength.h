#pragma once

// The rules of strength that all concrete sections share. A relative force is a fraction of
// fc' Ag, and a relative moment a fraction of fc' Ag times the depth.

#include <algorithm>
#include <span>

#include "design/column/section/section.h"

namespace morva::design::column {

/// What METHOD selects. Working-stress design takes a fixed fraction of the section's strength.
struct DesignMethod {
  bool by_strength;
  double compression_factor;   ///< φ under a large compression
  double shear_stress_factor;  ///< On the allowable shear stresses of working-stress design

  /// φ. In strength design it rises to 0.9 as the relative axial load falls from 0.1 to 0.
  [[nodiscard]] double strength_factor(double relative_axial) const;
};

inline constexpr DesignMethod strength_design{true, 0.7_sp, 1};
inline constexpr DesignMethod working_stress_design{false, 0.4_sp, 1};

[[nodiscard]] DesignMethod design_method(int method_item);

/// The stress of the compression block as a fraction of fc'.
inline constexpr double block_stress = 0.85_sp;
inline constexpr double crushing_strain = 0.003_sp;

/// What strain compatibility needs of the materials.
struct StressLaw {
  explicit StressLaw(const Material& material);

  double beta1;         ///< The depth of the block over that of the neutral axis
  double yield_strain;  ///< fy / Es
  double omega;         ///< 0.85 fc' / fy: the stress that a bar in the block takes from it

  /// The neutral axis at which a bar at `bar_depth` yields as the concrete crushes.
  [[nodiscard]] double balanced_depth(double bar_depth) const {
    return bar_depth * crushing_strain / (crushing_strain + yield_strain);
  }

  /// How far from a neutral axis at depth `c` the steel yields.
  [[nodiscard]] double yield_distance(double c) const { return c * yield_strain / crushing_strain; }

  /// The compression of a bar in units of fy, less that of the concrete which it takes the place
  /// of.
  [[nodiscard]] double bar_stress(double c, double bar_depth) const {
    return std::clamp((c - bar_depth) / yield_distance(c), -1.0, 1.0) -
           (bar_depth <= beta1 * c ? omega : 0);
  }
};

/// The least eccentricity of an axial load, 1.52 cm + 0.03 h, as a fraction of the depth h.
[[nodiscard]] double least_eccentricity(double depth);

/// Whether a factor between 0.7 and 0.9 must be measured against the balanced load, which can lie
/// below 0.1 fc' Ag when the bars are close to the centre or of a high grade.
[[nodiscard]] bool factor_depends_on_balance(double factor, double bar_spread, double steel_yield);

/// φ of such a section, given the relative axial strength at its balanced point.
[[nodiscard]] double factor_by_balance(double factor, double relative_axial, double balanced_axial);

/// The steel, cm², that one axial force needs in a section of `area`, of whose concentric strength
/// 0.8 may be used; 0 when the concrete suffices.
[[nodiscard]] double axial_steel(double area, const Material& material, const DesignMethod& method,
                                 double axial);

/// AS(axial): the same for all loads, with the factor of the largest compression.
[[nodiscard]] double axial_steel(double area, const Material& material, const DesignMethod& method,
                                 std::span<const ColumnLoad> loads);

/// The least longitudinal steel of an RC column, as a fraction of its area.
inline constexpr double least_column_steel = 0.01_sp;

}  // namespace morva::design::column
