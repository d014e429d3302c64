/*
 * Gives the actions of equal point loads in closed form and a beam's clear span, both plugged into
 * release_1_0 as function pointers.
 */
#include "analysis/release10/release.h"

namespace morva::analysis {

SpanActions equal_point_loads_in_closed_form(double load, double spaces, const Span& span) {
  const double n = spaces;
  const double L = span.length;
  // With 3 spaces this is 8/36 of load * L, or 2/9, the fixed-end moment for loads at the third
  // points.
  const double moment = load * L * (square(n) - 1) / (12 * n);
  const double shear = 0.5 * load * (n - 1);
  // The 0.001 lets 3.9995 spaces count as 4, an even number, which puts a load at midspan.
  const bool has_load_at_middle = integer_part(n + 0.001) % 2 == 0;
  // A load that stands on a section does not count as lying before it.
  const double quarter_load = load * integer_part(0.25 * n - 0.01_sp);
  const double near_load = load * integer_part(span.critical_distance * n / L - 0.01_sp);
  return {.moment_i = moment,
          .moment_j = moment,
          .shear_i = shear,
          .shear_j = shear,
          .simple_moment = has_load_at_middle ? load * L * n / 8 : 1.5 * moment,
          .quarter_load_i = quarter_load,
          .quarter_load_j = quarter_load,
          .near_load_i = near_load,
          .near_load_j = near_load};
}

Span face_to_face_span(const BeamProperty& beam, double length) {
  return {.length = length - beam.rigid_i - beam.rigid_j,
          .critical_distance = beam.shear_depth - 0.1_sp};
}

}  // namespace morva::analysis
