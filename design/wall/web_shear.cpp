#include "design/wall/web_shear.h"

#include <algorithm>
#include <cmath>

#include "design/common/units.h"
#include "platform/failure.h"

namespace morva::design::wall {
namespace {

using column::PlaneLoad;

constexpr double least_ratio = 0.0025_sp;

/// One load's shear, and what the web sets against it. Forces in kgf.
struct ShearBalance {
  double demand;     ///< Vn, or the working shear
  double concrete;   ///< Vc
  double per_ratio;  ///< What horizontal bars of the ratio 1 carry
  double limit;      ///< Vmax
};

class Web {
 public:
  Web(const WallSection& wall, const Material& material)
      : wall_(wall),
        material_(material),
        root_fc_(std::sqrt(material.concrete_strength)),
        shear_area_(wall.thickness *
                    std::min(wall.length - column::bar_cover(material), 0.8_sp * wall.length)) {}

  /// The whole length counts, and a squat wall's concrete carries more.
  [[nodiscard]] ShearBalance ductile(const PlaneLoad& load, double height_ratio) const {
    const double alpha = std::clamp(1.59_sp - 0.53_sp * height_ratio, 0.53_sp, 0.795_sp);
    const double area = wall_.thickness * wall_.length;
    return {kgf_per_tonne * std::abs(load.shear) / 0.6_sp, alpha * root_fc_ * area,
            material_.tie_yield * area, 2.12_sp * root_fc_ * area};
  }

  [[nodiscard]] ShearBalance by_strength(const PlaneLoad& load) const {
    return {kgf_per_tonne * std::abs(load.shear) / 0.85_sp, cracking_stress(load) * shear_area_,
            material_.tie_yield * shear_area_, 2.65_sp * root_fc_ * shear_area_};
  }

  /// Tension lowers the concrete's share; compression does not raise it.
  [[nodiscard]] ShearBalance by_working_stress(const PlaneLoad& load, double factor) const {
    const double unit = factor * root_fc_ * shear_area_;
    const double left_by_tension = 1 + 57 * std::min(load.axial, 0.0) / wall_.area();
    return {kgf_per_tonne * std::abs(load.shear), std::max(0.29_sp * left_by_tension * unit, 0.0),
            column::allowable_tie_stress(material_) * shear_area_, 1.16_sp * unit};
  }

 private:
  /// The shear stress, kgf/cm², that cracks the web diagonally or, where the moment is large,
  /// turns a bending crack into a diagonal one.
  [[nodiscard]] double cracking_stress(const PlaneLoad& load) const {
    const double axial_stress = load.axial / (wall_.length * wall_.thickness);  // t/cm²
    const double web_shear = 0.87_sp * root_fc_ + 250 * axial_stress;
    const double shear_span = std::abs(load.moment / load.shear) - 0.5 * wall_.length;
    if (shear_span <= 0) return web_shear;
    const double flexure_shear =
        0.16_sp * root_fc_ + wall_.length * (0.33_sp * root_fc_ + 200 * axial_stress) / shear_span;
    return std::max(std::min(web_shear, flexure_shear), 0.0);
  }

  const WallSection& wall_;
  const Material& material_;
  double root_fc_;
  double shear_area_;  ///< B2 d
};

}  // namespace

WebSteel design_web(const WallSection& wall, double story_height, const Material& material,
                    const column::DesignMethod& method, bool ductile,
                    std::span<const PlaneLoad> loads) {
  const Web web(wall, material);
  const double height_ratio = story_height / wall.length;
  const auto balance_of = [&](const PlaneLoad& load) {
    if (!method.by_strength) return web.by_working_stress(load, method.shear_stress_factor);
    return ductile ? web.ductile(load, height_ratio) : web.by_strength(load);
  };

  WebSteel steel;
  steel.horizontal = material.tie_yield >= 4200 && !ductile ? 0.002_sp : least_ratio;
  for (int n = 0; n < count_of(loads); ++n) {
    if (loads[n].shear == 0) continue;
    const auto [demand, concrete, per_ratio, limit] = balance_of(loads[n]);
    const double ratio =
        finite_result((demand - concrete) / per_ratio, "the shear steel of a wall");
    steel.horizontal = std::max(steel.horizontal, ratio);
    if (demand > limit) steel.too_small = true;
    if (std::abs(loads[n].shear) > std::abs(loads[steel.governing].shear)) steel.governing = n;
  }
  const double shear = loads[steel.governing].shear;
  steel.shear = ductile && method.by_strength ? shear : std::abs(shear);

  // The squatter the wall, the more its vertical bars share in the shear.
  const double vertical =
      least_ratio + 0.5 * (2.5 - height_ratio) * (steel.horizontal - least_ratio);
  steel.vertical = std::min(std::max(vertical, least_ratio), steel.horizontal);
  return steel;
}

}  // namespace morva::design::wall
