#pragma once

// The check of one diagonal. Stresses in kgf/cm², sections in cm, lengths in m, forces in t.

#include <vector>

namespace morva::design::steel {

struct BraceSection {
  double yield_stress;
  double area;
  double major_radius;  ///< Of gyration.
  double minor_radius;
};

/// For buckling about each axis: the length ratio times the clear length.
struct EffectiveLengths {
  double major;
  double minor;
};

struct AxialStress {
  double acting;  ///< The largest of its kind, 0 or more.
  double allowable;

  [[nodiscard]] double ratio() const { return acting / allowable; }
};

struct BraceCheck {
  AxialStress tension;
  AxialStress compression;
  double major_slenderness;
  double minor_slenderness;
  double slenderness_limit;
};

/// `forces` holds the axial force of each combination, compression negative.
[[nodiscard]] BraceCheck check_brace(const BraceSection& section, const EffectiveLengths& lengths,
                                     const std::vector<double>& forces);

}  // namespace morva::design::steel
