/*
 * Finds the depth of the neutral axis at which steel can make up what the concrete lacks, for
 * bending in one plane. Loads are first made relative to the crushing load and divided by the
 * strength factor. The search then steps the depth until the residual changes sign, and close_in
 * narrows the bracket. Only at such a root does steel_amount tell how much steel closes the gap.
 */
#include "design/column/section/neutral_axis.h"

#include <algorithm>
#include <cmath>

#include "design/column/section/bracket.h"

namespace morva::design::column {
namespace {

/// Interpolates within a closed bracket.
TrialStrength close_in(const SectionModel& model, Resultant demand, Bracket bracket,
                       int most_interpolations) {
  for (int count = 0; count < most_interpolations; ++count) {
    const double c = bracket.false_position();
    const auto strength = model(c);
    const double residual = strength.residual(demand);
    if (residual == 0) return strength;
    bracket.take_if_better({c, residual});
  }
  // Interpolation can stall where the residual jumps, so bisection finishes from the bracket as
  // narrowed so far.
  return model(bracket.bisect([&](double c) { return model(c).residual(demand); }));
}

}  // namespace

double TrialStrength::residual(Resultant demand) const {
  // The cross product of the shortfall and the steel's resultant, 0 when they are parallel. A
  // shortfall of 0.1 and 0.25 against steel of 0.2 and 0.5 gives 0, and steel_amount then gives
  // 0.5.
  return unless_negligible((demand.axial - concrete.axial) * steel.moment -
                           (demand.moment - concrete.moment) * steel.axial);
}

double TrialStrength::steel_amount(Resultant demand) const {
  // A ratio of two lengths, so never negative; the steel's resultant must not be 0.
  return std::sqrt(
      (square(demand.axial - concrete.axial) + square(demand.moment - concrete.moment)) /
      (square(steel.axial) + square(steel.moment)));
}

Resultant relative_load(const PlaneLoad& load, double area, double depth,
                        const Material& material) {
  const double crushing_load = area * material.concrete_strength;
  return {kgf_per_tonne * load.axial / crushing_load,
          kgf_per_tonne * std::abs(load.moment) / (depth * crushing_load)};
}

Resultant required_strength(Resultant load, const Section& section, const Material& material,
                            const DesignMethod& method, const TrialStrength& balanced) {
  const double moment =
      std::max(load.moment, std::abs(load.axial) * least_eccentricity(section.depth));
  double phi = method.strength_factor(load.axial);
  if (factor_depends_on_balance(phi, section.bar_spread(), material.steel_yield)) {
    // The steel that would carry the moment at the balanced depth, by the first factor. Its axial
    // force then corrects the factor once, without iteration.
    const double amount = (moment / phi - balanced.concrete.moment) / balanced.steel.moment;
    phi =
        factor_by_balance(phi, load.axial, balanced.concrete.axial + amount * balanced.steel.axial);
  }
  return {load.axial / phi, moment / phi};
}

Resultant SteelBand::resultant(double neutral_axis, const StressLaw& law) const {
  Resultant sum;
  const auto add = [&](double from, double to, double mean_stress) {
    const double force = mean_stress * (to - from);
    sum.axial += force;
    sum.moment += force * (centroid - 0.5 * (from + to));
  };
  const double reach = law.yield_distance(neutral_axis);
  // Clamping leaves a zone outside the band with no length, and so no force. With the axis at 0.5,
  // a reach of 0.3 and a band from 0.1 to 0.9, the elastic part is 0.2 to 0.8.
  const double elastic_top = std::clamp(neutral_axis - reach, top, bottom);
  const double elastic_bottom = std::clamp(neutral_axis + reach, top, bottom);
  add(top, elastic_top, 1);
  add(elastic_bottom, bottom, -1);
  add(elastic_top, elastic_bottom, (neutral_axis - 0.5 * (elastic_top + elastic_bottom)) / reach);
  // add() puts the mean stress at mid-length and so misses this couple, 0.216 / 3.6 = 0.06 in that
  // example.
  sum.moment += cube(elastic_bottom - elastic_top) / (12 * reach);  // The slope of the stress
  add(top, std::clamp(law.beta1 * neutral_axis, top, bottom), -law.omega);
  return sum;
}

NeutralAxis find_neutral_axis(const SectionModel& model, Resultant demand, double start,
                              const StressLaw& law, const DepthSearch& search) {
  using enum NeutralAxis::Outcome;
  constexpr int most_steps = 1000;
  constexpr int most_reductions = 4;
  constexpr double step_beyond_section = 0.05_sp;

  Bracket bracket;
  double c = start;
  double step = search.first_step;
  int reductions = 0;
  for (int count = 0; count < most_steps; ++count) {
    const auto strength = model(c);
    const double residual = strength.residual(demand);
    if (residual == 0) return {found, strength};
    // Until the bracket closes all residuals have one sign, so the search moves in one direction
    // only.
    bracket.take_if_better({c, residual});
    if (bracket.is_closed()) {
      return {found, close_in(model, demand, bracket, search.most_interpolations)};
    }
    if (residual > 0) {
      if (c + step > 1 / law.beta1) step = step_beyond_section;
      c += step;
    } else {
      // Keeps the next depth above 0: from 0.03 a step of 0.05 shrinks to 0.01. Reductions add up
      // over the whole search, and the fifth ends it.
      for (; c - step <= 0; step /= 5) {
        if (++reductions > most_reductions) return {at_the_face, strength};
      }
      c -= step;
    }
  }
  // The steps ran out, so this strength is that of the last depth reached, not of a root.
  return {no_change_of_sign, model(c)};
}

}  // namespace morva::design::column
