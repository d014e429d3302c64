#pragma once

#include "design/common/heading.h"
#include "platform/job.h"

namespace morva::design::beam {

/// Where the builds of one program differ.
struct Build {
  int max_bays;
  int bay_digits = 2;  ///< Of the bay number above an RC beam without a label.
};

/// Designs the reinforced-concrete beams of "MORVA.DSN" as "BEAM.INP" asks.
void design_rc_beams(Job& job, const Build& build);

/// Designs the steel-reinforced-concrete beams of the frames that "SRCBM.INP" lists.
void design_src_beams(Job& job, const Build& build);

inline constexpr Program rcgirder{[](Job& job) { design_rc_beams(job, {.max_bays = 300}); },
                                  listing_unit};
inline constexpr Program rcgirder3{
    [](Job& job) { design_rc_beams(job, {.max_bays = 140, .bay_digits = 3}); }, listing_unit};
inline constexpr Program compgirder{[](Job& job) { design_src_beams(job, {.max_bays = 300}); },
                                    listing_unit};
inline constexpr Program compgirder3{[](Job& job) { design_src_beams(job, {.max_bays = 100}); },
                                     listing_unit};

}  // namespace morva::design::beam
