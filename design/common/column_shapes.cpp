/*
 * Turns a section record into the steel shape that a column design works with. The type picks a
 * kind, the kind picks how the record's numbers are read and which plates count for shear and as
 * flanges, and the plates then give the area and the bending properties. The turn comes last, so
 * everything before it works on the shape as it stands unturned.
 */
#include "design/common/column_shapes.h"

#include <algorithm>
#include <utility>

namespace morva::design {
namespace {

/// What the plates of one direction offer against shear and as a flange.
struct Parts {
  double shear_thickness;
  double flange_area;
};

struct Layout {
  PlateSection plates;
  Parts x;
  Parts y;
};

// The sign is ignored here, so -4 and 4 are both a cross. A type outside -5 to 5 falls back to an
// H.
ColumnShapeKind kind_of(int type) {
  using enum ColumnShapeKind;
  constexpr std::array kinds{h, channel, h, box, cross, tee_cross};
  return Range{-5, 5}.contains(type) ? kinds[std::abs(type)] : h;
}

// The two flanges take the shear along X and the web that along Y. No flange area is counted for
// X.
Layout open_layout(PlateSection (*shape)(const ShapeSize&), const ShapeSize& size) {
  return {shape(size), {2 * size.flange, 0}, {size.web, size.width * size.flange}};
}

Layout box_layout(const ShapeSize& size) {
  return {box_shape(size),
          {2 * size.flange, size.depth * size.web},
          {2 * size.web, size.width * size.flange}};
}

Layout cross_layout(const CrossSize& size) {
  return {
      cross_shape(size), {size.web, size.side_flange.area()}, {size.web, size.main_flange.area()}};
}

Layout tee_cross_layout(const TeeCrossSize& size) {
  // Both side flanges count from the top face down to the middle of the crossing web: an offset of
  // 10 and a thickness of 2 give 40 cm², which wins over a bottom flange of 20 by 1.5.
  const double top_flange_area = 2 * size.crossing_offset * size.side_flange.thickness;
  return {tee_cross_shape(size),
          {size.crossing_web, size.side_flange.area()},
          {size.stem, std::max(top_flange_area, size.bottom_flange.area())}};
}

Layout layout_of(ColumnShapeKind kind, const SectionRecord& record) {
  switch (kind) {
    case ColumnShapeKind::channel:
      return open_layout(channel_shape, record.open_size());
    case ColumnShapeKind::box:
      return box_layout(record.box_size());
    case ColumnShapeKind::cross:
      return cross_layout(cross_size(record));
    case ColumnShapeKind::tee_cross:
      return tee_cross_layout(tee_cross_size(record));
    default:
      return open_layout(h_shape, record.open_size());
  }
}

}  // namespace

CrossSize cross_size(const SectionRecord& record) {
  return {.depth = record.depth(),
          .width = record.width(),
          .web = record.p(6),
          .main_flange = {record.p(4), record.p(7)},
          .side_flange = {record.p(5), record.p(8)}};
}

// The thickness of a flange stands five places after its breadth here, but three places after it
// in a cross.
TeeCrossSize tee_cross_size(const SectionRecord& record) {
  return {.depth = record.depth(),
          .width = record.width(),
          .stem = record.p(7),
          .crossing_web = record.p(8),
          .crossing_offset = record.p(6),
          .bottom_flange = {record.p(4), record.p(9)},
          .side_flange = {record.p(5), record.p(10)}};
}

ColumnShape column_shape(const SectionRecord& record) {
  const auto kind = kind_of(record.type);
  const auto [plates, x, y] = layout_of(kind, record);
  // The plates must pass this check before their properties go into the shape.
  record.check_plates(plates);
  const auto properties = plates.properties();
  const bool can_turn = kind == ColumnShapeKind::h || kind == ColumnShapeKind::tee_cross;
  ColumnShape shape{.kind = kind,
                    .turned = can_turn && record.type < 0,
                    .yield_stress = record.yield_stress(),
                    .area = properties.area,
                    .x = {plates.width, x.shear_thickness, x.flange_area, properties.over_width},
                    .y = {plates.depth, y.shear_thickness, y.flange_area, properties.over_depth}};
  // Whole directions change places, size included: a turned H 30 wide and 60 deep has 60 as its
  // size for X.
  if (shape.turned) std::swap(shape.x, shape.y);
  return shape;
}

}  // namespace morva::design
