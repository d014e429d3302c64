#pragma once

// What a load does to a beam that is fixed at both ends. Loads are positive downward, and
// positions run from end I.

namespace morva::analysis {

/// The length that carries the loads, and the sections at which results are wanted.
struct Span {
  double length;
  double face_i = 0;  ///< From the end to the section where its moment is taken.
  double face_j = 0;
  double critical_distance = 0;  ///< From there on to the critical section for shear.
};

struct SpanActions {
  double moment_i = 0;  ///< Hogging, at the face.
  double moment_j = 0;
  double shear_i = 0;  ///< The upward reaction at the end.
  double shear_j = 0;
  double simple_moment = 0;   ///< Sagging, at the middle of the simply supported span.
  double quarter_load_i = 0;  ///< The load between the end and the quarter point.
  double quarter_load_j = 0;
  double near_load_i = 0;  ///< The load between the end and the critical section.
  double near_load_j = 0;

  SpanActions& add(const SpanActions& other, double factor = 1);
};

/// A stretch of the span.
struct Stretch {
  double start;
  double end;

  [[nodiscard]] double length() const { return end - start; }
};

/// The fractions in the formulas of a triangular load, whose precision depends on the release.
struct Fifths {
  double one;
  double two;
};

enum class Slope { rising, falling };

[[nodiscard]] SpanActions point_load(double load, double position, const Span& span);

/// Positive when it lifts end J, that is counter-clockwise with end I on the left.
[[nodiscard]] SpanActions couple(double moment, double position, const Span& span);

/// The loads that divide the span into `spaces` equal parts.
[[nodiscard]] SpanActions equal_point_loads(double load, double spaces, const Span& span);

// A stretch that is shorter than 1e-9 of the span carries nothing.
[[nodiscard]] SpanActions uniform_load(double intensity, Stretch stretch, const Span& span);
[[nodiscard]] SpanActions triangular_load(double peak, Slope slope, Stretch stretch,
                                          const Span& span, Fifths fifths);

}  // namespace morva::analysis
