#pragma once

#include <array>
#include <span>
#include <vector>

namespace morva::analysis {

/// A table of reals, 0 at first and stored row after row. Results have one row for each freedom
/// and one column for each case, so that one pass along a row serves all cases.
class Matrix {
 public:
  Matrix() = default;
  Matrix(int rows, int columns) : rows_(rows), columns_(columns), values_(start_of(rows)) {}

  [[nodiscard]] int rows() const { return rows_; }
  [[nodiscard]] int columns() const { return columns_; }

  double& operator()(int row, int column) { return values_[start_of(row) + column]; }
  double operator()(int row, int column) const { return values_[start_of(row) + column]; }

  [[nodiscard]] std::span<double> row(int n) { return values().subspan(start_of(n), columns_); }
  [[nodiscard]] std::span<const double> row(int n) const {
    return values().subspan(start_of(n), columns_);
  }

  [[nodiscard]] std::span<double> values() { return values_; }
  [[nodiscard]] std::span<const double> values() const { return values_; }

  [[nodiscard]] Matrix transposed() const;
  [[nodiscard]] Matrix some_columns(int first, int count) const;

 private:
  [[nodiscard]] std::size_t start_of(int row) const {
    return static_cast<std::size_t>(row) * columns_;
  }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<double> values_;
};

/// The columns of `left`, followed by those of `right`.
[[nodiscard]] Matrix side_by_side(const Matrix& left, const Matrix& right);

[[nodiscard]] Matrix operator*(const Matrix& left, const Matrix& right);

/// A multiple of a row that is at least as long as the one it is added to.
struct WeightedRow {
  double weight;
  std::span<const double> values;
};

void add_row(std::span<double> target, const WeightedRow& row);
void add_four_rows(std::span<double> target, const std::array<WeightedRow, 4>& rows);

/// Adds the weighted rows `row_of(first)` to `row_of(end - 1)` to the target. Nearly all the
/// arithmetic of the analysis passes through here: a weight of 0 costs nothing, and taking four
/// rows in a pass saves three of every four stores.
template <class RowOf>
void add_rows(std::span<double> target, int first, int end, RowOf row_of) {
  std::array<WeightedRow, 4> batch{};
  std::size_t waiting = 0;
  for (int n = first; n < end; ++n) {
    batch[waiting] = row_of(n);
    if (batch[waiting].weight != 0 && ++waiting == batch.size()) {
      add_four_rows(target, batch);
      waiting = 0;
    }
  }
  for (const auto& row : std::span(batch).first(waiting)) add_row(target, row);
}

}  // namespace morva::analysis
