#pragma once

// The ties of a column in one direction. Tie areas are in cm² per metre of height.

#include <span>

#include "design/column/section/strength.h"

namespace morva::design::column {

/// What DUCT selects.
enum class Ductility {
  none,
  full,                 ///< 1 or more
  reduced_confinement,  ///< -1 or less
};

enum class ShearCode { adequate, halve_spacing, section_too_small };

/// What the centre lines of the confining ties leave of a side: 4.8 cm at each face.
inline constexpr double outside_confining_ties = 9.6_sp;

struct TieRules {
  enum class Minimum {
    by_yield,  ///< 352 bw / fyv
    by_width,  ///< 0.1 bw
  };

  /// The concrete that carries shear in ductile design.
  enum class Core { inside_cover, inside_bars };

  DesignMethod method;
  Ductility ductility = Ductility::none;
  Minimum minimum = Minimum::by_yield;
  Core core = Core::inside_cover;
};

struct Ties {
  double shear_area = 0;        ///< AV
  double confinement_area = 0;  ///< AH: never less than AV, and equal to it unless ductile
  ShearCode code = ShearCode::adequate;
  int governing = 0;  ///< The last load with the largest shear, from 0
};

/// The shears act along the depth of the section.
[[nodiscard]] Ties design_ties(const Section& section, const Material& material,
                               const TieRules& rules, std::span<const PlaneLoad> loads);

/// The legs along the depth that confine the width of the core, whatever the shear.
[[nodiscard]] double confinement_ties(const Section& section, const Material& material,
                                      Ductility ductility);

/// The allowable stress of ties in working-stress design, kgf/cm².
[[nodiscard]] double allowable_tie_stress(const Material& material);

}  // namespace morva::design::column
