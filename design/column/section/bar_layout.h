#pragma once

// From areas of steel to bars and tie spacings.

#include <cstdint>

#include "design/column/section/ties.h"

namespace morva::design::column {

/// What a design asks for. A circle has all of it under X.
struct RequiredSteel {
  PerAxis<double> faces;  ///< ASx on the two faces at the ends of D, ASy on those at the ends of B
  double axial;           ///< The least total
  PerAxis<Ties> ties;
};

/// The bars of one face of a pair, or of a whole ring.
struct BarRow {
  std::int64_t first_layer = 0;
  std::int64_t second_layer = 0;
  int extra_tie_legs = 0;
  double area = 0;  ///< Required of both faces
};

struct BarLayout {
  PerAxis<BarRow> rows;
  int end_spacing = 0;  ///< Of the ties, cm
  int middle_spacing = 0;
};

struct TieSpacing {
  double asked;  ///< R13, cm
  Ductility ductility;
};

/// The main and the tie bar must have an area.
[[nodiscard]] BarLayout lay_out_bars(const Section& section, const Material& material,
                                     const RequiredSteel& steel, const TieSpacing& spacing);

}  // namespace morva::design::column
