/*
 * Works out the stresses that steel members may carry in compression, bending and shear. For
 * bending, a section is first reduced to a CompressionFlange by the function for its shape, and
 * allowable_bending then chooses its rule from the flange's kind, area and radius. Web handles
 * shear by itself and can also propose a greater thickness. Nothing is kept between calls.
 */
#include "design/steel/allowables.h"

#include <algorithm>
#include <cmath>

namespace morva::design::steel {
namespace {

/// The flange as a strut, held by its own stiffness about the web: stocky, inelastic or elastic.
double flange_buckling_stress(double Fy, double slenderness, double Cb) {
  // For Fy 2500 and Cb 1 the limits are 53.5 and 119.7. The middle formula gives about 0.6 Fy at
  // the first and 834 at the second, where the last one also gives 834, so the curve has no jump.
  if (slenderness < std::sqrt(7160000 * Cb / Fy)) return basic_allowable(Fy);
  if (slenderness < std::sqrt(35800000 * Cb / Fy)) {
    return (2.0 / 3 - Fy * square(slenderness) / (107500000 * Cb)) * Fy;
  }
  return 11950000 * Cb / square(slenderness);
}

}  // namespace

double allowable_euler_stress(double slenderness) { return 10813650 / square(slenderness); }

double allowable_compression(double Fy, double slenderness) {
  const double Cc = std::sqrt(41452300 / Fy);
  // For Fy 2500, Cc is 128.8 and both branches give 652 there. A slenderness of 0 stays on the
  // parabola and so never reaches the division in the Euler formula.
  if (slenderness >= Cc) return allowable_euler_stress(slenderness);
  const double x = slenderness / Cc;
  const double safety_factor = 5.0 / 3 + 0.375 * x - 0.125 * cube(x);
  return (1 - square(x) / 2) * Fy / safety_factor;
}

CompressionFlange open_flange(const Flange& flange, double web, double web_height) {
  const double h = web_height / 3;
  const double area = flange.area() + web * h;
  const double inertia = (flange.thickness * cube(flange.breadth) + h * cube(web)) / 12;
  // The web's third counts in the radius but not in the area returned. Without any area the radius
  // is 0, which avoids 0/0 and leaves allowable_bending its torsion term.
  return {.area = flange.area(), .radius = area > 0 ? std::sqrt(inertia / area) : 0};
}

CompressionFlange h_flange(const ShapeSize& size) {
  return open_flange({size.width, size.flange}, size.web, size.depth - 2 * size.flange);
}

CompressionFlange channel_flange(const ShapeSize& size) {
  // The radius stays 0, so only the torsion term counts for a channel.
  return {.area = size.width * size.flange};
}

CompressionFlange box_flange(double Fy, const ShapeSize& size) {
  const auto [d, b, tw, tf] = size;
  const double h = (d - 2 * tf) / 3;
  // A solid block as wide as the box, less the gap between its two webs.
  const double inertia = ((tf + h) * cube(b) - h * cube(b - 2 * tw)) / 12;
  const bool compact = tf > 0 && b / tf < 2000 / std::sqrt(Fy);
  return {.area = b * tf,
          .radius = std::sqrt(inertia / (b * tf + 2 * tw * h)),
          .kind = compact ? CompressionFlange::Kind::compact_box : CompressionFlange::Kind::plain,
          .breadth = b};
}

bool BentSection::is_stocky_box(double length) const {
  // The kind is tested first because other flanges may have a breadth of 0. For Fy 2500 the limit
  // is 70.4 breadths, or 28.16 m for 40 cm.
  return flange.kind == CompressionFlange::Kind::compact_box &&
         cm_per_metre * length / flange.breadth <= 176000 / yield_stress;
}

double moment_gradient_factor(const Segment& segment) {
  const auto [smaller, greater] = std::ranges::minmax(
      segment.moment_1, segment.moment_2, {}, [](double moment) { return std::abs(moment); });
  // Lies between -1 and 1. Equal moments of opposite sign give -1 and Cb 1; one end without moment
  // gives 1.75; equal moments of like sign give 3.1, cut to 2.3.
  const double r = greater == 0 ? 0 : smaller / greater;
  return std::clamp(1.75 + 1.05_sp * r + 0.3_sp * square(r), 1.0, 2.3_sp);
}

double allowable_bending(const BentSection& section, const Segment& segment) {
  const auto& [Fy, depth, flange] = section;
  if (flange.kind == CompressionFlange::Kind::weak_axis) return 0.75 * Fy;
  if (flange.area == 0 || section.is_stocky_box(segment.length)) return basic_allowable(Fy);

  const double l = cm_per_metre * segment.length;
  const double Cb = moment_gradient_factor(segment);
  const double by_bending =
      flange.radius > 0 ? flange_buckling_stress(Fy, l / flange.radius, Cb) : 0;
  const double by_torsion = 840000 * Cb * flange.area / (depth * l);
  // The better of the two resistances counts. The torsion term grows without limit as the length
  // shrinks, hence the cap.
  return std::min(larger(by_bending, by_torsion), basic_allowable(Fy));
}

double Web::allowable_stress() const {
  const double Fy = yield_stress;
  const double slenderness = depth / thickness;
  double Cv = 1600 * std::sqrt(5.34_sp / Fy) / slenderness;
  // For Fy 2500 and a slenderness of 100 the first formula gives 0.74, so this one applies: 0.67,
  // and an allowable of 582 instead of 1000.
  if (Cv < 0.8_sp) Cv = 16821000 / (Fy * square(slenderness));
  return std::min(Fy * Cv / 2.89_sp, 0.4_sp * Fy);
}

Web Web::thickened_for(double plastic_stress) const {
  // At least 1, so the web is never thinned. For Fy 2500 the limit is 1375, and a stress of 1650
  // asks for 1.2 times the thickness.
  const double factor = larger(1, plastic_stress / plastic_shear_limit(yield_stress));
  return {yield_stress, depth, thickness * factor};
}

double Web::advised_thickness(double shear) const {
  // Each step goes half the way to what the present allowable asks for, so a stocky web nears its
  // answer from below and never reaches it.
  constexpr double least_growth = 1e-9;
  constexpr int most_steps = 200;
  Web web = *this;
  for (int step = 0; step < most_steps; ++step) {
    const double growth = (web.stress(shear) / web.allowable_stress() - 1) / 2;
    // Also ends the loop at once when the web already carries the shear, as growth is then 0 or
    // negative. A stress of 1.5 times the allowable would add 25 %.
    if (growth < least_growth) break;
    web.thickness *= 1 + growth;
  }
  return web.thickness;
}

}  // namespace morva::design::steel
