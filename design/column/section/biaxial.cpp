#include "design/column/section/biaxial.h"

#include <algorithm>
#include <cmath>

#include "design/column/section/bracket.h"
#include "design/column/section/inclined_axis.h"
#include "design/column/section/neutral_axis.h"
#include "design/column/section/plain_section.h"

namespace morva::design::column {
namespace {

/// One way to carry a load.
struct Solution {
  double y_share;  ///< Of the steel, on the faces at the ends of B: 1 - PX/PT
  double ratio;
};

constexpr int solution_count = 5;
using Solutions = std::array<Solution, solution_count>;

/// One load on the section.
struct Problem {
  StressLaw law;
  PerAxis<double> bar_spread;
  BiaxialResultant load;
  double factor;  ///< φ
  bool factor_depends_on_balance;

  /// The steel ratio that the amount w stands for.
  [[nodiscard]] double ratio_of(double amount) const { return amount * law.omega / 0.085_sp; }
};

/// From the Y axis toward the X axis.
double angle_of(PerAxis<double> moment) { return std::atan2(moment.x, moment.y); }

/// Each of the five searches of a load starts where the one before it ended, and so steps finer.
double step_of_search(int number) { return number == 0 ? 0.2_sp : 0.05_sp; }

/// Moves `c` to the root, by steps until the residual changes sign and then by false position.
/// Gives up when the steps leave the section or the interpolation is slow.
template <class Residual>
bool search_within_section(double& c, double step, const StressLaw& law, const Residual& residual) {
  constexpr int most_steps = 1000;
  constexpr int most_interpolations = 20;
  Bracket bracket;
  for (int steps = 0, interpolations = 0; steps < most_steps;) {
    const double value = residual(c);
    if (value == 0) return true;
    bracket.take({c, value});
    if (bracket.is_closed()) {
      if (++interpolations > most_interpolations) return false;
      c = bracket.false_position();
    } else {
      if (c <= 0 || c >= 1 / law.beta1) return false;
      c += std::copysign(step, value);
      ++steps;
    }
  }
  return false;
}

/// Goes on from there, at any depth above 0 and by bisection.
template <class Residual>
bool search_everywhere(double& c, const Residual& residual) {
  constexpr int most_steps = 60;
  constexpr double least_start = 0.01;
  Bracket bracket;
  c = std::max(c, least_start);
  for (int step = 0; step < most_steps; ++step) {
    const double value = residual(c);
    if (value == 0) return true;
    bracket.take({c, value});
    if (bracket.is_closed()) {
      c = bracket.bisect(residual);
      return true;
    }
    c *= value > 0 ? 1.25 : 0.5;
  }
  return false;
}

/// The section as one of plane bending, with both moments added up and given amounts of steel.
TrialStrength in_one_plane(const BiaxialStrength& strength, PerAxis<double> amount) {
  const auto summed = [](const BiaxialResultant& part) {
    return Resultant{part.axial, part.moment.x + part.moment.y};
  };
  const auto x = summed(strength.steel.x);
  const auto y = summed(strength.steel.y);
  return {summed(strength.concrete),
          {amount.x * x.axial + amount.y * y.axial, amount.x * x.moment + amount.y * y.moment}};
}

Resultant demand_in_one_plane(const BiaxialResultant& load, double factor) {
  return {load.axial / factor, (load.moment.x + load.moment.y) / factor};
}

/// Bends the section along the larger moment, by the sum of both, for five fixed shares.
std::optional<Solutions> solve_about_one_axis(const Problem& problem) {
  const auto& load = problem.load;
  PerAxis<double> normal;
  normal[load.moment.x >= load.moment.y ? Axis::x : Axis::y] = 1;
  const InclinedAxis axis(problem.law, problem.bar_spread, normal);
  double c = axis.balanced_depth();
  auto demand = demand_in_one_plane(load, problem.factor);
  if (problem.factor_depends_on_balance) {
    const auto balanced = in_one_plane(axis.within_section(c), {1, 0});
    const double axial =
        balanced.concrete.axial + balanced.steel_amount(demand) * balanced.steel.axial;
    demand = demand_in_one_plane(load, factor_by_balance(problem.factor, load.axial, axial));
  }

  Solutions solutions;
  for (int n = 0; n < solution_count; ++n) {
    const double y_share = 0.25 * n;
    const PerAxis<double> shares{1 - y_share, y_share};
    const auto first = [&](double at) { return in_one_plane(axis.within_section(at), shares); };
    const auto exact = [&](double at) { return in_one_plane(axis.at(at), shares); };
    TrialStrength strength;
    if (search_within_section(c, step_of_search(n), problem.law,
                              [&](double at) { return first(at).residual(demand); })) {
      strength = first(c);
    } else if (search_everywhere(c, [&](double at) { return exact(at).residual(demand); })) {
      strength = exact(c);
    } else {
      return std::nullopt;
    }
    solutions[n] = {y_share, problem.ratio_of(strength.steel_amount(demand))};
  }
  return solutions;
}

/// What the steel must add to the concrete.
BiaxialResultant shortfall(const Problem& problem, const BiaxialStrength& strength) {
  const auto& [axial, moment] = problem.load;
  const auto& concrete = strength.concrete;
  return {axial / problem.factor - concrete.axial,
          {moment.x / problem.factor - concrete.moment.x,
           moment.y / problem.factor - concrete.moment.y}};
}

/// The normal of the plane of all resultants that the two groups can give together.
BiaxialResultant normal_of(const PerAxis<BiaxialResultant>& steel) {
  const auto& [x, y] = steel;
  return {
      y.moment.y * x.moment.x - y.moment.x * x.moment.y,
      {y.axial * x.moment.y - y.moment.y * x.axial, y.moment.x * x.axial - y.axial * x.moment.x}};
}

double dot(const BiaxialResultant& a, const BiaxialResultant& b) {
  return a.axial * b.axial + a.moment.x * b.moment.x + a.moment.y * b.moment.y;
}

/// The distance of the shortfall from that plane, positive toward more compression.
double distance_from_steel_plane(const Problem& problem, const BiaxialStrength& strength) {
  const auto normal = normal_of(strength.steel);
  const double length = std::sqrt(dot(normal, normal));
  if (length <= 1e-5_sp) {
    return in_one_plane(strength, {0.05_sp, 0.05_sp})
        .residual(demand_in_one_plane(problem.load, problem.factor));
  }
  return unless_negligible(dot(shortfall(problem, strength), normal) /
                           (normal.axial < 0 ? -length : length));
}

/// The amounts of the two groups with which the section carries the load at one angle of its axis.
struct FreeSplit {
  BiaxialStrength strength;
  PerAxis<double> amount;

  [[nodiscard]] double total() const { return amount.x + amount.y; }
  [[nodiscard]] double y_share() const { return amount.y / total(); }

  /// The direction of the moment without the other group.
  [[nodiscard]] double angle_with_only(Axis group) const {
    const auto& concrete = strength.concrete.moment;
    const auto& steel = strength.steel[group].moment;
    return angle_of({concrete.x + amount[group] * steel.x, concrete.y + amount[group] * steel.y});
  }
};

InclinedAxis axis_at(const Problem& problem, double angle) {
  return {problem.law, problem.bar_spread, {std::abs(std::sin(angle)), std::abs(std::cos(angle))}};
}

std::optional<FreeSplit> free_split(const Problem& problem, const InclinedAxis& axis, double& c,
                                    double step) {
  const auto residual = [&](double at) {
    return distance_from_steel_plane(problem, axis.within_section(at));
  };
  if (!search_within_section(c, step, problem.law, residual)) return std::nullopt;

  const auto strength = axis.within_section(c);
  const auto& steel = strength.steel;
  const double determinant = normal_of(steel).axial;
  // Where every bar of a group yields alike, the group's moments are mere rounding, and so is a
  // determinant made of them: the split is then undetermined.
  constexpr double rounding = 1e-12;
  if (std::abs(determinant) <=
      rounding * std::sqrt(dot(steel.x, steel.x) * dot(steel.y, steel.y))) {
    return std::nullopt;
  }
  const auto needed = shortfall(problem, strength).moment;
  const auto& x = steel.x.moment;
  const auto& y = steel.y.moment;
  const PerAxis<double> amount{(y.y * needed.x - y.x * needed.y) / determinant,
                               (x.x * needed.y - x.y * needed.x) / determinant};
  if (amount.x > 0 && amount.y > 0) return FreeSplit{strength, amount};
  return std::nullopt;
}

/// Turns the neutral axis to five angles about that of the load; each gives a share of its own.
std::optional<Solutions> solve_with_inclined_axis(const Problem& problem) {
  constexpr double lowest_angle = 0.0872665_sp;   // 5°
  constexpr double highest_angle = 1.4835297_sp;  // 85°
  constexpr int last = solution_count - 1;

  const double load_angle = angle_of(problem.load.moment);
  const auto first_axis = axis_at(problem, load_angle);
  double c = first_axis.balanced_depth();
  const auto first = free_split(problem, first_axis, c, step_of_search(0));
  if (!first) return std::nullopt;

  // The first solution takes the place among the five that its share suggests.
  const int start = std::min(integer_part(solution_count * first->y_share()), last);
  const double turn = (first->angle_with_only(Axis::x) - first->angle_with_only(Axis::y)) / last;
  const double turn_below = start > 0 ? std::min(turn, (load_angle - lowest_angle) / start) : turn;
  const double turn_above =
      start < last ? std::min(turn, (highest_angle - load_angle) / (last - start)) : turn;

  Solutions solutions;
  solutions[start] = {first->y_share(), problem.ratio_of(first->total())};
  for (int n = 1; n < solution_count; ++n) {
    const int place = (start + n) % solution_count;
    const double angle = load_angle + (place - start) * (place > start ? turn_above : turn_below);
    const auto split = free_split(problem, axis_at(problem, angle), c, step_of_search(n));
    if (!split) return std::nullopt;
    solutions[place] = {split->y_share(), problem.ratio_of(split->total())};
  }
  // In net tension the shares can lie so close together that their ratios differ only by the
  // tolerance of the search, and say nothing about other splits. In compression they are kept:
  // bending in one plane would add the steel of both moments.
  constexpr double least_spread = 0.2;
  if (problem.load.axial < 0 &&
      solutions.back().y_share - solutions.front().y_share < least_spread) {
    return std::nullopt;
  }
  return solutions;
}

/// The reciprocal of the ratio is taken as linear in the share, between the solutions and beyond
/// them. Nothing when the solutions are missing or out of order, or the line passes through 0.
std::optional<SplitRatios> interpolate(const std::optional<Solutions>& found) {
  if (!found) return std::nullopt;
  const auto& solutions = *found;
  for (int n = 1; n < solution_count; ++n) {
    if (!(solutions[n].y_share > solutions[n - 1].y_share)) return std::nullopt;
  }
  SplitRatios ratios;
  int upper = 1;
  for (int split = 0; split < count_of(steel_splits); ++split) {
    const double y_share = 1 - steel_splits[split];
    while (y_share > solutions[upper].y_share && upper < solution_count - 1) ++upper;
    const auto& low = solutions[upper - 1];
    const auto& high = solutions[upper];
    const double way = (y_share - low.y_share) / (high.y_share - low.y_share);
    ratios[split] = 1 / ((1 - way) / low.ratio + way / high.ratio);
    if (!std::isfinite(ratios[split]) || ratios[split] <= 0) return std::nullopt;
  }
  return ratios;
}

/// Whether every split has at least the steel that yields under the net tension alone.
bool carries_the_tension(const SplitRatios& ratios, const Problem& problem) {
  const double least = -problem.load.axial / problem.factor * problem.law.omega / block_stress;
  return std::ranges::all_of(ratios, [&](double ratio) { return ratio >= least; });
}

std::optional<SplitRatios> ratios_for(const Problem& problem) {
  if (plain_concrete_carries(problem.load, problem.factor)) return SplitRatios{};
  const double angle = angle_of(problem.load.moment);
  if (angle > 0.0783_sp && angle < 1.4835_sp && !problem.factor_depends_on_balance) {
    // In net tension the inclined axes can give shares that lie close together on one side, from
    // which the other splits are extrapolated too far.
    const auto ratios = interpolate(solve_with_inclined_axis(problem));
    if (ratios && carries_the_tension(*ratios, problem)) return ratios;
  }
  return interpolate(solve_about_one_axis(problem));
}

Problem problem_of(const Section& section, const Material& material, const DesignMethod& method,
                   const ColumnLoad& load) {
  BiaxialResultant relative;
  PerAxis<double> bar_spread;
  for (const auto axis : both_axes) {
    const auto turned = section.along(axis);
    const auto [axial, moment] =
        relative_load({load.axial, load.moment[axis]}, section.area(), turned.depth, material);
    relative.axial = axial == 0 ? 1e-4_sp : axial;
    relative.moment[axis] = std::max(moment, relative.axial * least_eccentricity(turned.depth));
    bar_spread[axis] = turned.bar_spread();
  }
  const double factor = method.strength_factor(relative.axial);
  return {StressLaw(material), bar_spread, relative, factor,
          factor_depends_on_balance(factor, std::min(bar_spread.x, bar_spread.y),
                                    material.steel_yield)};
}

}  // namespace

std::optional<SplitRatios> biaxial_ratios(const Section& section, const Material& material,
                                          const DesignMethod& method,
                                          std::span<const ColumnLoad> loads) {
  SplitRatios largest{};
  for (const auto& load : loads) {
    const auto ratios = ratios_for(problem_of(section, material, method, load));
    if (!ratios) return std::nullopt;
    for (int split = 0; split < count_of(largest); ++split) {
      largest[split] = std::max(largest[split], (*ratios)[split]);
    }
  }
  return largest;
}

}  // namespace morva::design::column
