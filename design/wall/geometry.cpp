/*
 * Completes the end columns of a wall section and reduces each end to an area and a centroid, from
 * which the lever arm follows. Ends go through with_end_columns before end_zones, since an end
 * without area would give 0 / 0.
 */
#include "design/wall/geometry.h"

#include <algorithm>

#include "platform/numbers.h"

namespace morva::design::wall {
namespace {

// For a wall 500 cm long and 20 cm thick, an end 20 cm wide gets the depth 100, and a zone of 130
// is cut to 100.
WallEnd end_column(WallEnd end, const WallSection& wall) {
  if (end.width <= 0) end.width = wall.thickness;
  if (end.width <= wall.thickness) {
    end.depth = 0.2_sp * wall.length;
    end.zone = std::min(end.zone, end.depth);
  }
  if (end.zone <= 0) end.zone = end.depth;
  return end;
}

struct Zone {
  double area;
  double centroid;  ///< From the outer face.
};

// An end of 40 by 50 with a zone of 80 and a web of 20 has the area 2000 + 600 and its centroid at
// 89000 / 2600 = 34.2 cm.
Zone zone_of(const WallEnd& end, double thickness) {
  const double column = end.width * end.depth;
  const double web = std::max(end.zone - end.depth, 0.0) * thickness;
  const double moment = 0.5 * column * end.depth + 0.5 * web * (end.depth + end.zone);
  return {column + web, moment / (column + web)};
}

}  // namespace

double WallSection::centroid() const {
  return (flange_area(left) * left.depth / 2 + flange_area(right) * (length - right.depth / 2) +
          thickness * length * length / 2) /
         area();
}

WallSection with_end_columns(WallSection given) {
  given.left = end_column(given.left, given);
  given.right = end_column(given.right, given);
  return given;
}

EndZones end_zones(const WallSection& wall) {
  const auto left = zone_of(wall.left, wall.thickness);
  const auto right = zone_of(wall.right, wall.thickness);
  return {left.area, right.area, wall.length - left.centroid - right.centroid};
}

}  // namespace morva::design::wall
