#pragma once

#include <optional>

#include "analysis/model/matrix.h"

namespace morva::analysis {

struct EigenSystem {
  std::vector<double> values;  ///< In no particular order.
  Matrix vectors;              ///< One row of length 1 for each value.
};

/// Jacobi's method for a symmetric matrix, of which only the upper triangle is read. Each rotation
/// removes the largest element off the diagonal; their order decides the signs of the vectors.
/// Gives nothing when the rotations do not come to an end.
[[nodiscard]] std::optional<EigenSystem> solve_eigenproblem(Matrix matrix);

}  // namespace morva::analysis
