/*
 * Turns the end restraints of a column into an effective length, an inertia and KL/R for each
 * direction, and uses these to raise the moments of its load combinations. The stiffnesses at the
 * two joints give the ratios G, the chart fit turns them into K, and K times the unbraced length
 * gives the effective length. `magnify` takes these results, works out a critical load for each
 * combination, changes the loads in place and returns the combinations that exceed that load.
 */
#include "design/column/family/slenderness.h"

#include <algorithm>
#include <cmath>

namespace morva::design::column {
namespace {

/// For each whole G at the top, K as a polynomial in G at the bottom.
constexpr std::array<std::array<double, 5>, 10> chart_fit{{
    {1.11162_sp, 0.23468_sp, -0.04017_sp, 0.00402_sp, -0.00016_sp},
    {1.28185_sp, 0.18227_sp, -0.01404_sp, -0.00014_sp, 0.00005_sp},
    {1.39475_sp, 0.16915_sp, -0.00169_sp, -0.00239_sp, 0.00017_sp},
    {1.46904_sp, 0.19865_sp, -0.01886_sp, 0.0012_sp, -0.00003_sp},
    {1.39984_sp, 0.40174_sp, -0.11924_sp, 0.01862_sp, -0.00096_sp},
    {1.63083_sp, 0.08378_sp, 0.04382_sp, -0.0089_sp, 0.00047_sp},
    {1.76314_sp, -0.0598_sp, 0.11635_sp, -0.02077_sp, 0.00107_sp},
    {1.66906_sp, 0.14924_sp, 0.02861_sp, -0.00733_sp, 0.00042_sp},
    {1.65462_sp, 0.22738_sp, 0.00133_sp, -0.00358_sp, 0.00024_sp},
    {1.63791_sp, 0.28427_sp, -0.02269_sp, 0.00048_sp, 0.00003_sp},
}};

// Without beams the result is 0, which the chart's lower limit raises to 1. A plain division would
// give infinity, which the upper limit would turn into 10, the opposite end of the chart.
double stiffness_ratio(double columns, double beams) { return beams == 0 ? 0 : columns / beams; }

}  // namespace

// Evaluates the polynomials of the two rows around the top ratio and interpolates between them. A
// top ratio of 2.5 takes the mean of rows 2 and 3; ratios of 1 at both ends give K = 1.31.
double alignment_chart(double top_ratio, double bottom_ratio) {
  const double top = std::clamp(top_ratio, 1.0, 10.0);
  const double g = std::clamp(bottom_ratio, 1.0, 10.0);
  const auto on_row = [&](int row) {
    // At a top ratio of 10 the second row asked for is 11, past the table. The limit gives row 10
    // again, so the interpolation adds nothing.
    const auto& c = chart_fit[std::min(row, count_of(chart_fit)) - 1];
    return c[0] + g * (c[1] + g * (c[2] + g * (c[3] + g * c[4])));
  };
  const int row = integer_part(top);
  return on_row(row) + (on_row(row + 1) - on_row(row)) * (top - row);
}

double effective_length_factor(const ColumnRestraint& restraint, const Control& control) {
  if (control.unit_length_factors) return 1;
  // The column's own stiffness counts at both joints, each time with that of the column beyond the
  // joint.
  return alignment_chart(
      stiffness_ratio(restraint.column_above + restraint.column, restraint.beams_top),
      stiffness_ratio(restraint.column_below + restraint.column, restraint.beams_bottom));
}

bool is_unknown(const ColumnRestraint& restraint) {
  return restraint.beams_top == 0 && restraint.beams_bottom == 0 && restraint.length_factor == 0;
}

// A length factor below 1, such as the 0 of a direction without data, counts as 1. A factor of 2
// makes 3 m into 6 m.
double unbraced_length(double clear_height, const ColumnRestraint& restraint) {
  return std::max(restraint.length_factor, 1.0) * clear_height;
}

Slenderness slenderness_of(const Section& section, double clear_height,
                           const ColumnRestraint& restraint, const Control& control) {
  constexpr double metres_per_cm = 0.01_sp;
  const double length = effective_length_factor(restraint, control) *
                        unbraced_length(metres_per_cm * clear_height, restraint);
  // The radius of gyration of a circle is a quarter of its diameter, so 0.0025 times the diameter
  // in cm gives it in metres: 0.1 m for 40 cm.
  if (section.is_circle()) {
    return {length, 0.049087_sp * square(square(section.depth)),
            length / (0.0025_sp * section.depth)};
  }
  // The square of the radius of gyration of a rectangle, which times the area is also its inertia.
  // A depth of 60 cm gives 300 cm², a radius of 17.3 cm.
  const double gyration_squared = square(section.depth) / 12;
  return {length, section.area() * gyration_squared,
          length / (metres_per_cm * std::sqrt(gyration_squared))};
}

PerAxis<Slenderness> slenderness_of(const ColumnLevel& column, const Control& control) {
  PerAxis<Slenderness> slenderness;
  for (const auto axis : both_axes) {
    auto restraint = column.restraint[axis];
    if (is_unknown(restraint)) {
      // Only the length factor is borrowed. The beams stay at zero, so both ends count as G = 1
      // and K is about 1.31 unless the control record asks for 1.
      restraint.length_factor = column.restraint[across(axis)].length_factor;
    }
    slenderness[axis] =
        slenderness_of(column.section().along(axis), column.clear_height, restraint, control);
  }
  return slenderness;
}

std::vector<Instability> magnify(std::span<PlaneLoad> loads, const Slenderness& slenderness,
                                 double dead_moment, const Level& level,
                                 const DesignMethod& method) {
  if (slenderness.ratio <= 22) return {};
  const double phi =
      (method.by_strength ? strength_design : working_stress_design).compression_factor;
  // π² EI in t-m², with EI = 0.4 Ec I and Ec = 15100 √fc'.
  const double stiffness =
      596124.125 * std::sqrt(level.material.concrete_strength) * slenderness.inertia * 1e-8_sp;

  std::vector<Instability> unstable;
  for (int n = 0; n < count_of(loads); ++n) {
    auto& load = loads[n];
    // `loads[n]` must belong to `level.combinations[n]`: the first load factor of that combination
    // is applied to the dead load moment.
    const double sustained = level.combinations[n].factors.front() * dead_moment;
    // The share of the moment that is sustained, from 0 to 1. It lowers the critical load: a share
    // of 0.5 divides it by 1.5. A zero moment has no share and must not be divided by.
    const double creep =
        load.moment == 0 ? 0 : std::clamp(sustained / std::abs(load.moment), 0.0, 1.0);
    const double critical = stiffness / ((1 + creep) * square(slenderness.effective_length));
    const double used = finite_result(load.axial / (phi * critical), "a moment magnifier");
    // Half of φ Pc in use gives 2. At exactly φ Pc the division would be by zero, so 10 stands in.
    // Above it the result is negative, -4 at 1.25, and this is how an unstable combination is
    // recognised.
    const double magnifier = used == 1 ? 10 : 1 / (1 - used);
    if (magnifier < 0) unstable.push_back({n, magnifier});
    // Tension gives a magnifier below 1 and instability a negative one; neither may reduce or
    // reverse the moment.
    load.moment *= std::max(magnifier, 1.0);
  }
  return unstable;
}

std::vector<Instability> magnify(std::span<ColumnLoad> loads,
                                 const PerAxis<Slenderness>& slenderness, const ColumnLevel& column,
                                 const DesignMethod& method) {
  std::vector<Instability> unstable;
  for (const auto axis : both_axes) {
    auto in_plane = loads_along(axis, loads);
    const auto found =
        magnify(in_plane, slenderness[axis], column.conditions.front().along[axis].larger_moment(),
                *column.level, method);
    // A combination that is unstable in both directions is listed twice, and its entries do not
    // say which direction they belong to.
    unstable.insert(unstable.end(), found.begin(), found.end());
    for (int n = 0; n < count_of(loads); ++n) loads[n].moment[axis] = in_plane[n].moment;
  }
  return unstable;
}

}  // namespace morva::design::column
