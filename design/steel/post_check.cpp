#include "design/steel/post_check.h"

#include <algorithm>
#include <cmath>

namespace morva::design::steel {
namespace {

/// Cm, of a column in a frame that sways.
constexpr double moment_factor = 0.85_sp;

/// The column in one of its two planes.
struct Plane {
  const PostDirection& section;
  const PostSupport& support;
  Axis axis;
  double lateral_length;  ///< Against buckling out of this plane.
  double lateral_radius;

  [[nodiscard]] double slenderness() const {
    return cm_per_metre * support.length_factor * support.length / section.radius;
  }

  [[nodiscard]] double euler_stress() const { return allowable_euler_stress(slenderness()); }

  /// The larger end moment, in kgf-cm.
  [[nodiscard]] double moment(const Forces& of) const {
    return kgf_per_tonne * of.along[axis].larger_moment();
  }

  [[nodiscard]] double allowable_stress(const Forces& of) const {
    return allowable_bending(section, {of.along[axis].top, of.along[axis].bottom, lateral_length});
  }
};

Plane plane_of(const Post& post, Axis axis) {
  return {post.section.along[axis], post.support[axis], axis, post.support[across(axis)].length,
          post.section.along[across(axis)].radius};
}

/// The share of the strength that a moment takes once the axial load has amplified it. Nothing when
/// no strength is left: the axial load reaches the Euler load, or the `strength` is 0 or less.
std::optional<double> amplified(double acting, double strength, double share_of_euler_load) {
  if (acting == 0) return 0;
  if (share_of_euler_load >= 1 || strength <= 0) return std::nullopt;
  return moment_factor * acting / ((1 - share_of_euler_load) * strength);
}

class Checker {
 public:
  explicit Checker(const Post& post)
      : x(plane_of(post, Axis::x)),
        y(plane_of(post, Axis::y)),
        Fy_(post.section.yield_stress),
        area_(post.section.area),
        allowable_axial_(allowable_compression(Fy_, larger(x.slenderness(), y.slenderness()))) {}

  [[nodiscard]] PostStress stresses(const Forces& load) const;
  [[nodiscard]] DirectionCheck direction(const Plane& plane, const std::vector<Forces>& loads,
                                         PostMethod method) const;

  const Plane x;
  const Plane y;

 private:
  [[nodiscard]] double interaction(const PostStress& stress) const;
  [[nodiscard]] double plastic_interaction(const Plane& plane, const Forces& load) const;

  double Fy_;
  double area_;
  double allowable_axial_;
};

PostStress Checker::stresses(const Forces& load) const {
  PostStress stress{.axial = kgf_per_tonne * load.axial / area_,
                    .bending_x = x.moment(load) / x.section.elastic_modulus,
                    .bending_y = y.moment(load) / y.section.elastic_modulus,
                    .allowable_axial = allowable_axial_,
                    .allowable_bending_x = x.allowable_stress(load),
                    .allowable_bending_y = y.allowable_stress(load),
                    .ratio = 0};
  stress.ratio = interaction(stress);
  return stress;
}

/// A plain sum under tension or light compression; otherwise the worse of the column's stability
/// and of the yielding of its ends.
double Checker::interaction(const PostStress& stress) const {
  const auto [fa, fbx, fby, Fa, Fbx, Fby, ratio] = stress;
  const double bending = fbx / Fbx + fby / Fby;
  const double yielding = std::abs(fa) / basic_allowable(Fy_) + bending;
  if (fa <= 0) return yielding;
  if (fa / Fa <= 0.15_sp) return fa / Fa + bending;

  const auto in_x = amplified(fbx, Fbx, fa / x.euler_stress());
  const auto in_y = amplified(fby, Fby, fa / y.euler_stress());
  const double stability = fa / Fa + in_x.value_or(0) + in_y.value_or(0);
  return larger(larger(stability, yielding), in_x && in_y ? 0 : buckled_ratio);
}

/// The same two limits at full strength, for one plane alone. Tension counts as compression.
double Checker::plastic_interaction(const Plane& plane, const Forces& load) const {
  const double N = kgf_per_tonne * std::abs(load.axial);
  const double M = plane.moment(load);
  const double Pcr = 1.7_sp * allowable_axial_ * area_;
  const double Pe = area_ * plane.euler_stress() * 23 / 12;
  const double Mp = Fy_ * plane.section.plastic_modulus;
  const double lateral_buckling =
      1.07_sp - plane.lateral_length / plane.lateral_radius * std::sqrt(Fy_) / 265;
  const double Mm = Mp * std::min(1.0, lateral_buckling);

  const auto bending = amplified(M, Mm, N / Pe);
  const double stability = N / Pcr + bending.value_or(0);
  const double yielding = N / (Fy_ * area_) + M / (1.18_sp * Mp);
  return larger(larger(stability, yielding), bending ? 0 : buckled_ratio);
}

DirectionCheck Checker::direction(const Plane& plane, const std::vector<Forces>& loads,
                                  PostMethod method) const {
  double shear = 0;
  for (const auto& load : loads) shear = larger(shear, std::abs(load.along[plane.axis].shear));
  const auto web = plane.section.web();

  std::optional<PlasticPostCheck> plastic;
  if (method == PostMethod::plastic) {
    const double height = plane.support.mean_story_height;
    const double hinge_shear = height == 0 ? 0 : std::abs(plane.support.beam_moments / height);
    plastic = {0, web.stress(hinge_shear), plastic_shear_limit(Fy_)};
    for (const auto& load : loads) {
      plastic->ratio = larger(plastic->ratio, plastic_interaction(plane, load));
    }
  }
  const auto start = plastic ? web.thickened_for(plastic->shear_stress) : web;
  return {.shear_stress = web.stress(shear),
          .allowable_shear = web.allowable_stress(),
          .thickness = web.thickness,
          .advised_thickness = start.advised_thickness(shear),
          .plastic = plastic};
}

}  // namespace

PostCheck check_post(const Post& post, const std::vector<Forces>& loads, PostMethod method) {
  const Checker checker(post);
  PostCheck check{.stresses = {},
                  .largest_ratio = 0,
                  .along = {checker.direction(checker.x, loads, method),
                            checker.direction(checker.y, loads, method)}};
  check.stresses.reserve(loads.size());
  for (const auto& load : loads) {
    check.stresses.push_back(checker.stresses(load));
    check.largest_ratio = larger(check.largest_ratio, check.stresses.back().ratio);
  }
  return check;
}

}  // namespace morva::design::steel
