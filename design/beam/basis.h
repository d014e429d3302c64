#pragma once

// The terms in which a beam is designed. Sections are in cm, steel in cm², stresses in kgf/cm²,
// forces in t and moments in t-m.

#include <array>

#include "design/common/levels.h"
#include "design/common/units.h"

namespace morva::design::beam {

/// The three places where a beam is designed. The left end is the I end.
enum Station { left, middle, right };

inline constexpr std::array stations{left, middle, right};
inline constexpr std::array ends{left, right};

/// One value for each station.
template <class Value>
using AlongSpan = std::array<Value, stations.size()>;

template <class Value>
struct Faces {
  Value top{};
  Value bottom{};
};

using SteelAreas = Faces<AlongSpan<double>>;
using BarCounts = Faces<AlongSpan<int>>;

enum class Method { strength, working_stress };

enum class Construction { reinforced, steel_reinforced };

/// The materials and the rules that hold for the beams of a level.
struct Basis {
  Material material;
  Method method = Method::strength;
  bool ductile = false;
  Construction construction = Construction::reinforced;

  /// DC, from a face to the centre of the main bars. BAR-COV is the clear cover of an RC beam, but
  /// reaches to that centre in an SRC beam.
  [[nodiscard]] double bar_cover() const;
};

struct Rectangle {
  double width;
  double depth;
  double bar_cover;

  [[nodiscard]] double effective_depth() const { return depth - bar_cover; }
};

struct Geometry {
  double width;
  double end_depth;
  double middle_depth;
  double bar_cover;
  double net_span;  ///< Between the faces of the columns, m.

  [[nodiscard]] Rectangle at(Station station) const {
    return {width, station == middle ? middle_depth : end_depth, bar_cover};
  }
  [[nodiscard]] bool is_haunched() const { return end_depth != middle_depth; }
};

/// A closed stirrup is taken this much smaller than the section, each way.
inline constexpr double stirrup_inset = 9;

}  // namespace morva::design::beam
