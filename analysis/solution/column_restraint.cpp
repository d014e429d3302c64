#include "analysis/solution/column_restraint.h"

namespace morva::analysis {
namespace {

/// The bays that hold a column in each of its directions.
struct FramingBays {
  std::vector<int> major;
  std::vector<int> minor;
};

/// Of the bays that end on the line, and again of those that start there, the first is taken to
/// lie in the major direction and the second in the minor one.
FramingBays framing_bays(const Level& level, int line) {
  FramingBays bays;
  for (const auto end : {&LinePair::second, &LinePair::first}) {
    int found = 0;
    for (int bay = 0; bay < count_of(level.bays) && found < 2; ++bay) {
      if (level.bays[bay].lines.*end == line)
        (found++ == 0 ? bays.major : bays.minor).push_back(bay);
    }
  }
  return bays;
}

ColumnRestraint restraint(const FrameType& frame, const Level& level, int line,
                          double ColumnProperty::*inertia, const std::vector<int>& bays,
                          bool may_reach_further) {
  const auto column_at = [&](const Level* story) {
    const auto* const section = story != nullptr ? story->columns[line].property : nullptr;
    return section != nullptr ? section->elastic_modulus * section->*inertia / story->height : 0;
  };
  const auto beams_at = [&](const Level* floor) {
    double sum = 0;
    if (floor == nullptr) return sum;
    for (const int bay : bays) {
      const auto& beam = floor->bays[bay].section();
      sum += beam.elastic_modulus * beam.inertia / frame.span(level.bays[bay]);
    }
    return sum;
  };
  constexpr double fixed_base_ratio = 100;
  const auto* const above = frame.level_above(level);
  const auto* const below = frame.level_below(level, 1);
  ColumnRestraint result{
      .column_above = column_at(above),
      .column = column_at(&level),
      .column_below = column_at(below),
      .beams_top = beams_at(&level),
      .beams_bottom = below != nullptr ? beams_at(below) : fixed_base_ratio * column_at(&level),
      .length_factor = 1};
  if (!may_reach_further) return result;

  // A joint without beams does not brace the column, which then reaches to the next floor.
  if (result.beams_bottom == 0 && below != nullptr) {
    result.length_factor = (level.height + below->height) / level.height;
    result.beams_bottom = beams_at(frame.level_below(level, 2));
  }
  if (result.beams_top == 0 && above != nullptr) {
    result.length_factor = (level.height + above->height) / level.height;
    result.beams_top = beams_at(above);
  }
  return result;
}

}  // namespace

void set_restraints(ColumnRecord& column, const FrameType& frame, const Level& level, int line) {
  const auto bays = framing_bays(level, line);
  column.has_minor_beams = !bays.minor.empty();
  column.major = restraint(frame, level, line, &ColumnProperty::major_inertia, bays.major, true);
  column.minor = restraint(frame, level, line, &ColumnProperty::minor_inertia, bays.minor,
                           column.has_minor_beams);
}

}  // namespace morva::analysis
