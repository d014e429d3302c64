#pragma once

// Limits that hold in every program.

namespace morva {

inline constexpr int max_stories = 120;
inline constexpr int max_load_conditions = 12;

}  // namespace morva
