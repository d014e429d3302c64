/*
 * Turns a record's metres into the centimetre sizes that the formulas use. read_geometry decodes
 * width and end depth and then checks every size, while neighbour_section takes the plain width
 * alone and reports a failure by returning nothing. Both take the end depth from end_depth_of,
 * which falls back to the full depth where the record gives no shear depth.
 */
#include "design/beam/records.h"

#include <cmath>

namespace morva::design::beam {
namespace {

constexpr double least_plain_width = 0.001;

double end_depth_of(const BeamRecord& record) {
  return cm_per_metre * (std::abs(record.shear_depth) < 0.001 ? record.depth : record.shear_depth);
}

/// A negative B says that the web width is packed into the last digits of D.
double width_of(const BeamRecord& record) {
  // The packed form needs a shear depth of its own: a shear depth of 0.6 and a depth of 0.6006041
  // give 6006041 - 6000000 - 6006.041 + 0.1 = 35.059, so 35 cm. The 0.1 keeps a whole number that
  // rounding left slightly short from being cut to the one below.
  if (cm_per_metre * record.width >= least_plain_width) return cm_per_metre * record.width;
  return std::trunc(record.depth * 1e7 - 1e5 * end_depth_of(record) -
                    100 * (cm_per_metre * record.depth) + 0.1);
}

void check_above(const BeamRecord& record, std::string_view item, double value, double limit,
                 std::string_view limit_name = {}) {
  // A value equal to the limit is refused, and so is a NaN, because the comparison is then false.
  if (value > limit) return;
  record.place().refuse(item, value, join("above ", limit_name, limit));
}

}  // namespace

bool has_beam(const BeamRecord& record) {
  // The sign of the width is ignored, since a negative one marks a packed width and not an empty
  // bay.
  return std::abs(record.width) >= 1e-6 && std::abs(record.depth) >= 1e-5;
}

Geometry read_geometry(const BeamRecord& record, double bar_cover) {
  // Half of each end depth comes off the length: 8 m between ends of 0.6 and 0.8 m leaves a net
  // span of 7.3 m.
  const Geometry beam{.width = width_of(record),
                      .end_depth = end_depth_of(record),
                      .middle_depth = cm_per_metre * record.depth,
                      .bar_cover = bar_cover,
                      .net_span = record.length - 0.5 * (record.end_i.depth + record.end_j.depth)};
  check_above(record, "net span (m)", beam.net_span, 0);
  check_above(record, "width B (cm)", beam.width, stirrup_inset);
  // Both depths must exceed the stirrup inset as well as the cover, because the torsion formulas
  // divide by the sides less that inset.
  for (const auto& [item, depth] : {std::pair{"depth D (cm)", beam.middle_depth},
                                    std::pair{"end depth DE (cm)", beam.end_depth}}) {
    check_above(record, item, depth, stirrup_inset);
    check_above(record, item, depth, bar_cover, "the cover to the bar centre, DC = ");
  }
  return beam;
}

std::optional<Rectangle> neighbour_section(const BeamRecord& record, double bar_cover) {
  const Rectangle section{cm_per_metre * record.width, end_depth_of(record), bar_cover};
  // The width is not decoded here, so a packed one passes has_beam but fails the second test and
  // gives nothing.
  if (has_beam(record) && section.width > least_plain_width && section.effective_depth() > 0) {
    return section;
  }
  return std::nullopt;
}

void check_position(const BeamRecord& record, std::string_view item, int value, int highest) {
  const Range allowed{1, highest};
  if (!allowed.contains(value)) record.place().within(item, value, allowed);
}

}  // namespace morva::design::beam
