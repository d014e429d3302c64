#pragma once

#include "design/steel/post_check.h"

namespace morva::design::steel {

/// The combined forces, with the shears in the last two columns.
void print_post_forces(Listing& out, const std::vector<Forces>& loads);

void print_post(Listing& out, const column::ColumnLevel& level, int section, const Post& post,
                const PostCheck& check);

}  // namespace morva::design::steel
