#pragma once

// The plan of a wall at one level. Lengths in cm, areas in cm².

namespace morva::design::wall {

/// The column at one end of a wall.
struct WallEnd {
  double width = 0;  ///< B1, B3: across the wall
  double depth = 0;  ///< D1, D3: along the wall
  double zone = 0;   ///< CFL, CFR: the length of the end zone, from the outer face
};

/// A web over the whole length, widened at each end by a column.
struct WallSection {
  double length = 0;     ///< LW: between the outer faces of the end columns
  double thickness = 0;  ///< B2
  WallEnd left;
  WallEnd right;

  /// D2: between the end columns.
  [[nodiscard]] double web_length() const { return length - left.depth - right.depth; }

  /// The part of an end column that stands out from the web.
  [[nodiscard]] double flange_area(const WallEnd& end) const {
    return (end.width - thickness) * end.depth;
  }

  [[nodiscard]] double area() const {
    return flange_area(left) + flange_area(right) + thickness * length;
  }

  /// From the left face.
  [[nodiscard]] double centroid() const;

  [[nodiscard]] WallSection mirrored() const { return {length, thickness, right, left}; }
};

/// The section as it is designed: where an end is no wider than the web, a fifth of the wall's
/// length serves as its column.
[[nodiscard]] WallSection with_end_columns(WallSection given);

/// The end columns, each with the piece of web that its zone takes in, as the two chords of the
/// wall.
struct EndZones {
  double left_area;   ///< AEL
  double right_area;  ///< AER
  double lever_arm;   ///< LA: between the centroids of the two

  [[nodiscard]] double left_share() const { return left_area / (left_area + right_area); }
  [[nodiscard]] double right_share() const { return right_area / (left_area + right_area); }

  /// X1 and X2: from the centroid of each zone to that of both.
  [[nodiscard]] double left_arm() const { return lever_arm * right_share(); }
  [[nodiscard]] double right_arm() const { return lever_arm - left_arm(); }
};

[[nodiscard]] EndZones end_zones(const WallSection& wall);

}  // namespace morva::design::wall
