/*
 * Builds new matrices by transposing, slicing, joining and multiplying, working along the stored
 * rows. The product goes through add_rows(), which passes its weighted rows to add_four_rows() in
 * fours and the remaining ones to add_row().
 */
#include "analysis/model/matrix.h"

#include <algorithm>

namespace morva::analysis {

Matrix Matrix::transposed() const {
  Matrix result(columns_, rows_);
  for (int i = 0; i < rows_; ++i) {
    for (int j = 0; j < columns_; ++j) result(j, i) = (*this)(i, j);
  }
  return result;
}

Matrix Matrix::some_columns(int first, int count) const {
  Matrix result(rows_, count);
  for (int i = 0; i < rows_; ++i)
    std::ranges::copy(row(i).subspan(first, count), result.row(i).begin());
  return result;
}

Matrix side_by_side(const Matrix& left, const Matrix& right) {
  Matrix result(left.rows(), left.columns() + right.columns());
  for (int i = 0; i < left.rows(); ++i) {
    // The inner copy returns the place after the left part, where the right part begins. `right`
    // needs at least as many rows as `left`.
    std::ranges::copy(right.row(i), std::ranges::copy(left.row(i), result.row(i).begin()).out);
  }
  return result;
}

Matrix operator*(const Matrix& left, const Matrix& right) {
  Matrix result(left.rows(), right.columns());
  for (int i = 0; i < left.rows(); ++i) {
    // Row i of the product is the sum of the rows of `right`, each weighted by left(i, k), so
    // left.columns() must equal right.rows().
    add_rows(result.row(i), 0, left.columns(), [&](int k) {
      return WeightedRow{left(i, k), right.row(k)};
    });
  }
  return result;
}

void add_row(std::span<double> target, const WeightedRow& row) {
  const auto [weight, values] = row;
  for (std::size_t n = 0; n < target.size(); ++n) target[n] += weight * values[n];
}

void add_four_rows(std::span<double> target, const std::array<WeightedRow, 4>& rows) {
  // Copies, which no store to the target can change.
  const auto [wa, wb, wc, wd] =
      std::array{rows[0].weight, rows[1].weight, rows[2].weight, rows[3].weight};
  const auto& [a, b, c, d] = rows;
  for (std::size_t n = 0; n < target.size(); ++n) {
    target[n] += (wa * a.values[n] + wb * b.values[n]) + (wc * c.values[n] + wd * d.values[n]);
  }
}

}  // namespace morva::analysis
