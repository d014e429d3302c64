/*
 * Builds modes from periods on cards instead of from a frame stiffness. read_mode_generation reads
 * the periods and, for given shapes, their cards; approximate_shapes turns that input into one row
 * per period, and approximate_modes orders the rows and scales them to unit generalised mass, on
 * which approximate_deflections relies. Input with a fault must not go on to approximate_shapes,
 * since given_shapes walks the cards without checking them.
 */
#include "analysis/solution/approximate_modes.h"

#include <cmath>
#include <numeric>

namespace morva::analysis {
namespace {

constexpr double pi = 3.1415927_sp;

/// The shape of an order from 1 has that many segments between its nodes, which grow longer
/// toward the base: half sine waves, skewed in the lowest, and a straight line at the top.
double empirical_shape(int order, double z, double height) {
  if (order == 1) return z / height;
  std::vector<double> lengths{1};  // From the top.
  double harmonic = 0;
  for (int n = 1; n < order; ++n) {
    harmonic += 1.0 / n;
    // For order 3 the lengths before scaling are 1, 3.14 and 4.21. Order 2 has the first two,
    // which puts its node at 0.76 of the height.
    lengths.push_back((pi - 1) * harmonic + 1);
  }
  const double sum = std::accumulate(lengths.begin(), lengths.end(), 0.0);
  for (double& length : lengths) length = height * length / sum;

  double node = height;
  for (int segment = 0; segment < order - 1; ++segment) {
    node -= lengths[segment];
    if (z < node) continue;
    const double along = (z - node) / lengths[segment];
    // The signs alternate so that the lowest segment is positive at every order; at order 2 the
    // top therefore ends at -1.
    const double sign = (order - segment) % 2 == 0 ? -1 : 1;
    return sign * (segment == 0 ? along : std::sin(pi * along));
  }
  // The exponent moves the peak from the middle of the lowest segment up to about 0.6 of its
  // length, because 0.6 to the power 1.3569 is 0.5.
  return std::sin(pi * std::pow(z / lengths.back(), 1.3569_sp));
}

double shear_beam_shape(int order, double z, double height) {
  return std::sin((2 * order - 1) * pi * z / (2 * height));
}

/// Each order gives one mode in each free direction.
Matrix shapes_by_rule(const Building& building, int count,
                      double (*shape)(int order, double z, double height)) {
  const int directions = building.freedoms.count;
  Matrix shapes(count, building.equation_count());
  for (int mode = 0; mode < count; ++mode) {
    // Rows run story by story with the free directions side by side. With three directions, mode
    // index 3 is thus order 2 in the first direction and fills every third row.
    for (int row = mode % directions; row < shapes.columns(); row += directions) {
      shapes(mode, row) = shape(mode / directions + 1, building.story_at(row).elevation,
                                building.stories.front().elevation);
    }
  }
  return shapes;
}

/// Levels without a card are interpolated by their elevation.
Matrix given_shapes(const Building& building, int count, const std::vector<ShapeCard>& cards) {
  const auto elevation = [&](int level) {
    return building.stories[building.stories.size() - level].elevation;
  };
  Matrix shapes(count, building.equation_count());
  auto card = cards.begin();
  for (int mode = 0; mode < count; ++mode, ++card) {
    for (int row = 0; row < shapes.columns(); ++row) {
      const int level = building.story_at(row).level;
      const int direction = building.freedoms.direction_of(row);
      // One step is enough: read_shape made the levels of a mode fall from the top to 1, so the
      // next card is at this level or below it, and the card before it belongs to the same mode.
      if (card->level > level) ++card;
      shapes(mode, row) = card->values[direction];
      if (card->level == level) continue;
      const auto& above = *std::prev(card);
      // With cards of 1.0 at level 5 and 0.4 at level 2 and equal story heights, level 3 gets 0.4
      // + 0.6 / 3 = 0.6.
      shapes(mode, row) += (above.values[direction] - card->values[direction]) *
                           (elevation(level) - elevation(card->level)) /
                           (elevation(above.level) - elevation(card->level));
    }
  }
  return shapes;
}

void read_periods(int count, CardReader& cards, ModeGeneration& input) {
  constexpr int fields_per_line = 8;
  auto card = cards.next_line("mode generation card");
  input.code = card.integer("the mode generation code", 5);
  card.skip(5);
  for (int mode = 1; mode <= count; ++mode) {
    // The code and the gap after it take the first of eight fields, so the first card holds 7
    // periods and the eighth opens a new card.
    if (mode % fields_per_line == 0) card = cards.next_line("mode generation card");
    const double period = input.periods.emplace_back(card.real("PERIOD", 10));
    if (period <= 0 && !input.fault) {
      input.fault = card.place().report(join("PERIOD = ", period, "; allowed: above 0"));
    }
  }
}

/// The cards of one mode run from the top level down to level 1.
void read_shape(int mode, int story_count, CardReader& cards, ModeGeneration& input) {
  // The first card must be for the top level. After a card for level 6 the range is 1 to 5, and
  // one for level 1 leaves nothing and ends the loop.
  for (Range levels{story_count, story_count}; levels.high >= 1 && !input.fault;) {
    auto card = cards.next_line("mode shape card");
    const auto& given = input.shape_cards.emplace_back(
        ShapeCard{card.integer("MODE", 5),
                  card.integer("LEVEL", 5),
                  {card.real("X", 10), card.real("Y", 10), card.real("ROTN", 10)}});
    if (given.mode != mode || !levels.contains(given.level)) {
      input.fault = card.place().report(join("MODE = ", given.mode, ", LEVEL = ", given.level,
                                             "; allowed: MODE ", mode, ", LEVEL ", levels.low,
                                             " to ", levels.high));
    }
    levels = {1, given.level - 1};
  }
}

}  // namespace

ModeGeneration read_mode_generation(const Control& control, CardReader& cards) {
  ModeGeneration input{};
  read_periods(control.frequency_count, cards, input);
  if (input.rule() != ShapeRule::given) return input;
  for (int mode = 1; mode <= control.frequency_count; ++mode) {
    read_shape(mode, control.story_count, cards, input);
  }
  return input;
}

Matrix approximate_shapes(const Building& building, const ModeGeneration& input) {
  const int count = count_of(input.periods);
  if (input.rule() == ShapeRule::given) return given_shapes(building, count, input.shape_cards);
  return shapes_by_rule(building, count,
                        input.rule() == ShapeRule::empirical ? empirical_shape : shear_beam_shape);
}

double generalised_mass(const Building& building, std::span<const double> shape) {
  double mass = 0;
  for (int row = 0; row < count_of(shape); ++row)
    mass += building.mass_at(row) * square(shape[row]);
  return finite_result(mass, "the generalised mass of a mode shape");
}

Modes approximate_modes(const Building& building, std::vector<double> periods, Matrix shapes) {
  const auto negate = [&] {
    for (double& period : periods) period = -period;
  };
  // The periods are negative only while order_modes sees them, which reverses the order that their
  // own values would get.
  negate();
  order_modes(periods, shapes, count_of(periods));
  negate();
  for (int mode = 0; mode < shapes.rows(); ++mode) {
    const double scale = 1 / std::sqrt(generalised_mass(building, shapes.row(mode)));
    for (double& value : shapes.row(mode)) value *= scale;
  }
  return {std::move(periods), std::move(shapes)};
}

Matrix approximate_deflections(const Building& building, const Modes& modes) {
  Matrix amplitudes = modes.shapes * lateral_loads(building);
  for (int mode = 0; mode < modes.count(); ++mode) {
    // With unit generalised mass, the stiffness of a mode is its circular frequency squared.
    const double stiffness = square(circular_frequency(modes.periods[mode]));
    for (double& amplitude : amplitudes.row(mode)) amplitude /= stiffness;
  }
  return modes.shapes.transposed() * amplitudes;
}

}  // namespace morva::analysis
