#pragma once

// One design column at one level, and its forces. The units are those of the section routines: cm,
// t with compression positive, and t-cm.

#include <array>
#include <vector>

#include "design/column/family/input.h"

namespace morva::design::column {

/// The forces in the plane of one axis.
struct PlaneForces {
  double bottom = 0;
  double top = 0;
  double shear = 0;

  /// The size of the larger end moment.
  [[nodiscard]] double larger_moment() const;
};

/// Under one load condition or one combination.
struct Forces {
  double axial = 0;
  PerAxis<PlaneForces> along;
};

struct ColumnLevel {
  int column = 0;
  const Level* level = nullptr;

  /// Each the largest of the column's records: D along X, and B along Y, which is 0 for a circle.
  PerAxis<double> size;
  double clear_height = 0;

  /// The sums over both frames, with the extra axial loads; 0 beyond NLD.
  std::array<Forces, max_load_conditions> conditions;

  PerAxis<ColumnRestraint> restraint;  ///< In the units of the design data
  PerAxis<double> mean_story_height;   ///< RAUX of each frame, m
  FrameLine source;                    ///< Of the last record

  [[nodiscard]] bool has_record() const { return source.frame != 0; }
  [[nodiscard]] bool has_section() const { return size.x > 0.01_sp; }
  [[nodiscard]] Section section() const { return {size.y, size.x, bar_cover(level->material)}; }
  [[nodiscard]] Place place() const;
};

/// Refuses a side that has no room for its bars or, where `ductility` asks for them, for its
/// confining ties.
void check_side(std::string_view item, double side, double bar_cover, Ductility ductility,
                const Place& place);

/// The same for the sides of a section.
void check_section(const Section& section, Ductility ductility, const Place& place);

/// The same for a column that is to be designed, which must have a height too.
void check_designable(const ColumnLevel& column, Ductility ductility);

/// The forces under each combination of the column's level.
[[nodiscard]] std::vector<Forces> factored_forces(const ColumnLevel& column);

/// Raises the moments by a fifth, for the programs whose ductile design consists of that.
void raise_moments(std::span<Forces> factored);

/// The larger end moments by their size, and the shears as they are.
[[nodiscard]] std::vector<ColumnLoad> design_loads(std::span<const Forces> factored);

}  // namespace morva::design::column
