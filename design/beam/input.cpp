/*
 * Reads the records that describe levels, load combinations and torsion, and joins them into the
 * input for one beam's design. The counts come first, because read_levels and read_factors take
 * their limits from input.counts. read_levels leaves one Basis for each level from 1 to NS, and
 * basis_of finds a beam's level among them. prepare_beam then adds the beam's geometry, force
 * envelope and torsion.
 */
#include "design/beam/input.h"

#include <cstdlib>

#include "design/beam/echo.h"
#include "design/beam/records.h"

namespace morva::design::beam {
namespace {

constexpr MaterialRules material_rules{.bars = beam_bars,
                                       .main_bars = real_bar_numbers,
                                       .tie_bars = real_bar_numbers,
                                       .tie_item = "STIRR",
                                       .repeat_item = "NREP"};

// Ductile design counts even with the working-stress method. The material plays no part, so
// read_levels can ask before it is set.
bool uses_stress_block(const Basis& basis) {
  return basis.construction == Construction::reinforced &&
         (basis.method == Method::strength || basis.ductile);
}

}  // namespace

Counts read_counts(Card& control) {
  constexpr int any = at_least(0).high;
  Counts counts{};
  // The range is the same on both sides of 0, which shuts out the lowest int, whose absolute value
  // does not fit. NF = -3 means 3 frames and a bar schedule.
  const int frames = control.integer("NF", {-any, any});
  counts.frames = std::abs(frames);
  counts.bar_schedule = frames < 0;
  counts.stories = control.integer("NS", {-max_stories, max_stories});
  read_condition_count(control, counts);
  counts.combinations = control.integer("NCOB", {0, max_beam_family_combinations});
  return counts;
}

const Basis& DesignInput::basis_of(const BeamRecord& record) const {
  check_position(record, "LEVEL (up to NS)", record.level, count_of(levels));
  return levels[record.level - 1];
}

void read_levels(CardReader& cards, Listing& out, Basis rules, DesignInput& input) {
  echo_material_heading(out);
  const int level_count = input.counts.stories;
  // The inner loop moves level past all that the record covers. Repeats are limited by
  // max_stories, not by NS: with NS = 5, a record at level 4 with 3 repeats echoes levels 4 to 7,
  // stores 4 and 5, and ends the loop at 8.
  for (int level = 1; level <= level_count;) {
    const auto record = read_material(cards, material_rules, max_stories - level);
    if (uses_stress_block(rules)) record.check_stress_block();
    rules.material = record.material;
    for (const int last = level + record.repeats; level <= last; ++level) {
      echo_material(out, level, record.material);
      if (level <= level_count) input.levels.push_back(rules);
    }
  }
  input.level_labels = read_level_labels(cards, level_count);
}

void read_factors(CardReader& cards, Listing& out, DesignInput& input) {
  input.combinations = read_combinations(cards, input.counts.load_conditions,
                                         input.counts.combinations, out, combination_of_force);
}

std::optional<TorsionRecord> read_torsion_record(CardReader& cards, int max_bays) {
  auto card = cards.next("torsion record");
  TorsionRecord record{};
  record.bay = card.integer("BAY", {0, max_bays});
  record.level = card.integer("LVL");
  record.torsion.dead = {card.real("TLd"), card.real("TMd"), card.real("TRd")};
  record.torsion.live = {card.real("TLl"), card.real("TMl"), card.real("TRl")};
  record.code = card.integer("IDT");
  record.torsion.limited = record.code != 0;
  record.levels_below = card.integer("K");
  // The record that ends a block returns before LVL and K are checked, so their ranges do not
  // matter there.
  if (record.bay == 0) return std::nullopt;

  const auto place = card.place();
  place.within("LVL", record.level, {1, max_stories});
  // Keeps the lowest level reached at 1 or above: LVL 5 allows K up to 4.
  place.within("K", record.levels_below, {0, record.level - 1});
  return record;
}

TorsionTable::TorsionTable(CardReader& cards, Listing& out, int max_bays) {
  echo_torsion_heading(out);
  while (const auto record = read_torsion_record(cards, max_bays)) {
    echo_torsion(out, *record);
    for (int below = 0; below <= record->levels_below; ++below) {
      // A later record for the same bay and level replaces the earlier one.
      by_bay_and_level_[{record->bay, record->level - below}] = record->torsion;
    }
  }
}

Torsion TorsionTable::of(const BeamRecord& record) const {
  const auto entry = by_bay_and_level_.find({record.bay, record.level});
  return entry == by_bay_and_level_.end() ? Torsion{} : entry->second;
}

Beam prepare_beam(const BeamRecord& record, const DesignInput& input,
                  const TorsionTable& torsions) {
  const auto geometry = read_geometry(record, input.basis_of(record).bar_cover());
  const auto forces = working_on(
      record, [&] { return envelope_of(record, input.combinations, geometry.net_span); });
  return {geometry, forces, torsions.of(record)};
}

}  // namespace morva::design::beam
