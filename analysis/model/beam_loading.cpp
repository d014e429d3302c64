/*
 * Turns rows of the beam loading table into loads, and loads into the moments and shears of a
 * span. expand_loading splits a row's code into digits, gives each digit its run of values,
 * replaces references by the loads of the row they name, and checks the result. check_positions
 * then tests a load against a span length, which the rows alone do not give, and actions_of works
 * out the effect of one load. Loads point into the table they came from, so that table must
 * outlive them and must not be resized meanwhile.
 */
#include "analysis/model/beam_loading.h"

#include <algorithm>
#include <cmath>

namespace morva::analysis {
namespace {

constexpr int row_length = std::tuple_size_v<decltype(BeamLoadingCard::values)>;

/// Far more than any beam has; it bounds the work that one wrong value can ask for.
constexpr int most_panels = 1000;

// Sets how far each digit moves along the row, so a change here shifts the values of the digits
// after it.
int value_count(LoadType type) {
  switch (type) {
    case LoadType::given_actions:
      return 5;
    case LoadType::linear:
    case LoadType::unequal_panels:
      return 4;
    case LoadType::equal_panels:
      return 3;
    default:
      return 2;
  }
}

// RL is the last value of a row.
double live_ratio(const LoadingRow& row) { return row.values.values.back(); }

/// One load for each digit of the row's code, references included.
std::vector<Load> split_code(const LoadingRow& row) {
  const double given = row.values.load_code;
  const int code = whole_number(given);
  if (given < 0 || code > 99999) row.place.refuse("COB", given, "0 to 99999");
  std::vector<Load> loads;
  // A code of 0 means no loads. Digit 0 therefore counts as a load only after another digit, as in
  // 10.
  if (code == 0) return loads;
  int taken = 0;
  // COB 563 gives a linear load from P1 to P4, a point load from P5 and P6, and equal panels from
  // P7 to P9.
  for (const char digit : std::to_string(code)) {
    const auto type = static_cast<LoadType>(digit - '0');
    loads.push_back({type, {&row, taken, value_count(type)}, {}, 1, live_ratio(row)});
    taken += value_count(type);
  }
  // 888 would take 12 values and is refused. A total of 11 passes, with RL serving as the last
  // value.
  if (taken > row_length) {
    row.place.refuse("COB", code,
                     join("load types that take at most ", row_length, " values, not ", taken));
  }
  return loads;
}

// n is the place among the load's own values, from 0, and the count must lie in 1 to most.
int count_at(const LoadSource& values, int n, int most, std::string_view what) {
  const int count = whole_number(values[n]);
  if (count < 1 || count > most) values.refuse(n, join(what, " from 1 to ", most));
  return count;
}

Load checked(Load load, const std::vector<LoadingRow>& rows) {
  const auto& values = load.values;
  // expand_loading has already replaced the row's own references, so one found here comes from a
  // row referred to. Refusing it keeps references one level deep, and a row that refers to itself
  // cannot loop.
  if (load.type == LoadType::reference) {
    values.row->place.refuse("COB", values.row->values.load_code,
                             "no load type 9 in a row that another row refers to");
  }
  if (load.type == LoadType::equal_points) count_at(values, 1, most_panels, "a number of spaces");
  if (load.type == LoadType::equal_panels) count_at(values, 2, most_panels, "a number of panels");
  if (load.type == LoadType::unequal_panels) {
    // The ends are taken from a single row, so there can be no more panels than a row has values.
    const int count = count_at(values, 2, row_length, "a number of panels");
    const int row = count_at(values, 3, count_of(rows), "a loading row");
    // The ends are read from the first value of the named row, whatever that row's own code says.
    load.panel_ends = {&rows[row - 1], 0, count};
  }
  const bool is_slab = load.type == LoadType::equal_panels || load.type == LoadType::unequal_panels;
  if (is_slab && values[1] < 0) values.refuse(1, "a panel depth of 0 or more");
  return load;
}

/// A negative factor makes the loads dead; a negative row number takes that row's own RL.
std::vector<Load> referenced_loads(const Load& reference, const std::vector<LoadingRow>& rows) {
  const double factor = reference.values[0];
  const double signed_number = reference.values[1];
  const int number = whole_number(std::abs(signed_number));
  if (number < 1 || number > count_of(rows)) {
    reference.values.refuse(1, join("a loading row from 1 to ", rows.size(), ", of either sign"));
  }
  const auto& row = rows[number - 1];
  const double ratio = signed_number < 0 ? live_ratio(row) : reference.pattern_factor;
  auto loads = split_code(row);
  for (auto& load : loads) {
    // Factor 1.5, row number -3 and an RL of 0.5 in row 3 give a factor of 1.5 and a pattern
    // factor of 0.75. Factor -1.5 gives 1.5 and 0.
    load.factor = std::abs(factor);
    load.pattern_factor = factor < 0 ? 0 : factor * ratio;
  }
  return loads;
}

/// A slab panel on one side of the beam sheds its load along 45 degree lines: a trapezoid onto the
/// beam, and the rest onto the cross beams at its two edges.
struct SlabPanel {
  double pressure;
  double depth;
  double width;

  // The length over which the load climbs to its peak: the 45 degree lines meet at half the
  // shorter side.
  [[nodiscard]] double ramp() const { return std::min(width, depth) / 2; }

  /// What each of its cross beams brings to the beam.
  [[nodiscard]] double edge_load() const { return pressure * ramp() * (depth - ramp()) / 2; }

  // For pressure 2, depth 4 and width 6 the ramp is 2 and the peak 4. The trapezoid carries 16 and
  // the two edges bring 4 each, 24 in all, which is half of the panel's 48.
  [[nodiscard]] SpanActions trapezoid(Stretch x, const Span& span, Fifths fifths) const {
    const double peak = pressure * ramp();
    // When the width is not above the depth, the top has no length and the load is a triangle.
    const Stretch top{x.start + ramp(), x.end - ramp()};
    return triangular_load(peak, Slope::rising, {x.start, top.start}, span, fifths)
        .add(uniform_load(peak, top, span))
        .add(triangular_load(peak, Slope::falling, {top.end, x.end}, span, fifths));
  }
};

SpanActions equal_panels(const LoadSource& values, const Span& span, const BeamLoadRules& rules) {
  const double spaces = values[2];
  const SlabPanel panel{values[0], values[1], span.length / spaces};
  // The margin is added before the fraction is dropped, so a margin of 0.01 would count 2.995 as
  // 3.
  const int count = integer_part(spaces + rules.equal_panel_margin);
  SpanActions actions;
  // An inner cross beam takes an edge load from the panels on both sides, hence the 2. A single
  // panel has no inner cross beam.
  if (count > 1) actions = rules.equal_point_loads(2 * panel.edge_load(), spaces, span);
  for (int n = 0; n < count; ++n) {
    actions.add(panel.trapezoid({n * panel.width, (n + 1) * panel.width}, span, rules.fifths));
  }
  return actions;
}

SpanActions unequal_panels(const Load& load, const Span& span, const BeamLoadRules& rules) {
  const int count = integer_part(load.values[2] + rules.unequal_panel_margin);
  SpanActions actions;
  Stretch x{0, 0};
  for (int n = 0; n < count; ++n) {
    // Each panel begins where the one before ended, the first at 0.
    x = {x.end, load.panel_end(n, span.length)};
    const SlabPanel panel{load.values[0], load.values[1], x.length()};
    // Only edges inside the span load the beam. With ends at 4 and 10 on a span of 10, the point
    // at 4 gets one load from each panel, and the supports get none.
    if (n > 0) actions.add(point_load(panel.edge_load(), x.start, span));
    if (n < count - 1) actions.add(point_load(panel.edge_load(), x.end, span));
    actions.add(panel.trapezoid(x, span, rules.fifths));
  }
  return actions;
}

}  // namespace

void LoadSource::refuse(int n, std::string_view allowed) const {
  // The place in the whole row, from 1: first = 4 and n = 1 name P6, and the last place is RL.
  const int number = first + n + 1;
  row->place.refuse(number == row_length ? "RL" : join("P", number), (*this)[n], allowed);
}

// A point load may be given from the far end: -3 on a span of 10 is 7. A couple's negative
// position stays negative for check_positions to judge. Positions past the end are cut to the
// length.
double Load::position(double length) const {
  const double given = std::min(values[1], length);
  return type == LoadType::point && given < 0 ? length + given : given;
}

// An end of 0 means the end of the span. Only the end is cut to the length; the start is left as
// given for check_positions.
Stretch Load::stretch(double length) const {
  return {values[2], values[3] == 0 ? length : std::min(values[3], length)};
}

// Only the last panel may leave its end at 0, which then means the end of the span.
double Load::panel_end(int panel, double length) const {
  const bool open_ended = panel == panel_ends.count - 1 && panel_ends[panel] == 0;
  return open_ended ? length : panel_ends[panel];
}

std::vector<Load> expand_loading(const std::vector<LoadingRow>& rows, int number) {
  std::vector<Load> loads;
  // The number counts from 1 and is used as an index directly, so the caller must pass a row that
  // exists.
  for (const auto& load : split_code(rows[number - 1])) {
    const bool refers = load.type == LoadType::reference;
    for (const auto& part : refers ? referenced_loads(load, rows) : std::vector{load}) {
      loads.push_back(checked(part, rows));
    }
  }
  return loads;
}

void check_positions(const Load& load, double length, std::string_view bay) {
  // Carried from one call of follows to the next, so a position may equal the one before but not
  // precede it.
  double previous = 0;
  const auto follows = [&](double position, const LoadSource& source, int n) {
    // Scaled to the span: on a length of 10 a panel end of 10.000005 still passes.
    const double round_off = 1e-6 * length;
    if (position < previous - round_off || position > length + round_off) {
      source.refuse(n, join("a position from ", previous, " to ", length, ", the span of ", bay));
    }
    previous = position;
  };
  if (load.type == LoadType::couple || load.type == LoadType::point) {
    follows(load.position(length), load.values, 1);
  }
  if (load.type == LoadType::linear) {
    follows(load.stretch(length).start, load.values, 2);
    follows(load.stretch(length).end, load.values, 3);
  }
  // The count is 0 for types without panel ends, which skip this loop.
  for (int n = 0; n < load.panel_ends.count; ++n) {
    follows(load.panel_end(n, length), load.panel_ends, n);
  }
}

Span centre_line_span(const BeamProperty& beam, double length) {
  const double clear = length - beam.rigid_i - beam.rigid_j;
  // Length 20 with rigid zones of 1 leaves 18 clear, of which 0.15 is 2.7. A shear depth of 2
  // gives 1.9, and one of 3 gives 2.7 instead of 2.9.
  return {length, beam.rigid_i / 2, beam.rigid_j / 2,
          std::min(beam.shear_depth - 0.1_sp, 0.15_sp * clear)};
}

// The result is for the load as given; factor and pattern_factor are not applied here.
SpanActions actions_of(const Load& load, const Span& span, const BeamLoadRules& rules) {
  const auto& values = load.values;
  switch (load.type) {
    // Given shears take only two values, so places 2 to 4 read as 0 and one case serves both
    // types.
    case LoadType::given_shears:
    case LoadType::given_actions:
      return {.moment_i = values[2],
              .moment_j = values[3],
              .shear_i = values[0],
              .shear_j = values[1],
              .simple_moment = values[4]};
    case LoadType::couple:
      return couple(values[0], load.position(span.length), span);
    case LoadType::equal_panels:
      return equal_panels(values, span, rules);
    case LoadType::linear: {
      const auto stretch = load.stretch(span.length);
      // The two triangles add up to a load that runs evenly from values[0] at the start to
      // values[1] at the end: 2 and 5 give 3.5 at the middle.
      return triangular_load(values[1], Slope::rising, stretch, span, rules.fifths)
          .add(triangular_load(values[0], Slope::falling, stretch, span, rules.fifths));
    }
    case LoadType::point:
      return point_load(values[0], load.position(span.length), span);
    case LoadType::equal_points:
      return rules.equal_point_loads(values[0], values[1], span);
    case LoadType::unequal_panels:
      return unequal_panels(load, span, rules);
    default:
      return {};
  }
}

}  // namespace morva::analysis
