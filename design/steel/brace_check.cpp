/*
 * Reduces a diagonal's axial forces to the largest tension and the largest compression, sets the
 * stress of each beside its allowable, and picks the slenderness limit.
 */
#include "design/steel/brace_check.h"

#include "design/steel/allowables.h"

namespace morva::design::steel {

BraceCheck check_brace(const BraceSection& section, const EffectiveLengths& lengths,
                       const std::vector<double>& forces) {
  constexpr double limit_of_strut = 200;
  constexpr double limit_of_tie = 240;

  double tension = 0;
  double compression = 0;
  // Both extremes start at 0, so forces of 8 and -12 give 8 and 12, and a kind that does not occur
  // stays 0.
  for (const double force : forces) {
    tension = larger(tension, force);
    compression = larger(compression, -force);
  }
  const double Fy = section.yield_stress;
  // Lengths come in m and radii in cm: 5 m over 4 cm gives 125.
  const double major = cm_per_metre * lengths.major / section.major_radius;
  const double minor = cm_per_metre * lengths.minor / section.minor_radius;
  return {.tension = {kgf_per_tonne * tension / section.area, basic_allowable(Fy)},
          .compression = {kgf_per_tonne * compression / section.area,
                          allowable_compression(Fy, larger(major, minor))},
          .major_slenderness = major,
          .minor_slenderness = minor,
          .slenderness_limit = compression > 0 ? limit_of_strut : limit_of_tie};
}

}  // namespace morva::design::steel
