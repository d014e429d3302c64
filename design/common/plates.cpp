/*
 * Builds steel sections from rectangular plates and works out their area and bending properties.
 * Each shape function only places plates inside the outline, and butts them together without
 * overlap so that no area counts twice. One routine then serves both directions of bending,
 * because each plate is first reduced to a strip with its extent along the lever arm.
 */
#include "design/common/plates.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace morva::design {
namespace {

/// A plate as one direction of bending sees it.
struct Strip {
  double breadth;
  double extent;
  double low;

  [[nodiscard]] double area() const { return breadth * extent; }
  [[nodiscard]] double middle() const { return low + extent / 2; }

  /// The integral of the distance from `axis` over the strip.
  [[nodiscard]] double absolute_moment(double axis) const {
    // An axis outside the strip needs only the area times the distance to its middle. One that
    // cuts the strip splits it into two parts: breadth 2 from 0 to 10 with the axis at 4 gives 2 *
    // (16 + 36) / 2 = 52.
    const double high = low + extent;
    if (low >= axis || high <= axis) return area() * std::abs(middle() - axis);
    return breadth * (square(axis - low) + square(high - axis)) / 2;
  }
};

Strip along_depth(const Plate& plate) { return {plate.width, plate.height, plate.y}; }
Strip along_width(const Plate& plate) { return {plate.height, plate.width, plate.x}; }

BendingProperties bending(const std::vector<Plate>& plates, Strip (*strip_of)(const Plate&),
                          double area, double extent) {
  BendingProperties result{};
  for (const auto& plate : plates) {
    const auto strip = strip_of(plate);
    result.centroid += strip.area() * strip.middle();
  }
  result.centroid /= area;
  // A second pass is needed because both sums depend on the finished centroid.
  for (const auto& plate : plates) {
    const auto strip = strip_of(plate);
    result.inertia +=
        strip.area() * (square(strip.extent) / 12 + square(strip.middle() - result.centroid));
    result.plastic_modulus += strip.absolute_moment(result.centroid);
  }
  // Outside the faces the larger distance means nothing, so the modulus keeps its 0.
  if (result.centroid > 0 && result.centroid < extent) {
    result.elastic_modulus = result.inertia / std::max(result.centroid, extent - result.centroid);
  }
  return result;
}

/// Two flanges, and a web between them at `web_x`.
PlateSection flanged_shape(const ShapeSize& size, double web_x) {
  const auto [d, b, tw, tf] = size;
  // The web must stay last, because box_shape takes it from the back of the list.
  return {b, d, {{b, tf, 0, 0}, {b, tf, 0, d - tf}, {tw, d - 2 * tf, web_x, tf}}};
}

}  // namespace

// Impossible sizes show up here: flanges of 6 in a depth of 10 leave a web of height -2.
bool PlateSection::has_negative_plate() const {
  return std::ranges::any_of(
      plates, [](const Plate& plate) { return plate.width < 0 || plate.height < 0; });
}

PlateProperties PlateSection::properties() const {
  double area = 0;
  for (const auto& plate : plates) area += plate.width * plate.height;
  // Returning early keeps the centroid from being divided by 0.
  if (area <= 0) return {};
  return {.area = area,
          .over_depth = bending(plates, along_depth, area, depth),
          .over_width = bending(plates, along_width, area, width)};
}

PlateSection h_shape(const ShapeSize& size) {
  return flanged_shape(size, (size.width - size.web) / 2);
}

PlateSection channel_shape(const ShapeSize& size) {
  return flanged_shape(size, size.width - size.web);
}

PlateSection box_shape(const ShapeSize& size) {
  // The first web stands at the low edge of B, and the one borrowed from the channel at the high
  // edge.
  auto box = flanged_shape(size, 0);
  box.plates.push_back(channel_shape(size).plates.back());
  return box;
}

PlateSection angle_shape(const ShapeSize& size) {
  const auto [d, b, tw, tf] = size;
  // The upper leg stops at the other one, so the corner is counted once.
  return {b, d, {{tw, d, b - tw, 0}, {b - tw, tf, 0, d - tf}}};
}

PlateSection tee_shape(const ShapeSize& size) {
  const auto [d, b, tw, tf] = size;
  return {b, d, {{tw, d - tf, (b - tw) / 2, 0}, {b, tf, 0, d - tf}}};
}

PlateSection cross_shape(const CrossSize& size) {
  const auto [d, b, tw, main, side] = size;
  const double main_x = (b - main.breadth) / 2;
  const double side_y = (d - side.breadth) / 2;
  // The crossing web is cut in two around the main web: for b = 40, side flanges of 2 and webs of
  // 1, each half is 17.5, from 2 to 19.5 and from 20.5 to 38.
  const double half_web = (b - 2 * side.thickness - tw) / 2;
  return {b,
          d,
          {{main.breadth, main.thickness, main_x, 0},
           {main.breadth, main.thickness, main_x, d - main.thickness},
           {tw, d - 2 * main.thickness, (b - tw) / 2, main.thickness},
           {side.thickness, side.breadth, 0, side_y},
           {side.thickness, side.breadth, b - side.thickness, side_y},
           {half_web, tw, side.thickness, (d - tw) / 2},
           {half_web, tw, (b + tw) / 2, (d - tw) / 2}}};
}

PlateSection tee_cross_shape(const TeeCrossSize& size) {
  const auto [d, b, stem, web, offset, bottom, side] = size;
  return {b,
          d,
          {{bottom.breadth, bottom.thickness, (b - bottom.breadth) / 2, 0},
           {stem, size.stem_height(), (b - stem) / 2, bottom.thickness},
           {b - 2 * side.thickness, web, side.thickness, d - web / 2 - offset},
           {side.thickness, side.breadth, 0, d - side.breadth},
           {side.thickness, side.breadth, b - side.thickness, d - side.breadth}}};
}

}  // namespace morva::design
