/*
 * Combines the load rows of a beam into seven forces for each combination and folds these, one
 * combination at a time, into extreme moments, governing shears and gravity shears. A
 * combination's place in the list decides whether it counts as gravity or lateral, so the order of
 * the list matters.
 */
#include "design/beam/envelope.h"

#include <algorithm>
#include <cmath>

namespace morva::design::beam {
namespace {

constexpr std::string_view combined_force = "a combined force";

BeamForces combine(const BeamRecord& beam, const Combination& combination) {
  BeamForces sum;
  // A force missing from this list would not be combined.
  for (const auto force : {&BeamForces::moment_i, &BeamForces::moment_j, &BeamForces::span_moment,
                           &BeamForces::shear_i, &BeamForces::shear_j, &BeamForces::quarter_shear_i,
                           &BeamForces::quarter_shear_j}) {
    sum.*force = finite_result(combination.of(beam.rows, force), combined_force);
  }
  return sum;
}

// The first value replaces the initial 0, so moments of 5 and 8 give a least of 5 and not 0.
void include(Extremes& extremes, double value, bool first) {
  extremes.least = first ? value : std::min(extremes.least, value);
  extremes.greatest = first ? value : std::max(extremes.greatest, value);
}

void include_gravity(GravityShears& gravity, const BeamForces& forces, double net_span,
                     bool first) {
  // The end moments take this much shear from the I half of the span and give it to the J half.
  const double shift = (forces.moment_i + forces.moment_j) / net_span;
  // With end moments of -20 and 10 t-m in the row and a span of 5 m, the shift is -2 t: shears of
  // 12 and 8 t both become 10 t.
  include(gravity.end_i, forces.shear_i + shift, first);
  include(gravity.end_j, forces.shear_j - shift, first);
  if (gravity.quarter_i) include(*gravity.quarter_i, forces.quarter_shear_i + shift, first);
  include(gravity.quarter_j, forces.quarter_shear_j - shift, first);
}

}  // namespace

Envelope envelope_of(const BeamRecord& beam, std::span<const Combination> combinations,
                     double net_span) {
  Envelope envelope;
  // Must come before the loop, since include_gravity fills this quarter point only if it exists.
  if (beam.has_both_quarter_shears) envelope.gravity.quarter_i.emplace();
  AlongSpan<Extremes> moments{};
  // Runs at least three times. A gravity combination that is not given enters the gravity shears
  // as 0, but is kept out of the moments by the `continue` below.
  for (int n = 0; n < std::max(count_of(combinations), gravity_combination_count); ++n) {
    const bool given = n < count_of(combinations);
    const bool first = n == 0;
    const bool lateral = n >= gravity_combination_count;
    const auto forces = given ? combine(beam, combinations[n]) : BeamForces{};
    if (!lateral) include_gravity(envelope.gravity, forces, net_span, first);
    if (!given) continue;

    include(moments[left], forces.moment_i, first);
    include(moments[middle], forces.span_moment, first);
    include(moments[right], -forces.moment_j, first);  // In the row, hogging is positive here.
    // raise_to ignores an equal shear, so in a tie the earlier gravity case keeps the flag.
    envelope.shears[left].raise_to(std::abs(forces.shear_i), lateral);
    envelope.shears[middle].raise_to(std::abs(forces.quarter_shear_i), lateral);
    envelope.shears[middle].raise_to(std::abs(forces.quarter_shear_j), lateral);
    envelope.shears[right].raise_to(std::abs(forces.shear_j), lateral);
  }
  for (const auto station : stations) {
    envelope.moments.least[station] = moments[station].least;
    envelope.moments.greatest[station] = moments[station].greatest;
  }
  return envelope;
}

Extremes left_end_moments(const BeamRecord& beam, std::span<const Combination> combinations) {
  Extremes moments;
  for (int n = 0; n < count_of(combinations); ++n) {
    const double moment = combinations[n].of(beam.rows, &BeamForces::moment_i);
    include(moments, finite_result(moment, combined_force), n == 0);
  }
  return moments;
}

}  // namespace morva::design::beam
