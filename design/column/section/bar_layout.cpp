/*
 * Turns required areas of steel into whole bars and whole centimetres of tie spacing, by one path
 * for rectangles and another for circles. Both take the spacing limits of the section first. They
 * then weigh the bars that the area needs against the room along the face or ring, move the excess
 * to a second layer, and narrow the tie spacings by the tie areas asked for.
 */
#include "design/column/section/bar_layout.h"

#include <algorithm>
#include <cmath>

namespace morva::design::column {
namespace {

constexpr double widest_spacing = 25;

/// What cover, ties and half a bar at each end take from a side, cm.
constexpr double side_allowance = 13.5;

double least_pitch(const Material& material) {
  // 1.2732 is 4/π, which gives the diameter from the area: 5.07 cm² gives 2.54 cm, and the pitch
  // is the larger of 6.35 and 6.54.
  const double diameter = std::sqrt(1.2732_sp * material.main_bar_area);
  return std::max(2.5 * diameter, diameter + 4);
}

struct SpacingLimits {
  double end;
  double middle;
};

SpacingLimits spacing_limits(double least_side, const TieSpacing& spacing) {
  const double core = least_side - 10;
  // A least side of 40 has a core of 30, so the end spacing is at most 15 without ductility and
  // 7.5 with it.
  const double parts = spacing.ductility == Ductility::none ? 2 : 4;
  return {std::min({spacing.asked, widest_spacing, core / parts}),
          std::min(widest_spacing, core / 2)};
}

/// Raises the faces to the least total: the lighter pair first, up to equal steel all round.
PerAxis<double> raised_to_total(PerAxis<double> faces, PerAxis<double> length, double total) {
  if (faces.x + faces.y >= total) return faces;
  const Axis heavier = faces.x / length.x >= faces.y / length.y ? Axis::x : Axis::y;
  const double even = total / (length.x + length.y);
  // For faces of 10 and 4 on equal lengths of 50, a total of 30 gives 15 each, while a total of 16
  // leaves the 10 alone and raises the 4 to 6.
  if (even >= faces[heavier] / length[heavier]) return {even * length.x, even * length.y};
  faces[across(heavier)] = total - faces[heavier];
  return faces;
}

BarRow bars_of_face(double area, double length, const Material& material) {
  const std::int64_t room = integer_part((length - side_allowance) / least_pitch(material) + 1.25);
  // The area is that of both faces, hence the half. Adding 0.75 forgives a shortage of less than a
  // quarter of a bar: 4.2 bars become 4, and 4.3 become 5.
  const std::int64_t needed = integer_part(0.5 * area / material.main_bar_area + 0.75);
  std::int64_t second = std::clamp<std::int64_t>(needed - room, 0, needed / 2);
  // The second layer stays even, and an odd bar goes back to the first: 9 needed with room for 6
  // gives 7 and 2.
  second -= second % 2;
  return {std::max<std::int64_t>(needed - second, 2), second, 0, area};
}

BarLayout lay_out_rectangle(const Section& section, const Material& material,
                            const RequiredSteel& steel, const TieSpacing& spacing) {
  const auto limits = spacing_limits(std::min(section.width, section.depth), spacing);
  const PerAxis<double> length{section.width, section.depth};
  const auto areas = raised_to_total(steel.faces, length, steel.axial);

  BarLayout layout;
  double middle = std::min(2 * limits.end, limits.middle);
  for (const auto axis : both_axes) {
    const double ties = steel.ties[axis].confinement_area;
    auto& row = layout.rows[axis] = bars_of_face(areas[axis], length[axis], material);
    // Two legs are there already. Dropping the fraction and adding one leg to it still covers the
    // area at the end spacing: 2.36 legs needed gives 1 extra, so 3 in all.
    row.extra_tie_legs =
        std::max(integer_part(0.02_sp * limits.end * ties / material.tie_area), 1) - 1;
    // The same relation solved for the spacing, with the legs just chosen. An area of 0 gives
    // infinity, which sets no limit.
    middle = std::min(middle, (row.extra_tie_legs + 2.0) * material.tie_area * 50 / ties);
  }
  layout.end_spacing = integer_part(limits.end);
  layout.middle_spacing = integer_part(middle);
  return layout;
}

/// A ring has an even number of bars, and at least 6.
std::int64_t ring_count(double bars) {
  const std::int64_t count = integer_part(bars);
  return std::max<std::int64_t>(count + count % 2, 6);
}

BarRow bars_of_ring(double area, double diameter, const Material& material) {
  const auto room = ring_count((diameter - side_allowance) * 3.14_sp / least_pitch(material));
  const auto needed = ring_count(area / material.main_bar_area + 0.95_sp);
  if (needed <= room) return {needed, 0, 0, area};

  // Every bar of the first layer has a second one beside it, or every second, third or fourth.
  const double excess = static_cast<double>(needed - room) / static_cast<double>(room);
  const int every = excess >= 0.7_sp ? 1 : excess >= 0.4_sp ? 2 : excess >= 0.25 ? 3 : 4;
  // Rounded up, so that both layers together are never fewer than needed. With room for 20 and 30
  // needed the excess is 0.5, every second bar is doubled, and the layers get 20 and 10.
  const auto second = (needed + every) / (every + 1);
  return {every * second, second, 0, area};
}

BarLayout lay_out_circle(const Section& section, const Material& material,
                         const RequiredSteel& steel, const TieSpacing& spacing) {
  const auto limits = spacing_limits(section.depth, spacing);
  // The spacing at which one tie area per turn supplies the area asked for in a metre; an area of
  // 0 again sets no limit.
  const auto spacing_for = [&](double area) { return material.tie_area * cm_per_metre / area; };
  const double end = std::min(spacing_for(steel.ties.x.confinement_area), limits.end);
  const double middle = std::min({spacing_for(steel.ties.x.shear_area), 2 * end, limits.middle});
  return {{bars_of_ring(std::max(steel.faces.x, steel.axial), section.depth, material), {}},
          integer_part(end),
          integer_part(middle)};
}

}  // namespace

BarLayout lay_out_bars(const Section& section, const Material& material, const RequiredSteel& steel,
                       const TieSpacing& spacing) {
  return section.is_circle() ? lay_out_circle(section, material, steel, spacing)
                             : lay_out_rectangle(section, material, steel, spacing);
}

}  // namespace morva::design::column
