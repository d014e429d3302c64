/*
 * Turns the cards of the SRC beam input into control values, steel sections and a table of which
 * section each beam has. The cards are taken in file order: the control record, the levels, the
 * section records and the factors, then for each frame its own record and its location records.
 * The section count of the control record sizes the section list, and that list bounds the section
 * numbers a location may name.
 */
#include "design/beam/src_input.h"

#include <algorithm>
#include <cmath>

#include "design/beam/echo.h"
#include "design/beam/records.h"

namespace morva::design::beam {
namespace {

constexpr int max_sections = 200;

constexpr SectionTable section_table{"SECTION PROPERTIES",
                                     " ID TYPE      P1      P2      P3      P4      P5", 5,
                                     echo_section_values};

}  // namespace

SrcControl read_src_control(CardReader& cards) {
  auto card = cards.next("design control record");
  // Braces evaluate from left to right, so the fields leave the card in this order. A DUCT of -1
  // or 1.5 asks for ductile design, 0.5 does not.
  return {.counts = read_counts(card),
          .section_count = card.integer("NSEC", {0, max_sections}),
          .ductile = std::abs(card.real("DUCT")) >= 1};
}

SteelSection steel_section(const SectionRecord& record) {
  const auto& place = record.place;
  if (record.id < 0) {
    return {.yield = place.positive("P1 (Fy)", record.yield_stress()),
            .depth = place.positive("P2 (D)", record.depth()),
            .web = place.positive("P3 (web thickness)", record.p(3)),
            .modulus = place.positive("P4 (section modulus)", record.p(4))};
  }
  // For an H the web thickness is P4, not P3, and the modulus is worked out from the shape instead
  // of being given.
  const auto shape = h_shape(record.open_size());
  record.check_plates(shape);
  return {.yield = record.yield_stress(),
          .depth = record.depth(),
          .web = place.positive("P4 (web thickness)", record.open_size().web),
          .modulus = shape.properties().over_depth.elastic_modulus};
}

SrcInput read_src_input(CardReader& cards, Listing& out, const SrcControl& control) {
  SrcInput input;
  input.counts = control.counts;
  read_levels(cards, out,
              {.material = {},
               .method = Method::working_stress,
               .ductile = control.ductile,
               .construction = Construction::steel_reinforced},
              input);
  input.sections = read_section_records(cards, control.section_count, out, section_table);
  read_factors(cards, out, input);
  return input;
}

FrameRecord read_frame_record(CardReader& cards, int max_bays) {
  auto card = cards.next("frame record");
  return {.frame = card.integer("IFR"),
          .level_count = card.integer("NLV", {0, max_stories}),
          .bay_count = card.integer("NBY", {0, max_bays}),
          .has_torsion = card.integer("ITOR") != 0,
          .place = card.place()};
}

void LocationTable::read(CardReader& cards, Listing& out, const FrameRecord& frame,
                         const SrcInput& input) {
  // The echo covers the levels of the building, not the NLV of this frame, so entries kept from
  // earlier frames are listed too.
  const int echoed_levels = count_of(input.levels);
  echo_location_heading(out, frame.frame, echoed_levels);
  for (int bay = 1; bay <= frame.bay_count; ++bay) {
    const auto given = read_from_top(frame.level_count, [&] {
      auto card = cards.next(join("location record of bay ", bay));
      card.integer("BAY");  // For the user's eye only.
      return std::pair{card.integer("ISEC", {0, count_of(input.sections)}), card.integer("NREP")};
    });
    auto& sections = by_bay_[bay - 1];
    // Only the front of the array is overwritten. After a frame of 5 levels, one with NLV 3
    // replaces entries 0 to 2 and keeps 3 and 4; an NLV of 0 keeps them all. Entries that no frame
    // has given are 0.
    std::ranges::copy(given, sections.begin());
    echo_locations(out, bay, std::span(sections).first(echoed_levels));
  }
}

int LocationTable::section_of(const BeamRecord& record) const {
  // Bay and level count from 1 and come from the beam record, so both are checked before they
  // index the table.
  check_position(record, "LOCN (bay)", record.bay, count_of(by_bay_));
  check_position(record, "LEVEL", record.level, max_stories);
  return by_bay_[record.bay - 1][record.level - 1];
}

}  // namespace morva::design::beam
