#include "analysis/solution/eigen_solver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/numbers.h"

namespace morva::analysis {
namespace {

/// Of the smallest diagonal element: what may remain off the diagonal.
constexpr double tolerance = 0x1p-27;

/// For each element of the matrix; two or three are usual.
constexpr int most_rotations = 30;

struct Rotation {
  double c;
  double s;

  void turn(double& x, double& y) const {
    const double old_x = x;
    x = c * old_x + s * y;
    y = c * y - s * old_x;
  }
};

/// The largest magnitude to the right of the diagonal in one row, as last seen. A rotation may
/// have made that element smaller since.
struct RowMaximum {
  double size = 0;
  int column = 0;

  void raise(double value, int at) {
    if (std::abs(value) > size) *this = {std::abs(value), at};
  }
};

class Jacobi {
 public:
  explicit Jacobi(Matrix matrix)
      : size_(matrix.rows()), a_(std::move(matrix)), vectors_(size_, size_), maxima_(size_) {
    for (int i = 0; i < size_; ++i) {
      vectors_(i, i) = 1;
      scan(i);
    }
  }

  std::optional<EigenSystem> solve() && {
    double threshold = 1e32_sp;
    for (int rotations = 0; rotations <= most_rotations * size_ * size_; ++rotations) {
      const auto pivot = std::ranges::max_element(maxima_, {}, &RowMaximum::size);
      // A threshold of 0, from a diagonal element of 0, is looked at anew after every rotation.
      if (!(threshold > 0 && pivot->size > threshold)) {
        const auto values = diagonal();
        threshold = tolerance * std::abs(std::ranges::min(values, {}, magnitude));
        if (pivot->size <= threshold) return EigenSystem{values, std::move(vectors_)};
      }
      rotate(static_cast<int>(pivot - maxima_.begin()), pivot->column);
    }
    return std::nullopt;
  }

 private:
  static double magnitude(double value) { return std::abs(value); }

  [[nodiscard]] std::vector<double> diagonal() const {
    std::vector<double> values(size_);
    for (int i = 0; i < size_; ++i) values[i] = a_(i, i);
    return values;
  }

  /// Among equals the last is taken.
  void scan(int row) {
    const auto values = a_.row(row);
    RowMaximum largest{0, size_ - 1};
    for (int j = size_ - 1; j > row; --j) largest.raise(values[j], j);
    maxima_[row] = largest;
  }

  /// Removes element (p, q) and leaves the larger of the two diagonal elements at p.
  Rotation diagonalise(int p, int q) {
    const double app = a_(p, p);
    const double aqq = a_(q, q);
    const double apq = std::exchange(a_(p, q), 0);
    const double d = app - aqq;
    const double divisor = std::abs(d) + std::sqrt(square(d) + 4 * square(apq));
    const double t = divisor == 0 ? 0 : (d < 0 ? -2 : 2) * apq / divisor;
    const double c = 1 / std::sqrt(1 + square(t));
    const double s = c * t;
    a_(p, p) = square(c) * (app + 2 * t * apq + square(t) * aqq);
    a_(q, q) = square(c) * (aqq - 2 * t * apq + square(t) * app);
    if (a_(p, p) >= a_(q, q)) return {c, s};
    std::swap(a_(p, p), a_(q, q));
    return {std::abs(s), s > 0 ? -c : c};
  }

  /// Looks anew at the rows whose maximum is about to change, leaving that element out.
  void forget_maxima(int p, int q) {
    for (int i = 0; i < q; ++i) {
      const int column = maxima_[i].column;
      if (i == p || (column != p && column != q)) continue;
      const double element = std::exchange(a_(i, column), 0);
      scan(i);
      a_(i, column) = element;
    }
  }

  void rotate(int p, int q) {
    const auto rotation = diagonalise(p, q);
    forget_maxima(p, q);
    RowMaximum in_p{0, maxima_[p].column};
    RowMaximum in_q{0, maxima_[q].column};
    for (int i = 0; i < p; ++i) {
      rotation.turn(a_(i, p), a_(i, q));
      maxima_[i].raise(a_(i, p), p);
      maxima_[i].raise(a_(i, q), q);
    }
    for (int i = p + 1; i < q; ++i) {
      rotation.turn(a_(p, i), a_(i, q));
      in_p.raise(a_(p, i), i);
      maxima_[i].raise(a_(i, q), q);
    }
    for (int i = q + 1; i < size_; ++i) {
      rotation.turn(a_(p, i), a_(q, i));
      in_p.raise(a_(p, i), i);
      in_q.raise(a_(q, i), i);
    }
    maxima_[p] = in_p;
    maxima_[q] = in_q;
    for (int i = 0; i < size_; ++i) rotation.turn(vectors_(p, i), vectors_(q, i));
  }

  int size_;
  Matrix a_;
  Matrix vectors_;
  std::vector<RowMaximum> maxima_;
};

}  // namespace

std::optional<EigenSystem> solve_eigenproblem(Matrix matrix) {
  return Jacobi(std::move(matrix)).solve();
}

}  // namespace morva::analysis
