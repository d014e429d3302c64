#pragma once

// Stirrups and longitudinal steel for shear and torsion.

#include <optional>

#include "design/beam/basis.h"

namespace morva::design::beam {

/// The torsion that the user gives for a beam; the analysis hands over none.
struct Torsion {
  AlongSpan<double> dead{};  ///< TLd, TMd, TRd
  AlongSpan<double> live{};  ///< TLl, TMl, TRl
  bool limited = false;      ///< IDT: the beam sheds what exceeds its cracking torsion.

  [[nodiscard]] double factored(Station station, Method method, bool with_lateral_load) const;
};

struct ShearDemand {
  double shear;        ///< What the concrete and its stirrups carry.
  double total_shear;  ///< With the share of an encased steel section; it interacts with torsion.
  double torsion = 0;
  bool torsion_limited = false;
};

/// In order of severity.
enum class ShearStatus { adequate, close_stirrups, section_too_small };

struct SectionShear {
  ShearStatus status;
  double stirrups;       ///< Av, both legs, cm² per metre
  double torsion_steel;  ///< Al, longitudinal, all round the section
};

[[nodiscard]] SectionShear design_section_shear(const Basis& basis, const Rectangle& section,
                                                const ShearDemand& demand);

struct WebSteel {
  AlongSpan<double> stirrups{};                ///< Av
  AlongSpan<int> spacing{};                    ///< cm
  ShearStatus status = ShearStatus::adequate;  ///< STAT, of the worse end
  bool middle_too_small = false;               ///< Closer stirrups at mid-span are never asked for.
  double torsion_steel = 0;                    ///< The largest Al.
};

[[nodiscard]] WebSteel design_web(const Basis& basis, const Geometry& beam,
                                  const AlongSpan<ShearDemand>& demands);

/// The hoops over two effective depths from a column face.
struct Hoops {
  int count;
  int spacing;
};

struct EndHoops {
  Hoops left_end;
  Hoops right_end;
};

/// Only a ductile beam with shear at both ends, which a cantilever lacks, can form two hinges.
[[nodiscard]] bool forms_hinges(const Basis& basis, double left_shear, double right_shear);

[[nodiscard]] EndHoops design_hoops(const Geometry& beam, const WebSteel& web);

struct LongitudinalSteel {
  SteelAreas faces;
  double sides = 0;  ///< ALS, both sides together, at the yield strength of the stirrups
};

/// Spreads Al round the section, or over the top and bottom alone of a shallow one.
[[nodiscard]] LongitudinalSteel with_torsion_steel(const Material& material, const Geometry& beam,
                                                   const SteelAreas& flexural, double Al);

/// Beams up to this depth have no side bars.
inline constexpr int deepest_without_side_bars = 59;

}  // namespace morva::design::beam
