#include "design/steel/post_level.h"

#include "design/column/family/slenderness.h"
#include "design/steel/post_sections.h"

namespace morva::design::steel {
namespace {

/// E I / L in t-m, as the analysis gives it, for I in cm⁴ and L in m.
double beam_stiffness(int section, double length, const std::vector<SectionRecord>& sections) {
  if (section == 0 || length == 0) return 0;
  return 0.21_sp * beam_inertia(sections[section - 1]) / length;
}

PostSupport support_of(const column::ColumnLevel& level, Axis axis, const PostLocation& location,
                       const std::vector<SectionRecord>& beam_sections,
                       const column::Control& control) {
  auto restraint = level.restraint[axis];
  if (!control.unit_length_factors)
    restraint = with_added_beams(restraint, location, beam_sections);
  if (column::is_unknown(restraint)) restraint.length_factor = 2;

  PostSupport support{
      .length_factor = column::effective_length_factor(restraint, control),
      .length = column::unbraced_length(level.clear_height / cm_per_metre, restraint),
      .mean_story_height = level.mean_story_height[axis]};
  for (const int beam : location.beams[axis]) {
    if (beam != 0 && control.checks_plastically) {
      support.beam_moments += beam_plastic_moment(beam_sections[beam - 1]);
    }
  }
  return support;
}

}  // namespace

ColumnRestraint with_added_beams(ColumnRestraint restraint, const PostLocation& location,
                                 const std::vector<SectionRecord>& beam_sections) {
  if (restraint.beams_top != 0 || restraint.beams_bottom != 0) return restraint;
  for (const int side : {0, 1}) {
    const auto& [length, lower_section] = location.added_beams[side];
    restraint.beams_top += beam_stiffness(location.beams.x[side], length, beam_sections);
    restraint.beams_bottom += beam_stiffness(lower_section, length, beam_sections);
  }
  return restraint;
}

Post post_of(const column::ColumnLevel& level, const PostLocation& location, const PostInput& input,
             const column::Control& control) {
  level.place().positive("LEN", level.clear_height);
  return {post_section(input.column_sections[location.section - 1]),
          {support_of(level, Axis::x, location, input.beam_sections, control),
           support_of(level, Axis::y, location, input.beam_sections, control)}};
}

}  // namespace morva::design::steel
