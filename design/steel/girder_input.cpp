/*
 * Reads the frame records, beam tables and section records, and builds from them the Girder that
 * the beam check takes. BeamTable keeps entries by level and bay across frames; girder_of follows
 * an entry's two section numbers into the list of records. A section comes either from values
 * given directly or from plates whose properties are worked out, and girder_section brings both to
 * the same form. Checks on missing values are left to girder_of, because what a section needs
 * depends on its place in the beam, the lateral support and the method.
 */
#include "design/steel/girder_input.h"

#include <cmath>
#include <span>

#include "design/common/levels.h"

namespace morva::design::steel {
namespace {

// Any other TYPE is an I shape.
constexpr int channel_type = 1;
constexpr int box_type = 3;

void print_values(Listing& out, const SectionRecord& record) {
  out.put(F<6, 0>(record.p(1)), F<7, 1>(record.p(2)), F<7, 1>(record.p(3)), F<7, 1>(record.p(4)),
          F<10, 1>(record.p(5)));
  // P6 to P10; P5 is printed apart above because its column is wider.
  out.row(std::span(record.values).last(5), F<7, 1>);
}

constexpr SectionTable girder_section_table{
    "SECTION PROPERTIES",
    " ID TYPE    P1     P2     P3     P4        P5     P6     P7     P8     P9    P10", 10,
    print_values};

std::pair<BeamEntry, int> read_beam_entry(CardReader& cards) {
  auto card = cards.next("beam table record");
  // Read only to step past the field. The bay number comes from the order of the tables, in
  // BeamTable::read.
  card.integer("BAY");
  BeamEntry entry{};
  entry.end_section = card.integer("ENDBp");
  entry.middle_section = card.integer("MIDBp");
  entry.lateral_support = card.integer("Lsup");
  const int repeats = card.integer("NREP");
  entry.place = card.place();
  return {entry, repeats < 0 ? max_stories : repeats};  // Negative: down to the base.
}

/// A negative Af, which a channel has by its TYPE, lets only the area count; with a negative I too
/// it marks a compact box.
CompressionFlange flange_given_directly(const SectionRecord& record) {
  // A channel with a P9 of 20 becomes -20 here and so ends up as an area of 20 without a radius.
  const double area = record.type == channel_type ? -record.p(9) : record.p(9);
  const double radius = std::abs(record.p(10));
  if (area >= 0) return {area, radius};
  // The area is negative from here on, so it is negated back. The sign of P5 then tells a plain
  // area from a compact box.
  if (record.p(5) >= 0) return {.area = -area};
  return {-area, radius, CompressionFlange::Kind::compact_box, record.width()};
}

GirderSection section_given_directly(const SectionRecord& record) {
  GirderSection section{};
  section.flange = flange_given_directly(record);
  section.web_thickness = record.p(4);
  // The sign of P5 is only the mark that flange_given_directly reads.
  section.inertia = std::abs(record.p(5));
  section.weak_radius = record.p(6);
  section.elastic_modulus = record.p(7);
  section.plastic_modulus = record.p(8);
  return section;
}

GirderSection section_of_plates(const SectionRecord& record) {
  const bool box = record.type == box_type;
  const bool channel = record.type == channel_type;
  const auto size = box ? record.box_size() : record.open_size();
  const auto plates = box ? box_shape(size) : channel ? channel_shape(size) : h_shape(size);
  record.check_shape(plates);

  const auto [area, strong, weak] = plates.properties();
  GirderSection section{};
  section.flange = box       ? box_flange(record.yield_stress(), size)
                   : channel ? channel_flange(size)
                             : h_flange(size);
  // A box has two webs, and the shear check takes them as one thickness.
  section.web_thickness = box ? 2 * size.web : size.web;
  section.inertia = strong.inertia;
  section.weak_radius = std::sqrt(weak.inertia / area);
  section.elastic_modulus = strong.elastic_modulus;
  section.plastic_modulus = strong.plastic_modulus;
  return section;
}

// The width is asked for only where the compact box flange uses it, so other sections may leave it
// out at this point.
void require_for_buckling(const Place& place, const GirderSection& section) {
  place.positive("P1 (Fy)", section.yield_stress);
  place.positive("P2 (D)", section.depth);
  if (section.flange.kind == CompressionFlange::Kind::compact_box) {
    place.positive("P3 (B)", section.width);
  }
}

// The values required here are divisors in the check: the width for the flange thickness, the web
// for its proportion, Sx for the bending stress. Z matters only for the shear with plastic hinges.
GirderSection end_section(const SectionRecord& record, bool plastic_checks) {
  const auto section = girder_section(record);
  const auto& place = record.place;
  require_for_buckling(place, section);
  place.positive("P3 (B)", section.width);
  place.positive(record.type == box_type ? "P5 (web)" : "P4 (web)", section.web_thickness);
  place.positive("P7 (Sx)", section.elastic_modulus);
  if (plastic_checks) place.positive("P8 (Z)", section.plastic_modulus);
  return section;
}

GirderSection middle_section(const SectionRecord& record, bool supported, GirderMethod method) {
  const auto section = girder_section(record);
  const auto& place = record.place;
  const bool limited = method == GirderMethod::plastic_with_bracing_limit;
  // In the remaining case allowable_for returns before it looks at the middle section, so its
  // buckling values may be missing. Sx is always needed, for the span moment.
  if (supported || limited) require_for_buckling(place, section);
  if (limited) place.positive("P6 (ry)", section.weak_radius);
  place.positive("P7 (Sx)", section.elastic_modulus);
  return section;
}

}  // namespace

FrameRecord read_frame_record(CardReader& cards) {
  auto card = cards.next("frame record");
  // Braced initializers are evaluated from left to right, so the fields must keep the order of the
  // card.
  return {.frame = card.integer("IFRAME"),
          .level_count = card.integer("NLVL", {0, max_stories}),
          .bay_count = card.integer("NBAY", {0, max_bays}),
          .place = card.place()};
}

void BeamTable::read(CardReader& cards, const FrameRecord& frame) {
  for (int bay = 1; bay <= frame.bay_count; ++bay) {
    // Levels start again at 1 for each bay, and an entry already held for the same level and bay
    // is overwritten.
    int level = 0;
    for (auto& entry : read_from_top(frame.level_count, [&] { return read_beam_entry(cards); })) {
      entries_[{++level, bay}] = std::move(entry);
    }
  }
}

const BeamEntry* BeamTable::find(int level, int bay) const {
  const auto found = entries_.find({level, bay});
  // The pointer stays valid when more entries are added, as std::map does not move its nodes, but
  // a later read may change what it points to.
  return found == entries_.end() ? nullptr : &found->second;
}

std::vector<SectionRecord> read_girder_sections(CardReader& cards, int count, Listing& out) {
  return read_section_records(cards, count, out, girder_section_table);
}

GirderSection girder_section(const SectionRecord& record) {
  // A box is always computed from its plates, even with a negative ID.
  const bool direct = record.id < 0 && record.type != box_type;
  auto section = direct ? section_given_directly(record) : section_of_plates(record);
  // Neither of the two functions above sets these three, so they are filled in here for both
  // kinds.
  section.yield_stress = record.yield_stress();
  section.depth = record.depth();
  section.width = record.width();
  return section;
}

Girder girder_of(const BeamEntry& entry, double span, const std::vector<SectionRecord>& sections,
                 GirderMethod method, bool plastic_checks) {
  // Section numbers start at 1, so a beam with an ENDBp of 0, which means no check, has to be
  // skipped before this call.
  const Range numbers{1, count_of(sections)};
  const auto& ends = sections[entry.place.within("ENDBp", entry.end_section, numbers) - 1];
  const auto& middle = sections[entry.place.within("MIDBp", entry.middle_section, numbers) - 1];
  const bool supported = entry.lateral_support != 0;
  return {.ends = end_section(ends, plastic_checks),
          .middle = middle_section(middle, supported, method),
          .span = span,
          .supported_at_middle = supported};
}

}  // namespace morva::design::steel
