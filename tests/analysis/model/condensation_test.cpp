/*
 * Builds one random structure twice, level by level in a Condensation and as a single matrix, and
 * compares what is left on the floors once the joints are eliminated. The plain elimination in
 * solved() is the independent reference. Then the test goes the other way: random floor movements
 * are turned into joint displacements, from the lower level up, and put into the joint equations
 * of the whole system, which must balance.
 */
#include "analysis/model/condensation.h"

#include <random>

#include "tests/support/workspace.h"

namespace morva::analysis {
namespace {

/// The freedoms of a frame of two levels as one system: the joints of both floors, then the
/// floors. The joints and the floor at the base are held, and have no place.
struct WholeFrame {
  explicit WholeFrame(int joint_count)
      : joints(joint_count),
        size(2 * joints + 2 * direction_count),
        stiffness(size, size),
        loads(size, vertical_case_count) {}

  /// Where a freedom of the condensation at `level` stands here; -1 for one that is held.
  [[nodiscard]] int place_of(int freedom, int level, const LevelFreedoms& freedoms) const {
    // A level's numbering starts with its own joints, then those of the floor below. With 20
    // joints to a floor, freedom 23 is place 23 at level 0, but at level 1 it belongs to the base
    // and gives -1.
    if (freedom < 2 * joints) {
      const int floor_of_joints = level + freedom / joints;
      return floor_of_joints < 2 ? floor_of_joints * joints + freedom % joints : -1;
    }
    // Floors are numbered from the top of the frame whatever the level, so `level` plays no part
    // here.
    const int floor = (freedom - freedoms.floor(0)) / direction_count;
    return floor < 2 ? 2 * joints + freedom - freedoms.floor(0) : -1;
  }

  int joints;
  int size;
  Matrix stiffness;
  Matrix loads;
};

/// Solves `a` x = `b` for every column of `b`, by elimination with row pivoting.
Matrix solved(Matrix a, Matrix b) {
  const int n = a.rows();
  for (int k = 0; k < n; ++k) {
    int pivot = k;
    for (int i = k + 1; i < n; ++i) {
      if (std::abs(a(i, k)) > std::abs(a(pivot, k))) pivot = i;
    }
    // The largest entry left in the column becomes the divisor, and both sides change rows
    // together.
    std::swap_ranges(a.row(k).begin(), a.row(k).end(), a.row(pivot).begin());
    std::swap_ranges(b.row(k).begin(), b.row(k).end(), b.row(pivot).begin());
    for (int i = k + 1; i < n; ++i) {
      const double factor = a(i, k) / a(k, k);
      for (int j = k; j < n; ++j) a(i, j) -= factor * a(k, j);
      for (int j = 0; j < b.columns(); ++j) b(i, j) -= factor * b(k, j);
    }
  }
  // From the last row up, since row k needs the solutions of the rows below it.
  for (int k = n - 1; k >= 0; --k) {
    for (int j = 0; j < b.columns(); ++j) {
      for (int i = k + 1; i < n; ++i) b(k, j) -= a(k, i) * b(i, j);
      b(k, j) /= a(k, k);
    }
  }
  return b;
}

Matrix block(const Matrix& m, int first_row, int rows, int first_column, int columns) {
  Matrix part(rows, columns);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) part(i, j) = m(first_row + i, first_column + j);
  }
  return part;
}

TEST(Condensation, LeavesOnTheFloorsWhatEliminatingAllJointsAtOnceLeaves) {
  // Ten column lines, so that the joints of a floor are eliminated in more than one pass.
  const FrameHeader header{"", 1, 2, 10, 9, 0, 0};
  const LevelFreedoms freedoms(header);
  WholeFrame whole(freedoms.joint_count);
  Condensation condensation(freedoms);
  std::vector<EliminatedJoints> eliminated;

  std::mt19937 random(7);
  std::uniform_real_distribution<double> share(-1, 1);
  for (int level = 0; level < 2; ++level) {
    // The joints of this floor and the one below, and the two floors, as elements take them.
    std::vector<int> reach;
    for (int n = 0; n < 2 * freedoms.joint_count; ++n) reach.push_back(n);
    for (int n = 0; n < 2 * direction_count; ++n) reach.push_back(freedoms.floor(level) + n);
    std::uniform_int_distribution<std::size_t> any(0, reach.size() - 1);

    const auto add = [&](const Element& element) {
      condensation.add(element);
      for (int i = 0; i < element.freedom_count; ++i) {
        for (int j = 0; j < element.freedom_count; ++j) {
          const int row = whole.place_of(element.freedoms[i], level, freedoms);
          const int column = whole.place_of(element.freedoms[j], level, freedoms);
          // The condensation also gets the stiffness of held freedoms, which the whole system
          // leaves out.
          if (row >= 0 && column >= 0) whole.stiffness(row, column) += element.stiffness(i, j);
        }
      }
    };
    for (int count = 0; count < 400; ++count) {
      Element element;
      element.freedom_count = 4;
      for (int n = 0; n < 4; ++n) {
        do {
          element.freedoms[n] = reach[any(random)];
        } while (std::find(element.freedoms.begin(), element.freedoms.begin() + n,
                           element.freedoms[n]) != element.freedoms.begin() + n);
      }
      element.deformation_count = element.force_count = 2;
      for (int d = 0; d < 2; ++d) {
        for (int n = 0; n < 4; ++n) element.deformations[d][n] = share(random);
        // Proportional to the deformations, which makes the element's stiffness symmetric.
        for (int n = 0; n < 4; ++n) element.forces[d][n] = 3 * element.deformations[d][n];
      }
      add(element);
    }
    // A stiffness of 1 x 2 on every freedom in reach keeps the joints supported whatever the
    // random elements are.
    for (const int freedom : reach) {
      Element spring;
      spring.freedom_count = spring.deformation_count = spring.force_count = 1;
      spring.freedoms[0] = freedom;
      spring.deformations[0][0] = 1;
      spring.forces[0][0] = 2;
      add(spring);
    }
    for (int joint = 0; joint < freedoms.joint_count; ++joint) {
      for (int load_case = 0; load_case < vertical_case_count; ++load_case) {
        const double load = share(random);
        condensation.add_load(joint, load_case, load);
        whole.loads(whole.place_of(joint, level, freedoms), load_case) += load;
      }
    }
    // This level must be eliminated before the next is added, because the same joint numbers then
    // mean the next two floors. Its equations are kept for the way back.
    ASSERT_FALSE(condensation.eliminate(level));
    eliminated.push_back(condensation.eliminated());
  }

  const int joints = 2 * freedoms.joint_count;
  const int floors = 2 * direction_count;
  const Matrix joint_stiffness = block(whole.stiffness, 0, joints, 0, joints);
  const Matrix coupling = block(whole.stiffness, 0, joints, joints, floors);
  // One solve for two sets of right sides: the first columns answer the floor movements, those
  // from `floors` on the loads.
  const Matrix held_joints = solved(joint_stiffness, side_by_side(coupling, whole.loads));
  const auto frame = condensation.result();
  for (int i = 0; i < floors; ++i) {
    for (int j = 0; j < floors; ++j) {
      double expected = whole.stiffness(joints + i, joints + j);
      // The floor stiffness less what the joints release: S - C^T K^-1 C, where C is the coupling
      // and K the joint stiffness.
      for (int k = 0; k < joints; ++k) expected -= coupling(k, i) * held_joints(k, j);
      EXPECT_NEAR(frame.stiffness(i, j), expected, 1e-9 * std::abs(expected) + 1e-9);
    }
    for (int load_case = 0; load_case < vertical_case_count; ++load_case) {
      // Starts at 0, because the test loads joints and no floor.
      double expected = 0;
      for (int k = 0; k < joints; ++k)
        expected -= coupling(k, i) * held_joints(k, floors + load_case);
      EXPECT_NEAR(frame.loads(i, load_case), expected, 1e-9);
    }
  }

  // Back from moved floors to the joints: the joints' own equations hold in every case.
  Matrix floor_movements(floors, vertical_case_count + 2);
  for (double& value : floor_movements.values()) value = share(random);
  JointDisplacements recovery(freedoms, floor_movements);
  // The lower level goes first, as the upper joints depend on the ones below. Its own joints are
  // copied out before the second call overwrites the table.
  recovery.recover(eliminated[1], 1);
  const auto lower_joints = block(recovery.table(), 0, freedoms.joint_count, 0, 5);
  recovery.recover(eliminated[0], 0);
  for (int k = 0; k < joints; ++k) {
    for (int c = 0; c < floor_movements.columns(); ++c) {
      // An equation holds when stiffness times all movements equals the load, so the load enters
      // negatively where the case has one.
      double residual = c < vertical_case_count ? -whole.loads(k, c) : 0;
      for (int j = 0; j < floors; ++j) residual += coupling(k, j) * floor_movements(j, c);
      for (int j = 0; j < joints; ++j) {
        const bool is_upper = j < freedoms.joint_count;
        const double movement =
            is_upper ? recovery.table()(j, c) : lower_joints(j - freedoms.joint_count, c);
        residual += joint_stiffness(k, j) * movement;
      }
      EXPECT_NEAR(residual, 0, 1e-9) << k << ", " << c;
    }
  }
  // After the second call the lower half must hold the earlier result unchanged, so it is compared
  // exactly.
  const auto moved_down = block(recovery.table(), freedoms.joint_count, freedoms.joint_count, 0, 5);
  EXPECT_TRUE(std::ranges::equal(moved_down.values(), lower_joints.values()));
}

}  // namespace
}  // namespace morva::analysis
