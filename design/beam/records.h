#pragma once

// From a record of the design data file to a beam that can be designed.

#include <optional>

#include "design/beam/basis.h"
#include "exchange/design_data.h"

namespace morva::design::beam {

/// False for the record of an empty bay.
[[nodiscard]] bool has_beam(const BeamRecord& record);

/// Refuses a beam too short, too narrow or too shallow for the formulas.
[[nodiscard]] Geometry read_geometry(const BeamRecord& record, double bar_cover);

/// The end section of a neighbouring beam, unchecked because that beam may never be designed;
/// nothing where it has no plain width and no effective depth.
[[nodiscard]] std::optional<Rectangle> neighbour_section(const BeamRecord& record,
                                                         double bar_cover);

/// Refuses a bay or a level outside its range; `item` is "LOCN (bay)" or the like.
void check_position(const BeamRecord& record, std::string_view item, int value, int highest);

}  // namespace morva::design::beam
