#include "design/steel/post_sections.h"

#include <cmath>
#include <utility>

#include "design/common/column_shapes.h"
#include "design/steel/girder_input.h"

namespace morva::design::steel {
namespace {

/// For bending in X and in Y, before any turn.
using Flanges = std::pair<CompressionFlange, CompressionFlange>;

Flanges box_flanges(double Fy, const ShapeSize& size) {
  Flanges flanges{box_flange(Fy, {size.width, size.depth, size.flange, size.web}),
                  box_flange(Fy, size)};
  // A column's unbraced length is measured against its size in the plane of bending.
  std::swap(flanges.first.breadth, flanges.second.breadth);
  return flanges;
}

Flanges cross_flanges(const CrossSize& size) {
  const auto [d, b, web, main, side] = size;
  return {open_flange(side, web, b - 2 * side.thickness),
          open_flange(main, web, d - 2 * main.thickness)};
}

Flanges flanges_of(ColumnShapeKind kind, const SectionRecord& record) {
  switch (kind) {
    case ColumnShapeKind::channel:
      return {{}, channel_flange(record.open_size())};
    case ColumnShapeKind::box:
      return box_flanges(record.yield_stress(), record.box_size());
    case ColumnShapeKind::cross:
      return cross_flanges(cross_size(record));
    case ColumnShapeKind::tee_cross: {
      const auto size = tee_cross_size(record);
      return {{}, open_flange(size.bottom_flange, size.stem, size.stem_height())};
    }
    default:
      return {{.kind = CompressionFlange::Kind::weak_axis}, h_flange(record.open_size())};
  }
}

PostDirection direction_of(const ColumnShape& shape, const ShapeDirection& direction,
                           const CompressionFlange& flange) {
  return {{shape.yield_stress, direction.size, flange},
          direction.shear_thickness,
          direction.bending.elastic_modulus,
          direction.bending.plastic_modulus,
          std::sqrt(direction.bending.inertia / shape.area)};
}

}  // namespace

PostSection post_section(const SectionRecord& record) {
  const auto shape = column_shape(record);
  record.place.positive("Twx (the plates along B)", shape.x.shear_thickness);
  record.place.positive("Twy (the plates along D)", shape.y.shear_thickness);
  auto [flange_x, flange_y] = flanges_of(shape.kind, record);
  if (shape.turned) std::swap(flange_x, flange_y);
  return {shape.yield_stress,
          shape.area,
          {direction_of(shape, shape.x, flange_x), direction_of(shape, shape.y, flange_y)}};
}

double beam_inertia(const SectionRecord& record) { return girder_section(record).inertia; }

double beam_plastic_moment(const SectionRecord& record) {
  const auto section = girder_section(record);
  return record.place.positive("P1 (Fy)", section.yield_stress) *
         record.place.positive("P8 (Z)", section.plastic_modulus) * 0.00001_sp;
}

}  // namespace morva::design::steel
