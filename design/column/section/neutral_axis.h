#pragma once

// The search for the neutral axis of any section that bends in one plane. Forces are relative, and
// depths are fractions of the section's depth, from the compressed face.

#include <functional>

#include "design/column/section/strength.h"

namespace morva::design::column {

/// The moment is about the centroid, positive when it compresses the face at depth 0.
struct Resultant {
  double axial = 0;
  double moment = 0;
};

/// What a section carries with its neutral axis at a trial depth: `concrete` and w times `steel`,
/// w being the amount of steel that is looked for.
struct TrialStrength {
  Resultant concrete;
  Resultant steel;

  /// 0 when some w gives just the demand; positive when the neutral axis must lie deeper.
  [[nodiscard]] double residual(Resultant demand) const;

  /// The size of that w.
  [[nodiscard]] double steel_amount(Resultant demand) const;
};

using SectionModel = std::function<TrialStrength(double neutral_axis)>;

/// A load as fractions of fc' Ag and fc' Ag D; the moment by its size.
[[nodiscard]] Resultant relative_load(const PlaneLoad& load, double area, double depth,
                                      const Material& material);

/// The strength that a relative load asks for: divided by φ, and at the least eccentricity or more.
/// `balanced` is the section at its balanced depth; of `section` only the depth and d' count.
[[nodiscard]] Resultant required_strength(Resultant load, const Section& section,
                                          const Material& material, const DesignMethod& method,
                                          const TrialStrength& balanced);

/// Steel spread evenly between two depths.
struct SteelBand {
  double top;
  double bottom;
  double centroid;  ///< Of the section

  /// The integral of the stress over the band, in units of fy, less that of the concrete which the
  /// steel takes the place of.
  [[nodiscard]] Resultant resultant(double neutral_axis, const StressLaw& law) const;
};

/// A search steps from its start until the residual changes sign, goes on by false position, and
/// ends by bisection when that is slow.
struct DepthSearch {
  double first_step;
  int most_interpolations;
};

inline constexpr DepthSearch coarse_search{0.2_sp, 19};
inline constexpr DepthSearch fine_search{0.05_sp, 89};

struct NeutralAxis {
  enum class Outcome {
    found,
    at_the_face,        ///< The steps reached the compressed face.
    no_change_of_sign,  ///< No depth is great enough.
  };

  Outcome outcome;
  TrialStrength strength;  ///< At the root, or at the last trial
};

[[nodiscard]] NeutralAxis find_neutral_axis(const SectionModel& model, Resultant demand,
                                            double start, const StressLaw& law,
                                            const DepthSearch& search);

}  // namespace morva::design::column
