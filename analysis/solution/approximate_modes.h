#pragma once

// Modes without frames: the user gives the periods, and the shapes follow a rule or are given too.

#include "analysis/solution/modes.h"

namespace morva::analysis {

enum class ShapeRule { empirical, shear_beam, given };

struct ShapeCard {
  int mode;                                    ///< MODE
  int level;                                   ///< LEVEL
  std::array<double, direction_count> values;  ///< X, Y, ROTN
};

struct ModeGeneration {
  int code;
  std::vector<double> periods;  ///< In the order of the cards.
  std::vector<ShapeCard> shape_cards;
  std::optional<std::string> fault;  ///< The report of a wrong card, which is the last one read.

  [[nodiscard]] ShapeRule rule() const {
    if (code == 0) return ShapeRule::empirical;
    return code == 2 ? ShapeRule::given : ShapeRule::shear_beam;
  }
};

[[nodiscard]] ModeGeneration read_mode_generation(const Control& control, CardReader& cards);

/// One row for each period, of any size.
[[nodiscard]] Matrix approximate_shapes(const Building& building, const ModeGeneration& input);

[[nodiscard]] double generalised_mass(const Building& building, std::span<const double> shape);

/// Orders and scales shapes that all have mass.
[[nodiscard]] Modes approximate_modes(const Building& building, std::vector<double> periods,
                                      Matrix shapes);

/// The deflections in the cases A to D, with the flexibility that the modes imply.
[[nodiscard]] Matrix approximate_deflections(const Building& building, const Modes& modes);

}  // namespace morva::analysis
