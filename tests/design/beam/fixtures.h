#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "design/beam/design.h"

namespace morva::design::beam {

/// Fc 280, Fy 4200, Fyv 2800, with number 8 bars and number 3 stirrups.
inline Basis usual_basis(Method method = Method::strength) {
  return {{280, 4200, 2800, 2040000, 8, 3, 5, 5.07, 1.426}, method};
}

inline Basis ductile_basis() {
  auto basis = usual_basis();
  basis.ductile = true;
  return basis;
}

/// 30 x 60 cm over 6 m.
inline constexpr Geometry usual_beam{30, 60, 60, 6.3, 6};

/// That beam with fixed ends, under 4 t/m.
inline constexpr BeamForces fixed_ended{-12, 12, 6, 12, 12, 6, 6};

inline BeamRecord record_with(const std::vector<BeamForces>& rows) {
  BeamRecord record;
  for (const auto& row : rows) record.rows.push_back(row);
  return record;
}

inline Beam beam_under(const BeamForces& row, const Torsion& torsion = {}) {
  const Combination once[] = {{{1}}};
  return {usual_beam, envelope_of(record_with({row}), once, usual_beam.net_span), torsion};
}

/// Matches the three stations to the digits of the listing.
inline auto near(double at_left, double in_middle, double at_right) {
  return ::testing::Pointwise(::testing::DoubleNear(0.006), {at_left, in_middle, at_right});
}

}  // namespace morva::design::beam
