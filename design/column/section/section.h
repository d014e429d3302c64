#pragma once

// A concrete column's section and the loads on it. Lengths are in cm, areas in cm², forces in t
// with compression positive, moments in t-cm, strengths in kgf/cm².

#include <array>
#include <span>
#include <vector>

#include "design/common/levels.h"
#include "design/common/units.h"
#include "platform/numbers.h"

namespace morva::design::column {

inline constexpr double pi = 3.1415927_sp;

/// A direction in plan. A moment "along X" bends the column in the plane of X.
enum class Axis { x, y };

inline constexpr std::array both_axes{Axis::x, Axis::y};

[[nodiscard]] constexpr Axis across(Axis axis) { return axis == Axis::x ? Axis::y : Axis::x; }

template <class Value>
struct PerAxis {
  Value x{};
  Value y{};

  constexpr Value& operator[](Axis axis) { return axis == Axis::x ? x : y; }
  constexpr const Value& operator[](Axis axis) const { return axis == Axis::x ? x : y; }
};

/// A routine that works in one plane bends the section over its depth. The section of a column
/// has its depth along X.
struct Section {
  double width;      ///< B; 0 marks a circle
  double depth;      ///< D, or the diameter
  double bar_cover;  ///< d': from a face to the centre of the main bars

  [[nodiscard]] bool is_circle() const { return width == 0; }
  [[nodiscard]] double area() const { return is_circle() ? pi / 4 * square(depth) : width * depth; }

  /// γ: the distance between the outer bars as a fraction of the depth.
  [[nodiscard]] double bar_spread() const { return (depth - 2 * bar_cover) / depth; }

  /// A column's section with its depth along `axis`.
  [[nodiscard]] Section along(Axis axis) const {
    return axis == Axis::x || is_circle() ? *this : Section{depth, width, bar_cover};
  }

  /// A circle counts as the square of the same area.
  [[nodiscard]] Section as_rectangle() const {
    const double side = 0.8862_sp * depth;
    return is_circle() ? Section{side, side, bar_cover} : *this;
  }
};

/// d' of a level: its cover and half a main bar.
[[nodiscard]] double bar_cover(const Material& material);

/// The design forces of one combination in one plane.
struct PlaneLoad {
  double axial = 0;
  double moment = 0;
  double shear = 0;
};

/// The design forces of one combination.
struct ColumnLoad {
  double axial = 0;
  PerAxis<double> moment;
  PerAxis<double> shear;
};

[[nodiscard]] std::vector<PlaneLoad> loads_along(Axis axis, std::span<const ColumnLoad> loads);

/// What a circular column is designed for: the resultants of the two moments and the two shears.
[[nodiscard]] std::vector<PlaneLoad> resultant_loads(std::span<const ColumnLoad> loads);

}  // namespace morva::design::column
