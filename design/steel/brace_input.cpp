/*
 * Turns diagonal location cards and section records into the sections that the brace check works
 * with. read_diagonals expands the cards into one entry per brace, and BraceSections::of then
 * finds the section for an entry, either among the numbered records or from the analysis. A
 * section taken from the analysis is kept under its number and hides the record of that number
 * from then on, so the result depends on the order in which braces are asked for.
 */
#include "design/steel/brace_input.h"

#include <cmath>
#include <span>
#include <utility>

#include "design/steel/allowables.h"
#include "design/steel/control.h"

namespace morva::design::steel {
namespace {

// shape_of casts the size of TYPE to these values, so their order is part of the input format.
enum class BraceShape { channel = 1, h, angle, tee, two_channels, two_angles };

constexpr int value_count = 6;

void print_values(Listing& out, const SectionRecord& record) {
  out.row(std::span(record.values).first(value_count), F<8, 1>);
}

constexpr SectionTable brace_section_table{
    "DIAGONAL PROPERTIES", " ID TYPE      P1      P2      P3      P4      P5      P6", value_count,
    print_values};

// The sign of TYPE is dropped here, since it only tells brace_section to swap the axes: -5 is two
// channels. 0 and sizes above 6 count as an H.
BraceShape shape_of(int type) {
  const bool listed = type != 0 && Range{-6, 6}.contains(type);
  return listed ? static_cast<BraceShape>(std::abs(type)) : BraceShape::h;
}

PlateSection plates_of(BraceShape shape, const ShapeSize& size) {
  switch (shape) {
    case BraceShape::channel:
    case BraceShape::two_channels:
      return channel_shape(size);
    case BraceShape::angle:
    case BraceShape::two_angles:
      return angle_shape(size);
    case BraceShape::tee:
      return tee_shape(size);
    default:
      return h_shape(size);
  }
}

/// A single section, or one of a pair.
struct Part {
  BraceSection section;
  double centroid_to_back;
};

Part part_given_directly(const SectionRecord& record) {
  const auto& place = record.place;
  return {
      {place.positive("P1 (Fy)", record.yield_stress()), place.positive("P2 (A)", record.p(2)),
       place.positive("P3 (major r)", record.p(3)), place.positive("P4 (minor r)", record.p(4))},
      record.p(5)};
}

Part part_of_plates(BraceShape shape, const SectionRecord& record) {
  const auto plates = plates_of(shape, record.open_size());
  record.check_plates(plates);
  const auto [area, major, minor] = plates.properties();
  return {{record.yield_stress(), area, std::sqrt(major.inertia / area),
           std::sqrt(minor.inertia / area)},
          plates.width - minor.centroid};
}

/// The analysis works in t and m, and carries the yield stress in place of the shear area.
BraceSection section_of_analysis(const BraceRecord& brace) {
  const auto place = brace.place();
  const double yield_stress = place.positive("MAJ SA (Fy)", brace.major_shear_area);
  const double area = place.positive("A", brace.area);
  // 1 t/m² is 0.1 kgf/cm², so a yield stress of 25000 becomes 2500.
  return {
      .yield_stress = 0.1_sp * yield_stress,
      .area = square(cm_per_metre) * area,
      .major_radius = cm_per_metre * std::sqrt(place.positive("MAJ I", brace.major_inertia) / area),
      .minor_radius =
          cm_per_metre * std::sqrt(place.positive("MIN I", brace.minor_inertia) / area)};
}

double read_length_ratio(Card& card, std::string_view item) {
  const double ratio = card.non_negative_real(item);
  return ratio == 0 ? 1 : ratio;
}

}  // namespace

std::vector<Diagonal> read_diagonals(CardReader& cards, int count) {
  std::vector<Diagonal> diagonals;
  while (count_of(diagonals) < count) {
    auto card = cards.next("diagonal location record");
    Diagonal diagonal{};
    diagonal.level = card.integer("LVL");
    diagonal.upper_line = card.integer("CuNo");
    diagonal.lower_line = card.integer("CbNo");
    diagonal.section = card.integer("Dp", {-max_sections, max_sections});
    int repeats = card.integer("NREP");
    diagonal.major_ratio = read_length_ratio(card, "LRmaj");
    diagonal.minor_ratio = read_length_ratio(card, "LRmir");
    diagonal.place = card.place();

    diagonals.push_back(diagonal);
    // A card with LVL 5 and NREP 2 fills levels 5, 4 and 3. The second condition cuts the repeats
    // off once `count` entries exist.
    for (; repeats > 0 && count_of(diagonals) < count; --repeats) {
      --diagonal.level;
      diagonals.push_back(diagonal);
    }
  }
  return diagonals;
}

BraceSection brace_section(const SectionRecord& record) {
  const auto shape = shape_of(record.type);
  auto [section, centroid_to_back] =
      record.id < 0 ? part_given_directly(record) : part_of_plates(shape, record);
  if (shape == BraceShape::two_channels || shape == BraceShape::two_angles) {
    const double gap = record.p(6);
    section.area *= 2;
    // Each part is moved from its own centroid to the middle of the gap, by the parallel axis
    // theorem: a radius of 3, a centroid 3.5 from the back and a gap of 1 give hypot(3, 4) = 5.
    // The major radius stays, because inertia and area both double.
    section.minor_radius = std::hypot(section.minor_radius, centroid_to_back + gap / 2);
  }
  // Must follow the pairing above, which works on the minor axis of the unturned parts.
  if (record.type < 0) std::swap(section.major_radius, section.minor_radius);
  return section;
}

BraceSections::BraceSections(CardReader& cards, int count, Listing& out)
    : records_(read_section_records(cards, count, out, brace_section_table)) {}

BraceSection BraceSections::of(const Diagonal& diagonal, const BraceRecord& brace) {
  const int number = std::abs(diagonal.section);
  // Stored before the lookup below, so this brace already gets its own section. A later negative
  // Dp of the same number replaces it.
  if (diagonal.section < 0) from_analysis_[number] = section_of_analysis(brace);
  if (from_analysis_.contains(number)) return from_analysis_[number];
  // Record numbers start at 1. A Dp of 0, which means no check, has to be sorted out before this
  // call.
  return brace_section(records_[diagonal.place.within("Dp", number, {1, count_of(records_)}) - 1]);
}

}  // namespace morva::design::steel
