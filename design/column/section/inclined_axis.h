#pragma once

// A rectangular section whose neutral axis may lie at any angle. Forces are fractions of fc' Ag,
// and each moment is divided by the side along which it bends the section too.

#include <array>

#include "design/column/section/strength.h"

namespace morva::design::column {

struct BiaxialResultant {
  double axial = 0;
  PerAxis<double> moment;
};

/// The steel is in two groups: `steel.x` on the faces at the ends of D, and `steel.y` on those at
/// the ends of B. Each is given for the amount w = ρ fy / (10 fc') of 1.
struct BiaxialStrength {
  BiaxialResultant concrete;
  PerAxis<BiaxialResultant> steel;
};

/// Five bars stand on each face, at fifths of the distance between the corners, and none in a
/// corner. The depth c of the neutral axis is a fraction of the section's extent across that axis.
class InclinedAxis {
 public:
  /// `normal` is across the neutral axis in the section scaled to a square; no part is negative.
  InclinedAxis(const StressLaw& law, PerAxis<double> bar_spread, PerAxis<double> normal);

  [[nodiscard]] double balanced_depth() const { return balanced_depth_; }

  /// By strain compatibility, at any depth above 0.
  [[nodiscard]] BiaxialStrength at(double c) const;

  /// What the first search works with, which may step outside the section: a depth of 0.01 or less
  /// is pure tension, and the neutral axis moves no further once the block covers the section.
  [[nodiscard]] BiaxialStrength within_section(double c) const;

 private:
  static constexpr int bars_in_group = 10;

  /// Places from the centre as fractions of the sides, positive toward the compressed corner.
  struct Group {
    std::array<double, bars_in_group> x;
    std::array<double, bars_in_group> y;
    std::array<double, bars_in_group> depth;
  };

  [[nodiscard]] BiaxialStrength strength(double axis_depth, double c) const;
  [[nodiscard]] BiaxialResultant concrete(double block_depth) const;

  StressLaw law_;
  PerAxis<double> normal_;  ///< Scaled so that its parts add up to 1
  double balanced_depth_;
  PerAxis<Group> groups_;
};

}  // namespace morva::design::column
