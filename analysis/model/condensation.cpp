/*
 * Eliminates the joint freedoms of a frame by symmetric Gaussian elimination, with two floors of
 * joints in memory at a time. For each level the caller adds elements and loads, then calls
 * `eliminate`, which leaves the factors in `eliminated_` and moves the lower joints into the place
 * of the upper ones. Loads and floors stay in the table throughout and collect what the joints
 * pass on, which `result` reads at the end. `JointDisplacements` then goes through the levels in
 * reverse, using each one's factors.
 */
#include "analysis/model/condensation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace morva::analysis {
namespace {

/// Of the assembled diagonal: a smaller pivot is what round-off leaves of no stiffness at all.
constexpr double pivot_round_off = 1e-12;

/// Of the largest joint load.
constexpr double load_round_off = 1e-8;

/// So few equations stay in the processor's cache while they are taken out of all later ones.
constexpr int pivots_at_once = 24;

}  // namespace

Condensation::Condensation(const LevelFreedoms& freedoms)
    : freedoms_(freedoms),
      equations_(freedoms.count(), freedoms.count()),
      eliminated_(freedoms.count(), freedoms.joint_count),
      assembled_(freedoms.count()) {}

void Condensation::add(const Element& element) {
  for (int i = 0; i < element.freedom_count; ++i) {
    const int row = element.freedoms[i];
    assembled_[row] += element.stiffness(i, i);
    for (int j = 0; j < element.freedom_count; ++j) {
      const int column = element.freedoms[j];
      // The other triangle follows from symmetry; `remaining` swaps its indices for the same
      // reason.
      if (row <= column) equations_(row, column) += element.stiffness(i, j);
    }
  }
}

void Condensation::add_load(int freedom, int load_case, double load) {
  equations_(freedom, freedoms_.load(load_case)) += load;
  largest_load_ = std::max(largest_load_, std::abs(load));
}

std::optional<int> Condensation::eliminate(int level) {
  const int end = freedoms_.count_at(level);
  // Each pass finishes up to 24 pivots and takes them out of all later rows. With 30 joint
  // freedoms, the passes hold pivots 0 to 23 and 24 to 29.
  for (int first = 0; first < freedoms_.joint_count; first += pivots_at_once) {
    Pivots pivots{.first = first, .end = first, .reach = first};
    for (int row = first; row < end; ++row) {
      reduce_equation(row, pivots, end);
      // Rows beyond this block have now lost all its pivots and wait for a later pass, or remain
      // for the next level.
      if (row >= std::min(first + pivots_at_once, freedoms_.joint_count)) continue;
      if (has_lost_its_stiffness(row)) {
        // The elimination stops halfway here, so the table is of no further use.
        if (is_loaded(row)) return row;
        // With the round-off cleared, the factors become 0, and the freedom affects no other and
        // stays at 0 on the way back.
        std::ranges::fill(equations_.row(row), 0);
      }
      store_factors(row, end);
      pivots.end = row + 1;
      pivots.reach = std::max(pivots.reach, joint_reach(row));
    }
  }
  move_down(end);
  return std::nullopt;
}

void Condensation::reduce_equation(int row, const Pivots& pivots, int end) {
  const auto factors = eliminated_.row(row);
  const auto reduce = [&](int first_column, int end_column) {
    // A row at or beyond the reach has no joint columns to reduce.
    if (first_column >= end_column) return;
    const auto part_of = [&](int equation) {
      return equations_.row(equation).subspan(first_column, end_column - first_column);
    };
    add_rows(part_of(row), pivots.first, pivots.end, [&](int k) {
      return WeightedRow{-factors[k], part_of(k)};
    });
  };
  reduce(row, pivots.reach);
  // The columns skipped between the reach and the loads are 0 in every pivot row. A load's or
  // floor's own row starts at its diagonal, to stay in the upper triangle.
  reduce(std::max(row, freedoms_.load(0)), end);
}

int Condensation::joint_reach(int row) const {
  // Found after the row is reduced, so it includes couplings that earlier pivots brought in. If
  // the last nonzero joint column is 10, the reach is 11.
  int reach = freedoms_.load(0);
  while (reach > row && equations_(row, reach - 1) == 0) --reach;
  return reach;
}

/// A freedom that no member touches never had any.
bool Condensation::has_lost_its_stiffness(int row) const {
  const double diagonal = std::abs(assembled_[row]);
  return diagonal > 0 && std::abs(equations_(row, row)) <= pivot_round_off * diagonal;
}

bool Condensation::is_loaded(int row) const {
  // Reduction leaves round-off in the load columns too: with a largest load of 1000, anything up
  // to 0.00001 counts as none.
  return std::ranges::any_of(
      equations_.row(row).subspan(freedoms_.load(0), vertical_case_count),
      [&](double load) { return std::abs(load) > load_round_off * largest_load_; });
}

void Condensation::store_factors(int row, int end) {
  const double pivot = equations_(row, row);
  const double scale = pivot == 0 ? 1 : 1 / pivot;
  // `eliminated()` refers to this table, and the next level writes over it, so the factors must be
  // kept elsewhere for the way back.
  eliminated_(row, row) = pivot;
  for (int column = row + 1; column < end; ++column) {
    eliminated_(column, row) = scale * equations_(row, column);
  }
}

void Condensation::move_down(int end) {
  const int count = freedoms_.joint_count;
  for (int row = 0; row < count; ++row) {
    const auto upper = equations_.row(row).first(end);
    const auto lower = equations_.row(count + row).first(end);
    std::ranges::copy(lower.subspan(count, count), upper.begin());
    // The new upper joints are not yet coupled to the floor below them; the next elements will add
    // that.
    std::ranges::fill(upper.subspan(count, count), 0);
    std::ranges::copy(lower.subspan(2 * count), upper.subspan(2 * count).begin());
    std::ranges::fill(lower, 0);
    assembled_[row] = std::exchange(assembled_[count + row], 0);
  }
}

CondensedFrame Condensation::result() const {
  // The base is the floor after these levels. Leaving out its rows and columns holds it at 0.
  const int size = direction_count * freedoms_.level_count;
  const int first = freedoms_.floor(0);
  CondensedFrame frame{Matrix(size, size), Matrix(size, vertical_case_count)};
  for (int i = 0; i < size; ++i) {
    for (int j = 0; j < size; ++j) frame.stiffness(i, j) = remaining(first + i, first + j);
    for (int load_case = 0; load_case < vertical_case_count; ++load_case) {
      frame.loads(i, load_case) = remaining(first + i, freedoms_.load(load_case));
    }
  }
  return frame;
}

JointDisplacements::JointDisplacements(const LevelFreedoms& freedoms, const Matrix& floors)
    : freedoms_(freedoms), table_(freedoms.count(), floors.columns()) {
  // The floors are the last rows of the table. The three rows of the base come after those copied
  // and are not filled.
  std::ranges::copy(floors.values(), table_.row(freedoms.floor(0)).data());
  for (int load_case = 0; load_case < vertical_case_count; ++load_case) {
    table_(freedoms.load(load_case), load_case) = -1;
  }
}

void JointDisplacements::recover(const EliminatedJoints& joints, int level) {
  const int count = freedoms_.joint_count;
  for (int row = 0; row < count; ++row) {
    // The joints found last are the lower ones for this level, so the calls must run from the
    // lowest level to the top.
    std::ranges::copy(table_.row(row), table_.row(count + row).begin());
    std::ranges::fill(table_.row(row), 0);
  }
  // Each unknown depends only on freedoms after it, hence backwards. The sum adds to the row,
  // which is why it was cleared above.
  for (int row = count - 1; row >= 0; --row) {
    add_rows(table_.row(row), row + 1, freedoms_.count_at(level), [&](int known) {
      return WeightedRow{-joints(known, row), table_.row(known)};
    });
  }
}

}  // namespace morva::analysis
