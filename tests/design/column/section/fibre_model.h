#pragma once

// A check of a section's strength that shares nothing with the programs: real dimensions, a list of
// bars, and an outline that is cut at the edge of the compression block.

#include <vector>

#include "design/column/section/section.h"

namespace morva::test {

class FibreModel {
 public:
  struct Point {
    double x;
    double y;
  };

  /// The depth lies along x.
  FibreModel(const design::column::Section& section, const design::Material& material);

  /// `count` bars of `area` in all, each in the middle of its piece of the line, and as many again
  /// on the opposite side of the centre.
  void add_opposite_rows(Point from, Point to, int count, double area);
  void add_ring(double radius, double area);

  /// Whether the nominal strength covers forces in t and t-cm; the moments are not negative.
  [[nodiscard]] bool carries(double axial, Point moment) const;

 private:
  struct Bar {
    Point at;
    double area;
  };
  struct Strength {
    double axial;
    Point moment;
  };

  [[nodiscard]] Strength strength(double angle, double depth) const;
  [[nodiscard]] Strength strength_under(double axial, double angle) const;

  design::Material material_;
  std::vector<Point> outline_;
  std::vector<Bar> bars_;
};

}  // namespace morva::test
