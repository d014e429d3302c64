#pragma once

// How the listing of every design program begins.

#include <span>
#include <string_view>

#include "exchange/title.h"
#include "platform/card_reader.h"
#include "platform/listing.h"

namespace morva::design {

/// The number of the listing in the file-name prompt of every design program.
inline constexpr int listing_unit = 2;

/// The program's name between asterisks, and the sketch of its section, if it has one.
struct Banner {
  std::string_view line;
  std::span<const std::string_view> sketch = {};
  int blank_lines_after_sketch = 4;
};

void print_banner(Listing& out, const Banner& banner);

/// The title between its underlines, and two empty lines.
void print_title(Listing& out, const Title& title);

/// The counts that the beam and brace programs echo from their design control record.
struct BeamFamilyCounts {
  int frames;           ///< NF
  int stories;          ///< NS
  int load_conditions;  ///< NLD
  int combinations;     ///< NCOB
  Place control;        ///< Of the design control record, up to NLD
};

inline constexpr int max_beam_family_combinations = 40;

/// Reads the item NLD of those programs, where a negative value stands for the usual seven
/// conditions, and keeps its place.
void read_condition_count(Card& control, BeamFamilyCounts& counts);

/// Refuses an NLD above the load conditions of the analysis, `analysis_count`, which every member
/// of the design data has: the first member met is enough. A smaller NLD takes the first ones.
void check_condition_count(const BeamFamilyCounts& counts, int analysis_count);

/// Refuses NLD = `given` for a design data file of `analysis_count` load conditions; `bound`
/// reads like "at most".
[[noreturn]] void refuse_condition_count(const Place& control, int given, int analysis_count,
                                         std::string_view bound);

void print_counts(Listing& out, const BeamFamilyCounts& counts);

}  // namespace morva::design
