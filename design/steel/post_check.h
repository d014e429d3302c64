#pragma once

// The check of one column at one level. Stresses in kgf/cm², sections in cm, lengths in m, forces
// in t and moments in t-cm. B lies along X and D along Y; "in X" means in the plane of the X frame.

#include <optional>
#include <vector>

#include "design/column/family/column_level.h"
#include "design/steel/allowables.h"

namespace morva::design::steel {

using column::Axis;
using column::Forces;
using column::PerAxis;

/// The least stress ratio of a column that buckles under its axial load and also has a moment.
inline constexpr double buckled_ratio = 99.99;

/// A section as the bending, the buckling and the shear of one direction see it.
struct PostDirection : BentSection {
  double shear_thickness;  ///< Twx, Twy
  double elastic_modulus;  ///< SX, SY
  double plastic_modulus;  ///< ZX, ZY
  double radius;           ///< rX, rY

  [[nodiscard]] Web web() const { return {yield_stress, depth, shear_thickness}; }
};

struct PostSection {
  double yield_stress;
  double area;
  PerAxis<PostDirection> along;
};

/// How one of the column's two frames holds it.
struct PostSupport {
  double length_factor;     ///< K
  double length;            ///< Unbraced.
  double beam_moments = 0;  ///< The plastic moments of the beams at its top joint together, t-m.
  double mean_story_height = 0;  ///< Over which they shear the column; 0 for none.
};

struct Post {
  PostSection section;
  PerAxis<PostSupport> support;
};

/// One combination.
struct PostStress {
  double axial;                ///< fa
  double bending_x;            ///< fbx
  double bending_y;            ///< fby
  double allowable_axial;      ///< FAA
  double allowable_bending_x;  ///< FBX
  double allowable_bending_y;  ///< FBY
  double ratio;                ///< RATO
};

struct PlasticPostCheck {
  double ratio;         ///< PRX, PRY
  double shear_stress;  ///< FVp: when the beams at the joint have yielded.
  double shear_limit;   ///< FVPA
};

/// The worst of all combinations in one direction.
struct DirectionCheck {
  double shear_stress;     ///< FVx, FVy
  double allowable_shear;  ///< FVAx, FVAy
  double thickness;        ///< Twx, Twy
  double advised_thickness;
  std::optional<PlasticPostCheck> plastic;
};

struct PostCheck {
  std::vector<PostStress> stresses;  ///< By combination.
  double largest_ratio;
  PerAxis<DirectionCheck> along;
};

/// R11: 0, not 0.
enum class PostMethod { elastic, plastic };

[[nodiscard]] PostCheck check_post(const Post& post, const std::vector<Forces>& loads,
                                   PostMethod method);

}  // namespace morva::design::steel
