#pragma once

// The check of one beam. Stresses in kgf/cm², sections in cm, lengths in m, forces in t and
// moments in t-m.

#include <optional>
#include <vector>

#include "design/common/combinations.h"
#include "design/steel/allowables.h"
#include "exchange/design_data.h"

namespace morva::design::steel {

/// RSTL: 0, above 0, below 0.
enum class GirderMethod { elastic, plastic, plastic_with_bracing_limit };

struct GirderSection : BentSection {
  double width;            ///< bf
  double web_thickness;    ///< tw, of both sides of a box
  double elastic_modulus;  ///< Sx
  double plastic_modulus;  ///< Z
  double inertia;          ///< I
  double weak_radius;      ///< ry

  [[nodiscard]] Web web() const { return {yield_stress, depth, web_thickness}; }
  [[nodiscard]] double flange_thickness() const { return flange.area / width; }
};

struct Girder {
  GirderSection ends;
  GirderSection middle;
  double span;
  bool supported_at_middle;  ///< Laterally.
};

/// The moments and end shears of one combination, with the signs of `BeamForces`.
struct GirderLoad {
  double moment_i = 0;
  double span_moment = 0;
  double moment_j = 0;
  double shear_i = 0;
  double shear_j = 0;
};

struct GirderForces {
  std::vector<GirderLoad> combinations;
  GirderLoad largest;        ///< Of each in size.
  double simple_span_shear;  ///< VG: of combinations 1 to 3, without the share of the end moments.
  double gravity_shear;      ///< VD: of load conditions 1 to 3 together.
  double earthquake_shear;   ///< VE: of the worst of load conditions 4 to 7.

  /// An end that never carries a moment forms no hinge, so the plastic checks fall away.
  [[nodiscard]] bool needs_plastic_checks(GirderMethod method) const;
};

/// The span must be above 0.
[[nodiscard]] GirderForces combine(const BeamRecord& beam,
                                   const std::vector<Combination>& combinations);

struct GirderStress {
  double acting;     ///< fb
  double allowable;  ///< FB
  double ratio;      ///< RATO
};

struct Proportion {
  double value;
  double limit;
};

struct PlasticGirderCheck {
  double factored_stress;            ///< FVp: the shear stress under the factored loads.
  double hinge_stress;               ///< FVph: the shear stress with a hinge at each end.
  double limit;                      ///< FVPA
  std::optional<Proportion> flange;  ///< Bf/2Tf, unless the flange's area is not known.
  Proportion web;                    ///< D/Tw
};

struct GirderCheck {
  std::vector<GirderStress> bending;  ///< By combination.
  double largest_ratio;
  std::optional<double> bracing_limit;  ///< The longest unsupported length.
  double shear_stress;                  ///< FV
  double allowable_shear;               ///< FVA
  std::optional<PlasticGirderCheck> plastic;
  std::optional<double> thicker_web;  ///< What the end section's plates should be, if too thin.
  std::optional<double> thicker_flange;
};

[[nodiscard]] GirderCheck check_girder(const Girder& girder, const GirderForces& forces,
                                       GirderMethod method);

}  // namespace morva::design::steel
