#pragma once

// The design data are in t and m; sections and strengths are in cm and kgf.

namespace morva::design {

inline constexpr double cm_per_metre = 100;
inline constexpr double kgf_per_tonne = 1000;

}  // namespace morva::design
