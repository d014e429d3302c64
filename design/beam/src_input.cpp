#include "design/beam/src_input.h"

#include <algorithm>
#include <cmath>

#include "design/beam/echo.h"
#include "design/beam/records.h"
#include "design/common/plates.h"

namespace morva::design::beam {
namespace {

constexpr int max_sections = 200;

SectionRecord read_section(CardReader& cards, int number) {
  auto card = cards.next(join("section record ", number));
  SectionRecord record{};
  record.id = card.integer("ID");
  record.type = card.integer("TYPE");
  record.values = {card.real("P1"), card.real("P2"), card.real("P3"), card.real("P4"),
                   card.real("P5")};
  record.place = card.place();
  return record;
}

}  // namespace

SrcControl read_src_control(CardReader& cards) {
  auto card = cards.next("design control record");
  return {.counts = read_counts(card),
          .section_count = card.integer("NSEC", {0, max_sections}),
          .ductile = std::abs(card.real("DUCT")) >= 1};
}

SteelSection SectionRecord::section() const {
  const auto [p1, p2, p3, p4, p5] = values;
  const double yield = place.positive("P1 (yield strength)", p1);
  const double depth = place.positive("P2 (depth)", p2);
  if (id < 0) {
    return {yield, depth, place.positive("P3 (web thickness)", p3),
            place.positive("P4 (section modulus)", p4)};
  }
  const ShapeSize size{.depth = depth,
                       .width = place.non_negative("P3 (flange width)", p3),
                       .web = place.positive("P4 (web thickness)", p4),
                       .flange = p5};
  const auto shape = h_shape(size);
  if (shape.has_negative_plate()) place.refuse("P5 (flange thickness)", p5, "0 to half the depth");
  const double modulus = shape.properties().over_depth.elastic_modulus;
  return {yield, depth, size.web, place.positive("section modulus of the plates", modulus)};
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
  echo_section_heading(out);
  for (int number = 1; number <= control.section_count; ++number) {
    input.sections.push_back(read_section(cards, number));
    echo_section(out, input.sections.back());
  }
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
  const int echoed_levels = count_of(input.levels);
  echo_location_heading(out, frame.frame, echoed_levels);
  for (int bay = 1; bay <= frame.bay_count; ++bay) {
    auto& sections = by_bay_[bay - 1];
    for (int level = frame.level_count; level > 0;) {
      auto card = cards.next(join("location record of bay ", bay, ", level ", level));
      card.integer("BAY");  // For the user's eye only.
      const int section = card.integer("ISEC", {0, count_of(input.sections)});
      const int repeats = std::min(card.integer("NREP", at_least(0)), level - 1);
      for (int n = 0; n <= repeats; ++n) sections[--level] = section;
    }
    echo_locations(out, bay, std::span(sections).first(echoed_levels));
  }
}

int LocationTable::section_of(const BeamRecord& record) const {
  check_position(record, "LOCN (bay)", record.bay, count_of(by_bay_));
  check_position(record, "LEVEL", record.level, max_stories);
  return by_bay_[record.bay - 1][record.level - 1];
}

}  // namespace morva::design::beam
