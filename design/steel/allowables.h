#pragma once

// The allowable stresses of steel members. Stresses in kgf/cm², sections in cm, member lengths in
// m, forces in t and moments in t-m.

#include "design/column/section/section.h"
#include "design/common/plates.h"
#include "design/common/units.h"
#include "platform/numbers.h"

namespace morva::design::steel {

/// For tension, and the most for bending about a strong axis.
[[nodiscard]] constexpr double basic_allowable(double Fy) { return 0.6_sp * Fy; }

/// The shear stress at which a web yields, for the plastic checks.
[[nodiscard]] constexpr double plastic_shear_limit(double Fy) { return 0.55_sp * Fy; }

/// F'e: the Euler stress over a safety factor of 23/12. `slenderness` is KL/r.
[[nodiscard]] double allowable_euler_stress(double slenderness);

/// The column curve: a parabola from 0.6 Fy down to the Euler curve, which takes over where the
/// buckling stress is Fy/2.
[[nodiscard]] double allowable_compression(double Fy, double slenderness);

/// What holds a section in bending against lateral buckling.
struct CompressionFlange {
  enum class Kind {
    plain,
    compact_box,  ///< Does not buckle while it is short for its `breadth`.
    weak_axis,    ///< An H bent in the plane of its flanges cannot buckle sideways.
  };

  double area = 0;    ///< Af; 0 when lateral buckling is not to be checked.
  double radius = 0;  ///< rT, with a third of the web; 0 when only the area counts.
  Kind kind = Kind::plain;
  double breadth = 0;
};

/// A flange with a third of its web, which is `web_height` high between the flanges.
[[nodiscard]] CompressionFlange open_flange(const Flange& flange, double web, double web_height);

[[nodiscard]] CompressionFlange h_flange(const ShapeSize& size);
[[nodiscard]] CompressionFlange channel_flange(const ShapeSize& size);

/// Compact when its breadth over its thickness is below 2000/√Fy.
[[nodiscard]] CompressionFlange box_flange(double Fy, const ShapeSize& size);

/// A section as the rule for bending sees it.
struct BentSection {
  double yield_stress;
  double depth;  ///< In the plane of bending.
  CompressionFlange flange;

  /// Whether it is a compact box that cannot buckle over this unbraced length.
  [[nodiscard]] bool is_stocky_box(double length) const;
};

/// A stretch between lateral supports. End moments of like sign bend it in double curvature.
struct Segment {
  double moment_1;
  double moment_2;
  double length;
};

/// Cb: from 1 under a uniform moment up to 2.3.
[[nodiscard]] double moment_gradient_factor(const Segment& segment);

[[nodiscard]] double allowable_bending(const BentSection& section, const Segment& segment);

/// The plates that carry a shear.
struct Web {
  double yield_stress;
  double depth;
  double thickness;  ///< Of all of them.

  [[nodiscard]] double stress(double shear) const {
    return kgf_per_tonne * shear / (depth * thickness);
  }

  /// 0.4 Fy, or less for a web that buckles without stiffeners.
  [[nodiscard]] double allowable_stress() const;

  /// The web thickened, if need be, until a shear stress of `plastic_stress` on this one would
  /// no longer yield it.
  [[nodiscard]] Web thickened_for(double plastic_stress) const;

  /// A thickness that carries the shear: its own if that does. For a slender web it may be more
  /// than the least that would do.
  [[nodiscard]] double advised_thickness(double shear) const;
};

}  // namespace morva::design::steel
