#pragma once

// The listing lines of a level's design. Those of the confining ties are printed for a column that
// has them.

#include "design/column/biaxial_design.h"
#include "design/column/capacity_ties.h"
#include "design/column/uniaxial_design.h"

namespace morva::design::column {

void print_design(Listing& out, const ConcreteColumn& column, const BiaxialDesign& design);

/// The shears that are shown are those of `factored`.
void print_design(Listing& out, const ConcreteColumn& column, const UniaxialDesign& design,
                  std::span<const Forces> factored);

void print_design(Listing& out, const ConcreteColumn& column, const PerAxis<CapacityTies>& ties);

}  // namespace morva::design::column
