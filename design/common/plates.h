#pragma once

// Steel sections made of rectangular plates. Lengths in cm. A section has its width B along x and
// its depth D along y, with the origin at a corner of its outline.

#include <vector>

namespace morva::design {

struct Plate {
  double width;   ///< Along x.
  double height;  ///< Along y.
  double x;       ///< Of its low edge.
  double y;       ///< Of its low edge.
};

/// Properties for bending that strains the section along one of its two directions.
struct BendingProperties {
  double centroid;  ///< From the low face.
  double inertia;
  double elastic_modulus;  ///< The smaller of those to the two faces.
  double plastic_modulus;  ///< The first moments of both sides about the centroid, added.
};

struct PlateProperties {
  double area;
  BendingProperties over_depth;  ///< The lever arms run along D.
  BendingProperties over_width;  ///< The lever arms run along B.
};

struct PlateSection {
  double width;  ///< B
  double depth;  ///< D
  std::vector<Plate> plates;

  [[nodiscard]] bool has_negative_plate() const;

  /// All 0 for a section without area; a modulus is 0 when the centroid is not between the faces.
  [[nodiscard]] PlateProperties properties() const;
};

/// The outline and the two thicknesses that describe most shapes.
struct ShapeSize {
  double depth;
  double width;
  double web;     ///< Thickness of a plate that runs along D.
  double flange;  ///< Thickness of a plate that runs along B.
};

/// The web in the middle.
[[nodiscard]] PlateSection h_shape(const ShapeSize& size);

/// The web at the high edge of B.
[[nodiscard]] PlateSection channel_shape(const ShapeSize& size);

[[nodiscard]] PlateSection box_shape(const ShapeSize& size);

/// One leg at the high edge of B, the other at the top.
[[nodiscard]] PlateSection angle_shape(const ShapeSize& size);

/// The flange at the top.
[[nodiscard]] PlateSection tee_shape(const ShapeSize& size);

struct Flange {
  double breadth;
  double thickness;

  [[nodiscard]] double area() const { return breadth * thickness; }
};

/// Two H shapes whose webs cross at their middles.
struct CrossSize {
  double depth;
  double width;
  double web;          ///< Thickness of both webs.
  Flange main_flange;  ///< At each end of D.
  Flange side_flange;  ///< At each end of B.
};

[[nodiscard]] PlateSection cross_shape(const CrossSize& size);

/// An H that lies along B at the top, on the stem of a tee.
struct TeeCrossSize {
  double depth;
  double width;
  double stem;             ///< Thickness.
  double crossing_web;     ///< Thickness of the web of the H.
  double crossing_offset;  ///< From the top face to the middle of that web.
  Flange bottom_flange;
  Flange side_flange;  ///< At each end of B, flush with the top face.

  [[nodiscard]] double stem_height() const {
    return depth - crossing_web / 2 - bottom_flange.thickness - crossing_offset;
  }
};

[[nodiscard]] PlateSection tee_cross_shape(const TeeCrossSize& size);

}  // namespace morva::design
