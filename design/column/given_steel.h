#pragma once

// The given column steel file "COLUMN.DAS".

#include "design/column/family/column_level.h"

namespace morva::design::column {

struct GivenSteel {
  PerAxis<double> area;  ///< ASx and ASy, cm²; a circle has its ring in ASx.
  Place place;
};

using GivenSteelTable = ColumnTable<GivenSteel>;

[[nodiscard]] GivenSteelTable read_given_steel(CardReader& cards, const Control& control);

void echo_given_steel(Listing& out, const GivenSteelTable& table, const Control& control);

/// The steel of a column that is to be designed, which must have some.
[[nodiscard]] PerAxis<double> steel_of(const ColumnLevel& column, const GivenSteelTable& table);

}  // namespace morva::design::column
