#pragma once

// The load combinations of one beam, reduced to the extremes that its design needs.

#include <optional>
#include <span>

#include "design/beam/basis.h"
#include "design/common/combinations.h"
#include "exchange/design_data.h"

namespace morva::design::beam {

/// The first combinations are taken to hold gravity loads alone; the later ones wind or earthquake.
inline constexpr int gravity_combination_count = 3;

/// The factor on gravity loads that act together with wind or earthquake.
inline constexpr double lateral_reduction = 0.75;

/// The largest shear at a station, without sign.
struct GoverningShear {
  double force = 0;
  bool lateral = false;  ///< It comes from a case with wind or earthquake.

  void raise_to(double candidate, bool from_lateral_case) {
    if (candidate <= force) return;
    force = candidate;
    lateral = from_lateral_case;
  }
};

struct Extremes {
  double least = 0;
  double greatest = 0;
};

/// The shears of the gravity combinations with the beam taken as simply supported. A gravity
/// combination that is not given counts as 0.
struct GravityShears {
  Extremes end_i;
  Extremes end_j;
  std::optional<Extremes> quarter_i;  ///< Release 1.0 gives no shear there.
  Extremes quarter_j;
};

/// Sagging is positive at all three stations.
struct MomentEnvelope {
  AlongSpan<double> least{};
  AlongSpan<double> greatest{};
};

/// All 0 when there is no combination.
struct Envelope {
  MomentEnvelope moments;
  AlongSpan<GoverningShear> shears{};  ///< In the middle: the larger of the two quarter points.
  GravityShears gravity;
};

/// `net_span` in m.
[[nodiscard]] Envelope envelope_of(const BeamRecord& beam,
                                   std::span<const Combination> combinations, double net_span);

/// The moments at the left end alone.
[[nodiscard]] Extremes left_end_moments(const BeamRecord& beam,
                                        std::span<const Combination> combinations);

}  // namespace morva::design::beam
