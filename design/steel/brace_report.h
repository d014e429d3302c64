#pragma once

#include "design/steel/brace_input.h"

namespace morva::design::steel {

void print_brace_frame_heading(Listing& out, int frame);
void print_diagonals(Listing& out, const std::vector<Diagonal>& diagonals);

/// In place of a check, when a brace is not where its location record says.
void print_misplaced_diagonal(Listing& out);

void print_brace(Listing& out, const BraceRecord& brace, int section, const BraceCheck& check);

}  // namespace morva::design::steel
