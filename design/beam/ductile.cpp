/*
 * Turns the end steel of a beam into probable moments, and these into the shears that arise when
 * both ends form hinges. with_capacity_shears raises the governing shears to that level.
 * matched_to_neighbours uses the same sway shears the other way round, to find how much more end
 * steel the concrete's shear strength allows. Both go through sway_shears and end_strength, so a
 * change there moves the shears and the steel alike.
 */
#include "design/beam/ductile.h"

#include <algorithm>
#include <cmath>

#include "design/beam/detailing.h"
#include "design/beam/flexure.h"

namespace morva::design::beam {
namespace {

/// The shears of the two hinges alone, named by the end that hogs.
struct SwayShears {
  double left_hogs;
  double right_hogs;
};

// When the frame sways, one end hogs while the other sags, so each shear joins one moment of each
// kind. Moments of 30 and 20 t-m over 5 m give 10 t.
SwayShears sway_shears(const Material& material, const Geometry& beam, const BarCounts& bars) {
  const auto at_left = end_strength(material, beam, bars, left);
  const auto at_right = end_strength(material, beam, bars, right);
  return {(at_left.hogging + at_right.sagging) / beam.net_span,
          (at_right.hogging + at_left.sagging) / beam.net_span};
}

/// Sway adds to the gravity shear in the half of the span that hogs, and relieves the other.
double capacity_shear(Extremes gravity, double adding, double relieving) {
  // Gravity shears of 4 to 12 t with 10 t adding and 8 t relieving give |3 - 8| = 5 and |9 + 10| =
  // 19, so 19 t governs.
  return std::max(std::abs(lateral_reduction * gravity.least - relieving),
                  std::abs(lateral_reduction * gravity.greatest + adding));
}

/// R: how many times its sway shear the beam can take beside the gravity shear; 1 at the least.
double shear_reserve(const SteelAreas& areas, const Material& material, const Beam& beam) {
  // The middle counts stay 0, as end_strength reads the given end alone.
  BarCounts bars;
  for (const auto end : ends) {
    bars.top[end] = bars_for(areas.top[end], material.main_bar_area);
    bars.bottom[end] = bars_for(areas.bottom[end], material.main_bar_area);
  }
  const auto sway = sway_shears(material, beam.geometry, bars);
  const double Ve = std::max(sway.left_hogs, sway.right_hogs);
  // Without end steel there are no hinge moments, and the division below would be by 0.
  if (Ve == 0) return 1;
  const auto section = beam.geometry.at(left);
  const double Vc =
      0.002253 * section.effective_depth() * section.width * std::sqrt(material.concrete_strength);
  const auto& gravity = beam.forces.gravity;
  const double Vg = std::max(gravity.end_i.greatest, gravity.end_j.greatest);
  // With Vc = 30, Vg = 20 and Ve = 10 t the reserve is (30 - 15) / 10 = 1.5.
  return std::max(1.0, (Vc - lateral_reduction * Vg) / Ve);
}

// For an area of 20, a neighbour of 36 and bars of 5 cm², the target is 8 bars or 40 cm². A
// reserve of 1.5 allows 0.5 · 20 / 5 = 2 more bars, so the result is 30. A reserve of 1 adds
// nothing.
double raised_towards(double area, double neighbour, double reserve, double bar_area) {
  const double target = bars_for(neighbour, bar_area) * bar_area;
  if (area >= target) return area;
  return std::min(integer_part((reserve - 1) * area / bar_area) * bar_area + area, target);
}

}  // namespace

// The same bars are tension steel for one direction of bending and compression steel for the
// other.
EndStrength end_strength(const Material& material, const Geometry& beam, const BarCounts& bars,
                         Station end) {
  const double top = bars.top[end] * material.main_bar_area;
  const double bottom = bars.bottom[end] * material.main_bar_area;
  return {.hogging = probable_moment(material, beam.at(end), top, bottom),
          .sagging = probable_moment(material, beam.at(end), bottom, top)};
}

AlongSpan<GoverningShear> with_capacity_shears(AlongSpan<GoverningShear> shears,
                                               const Material& material, const Beam& beam,
                                               const BarCounts& bars) {
  // The sway shear is the same along the whole span, so the quarter points get it in full. A
  // design shear that is already larger stays, with its own lateral flag.
  const auto sway = sway_shears(material, beam.geometry, bars);
  const auto raise_i_side = [&](Station station, Extremes gravity) {
    shears[station].raise_to(capacity_shear(gravity, sway.left_hogs, sway.right_hogs), true);
  };
  const auto raise_j_side = [&](Station station, Extremes gravity) {
    shears[station].raise_to(capacity_shear(gravity, sway.right_hogs, sway.left_hogs), true);
  };
  const auto& gravity = beam.forces.gravity;
  raise_i_side(left, gravity.end_i);
  if (gravity.quarter_i) raise_i_side(middle, *gravity.quarter_i);
  raise_j_side(middle, gravity.quarter_j);
  raise_j_side(right, gravity.end_j);
  return shears;
}

Faces<double> expected_end_steel(const Basis& basis, const Rectangle& section, Extremes moments) {
  // As the beam's own design will find it: an end that only hogs needs no sagging steel, and so no
  // minimum at its bottom.
  return design_station(basis, section, left, std::max(moments.greatest, 0.0),
                        std::max(-moments.least, 0.0))
      .areas;
}

SteelAreas matched_to_neighbours(SteelAreas areas, const Material& material, const Beam& beam,
                                 const Neighbours& neighbours) {
  // Taken once from the steel as designed, before either end is raised, so the order of the ends
  // does not matter.
  const double reserve = shear_reserve(areas, material, beam);
  const double bar_area = material.main_bar_area;
  for (const auto end : ends) {
    const auto& neighbour = end == left ? neighbours.at_left : neighbours.at_right;
    if (!neighbour) continue;
    areas.top[end] = raised_towards(areas.top[end], neighbour->top, reserve, bar_area);
    areas.bottom[end] = raised_towards(areas.bottom[end], neighbour->bottom, reserve, bar_area);
  }
  return areas;
}

}  // namespace morva::design::beam
