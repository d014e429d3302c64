/*
 * Finds what one load does to a beam with fixed ends: end moments and shears, the midspan moment
 * as if simply supported, and the loads close to the ends. Each load function works out the end
 * values by formula and hands them to by_statics(), with a load object that gives the resultant on
 * either side of any section. couple() completes its result by itself. Effects of several loads
 * are summed with SpanActions::add().
 */
#include "analysis/model/span_actions.h"

#include <algorithm>

#include "platform/numbers.h"

namespace morva::analysis {
namespace {

/// The part of a load on one side of a section, and its moment about that section.
struct Resultant {
  double load = 0;
  double moment = 0;
};

struct PointLoad {
  double load;
  double position;

  [[nodiscard]] Resultant before(double x) const { return within(x - position); }
  [[nodiscard]] Resultant beyond(double x) const { return within(position - x); }

  // A load exactly at the section, or on its other side, contributes nothing.
  [[nodiscard]] Resultant within(double arm) const {
    return arm > 0 ? Resultant{load, load * arm} : Resultant{};
  }
};

struct LinearLoad {
  Stretch stretch;
  double at_start;
  double at_end;

  [[nodiscard]] Resultant before(double x) const {
    return within(x - stretch.start, at_start, at_end);
  }
  [[nodiscard]] Resultant beyond(double x) const {
    return within(stretch.end - x, at_end, at_start);
  }

  /// `reach` is the distance from the section to the outer end of the load.
  [[nodiscard]] Resultant within(double reach, double outer, double inner) const {
    if (reach <= 0) return {};
    const double covered = std::min(reach, stretch.length());
    // Once the section has passed the load's inner end, only the load's own length counts.
    const double even = outer * covered;
    const double tapering = (inner - outer) / stretch.length() * square(covered) / 2;
    // The load is split into an even part and a triangle, each acting at its centroid. Rising from
    // 0 to 8 over a length of 4, with a reach of 3, the triangle is 8 / 4 * 9 / 2 = 9 and its
    // moment 9 * (3 - 2) = 9.
    return {even + tapering, even * (reach - covered / 2) + tapering * (reach - 2 * covered / 3)};
  }
};

enum class End { i, j };

/// Completes the moments and reactions at the two ends by statics. The midspan moment is taken
/// from the half of the beam at `side`.
template <class Load>
SpanActions by_statics(SpanActions ends, const Load& load, const Span& span, End side) {
  const double length = span.length;
  const double half = length / 2;
  // Unequal end moments shift the reactions by their difference over the length. Over half the
  // span that makes half the difference, which is taken out again to leave the moment of a simply
  // supported beam.
  const double imbalance = (ends.moment_i - ends.moment_j) / 2;
  ends.simple_moment = side == End::i ? half * ends.shear_i - load.before(half).moment - imbalance
                                      : half * ends.shear_j - load.beyond(half).moment + imbalance;
  ends.quarter_load_i = load.before(0.25 * length).load;
  ends.quarter_load_j = load.beyond(0.75 * length).load;
  // Load between the support and the section at the critical distance from the face.
  ends.near_load_i = load.before(span.face_i + span.critical_distance).load;
  ends.near_load_j = load.beyond(length - span.face_j - span.critical_distance).load;
  // Without a face, a load that overshoots the end must leave the end moment as it is.
  if (span.face_i != 0) {
    // Moves the moment from the support to the face. A uniform load of 1 on a span of 12 has an
    // end moment of 12 and a shear of 6, so a face at 1 sees 12 - (6 - 0.5) = 6.5.
    ends.moment_i -= ends.shear_i * span.face_i - load.before(span.face_i).moment;
  }
  if (span.face_j != 0) {
    ends.moment_j -= ends.shear_j * span.face_j - load.beyond(length - span.face_j).moment;
  }
  return ends;
}

// Keeps out stretches too short to divide by, as the slope of a linear load requires.
bool is_negligible(Stretch stretch, const Span& span) {
  return stretch.length() < 1e-9 * span.length;
}

/// The differences of the second to fifth powers of a stretch's two ends.
struct Powers {
  explicit Powers(Stretch x)
      : d2(square(x.end) - square(x.start)),
        d3(cube(x.end) - cube(x.start)),
        d4(x.end * cube(x.end) - x.start * cube(x.start)),
        d5(square(x.end) * cube(x.end) - square(x.start) * cube(x.start)) {}

  // Callers unpack these by position, so their order matters.
  double d2, d3, d4, d5;
};

}  // namespace

SpanActions& SpanActions::add(const SpanActions& other, double factor) {
  moment_i += factor * other.moment_i;
  moment_j += factor * other.moment_j;
  shear_i += factor * other.shear_i;
  shear_j += factor * other.shear_j;
  simple_moment += factor * other.simple_moment;
  quarter_load_i += factor * other.quarter_load_i;
  quarter_load_j += factor * other.quarter_load_j;
  near_load_i += factor * other.near_load_i;
  near_load_j += factor * other.near_load_j;
  return *this;
}

// A load of 16 at 1 on a span of 4 gives end moments of 9 and 3 and shears of 13.5 and 2.5. The
// midspan moment is taken from the half without the load, where no load moment enters.
SpanActions point_load(double load, double position, const Span& span) {
  const double L = span.length;
  const double a = position;
  const double b = L - a;
  const double shear_i = load * square(b) * (L + 2 * a) / cube(L);
  return by_statics({.moment_i = load * a * square(b) / square(L),
                     .moment_j = load * square(a) * b / square(L),
                     .shear_i = shear_i,
                     .shear_j = load - shear_i},
                    PointLoad{load, position}, span, a < L / 2 ? End::j : End::i);
}

// A couple has no resultant force, so the load fields stay out of it and the face moments need
// only the shear. A couple of 8 in the middle of a span of 4 gives a shear of 3 and, without
// faces, end moments of 2 and -2. Positions off the span are moved to its nearer end.
SpanActions couple(double moment, double position, const Span& span) {
  const double L = span.length;
  const double a = std::clamp(position, 0.0, L);
  const double b = L - a;
  const double shear = 6 * moment * a * b / cube(L);
  SpanActions actions{.moment_i = moment * b * (3 * a - L) / square(L) - shear * span.face_i,
                      .moment_j = -moment * a * (2 * L - 3 * a) / square(L) + shear * span.face_j,
                      .shear_i = shear,
                      .shear_j = -shear,
                      .simple_moment = a <= L / 2 ? -moment / 2 : moment / 2};
  // A couple between the support and the face is already passed at the face, so the moment there
  // jumps by its full value.
  if (a < span.face_i) actions.moment_i += moment;
  if (a > L - span.face_j) actions.moment_j -= moment;
  return actions;
}

SpanActions equal_point_loads(double load, double spaces, const Span& span) {
  SpanActions actions;
  const int count = whole_number(spaces);
  // Loads stand between the spaces and not at the supports: 4 spaces make 3 loads, at the quarter
  // points, and 1 space makes none.
  for (int n = 1; n < count; ++n) actions.add(point_load(load, span.length * n / spaces, span));
  return actions;
}

SpanActions uniform_load(double intensity, Stretch stretch, const Span& span) {
  if (is_negligible(stretch, span)) return {};
  const double L = span.length;
  const double w = intensity;
  const auto [d2, d3, d4, d5] = Powers(stretch);
  // The point load formulas integrated over the stretch. On the full span they reduce to w L / 2
  // for the shear and w L^2 / 12 for each moment.
  const double shear_j = w * (2 * L * d3 - d4) / (2 * cube(L));
  return by_statics({.moment_i = w * (6 * square(L) * d2 - 8 * L * d3 + 3 * d4) / (12 * square(L)),
                     .moment_j = w * (4 * L * d3 - 3 * d4) / (12 * square(L)),
                     .shear_i = w * stretch.length() - shear_j,
                     .shear_j = shear_j},
                    LinearLoad{stretch, w, w}, span, stretch.end <= L / 2 ? End::j : End::i);
}

SpanActions triangular_load(double peak, Slope slope, Stretch stretch, const Span& span,
                            Fifths fifths) {
  if (is_negligible(stretch, span)) return {};
  const bool rising = slope == Slope::rising;
  const double L = span.length;
  // The intensity is k (x - z).
  const double k = (rising ? peak : -peak) / stretch.length();
  // z is the end where the intensity is 0. For a falling load both k and x - z are negative, so
  // the intensity still comes out with the sign of the peak.
  const double z = rising ? stretch.start : stretch.end;
  const auto [d2, d3, d4, d5] = Powers(stretch);
  // Integrating exactly would give d5 the factors 1/5 here and 2/5 in the shear; the caller
  // supplies both through `fifths`.
  const double moment_j = k / square(L) * ((L + z) * d4 / 4 - fifths.one * d5 - z * L * d3 / 3);
  const double shear_j = k / cube(L) * ((3 * L + 2 * z) * d4 / 4 - z * L * d3 - fifths.two * d5);
  const bool mainly_at_i = rising ? stretch.end <= L / 2 : stretch.start < L / 2;
  // The two end moments of a point load add up to load * a * b / L. The integral of that sum is
  // the first term, and taking away moment_j leaves moment_i.
  return by_statics({.moment_i = k / L * ((L + z) * d3 / 3 - z * L * d2 / 2 - d4 / 4) - moment_j,
                     .moment_j = moment_j,
                     .shear_i = peak * stretch.length() / 2 - shear_j,
                     .shear_j = shear_j},
                    LinearLoad{stretch, rising ? 0 : peak, rising ? peak : 0}, span,
                    mainly_at_i ? End::j : End::i);
}

}  // namespace morva::analysis
