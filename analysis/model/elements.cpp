/*
 * Describes each member by pairs of linear relations: how its freedoms deform it, and which force
 * each deformation meets. An element function attaches the freedoms first, and each attachment
 * yields an `Influence` with a single 1. Ordinary arithmetic on these carries all freedoms through
 * a formula at once. `add_spring` and `add_bending` store each deformation beside its force, and
 * `Element::stiffness` multiplies the pairs. Pairs match by index, so a force without a
 * deformation of its own must be added last.
 */
#include "analysis/model/elements.h"

#include <cmath>

namespace morva::analysis {
namespace {

/// G / E for torsion.
constexpr double torsion_modulus_ratio = 0.414_sp;

/// 6 E / G for the shear deformation of columns and beams, with E / G = 2.4.
constexpr double shear_modulus_term = 14.4_sp;

Influence operator*(double factor, Influence a) {
  for (double& value : a) value *= factor;
  return a;
}

Influence operator+(Influence a, const Influence& b) {
  for (std::size_t n = 0; n < a.size(); ++n) a[n] += b[n];
  return a;
}

Influence operator-(const Influence& a, const Influence& b) { return a + -1 * b; }
Influence operator/(const Influence& a, double divisor) { return 1 / divisor * a; }

/// How a floor moves at the start of a segment, along it and to its right.
struct FloorMovement {
  Influence along;
  Influence across;
  Influence twist;
};

/// How a joint moves, seen from the vertical plane through a segment.
struct JointMovement {
  Influence in_plane;      ///< Rotation about the horizontal to the segment's right.
  Influence out_of_plane;  ///< Rotation about the segment.
  Influence vertical;
};

/// Gives the element one more freedom, and returns the movement of that freedom alone.
Influence attach(Element& element, int freedom) {
  // The place of the 1 is the element's own number for the freedom; `freedoms` maps that number to
  // the frame's. A column fills all 12 places.
  Influence unit{};
  unit[element.freedom_count] = 1;
  element.freedoms[element.freedom_count++] = freedom;
  return unit;
}

FloorMovement attach_floor(Element& element, int first, const Segment& segment) {
  const auto& [start, length, c, s] = segment;
  const auto ux = attach(element, first + along_x);
  const auto uy = attach(element, first + along_y);
  const auto rz = attach(element, first + about_z);
  // A rigid floor moves the start point by ux - y * rz and uy + x * rz; these are its parts along
  // (c, s) and to the right, (s, -c). For a segment along X that starts at (0, 5), the movement
  // along it is ux - 5 * rz.
  return {c * ux + s * uy + (start.x * s - start.y * c) * rz,
          s * ux - c * uy - (start.x * c + start.y * s) * rz, rz};
}

JointMovement attach_joint(Element& element, int first, const Segment& segment) {
  const auto rx = attach(element, first);
  const auto ry = attach(element, first + 1);
  // The vertical freedom is attached last, but a braced list is evaluated in order, so the
  // numbering is still fixed.
  return {segment.sin * rx - segment.cos * ry, segment.cos * rx + segment.sin * ry,
          attach(element, first + LevelFreedoms::vertical)};
}

Influence attach_vertical(Element& element, int first) {
  return attach(element, first + LevelFreedoms::vertical);
}

/// How far the top of a story moves along a segment, beyond its bottom.
Influence attach_sway(Element& element, const LevelFreedoms& freedoms, const Level& level,
                      const Segment& segment) {
  const auto top = attach_floor(element, freedoms.floor(level.index), segment);
  // Both floors are seen along the same segment, so a shift of the whole frame cancels out.
  return top.along - attach_floor(element, freedoms.floor(level.index + 1), segment).along;
}

void add_force(Element& element, const Influence& force) {
  // Called directly, this adds a force for the listing that does not enter the stiffness.
  element.forces[element.force_count++] = force;
}

void add_deformation(Element& element, const Influence& deformation, const Influence& force) {
  element.deformations[element.deformation_count++] = deformation;
  add_force(element, force);
}

void add_spring(Element& element, double stiffness, const Influence& deformation) {
  add_deformation(element, deformation, stiffness * deformation);
}

/// A prismatic member in bending, with a rigid zone at either end.
struct Flexure {
  double rigidity;     ///< E I
  double length;       ///< Between the rigid zones.
  double shear_ratio;  ///< 6 E I / (G SA L²); 0 without shear deformation.
  double rigid_first = 0;
  double rigid_second = 0;
  // The values 4, 4 and 2 are those of a uniform member; beams replace them with the factors of
  // their section.
  double stiffness_first = 4;
  double stiffness_second = 4;
  double carry_over = 2;
};

/// `modulus_term` is 6 E / G.
double shear_ratio(double modulus_term, double inertia, double shear_area, double length) {
  // An area of 0 means no shear deformation, and is never divided by. A term of 14.4, inertia 2,
  // area 1.8 and length 4 give 28.8 / 28.8 = 1.
  return shear_area > 0 ? modulus_term * inertia / (shear_area * square(length)) : 0;
}

/// Adds the two end moments, from the rotations of the joints and from `offset`, their movement
/// across the member against each other. Returns the shear.
Influence add_bending(Element& element, const Flexure& member, const Influence& first,
                      const Influence& second, const Influence& offset) {
  // A rigid zone turns with its joint and so shifts the member's end sideways by its length times
  // the rotation. Divided by the length between the zones, this adds to the slope of the chord.
  const auto chord =
      (offset + member.rigid_first * first + member.rigid_second * second) / member.length;
  const auto first_end = first + chord;
  const auto second_end = second + chord;

  const double beta = member.shear_ratio;
  // Without shear deformation the end factors are 4 and 2 times E I / L. With beta = 1, k is E I /
  // (3 L), the near factor 4 * 1.5 * k = 2 E I / L and the far factor 0: shear softens the member
  // and removes the carry-over.
  const double k = member.rigidity / member.length / (2 * beta + 1);
  const double near = (0.5 * beta + 1) * k;
  const double far = member.carry_over * (1 - beta) * k;
  // The same `far` in both moments keeps the stiffness symmetric, which `Condensation::add` relies
  // on when it takes one triangle.
  const auto first_moment = member.stiffness_first * near * first_end + far * second_end;
  const auto second_moment = far * first_end + member.stiffness_second * near * second_end;
  add_deformation(element, first_end, first_moment);
  add_deformation(element, second_end, second_moment);
  // Equilibrium of the two end moments over the length between the rigid zones. The caller decides
  // whether to list it.
  return (first_moment + second_moment) / member.length;
}

}  // namespace

double Element::stiffness(int i, int j) const {
  double work = 0;
  // The work of the forces from a unit movement of j on the deformations from a unit movement of
  // i. Derived forces lie beyond `deformation_count` and are left out, or shear would be counted
  // twice.
  for (int n = 0; n < deformation_count; ++n) work += deformations[n][i] * forces[n][j];
  return work * work_length;
}

Element column_element(const FrameType& frame, const Level& level, int line) {
  const LevelFreedoms freedoms(frame.header);
  // The line must have a column here, since its property is read without a test.
  const auto& section = *level.columns[line].property;
  const auto plane = frame.segment({line, level.columns[line].towards});
  const double length = clear_height(section, level);
  const double E = section.elastic_modulus;
  const auto flexure = [&](double inertia, double shear_area) {
    return Flexure{E * inertia, length,
                   shear_ratio(shear_modulus_term, inertia, shear_area, length), section.rigid_top,
                   section.rigid_bottom};
  };

  Element column;
  const auto floor = attach_floor(column, freedoms.floor(level.index), plane);
  const auto floor_below = attach_floor(column, freedoms.floor(level.index + 1), plane);
  const auto top = attach_joint(column, LevelFreedoms::joint(line), plane);
  const auto bottom = attach_joint(column, freedoms.joint_below(line), plane);

  // Joints have no rotation of their own about the vertical, so the column twists with the rigid
  // floors.
  add_spring(column, E * section.torsion_constant * torsion_modulus_ratio / length,
             floor.twist - floor_below.twist);
  const auto major_shear =
      add_bending(column, flexure(section.major_inertia, section.major_shear_area), top.in_plane,
                  bottom.in_plane, floor.along - floor_below.along);
  add_spring(column, E * section.area / length, top.vertical - bottom.vertical);
  // The floors change places compared with the major direction. When a column tilts as a rigid
  // body, a positive joint rotation moves its top backwards along the segment but to the right
  // across it; each sign makes the chord cancel the rotation, so no moment arises.
  const auto minor_shear =
      add_bending(column, flexure(section.minor_inertia, section.minor_shear_area),
                  top.out_of_plane, bottom.out_of_plane, floor_below.across - floor.across);
  // Kept until both bendings have stored their pairs; added earlier, the shears would shift the
  // later forces away from their deformations.
  add_force(column, major_shear);
  add_force(column, minor_shear);
  return column;
}

// Only the joints of one floor take part. The floor is rigid in its plane, so the beam is neither
// stretched nor bent sideways.
Element beam_element(const FrameType& frame, const Bay& bay) {
  const auto& section = bay.section();
  const auto plane = frame.segment(bay.lines);
  const double length = frame.clear_span(bay);
  const double E = section.elastic_modulus;

  Element beam;
  const auto i = attach_joint(beam, LevelFreedoms::joint(bay.lines.first), plane);
  const auto j = attach_joint(beam, LevelFreedoms::joint(bay.lines.second), plane);
  add_spring(beam, E * section.torsion_constant * torsion_modulus_ratio / length,
             j.out_of_plane - i.out_of_plane);
  add_bending(beam,
              {E * section.inertia, length,
               shear_ratio(shear_modulus_term, section.inertia, section.shear_area, length),
               section.rigid_i, section.rigid_j, section.stiffness_i, section.stiffness_j,
               section.carry_over},
              i.in_plane, j.in_plane, i.vertical - j.vertical);
  return beam;
}

Element panel_element(const FrameType& frame, const Level& level, const StoryMember& panel) {
  const LevelFreedoms freedoms(frame.header);
  const auto& section = *panel.property;
  const auto plane = frame.segment(panel.lines);
  const double height = level.height;

  Element wall;
  const auto sway = attach_sway(wall, freedoms, level, plane);
  const auto top_i = attach_vertical(wall, LevelFreedoms::joint(panel.lines.first));
  const auto top_j = attach_vertical(wall, LevelFreedoms::joint(panel.lines.second));
  const auto bottom_i = attach_vertical(wall, freedoms.joint_below(panel.lines.first));
  const auto bottom_j = attach_vertical(wall, freedoms.joint_below(panel.lines.second));
  // The panel has no joint rotations; the slope of its top or bottom edge takes their place.
  const auto top_tilt = (top_j - top_i) / plane.length;
  const auto bottom_tilt = (bottom_j - bottom_i) / plane.length;

  if (!panel.is_flexural_panel()) {
    // A rigid tilt gives a sway of -height times the slope, and the strain is 0.
    const auto strain = sway / height + (top_tilt + bottom_tilt) / 2;
    add_spring(wall, section.area * section.shear_modulus, strain);
    add_force(wall, section.shear_modulus * strain);
    // The force works on a strain, so the stiffness needs the height: for a unit sway at height 4,
    // A G / 16 * 4 = A G / 4.
    wall.work_length = height;
    return wall;
  }
  const double E = section.elastic_modulus;
  // A panel has a shear modulus of its own, so the fixed ratio for columns and beams does not
  // apply.
  const double beta = shear_ratio(6 * E / section.shear_modulus, section.major_inertia,
                                  section.major_shear_area, height);
  const auto shear =
      add_bending(wall, {E * section.major_inertia, height, beta}, top_tilt, bottom_tilt, sway);
  // The mean movement of the top edge less that of the bottom edge.
  add_spring(wall, E * section.area / height, (top_i + top_j - bottom_i - bottom_j) / 2);
  add_force(wall, shear);
  return wall;
}

Element brace_element(const FrameType& frame, const Level& level, const StoryMember& brace) {
  const LevelFreedoms freedoms(frame.header);
  const auto [upper, lower] = brace.lines;
  // From foot to head, so that a positive sway lengthens the brace.
  const auto plan = frame.segment({lower, upper});
  const double length = std::sqrt(square(plan.length) + square(level.height));

  Element bar;
  const auto sway = attach_sway(bar, freedoms, level, plan);
  const auto top = attach_vertical(bar, LevelFreedoms::joint(upper));
  const auto bottom = attach_vertical(bar, freedoms.joint_below(lower));
  // The elongation is the relative movement projected on the axis. With a plan length of 3 and a
  // height of 4 the brace is 5 long, and takes 0.6 of the sway and 0.8 of the vertical movement.
  add_spring(bar, brace.property->elastic_modulus * brace.property->area / length,
             (plan.length * sway + level.height * (top - bottom)) / length);
  return bar;
}

}  // namespace morva::analysis
