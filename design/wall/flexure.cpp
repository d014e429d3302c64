#include "design/wall/flexure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "design/column/section/bracket.h"
#include "design/column/section/neutral_axis.h"
#include "platform/failure.h"

namespace morva::design::wall {
namespace {

using column::block_stress;
using column::Resultant;

/// A wall whose left face is compressed, scaled to a length of 1 and an area of 1. The amount of
/// end steel is w = ρ fy / (0.85 fc').
class FlangedSection {
 public:
  FlangedSection(const WallSection& wall, const Material& material, double web_steel)
      : law_(material),
        cover_(column::bar_cover(material) / wall.length),
        centroid_(wall.centroid() / wall.length) {
    const double scale = wall.length / wall.area();
    const double web_top = wall.left.depth / wall.length;
    const double web_bottom = 1 - wall.right.depth / wall.length;
    near_end_ = {0, web_top, scale * wall.left.width};
    web_ = {web_top, std::max(web_bottom, web_top), scale * wall.thickness};
    far_end_ = {web_bottom, 1, scale * wall.right.width};
    web_steel_ = block_stress * web_.width * web_steel / law_.omega;
  }

  [[nodiscard]] const column::StressLaw& law() const { return law_; }
  [[nodiscard]] double balanced_depth() const { return law_.balanced_depth(1 - cover_); }

  column::TrialStrength operator()(double c) const { return {without_end_steel(c), end_steel(c)}; }

  /// The moment that the concrete alone carries with an axial force of 0 to 0.85.
  [[nodiscard]] double plain_moment(double axial) const {
    double area = axial / block_stress;
    double depth = 0;
    for (const auto& strip : {near_end_, web_, far_end_}) {
      const double taken = std::min(area / strip.width, strip.bottom - strip.top);
      depth += taken;
      area -= taken * strip.width;
    }
    return block(depth).moment;
  }

  /// The moment that the concrete and the web's bars carry with an axial force. Nothing when the
  /// neutral axis would lie where all of those bars yield, or is not found.
  [[nodiscard]] std::optional<double> moment_without_end_steel(double axial) const {
    constexpr int most_steps = 100;
    constexpr double tolerance = 1e-5_sp;
    column::Bracket bracket;
    for (const double c : {law_.balanced_depth(web_.top), depth_of_full_compression()}) {
      bracket.take({c, axial - without_end_steel(c).axial});
    }
    for (int step = 0; bracket.is_closed() && step < most_steps; ++step) {
      const double c = bracket.false_position();
      const auto strength = without_end_steel(c);
      if (std::abs(axial - strength.axial) <= tolerance) return strength.moment;
      bracket.take({c, axial - strength.axial});
    }
    return std::nullopt;
  }

 private:
  /// A rectangle of the section, between two depths.
  struct Strip {
    double top = 0;
    double bottom = 0;
    double width = 0;
  };

  [[nodiscard]] Resultant block(double depth) const {
    Resultant sum;
    for (const auto& strip : {near_end_, web_, far_end_}) {
      const double bottom = std::clamp(depth, strip.top, strip.bottom);
      const double force = block_stress * strip.width * (bottom - strip.top);
      sum.axial += force;
      sum.moment += force * (centroid_ - 0.5 * (strip.top + bottom));
    }
    return sum;
  }

  [[nodiscard]] Resultant without_end_steel(double c) const {
    const auto concrete = block(law_.beta1 * c);
    const auto bars = column::SteelBand{web_.top, web_.bottom, centroid_}.resultant(c, law_);
    return {concrete.axial + web_steel_ * bars.axial, concrete.moment + web_steel_ * bars.moment};
  }

  [[nodiscard]] Resultant end_steel(double c) const {
    const std::array layers{cover_, near_end_.bottom - cover_, far_end_.top + cover_, 1 - cover_};
    Resultant sum;
    for (const double depth : layers) {
      const double force = block_stress * law_.bar_stress(c, depth) / layers.size();
      sum.axial += force;
      sum.moment += force * (centroid_ - depth);
    }
    return sum;
  }

  /// The neutral axis at which the block covers the section and the whole web's bars yield. Bars of
  /// a very high grade never do.
  [[nodiscard]] double depth_of_full_compression() const {
    const double spare_strain = column::crushing_strain - law_.yield_strain;
    const double yielding =
        spare_strain > 0 ? web_.bottom * column::crushing_strain / spare_strain : 0;
    return std::max(yielding, 1 / law_.beta1);
  }

  column::StressLaw law_;
  double cover_;
  double centroid_;
  Strip near_end_;
  Strip web_;
  Strip far_end_;
  double web_steel_;  ///< The force of the web's bars at yield, per unit of depth
};

bool needs_no_end_steel(const FlangedSection& section, Resultant demand) {
  if (demand.axial >= 0 && demand.axial < block_stress &&
      demand.moment <= section.plain_moment(demand.axial)) {
    return true;
  }
  const auto moment = section.moment_without_end_steel(demand.axial);
  return moment && demand.moment - *moment <= 1e-4_sp;
}

/// 0 also when no neutral axis balances the load, which is then close to a purely axial one.
double bending_ratio(const FlangedSection& section, Resultant demand) {
  if (needs_no_end_steel(section, demand)) return 0;
  const auto [outcome, strength] = column::find_neutral_axis(
      std::cref(section), demand, section.balanced_depth(), section.law(), column::coarse_search);
  if (outcome != column::NeutralAxis::Outcome::found) return 0;

  // What is lacking points against the steel's force when the section has strength to spare.
  const double lacking = (demand.axial - strength.concrete.axial) * strength.steel.axial +
                         (demand.moment - strength.concrete.moment) * strength.steel.moment;
  return lacking < 0 ? 0 : strength.steel_amount(demand) * section.law().omega;
}

}  // namespace

double end_steel_ratio(const WallSection& wall, const Material& material,
                       const column::DesignMethod& method, double web_steel,
                       column::PlaneLoad load) {
  const FlangedSection section(load.moment < 0 ? wall.mirrored() : wall, material, web_steel);
  auto relative = column::relative_load(load, wall.area(), wall.length, material);
  if (relative.axial == 0) relative.axial = 1e-4_sp;
  const column::Section outline{wall.thickness, wall.length, column::bar_cover(material)};
  const auto demand = column::required_strength(relative, outline, material, method,
                                                section(section.balanced_depth()));
  return std::max(finite_result(bending_ratio(section, demand), "the end steel of a wall"),
                  column::axial_steel(wall.area(), material, method, load.axial) / wall.area());
}

}  // namespace morva::design::wall
