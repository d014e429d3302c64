/*
 * Turns the forces of a column level into design loads and refuses sections that cannot be
 * designed. `factored_forces` applies each load combination, `raise_moments` may then enlarge the
 * moments, and `design_loads` reduces the two ends to one moment per plane. The order of the
 * combinations is kept throughout, so an index means the same combination in each list.
 */
#include "design/column/family/column_level.h"

#include <algorithm>
#include <cmath>

#include "exchange/files.h"

namespace morva::design::column {
namespace {

Forces combine(const Combination& combination, const ColumnLevel& column) {
  const auto sum = [&](const auto& force) {
    return finite_result(combination.of(column.conditions, force), "a factored force");
  };
  Forces factored{sum(&Forces::axial), {}};
  for (const auto axis : both_axes) {
    // Pointers to members let one loop apply the same combination to both end moments and the
    // shear.
    for (const auto part : {&PlaneForces::bottom, &PlaneForces::top, &PlaneForces::shear}) {
      factored.along[axis].*part =
          sum([&](const Forces& forces) { return forces.along[axis].*part; });
    }
  }
  return factored;
}

}  // namespace

// The sign is dropped: -12 and 8 give 12.
double PlaneForces::larger_moment() const { return std::max(std::abs(bottom), std::abs(top)); }

Place ColumnLevel::place() const {
  return Place(join(files::design_data, ", frame ", source.frame, ", level ", level->number,
                    ", column line ", source.line, " (design column ", column, ")"));
}

void check_side(std::string_view item, double side, double bar_cover, Ductility ductility,
                const Place& place) {
  // The side must exceed the larger limit. A cover of 4 cm asks for more than 8 cm, or more than
  // 9.6 cm in ductile design; a cover of 6 cm asks for more than 12 cm in both.
  const double taken =
      std::max(2 * bar_cover, ductility == Ductility::none ? 0 : outside_confining_ties);
  if (side > taken) return;
  place.refuse(item, side,
               taken == outside_confining_ties
                   ? std::string("above 9.6 cm in ductile design")
                   : join("above ", taken, " cm, twice the distance to the bar centres"));
}

void check_section(const Section& section, Ductility ductility, const Place& place) {
  check_side("D (cm)", section.depth, section.bar_cover, ductility, place);
  // A circle is measured by its depth alone, so its width is not checked.
  if (section.is_circle()) return;
  check_side("B (cm)", section.width, section.bar_cover, ductility, place);
}

void check_designable(const ColumnLevel& column, Ductility ductility) {
  const auto place = column.place();
  check_section(column.section(), ductility, place);
  place.positive("LEN", column.clear_height);
}

std::vector<Forces> factored_forces(const ColumnLevel& column) {
  std::vector<Forces> factored;
  factored.reserve(column.level->combinations.size());
  for (const auto& combination : column.level->combinations) {
    factored.push_back(combine(combination, column));
  }
  return factored;
}

// Changes the forces in place, so a second call would raise the moments to 1.44 times. Axial
// forces and shears stay as they are. It has to run before `design_loads`, which copies the
// values.
void raise_moments(std::span<Forces> factored) {
  for (auto& forces : factored) {
    for (const auto axis : both_axes) {
      forces.along[axis].bottom *= 1.2_sp;
      forces.along[axis].top *= 1.2_sp;
    }
  }
}

std::vector<ColumnLoad> design_loads(std::span<const Forces> factored) {
  std::vector<ColumnLoad> loads;
  loads.reserve(factored.size());
  for (const auto& [axial, along] : factored) {
    // Moments lose their sign here, while shears keep theirs.
    loads.push_back({axial,
                     {along.x.larger_moment(), along.y.larger_moment()},
                     {along.x.shear, along.y.shear}});
  }
  return loads;
}

}  // namespace morva::design::column
