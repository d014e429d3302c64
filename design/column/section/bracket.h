#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/numbers.h"

namespace morva::design::column {

/// The two trials between which a search knows a root to lie.
class Bracket {
 public:
  struct Trial {
    double at;
    double residual;
  };

  /// The trial becomes the end of its sign.
  void take(Trial trial) { end_for(trial) = trial; }

  /// The same, unless that end is already nearer to 0.
  void take_if_better(Trial trial) {
    auto& end = end_for(trial);
    if (!end || std::abs(trial.residual) < std::abs(end->residual)) end = trial;
  }

  /// Whether both signs have been seen, as all of the following need.
  [[nodiscard]] bool is_closed() const { return negative_ && positive_; }

  /// Where the straight line through the ends passes 0.
  [[nodiscard]] double false_position() const {
    return negative_->at - (positive_->at - negative_->at) * negative_->residual /
                               (positive_->residual - negative_->residual);
  }

  /// Halves the bracket until `residual` gives 0. A residual that jumps over 0, as it does where a
  /// row of bars enters the compression block, gives the upper side of the jump.
  template <class Residual>
  [[nodiscard]] double bisect(const Residual& residual) {
    constexpr int most_halvings = 30;
    for (int halving = 0; halving < most_halvings; ++halving) {
      const double middle = 0.5 * (negative_->at + positive_->at);
      const double value = residual(middle);
      if (value == 0) return middle;
      take({middle, value});
    }
    return std::max(negative_->at, positive_->at);
  }

 private:
  std::optional<Trial>& end_for(Trial trial) { return trial.residual < 0 ? negative_ : positive_; }

  std::optional<Trial> negative_;
  std::optional<Trial> positive_;
};

/// 0 for a residual of relative forces that is small enough to end a search.
[[nodiscard]] inline double unless_negligible(double residual) {
  constexpr double tolerance = 1e-4_sp;
  return std::abs(residual) <= tolerance ? 0 : residual;
}

}  // namespace morva::design::column
