#pragma once

// Static condensation of a frame, level by level from the top: the joints of a floor are
// eliminated as soon as all their members are known, until only the floors' own freedoms remain.

#include <optional>

#include "analysis/model/elements.h"
#include "analysis/model/matrix.h"

namespace morva::analysis {

/// A frame as the building sees it: three freedoms for each level, top first, in its own axes.
struct CondensedFrame {
  Matrix stiffness;
  Matrix loads;  ///< One column for each vertical case.
};

/// The equations of one floor's joints after their elimination. Row c, for each of the
/// `LevelFreedoms`, holds the factors of freedom c in the equations k < c, each divided by that
/// equation's pivot; entry (k, k) is the pivot, 0 for a freedom that nothing holds.
using EliminatedJoints = Matrix;

class Condensation {
 public:
  explicit Condensation(const LevelFreedoms& freedoms);

  void add(const Element& element);
  void add_load(int freedom, int load_case, double load);

  /// Eliminates the joints of this level, and makes those below it the next ones. Returns a joint
  /// freedom that carries a load and gives way to it without resistance, if there is one.
  [[nodiscard]] std::optional<int> eliminate(int level);

  [[nodiscard]] const EliminatedJoints& eliminated() const { return eliminated_; }

  /// What is left between two freedoms, in either order, for the next level.
  [[nodiscard]] double remaining(int i, int j) const {
    return equations_(std::min(i, j), std::max(i, j));
  }

  /// After the lowest level; the base is held.
  [[nodiscard]] CondensedFrame result() const;

 private:
  /// Joint freedoms whose equations are complete, and are now taken out of the later ones.
  struct Pivots {
    int first;
    int end;
    int reach;  ///< They are coupled to no joint from here on, which saves half the work.
  };

  void reduce_equation(int row, const Pivots& pivots, int end);
  [[nodiscard]] int joint_reach(int row) const;
  [[nodiscard]] bool has_lost_its_stiffness(int row) const;
  [[nodiscard]] bool is_loaded(int row) const;
  void store_factors(int row, int end);
  void move_down(int end);

  LevelFreedoms freedoms_;
  Matrix equations_;  ///< The upper triangle.
  EliminatedJoints eliminated_;
  std::vector<double> assembled_;  ///< The diagonal of both floors' joints, before any elimination.
  double largest_load_ = 0;
};

/// The way back: the displacements of all `LevelFreedoms` of a frame in every case, found level by
/// level from the base up.
class JointDisplacements {
 public:
  /// `floors` has three rows for each level; its first columns are the vertical cases.
  JointDisplacements(const LevelFreedoms& freedoms, const Matrix& floors);

  /// Moves up to the next level and finds the displacements of its joints.
  void recover(const EliminatedJoints& joints, int level);

  [[nodiscard]] const Matrix& table() const { return table_; }

 private:
  LevelFreedoms freedoms_;
  Matrix table_;
};

}  // namespace morva::analysis
