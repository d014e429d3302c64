#include "design/column/section/plain_section.h"

namespace morva::design::column {
namespace {

// The section is scaled to a unit square, and eccentricities and areas with it.

constexpr double kern = 1.0 / 6;

struct Block {
  double area;
  double eccentricity;
};

/// The area of the block whose eccentricity is `wanted`, or a little more. `block_at` has
/// eccentricities that rise from its argument `centred` to its argument `eccentric`.
template <class Shape>
double area_at(double wanted, double centred, double eccentric, const Shape& block_at) {
  constexpr int most_halvings = 60;
  Block block{};
  for (int halving = 0; halving < most_halvings; ++halving) {
    const double middle = 0.5 * (centred + eccentric);
    block = block_at(middle);
    const double excess = block.eccentricity - wanted;
    if (excess >= 0 && excess <= 0.0005_sp) break;
    (excess > 0 ? eccentric : centred) = middle;
  }
  return block.area;
}

/// A trapezoid that reaches from one face, for a load that lies mainly toward that face.
double trapezoid_area(double main, double cross) {
  return area_at(main, 1, 0, [&](double reach) {
    const double wedge = 2 * reach * cross / (kern + cross);
    const double strip = reach - wedge;
    const double area = 0.5 * wedge + strip;
    return Block{area, ((0.5 - wedge / 3) * 0.5 * wedge + 0.5 * (1 - reach) * strip) / area};
  });
}

/// The section without a corner triangle; the eccentricity is along `leg`.
Block without_corner(double leg, double other_leg) {
  const double corner = 0.5 * leg * other_leg;
  return {1 - corner, (0.5 - leg / 3) * corner / (1 - corner)};
}

double area_inside_kern(PerAxis<double> e) {
  // The legs of a corner that moves the centroid straight toward the load.
  const auto leg_along = [&](Axis axis, double other_leg) {
    return 1.5 - (1.5 - other_leg) * e[axis] / e[across(axis)];
  };
  const Axis main = leg_along(Axis::y, 1) <= 1 ? Axis::y : Axis::x;
  if (without_corner(leg_along(main, 1), 1).eccentricity <= e[main]) {
    return trapezoid_area(e[main], e[across(main)]);
  }
  return area_at(e.y, 0, 1, [&](double leg_x) {
    const double leg_y = leg_along(Axis::y, leg_x);
    return leg_y > 0 ? without_corner(leg_y, leg_x) : Block{1, 0};
  });
}

double compressed_area(PerAxis<double> e) {
  if (e.x < kern && e.y < kern) return area_inside_kern(e);
  if (e.y > kern && e.x <= kern) return trapezoid_area(e.y, e.x);
  if (e.x > kern && e.y <= kern) return trapezoid_area(e.x, e.y);
  return 0.5 * (1.5 - 3 * e.x) * (1.5 - 3 * e.y);
}

}  // namespace

bool plain_concrete_carries(const BiaxialResultant& load, double strength_factor) {
  const double concentric_strength = block_stress * strength_factor;
  if (load.axial <= 0 || load.axial > concentric_strength) return false;
  const PerAxis<double> eccentricity{load.moment.x / load.axial, load.moment.y / load.axial};
  return eccentricity.x < 0.5 && eccentricity.y < 0.5 &&
         load.axial <= concentric_strength * compressed_area(eccentricity);
}

}  // namespace morva::design::column
