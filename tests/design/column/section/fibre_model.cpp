/*
 * Computes the nominal strength of a column section directly from its geometry, as a yardstick for
 * the design code. A section becomes a polygon and a list of bars. For a given direction of
 * bending and depth of the neutral axis, the polygon is clipped to the compression block and all
 * forces are added up. Two nested bisections then find the depth that gives the wanted axial force
 * and the angle that gives the wanted direction of moment.
 */
#include "tests/design/column/section/fibre_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morva::test {
namespace {

using Point = FibreModel::Point;

constexpr int points_on_circle = 120;
// These depths stand for a section wholly in tension and one wholly in compression. Neither may be
// 0, since the strain is divided by the depth.
constexpr double shallowest = 1e-4;
constexpr double deepest = 1e5;

Point on_circle(double radius, int number) {
  const double angle = 2 * std::numbers::pi * number / points_on_circle;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Point between(Point a, Point b, double way) {
  return {a.x + way * (b.x - a.x), a.y + way * (b.y - a.y)};
}

}  // namespace

FibreModel::FibreModel(const design::column::Section& section, const design::Material& material)
    : material_(material) {
  const double x = section.depth / 2;
  const double y = section.width / 2;
  if (section.is_circle()) {
    for (int n = 0; n < points_on_circle; ++n) outline_.push_back(on_circle(x, n));
  } else {
    // The corners run counter-clockwise, as the points on the circle do. The triangle areas in
    // `strength` are positive only in this order.
    outline_ = {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
  }
}

void FibreModel::add_opposite_rows(Point from, Point to, int count, double area) {
  for (int n = 0; n < count; ++n) {
    const auto at = between(from, to, (n + 0.5) / count);
    bars_.push_back({at, area / (2 * count)});
    bars_.push_back({{-at.x, -at.y}, area / (2 * count)});
  }
}

void FibreModel::add_ring(double radius, double area) {
  for (int n = 0; n < points_on_circle; ++n) {
    bars_.push_back({on_circle(radius, n), area / points_on_circle});
  }
}

FibreModel::Strength FibreModel::strength(double angle, double depth) const {
  const double fc = material_.concrete_strength;
  const double fy = material_.steel_yield;
  // `up` points to the most compressed side, and `depth` is measured down from the highest point
  // of the outline in that direction.
  const Point up{std::cos(angle), std::sin(angle)};
  const auto height = [&](Point p) { return p.x * up.x + p.y * up.y; };
  double top = 0;
  for (const auto& corner : outline_) top = std::max(top, height(corner));
  const double edge = top - std::min(0.85, 0.85 - 0.05 * (fc - 280) / 70) * depth;

  std::vector<Point> block;
  for (std::size_t n = 0; n < outline_.size(); ++n) {
    const auto a = outline_[n];
    const auto b = outline_[(n + 1) % outline_.size()];
    if (height(a) >= edge) block.push_back(a);
    // A side that crosses the edge adds its point of intersection. The two heights then differ, so
    // the division is sound, and the block keeps the order of the outline.
    if ((height(a) >= edge) != (height(b) >= edge)) {
      block.push_back(between(a, b, (edge - height(a)) / (height(b) - height(a))));
    }
  }

  Strength sum{};
  const auto add = [&](double kgf, Point at) {
    sum.axial += kgf / 1000;
    sum.moment = {sum.moment.x + kgf * at.x / 1000, sum.moment.y + kgf * at.y / 1000};
  };
  // The areas are signed, so the sum stays right even when the centre lies outside the block.
  for (std::size_t n = 0; n < block.size(); ++n) {  // Triangles with a corner in the centre
    const auto a = block[n];
    const auto b = block[(n + 1) % block.size()];
    add(0.85 * fc * (a.x * b.y - a.y * b.x) / 2, {(a.x + b.x) / 3, (a.y + b.y) / 3});
  }
  for (const auto& [at, area] : bars_) {
    const double strain = 0.003 * (height(at) - top + depth) / depth;
    // Bars inside the block replace concrete that was already counted, so its stress is taken off
    // theirs.
    const double displaced = height(at) > edge ? 0.85 * fc : 0;
    add(area * (std::clamp(material_.steel_modulus * strain, -fy, fy) - displaced), at);
  }
  return sum;
}

FibreModel::Strength FibreModel::strength_under(double axial, double angle) const {
  // The bracket spans nine powers of ten, so it is halved on a logarithmic scale, by the geometric
  // mean. Axial force grows with the depth of the axis.
  double low = shallowest;
  double high = deepest;
  while (high > 1.0001 * low) {
    const double middle = std::sqrt(low * high);
    (strength(angle, middle).axial < axial ? low : high) = middle;
  }
  return strength(angle, high);
}

bool FibreModel::carries(double axial, Point moment) const {
  // Outside this range no depth balances the axial force, and the search below would merely stop
  // at one end of its bracket.
  if (axial < strength(0, shallowest).axial || axial > strength(0, deepest).axial) return false;
  double low = 0;
  double high = moment.y == 0 ? 0 : std::numbers::pi / 2;
  while (high - low > 1e-4) {
    const double middle = (low + high) / 2;
    // The cross product tells on which side of the wanted direction the resisting moment lies.
    // With no moment about the second axis the bracket is empty from the start and the angle stays
    // 0.
    const auto turned = strength_under(axial, middle).moment;
    (turned.y * moment.x < turned.x * moment.y ? low : high) = middle;
  }
  const auto limit = strength_under(axial, low).moment;
  return std::hypot(limit.x, limit.y) >= std::hypot(moment.x, moment.y);
}

}  // namespace morva::test
