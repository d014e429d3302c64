#include "design/composite/sharing.h"

#include <algorithm>
#include <cmath>

#include "platform/failure.h"

namespace morva::design::composite {
namespace {

using column::both_axes;

/// The sizes of the concrete come in metres, so that a fraction of them that is 0 may only come
/// close to it.
constexpr double next_to_nothing = 1e-9;

constexpr column::TieRules tie_rules{.method = column::working_stress_design,
                                     .minimum = column::TieRules::Minimum::by_width};

const ShapeDirection& along(const ColumnShape& shape, Axis axis) {
  return axis == Axis::x ? shape.x : shape.y;
}

double slenderness_factor(double slenderness) {
  return 100 / (150 - std::clamp(slenderness, 50.0, 140.0));
}

/// The part of the concrete's width that works in shear along `axis`: all of it as long as the
/// shape leaves a third free.
double effective_width(const Section& box, const ColumnShape& shape, Axis axis) {
  const double width = box.along(axis).width;
  return std::min(3 * (width - along(shape, across(axis)).size) / width, 1.0);
}

/// The shear of the webs over that of the concrete: as their areas, with a modular ratio of 15 and
/// a lever arm of 7/8 of the effective depth.
double web_to_concrete(const Section& box, const ColumnShape& shape, Axis axis) {
  const auto concrete = box.along(axis);
  const auto& web = along(shape, axis);
  return 15 * web.shear_thickness * web.size /
         ((concrete.depth - concrete.bar_cover) * concrete.width * 0.875);
}

/// The part of fc' that the larger flange leaves to the concrete.
double effective_strength(const Section& section, const ColumnShape& shape) {
  const double area = section.is_circle() ? 0.7854_sp * square(section.depth) : section.area();
  return 1 - 15 * std::max(shape.x.flange_area, shape.y.flange_area) / area;
}

/// The shape takes the moments first, and axial force with the capacity that they leave it.
ColumnLoad beyond_capacity(ColumnLoad load, const ShapeCapacity& capacity) {
  const auto part = [&](Axis axis) { return std::abs(load.moment[axis]) / capacity.moment[axis]; };
  const double used =
      finite_result(0.01_sp * (part(Axis::x) + part(Axis::y)), "the bending of a steel shape");
  if (used < 1) {
    const double spare = (1 - used) * capacity.axial;
    load.axial -= std::clamp(load.axial, -spare, spare);
    load.moment = {};
  } else {
    for (const auto axis : both_axes) load.moment[axis] *= 1 - 1 / used;
  }
  return load;
}

}  // namespace

std::vector<ColumnLoad> with_slenderness(std::vector<ColumnLoad> loads,
                                         const PerAxis<double>& slenderness) {
  for (auto& load : loads) {
    for (const auto axis : both_axes) load.moment[axis] *= slenderness_factor(slenderness[axis]);
  }
  return loads;
}

ShapeCapacity capacity_of(const ColumnShape& shape) {
  // 0.66 Fy in bending and axial force, Fy / (1.5 √3) in shear.
  const double fy = shape.yield_stress;
  ShapeCapacity capacity{};
  capacity.axial = 0.00066_sp * fy * shape.area;
  for (const auto axis : both_axes) {
    const auto& direction = along(shape, axis);
    capacity.moment[axis] = 6.6e-6_sp * fy * direction.bending.elastic_modulus;
    capacity.shear[axis] = 0.000385_sp * fy * direction.size * direction.shear_thickness;
  }
  return capacity;
}

PerAxis<WebCheck> check_webs(const ColumnShape& shape, std::span<const ColumnLoad> loads) {
  PerAxis<WebCheck> webs;
  for (const auto axis : both_axes) {
    double shear = 0;
    for (const auto& load : loads) shear = std::max(shear, std::abs(load.shear[axis]));
    // 1000 × 1.5 √3: the allowable shear stress again, for a shear in t.
    const auto& web = along(shape, axis);
    webs[axis] = {web.shear_thickness, 2598.1_sp * shear / (web.size * shape.yield_stress)};
  }
  return webs;
}

Sharing share_loads(const Section& section, const Material& material, const ColumnShape& shape,
                    std::span<const ColumnLoad> loads) {
  const auto box = section.as_rectangle();
  PerAxis<double> shear_divisor;
  for (const auto axis : both_axes) {
    const double width = effective_width(box, shape, axis);
    if (width < next_to_nothing) return Misfit::shape_too_wide;
    shear_divisor[axis] = (1 + web_to_concrete(box, shape, axis)) * width;
  }
  const double strength = effective_strength(section, shape);
  if (strength < next_to_nothing) return Misfit::flange_too_large;

  column::ConcreteColumn concrete{.section = section,
                                  .material = material,
                                  .shear_material = material,
                                  .method = column::working_stress_design,
                                  .tie_rules = tie_rules,
                                  .least_steel_ratio = 0.004_sp,
                                  .loads = {}};
  concrete.material.concrete_strength *= strength;
  const auto capacity = capacity_of(shape);
  for (const auto& load : loads) {
    auto& left = concrete.loads.emplace_back(beyond_capacity(load, capacity));
    for (const auto axis : both_axes) left.shear[axis] /= shear_divisor[axis];
  }
  return concrete;
}

}  // namespace morva::design::composite
