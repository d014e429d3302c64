/*
 * Finds the steel ratio that a load needs, and from it the moment that given steel can carry.
 * uniaxial_ratio picks a rectangle or circle model, which gives the forces of concrete and steel
 * for a trial neutral axis. steel_ratio first tests whether the concrete alone suffices, and
 * otherwise searches for the axis at which one amount of steel meets both axial force and moment.
 * uniaxial_steel keeps the largest ratio of all loads, while moment_capacity runs uniaxial_ratio
 * backwards by trying moments.
 */
#include "design/column/section/uniaxial.h"

#include <algorithm>
#include <cmath>

#include "design/column/section/bracket.h"
#include "platform/failure.h"

namespace morva::design::column {
namespace {

// In both models the amount of steel is w = ρ fy / (0.85 fc').

struct RectangleModel {
  StressLaw law;
  double bar_spread;
  double end_share;

  TrialStrength operator()(double c) const {
    const double block = std::min(law.beta1 * c, 1.0);
    const double arm = 0.5 * bar_spread;
    const double near = law.bar_stress(c, 0.5 - arm);
    const double far = law.bar_stress(c, 0.5 + arm);
    const auto sides = SteelBand{0.5 - arm, 0.5 + arm, 0.5}.resultant(c, law);

    // Each end layer holds half of the end share, and the sides hold the rest per unit of depth.
    // The factor 0.85 turns w times a stress in units of fy into a fraction of fc' Ag.
    const double in_a_layer = 0.5 * block_stress * end_share;
    const double side_density = block_stress * (1 - end_share) / bar_spread;
    return {.concrete = {block_stress * block, 0.5 * block_stress * block * (1 - block)},
            .steel = {in_a_layer * (near + far) + side_density * sides.axial,
                      in_a_layer * arm * (near - far) + side_density * sides.moment}};
  }

  /// The moment that the concrete alone carries with an axial force.
  static double plain_moment(double axial) { return 0.5 * axial * (1 - axial / block_stress); }
};

/// Half the angle of an arc about the most compressed point of a circle.
struct Arc {
  explicit Arc(double half_angle)
      : angle(half_angle), sin(std::sin(half_angle)), cos(std::cos(half_angle)) {}

  /// The arc of a centred circle of `diameter` that lies above `depth`.
  static Arc above(double depth, double diameter) {
    // The circle is centred at depth 0.5. A depth above it gives an angle of 0 and one below it π,
    // which also keeps acos within its domain.
    const double cosine = (1 - 2 * depth) / diameter;
    return Arc(cosine >= 1 ? 0 : cosine <= -1 ? pi : std::acos(cosine));
  }

  /// The compression block over this arc of the section's outline.
  [[nodiscard]] Resultant block() const {
    return {block_stress * (angle - sin * cos) / pi, block_stress * cube(sin) / (3 * pi)};
  }

  double angle;
  double sin;
  double cos;
};

struct CircleModel {
  StressLaw law;
  double bar_spread;

  /// Around the ring the stress is fy on the arc `yielded`, falls linearly to -fy at the end of
  /// `elastic`, and stays there.
  TrialStrength operator()(double c) const {
    const double radius = 0.5 * bar_spread;
    const double reach = law.yield_distance(c);
    const auto yielded = Arc::above(c - reach, bar_spread);
    const auto elastic = Arc::above(c + reach, bar_spread);
    const auto in_block = Arc::above(law.beta1 * c, bar_spread);

    // A bar at angle θ lies at depth 0.5 - radius · cos θ, so its elastic stress is radius · (cos
    // θ - axis_offset) / reach. The lines below integrate this, and for the moment its product
    // with cos θ, over half the ring; dividing by π makes it a mean over the ring.
    const double axis_offset = (0.5 - c) / radius;
    const double angle = elastic.angle - yielded.angle;
    const double rise = elastic.sin - yielded.sin;
    const double elastic_force = radius * (rise - angle * axis_offset) / reach;
    const double cosine_squared =
        0.5 * (elastic.sin * elastic.cos - yielded.sin * yielded.cos + angle);
    const double elastic_moment = radius * (cosine_squared - rise * axis_offset) / reach;

    const double force =
        elastic_force - law.omega * in_block.angle - pi + yielded.angle + elastic.angle;
    const double moment = elastic_moment - law.omega * in_block.sin + yielded.sin + elastic.sin;
    return {.concrete = Arc::above(law.beta1 * c, 1).block(),
            .steel = {block_stress / pi * force, block_stress / pi * radius * moment}};
  }

  /// Finds the block that carries `axial` by Newton's steps, and by false position once they have
  /// passed it.
  static double plain_moment(double axial) {
    constexpr int most_steps = 100;
    Bracket bracket;
    // The first guess takes the block's depth as if the section were a square. An axial force of 0
    // gives angle 0 and leaves the loop at once, before the Newton step could divide by a sine of
    // 0.
    auto arc = Arc::above(axial / block_stress, 1);
    for (int step = 0; step < most_steps; ++step) {
      const double lacking = unless_negligible(axial - arc.block().axial);
      if (lacking == 0) break;
      bracket.take({arc.angle, lacking});
      const double next = bracket.is_closed()
                              ? bracket.false_position()
                              : arc.angle + pi * lacking / (2 * block_stress * square(arc.sin));
      arc = Arc(std::clamp(next, 0.0, pi));
    }
    return arc.block().moment;
  }
};

template <class Model>
double steel_ratio(const Model& model, const Section& section, const Material& material,
                   const UniaxialRules& rules, const PlaneLoad& load) {
  // The search starts where the farthest bars just yield: with a bar spread of 0.8 and a yield
  // strain of 0.002 that is 0.9 · 0.003 / 0.005 = 0.54. The same trial serves required_strength as
  // the balanced section.
  const double start = model.law.balanced_depth(0.5 * (1 + model.bar_spread));
  const auto demand =
      required_strength(relative_load(load, section.area(), section.depth, material), section,
                        material, rules.method, model(start));
  // plain_moment holds only for an axial force from 0 to below 0.85, the range of a block that
  // fits in the section, so the bounds must be tested before it is called.
  if (demand.axial >= 0 && demand.axial < block_stress &&
      demand.moment <= Model::plain_moment(demand.axial)) {
    return 0;
  }
  const auto axis = find_neutral_axis(std::cref(model), demand, start, model.law, rules.search);
  // The search yields w; multiplying by omega, 0.85 fc' / fy, turns it into the ratio ρ.
  return finite_result(axis.strength.steel_amount(demand) * model.law.omega, "a steel ratio");
}

}  // namespace

double uniaxial_ratio(const Section& section, const Material& material, const UniaxialRules& rules,
                      PlaneLoad load) {
  if (load.axial == 0) load.axial = rules.load_in_place_of_zero;
  const StressLaw law(material);
  if (section.is_circle()) {
    return steel_ratio(CircleModel{law, section.bar_spread()}, section, material, rules, load);
  }
  return steel_ratio(RectangleModel{law, section.bar_spread(), rules.end_share}, section, material,
                     rules, load);
}

UniaxialSteel uniaxial_steel(const Section& section, const Material& material,
                             const UniaxialRules& rules, std::span<const PlaneLoad> loads) {
  UniaxialSteel steel;
  for (const auto& load : loads) {
    const double ratio = uniaxial_ratio(section, material, rules, load);
    if (ratio > steel.ratio) {
      steel.ratio = ratio;
      // The index is taken before the ratio is appended, so it is that of the current load. When
      // no load needs steel it stays 0.
      steel.governing = count_of(steel.ratios);
    }
    steel.ratios.push_back(ratio);
  }
  steel.area = steel.ratio * section.area();
  return steel;
}

std::optional<double> moment_capacity(const Section& section, const Material& material,
                                      const UniaxialRules& rules, double steel_area,
                                      PlaneLoad load) {
  constexpr int most_steps = 200;
  constexpr int most_halvings = 31;
  constexpr double least_start = 500;
  const auto needed = [&](double moment) {
    return section.area() * uniaxial_ratio(section, material, rules, {load.axial, moment});
  };
  const auto raised_until_too_large = [&](double moment) {
    for (int step = 0; step < most_steps && needed(moment) <= steel_area; ++step) moment *= 1.2_sp;
    return moment;
  };

  // The start is at least 500 t-cm, since a moment of 0 could not grow by multiplication.
  double low = raised_until_too_large(std::max(std::abs(load.moment), least_start));
  // If the raised moment needs too much steel, it is lowered until the steel suffices; 200 cuts
  // without success mean that the axial force alone is too much.
  for (int step = 0; needed(low) > steel_area; ++step) {
    if (step == most_steps) return std::nullopt;
    low *= 0.8_sp;
  }
  // Raising again from a moment that fits gives the upper end for the halving. If 720 was too
  // large and 576 fits, the next trials are 691 and 829.
  double high = raised_until_too_large(low);

  double middle = low;
  for (int halving = 0; halving < most_halvings; ++halving) {
    middle = 0.5 * (low + high);
    const double area = needed(middle);
    if (std::abs(area - steel_area) / steel_area <= 0.015_sp) break;
    (area <= steel_area ? low : high) = middle;
  }
  return middle;
}

}  // namespace morva::design::column
