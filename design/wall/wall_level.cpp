/*
 * Puts together what the design of a wall at one level needs. read_panels goes through the design
 * data once and sorts the panel records under their walls. For one such panel, wall_level takes
 * the section from the analysis or from a dimension record, completes its ends, checks it and adds
 * the forces and the support of the end columns. The result refers to the level of the left column
 * instead of copying it, so that level has to outlive it.
 */
#include "design/wall/wall_level.h"

#include "design/common/units.h"

namespace morva::design::wall {
namespace {

using column::Axis;
using column::ColumnLevel;

/// All 0 where the analysis has no column.
WallEnd end_of(const ColumnLevel& column, Axis axis) {
  const auto section = column.section().as_rectangle().along(axis);
  return {.width = section.width, .depth = section.depth, .zone = section.depth};
}

/// The panel reaches from the centre of one column to that of the other.
WallSection analysed_section(const PanelRecord& panel, const WallEnd& left, const WallEnd& right) {
  // The panel's sizes are in metres. D = 5 between columns 60 and 40 cm deep gives 500 + 50 = 550
  // cm between the outer faces.
  const auto place = panel.place();
  const double thickness = cm_per_metre * place.positive("B", panel.width);
  const double span = cm_per_metre * place.positive("D", panel.depth);
  return {span + 0.5 * (left.depth + right.depth), thickness, left, right};
}

// Single lengths may be 0 as long as their sum is positive. B1 and B3 are left to check_ends,
// because a width of 0 is first replaced by B2.
WallSection given_section(const Dimensions& given) {
  const auto& place = given.place;
  place.positive("B2", given.thickness);
  place.non_negative("D1", given.left.depth);
  place.non_negative("D2", given.web_length);
  place.non_negative("D3", given.right.depth);
  const double length = given.left.depth + given.web_length + given.right.depth;
  return {place.positive("D1 + D2 + D3", length), given.thickness, given.left, given.right};
}

void check_ends(const WallSection& wall, const Material& material, column::Ductility ductility,
                const Place& place) {
  finite_result(wall.area(), "the area of a wall");
  const auto check = [&](std::string_view item, double side) {
    column::check_side(item, side, column::bar_cover(material), ductility, place);
  };
  // An end as wide as the web may have taken its width from B2, so a message names B2 and not a
  // field that was perhaps 0.
  check(wall.left.width == wall.thickness ? "B2 (cm)" : "B1 (cm)", wall.left.width);
  check("D1 (cm)", wall.left.depth);
  check(wall.right.width == wall.thickness ? "B2 (cm)" : "B3 (cm)", wall.right.width);
  check("D3 (cm)", wall.right.depth);
  // Deeper ends would leave a web of negative length; ends that just meet are accepted.
  if (const double ends = wall.left.depth + wall.right.depth; ends > wall.length) {
    place.refuse("D1 + D3 (cm)", ends, join("at most the length of the wall, ", wall.length));
  }
  // Long zones can overlap so far that their centroids meet or change sides, which leaves no arm
  // between the two chords.
  place.positive("the lever arm between the end zones CFL and CFR (cm)",
                 finite_result(end_zones(wall).lever_arm, "the lever arm of a wall"));
}

Conditions forces_in(Axis plane, const ColumnLevel& column) {
  Conditions forces;
  for (int n = 0; n < count_of(forces); ++n) {
    const auto& [axial, along] = column.conditions[n];
    forces[n] = {axial, along[plane].bottom, along[plane].top, along[plane].shear};
  }
  return forces;
}

EndSupport support_in(Axis plane, const ColumnLevel& column) {
  // Without a section there is no column to hold, and its clear height may stay 0.
  if (column.has_section()) column.place().positive("LEN", column.clear_height);
  return {column.clear_height, column.restraint[plane]};
}

}  // namespace

Panels read_panels(column::Run& run, std::span<const Wall> walls) {
  Panels panels;
  // Enters each wall before any panel is found, so that a later lookup by location succeeds even
  // for a wall without panels.
  for (const auto& wall : walls) panels.try_emplace(wall.location);
  // The design data may already have been read to some point, and the search needs it from its
  // start.
  run.design_data.rewind();
  while (const auto record = run.design_data.next()) {
    const auto* panel = std::get_if<PanelRecord>(&*record);
    if (panel == nullptr) continue;
    // The key includes the order of the lines: a panel from 1 to 2 does not match a wall from 2 to
    // 1.
    const auto wall = panels.find({panel->frame, panel->line_i, panel->line_j});
    if (wall == panels.end()) continue;
    // Comes after the lookup, so a panel that belongs to no wall of the input is not checked.
    column::check_member(*panel, run.control);
    wall->second.push_back(*panel);
  }
  return panels;
}

WallLevel wall_level(const Wall& wall, const PanelRecord& panel, const column::StoryCycle& cycle,
                     std::span<const Dimensions> dimensions, column::Ductility ductility) {
  const auto& left = *cycle.find(wall.left_column, panel.level);
  const auto& right = *cycle.find(wall.right_column, panel.level);
  const auto& level = *left.level;

  // Counted from 1: the value 2 takes dimensions[1], and 0 takes the analysed section.
  const int chosen = wall.dimensions[panel.level - 1];
  const auto section = with_end_columns(
      chosen == 0 ? analysed_section(panel, end_of(left, wall.axis), end_of(right, wall.axis))
                  : given_section(dimensions[chosen - 1]));
  // Needs the completed section, since the sides that with_end_columns fills in are checked as
  // well. The place is that of the record the sizes came from, so a refusal points there.
  check_ends(section, level.material, ductility,
             chosen == 0 ? panel.place() : dimensions[chosen - 1].place);

  // The end columns are designed for bending out of the wall's plane; the forces in its plane come
  // from the panel.
  const Axis plane = across(wall.axis);
  return {.level = level,
          .section = section,
          .story_height = cm_per_metre * panel.place().positive("LEN", panel.length),
          .forces = {panel_forces(panel.rows, wall.extra_loads[panel.level - 1]),
                     forces_in(plane, left), forces_in(plane, right)},
          .left = support_in(plane, left),
          .right = support_in(plane, right)};
}

}  // namespace morva::design::wall
