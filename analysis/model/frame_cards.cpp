/*
 * Turns the cards of one frame into its levels, with beams, columns, panels and braces resolved to
 * rows of the property tables. The reader first builds empty levels from the building's stories,
 * top first, and then appends to them in the fixed order of the cards: lines, bays, columns,
 * panels, braces. Bays and columns come either by type, one card for the full height, or by level,
 * with a count of the levels to generate. The frame keeps pointers into the property tables, so
 * those must outlive it and not be resized.
 */
#include "analysis/model/frame_cards.h"

#include <algorithm>

namespace morva::analysis {
namespace {

/// The numbers of a beam or column location card, whichever of them its form gives.
struct BeamCard {
  int bay;            ///< BAY
  int line_i;         ///< IC
  int line_j;         ///< JC
  int beam = 0;       ///< BID or BTY
  int generated = 0;  ///< GEN
  int loading = 0;    ///< VL or VTY
};

struct ColumnCard {
  int line;           ///< LINE
  int towards;        ///< KCOL
  int column = 0;     ///< CID or CTY
  int generated = 0;  ///< GEN
};

/// The words for a panel card or a bracing card.
struct StoryMemberCard {
  std::string_view name;
  std::string_view first_line;
  std::string_view second_line;
  std::vector<StoryMember> Level::*members;
};

constexpr StoryMemberCard panel_card{"panel card", "COL-I", "COL-J", &Level::panels};
constexpr StoryMemberCard bracing_card{"bracing card", "UC", "LC", &Level::braces};

constexpr std::string_view beam_card_name = "beam location card";
constexpr std::string_view column_card_name = "column location card";

/// How many levels a card stands for; a negative GEN takes all that are left.
int levels_filled(int generated, int levels_left) {
  // Needs at least one level left. With 6 left, a GEN of 3 fills 4 levels, while 9 and -1 both
  // fill all 6.
  return generated < 0 ? levels_left : 1 + std::min(generated, levels_left - 1);
}

// Card numbers count from 1 and 0 means no member, so 3 gives the row at index 2. The range is not
// tested here; it is a precondition.
template <class Property>
const Property* row_of(const std::vector<Property>& table, int number) {
  return number == 0 ? nullptr : &table[number - 1];
}

void check_panel_section(const StoryMember& panel, const Card& card) {
  const auto& section = *panel.property;
  // Written as a negated comparison so that a NaN is refused too, which a test for A <= 0 would
  // let through.
  if (!panel.is_flexural_panel() && !(section.area > 0)) {
    card.refuse("CID", section.id, "for a shear panel, a property with A above 0");
  }
  if (panel.is_flexural_panel() && section.major_shear_area > 0 && section.shear_modulus == 0) {
    card.refuse("CID", section.id, "for a flexural panel with MAJ SA, a property with G not 0");
  }
}

// Holds the state of one pass over a frame's cards. Each bay and each line adds one entry to every
// level, so the position in those lists follows the order of reading and not the BAY or LINE
// number on the card.
class FrameReader {
 public:
  FrameReader(int number, const FrameHeader& header, const FrameContext& context, CardReader& cards)
      : header_(header),
        properties_(context.properties),
        cards_(cards),
        simplified_(context.control.simplified_frames),
        general_types_(context.control.has_general_types()),
        top_story_(context.control.story_count - header.level_count),
        lines_{1, header.line_count} {
    frame().number = number;
    frame().header = header;
    frame().has_vertical_load = !properties_.loadings.empty();
    frame().loads_on_clear_span = context.control.loading_code == 0;
    // A frame with fewer levels than the building takes the last stories: with 10 stories and 6
    // levels, `top_story_` is 4 and the levels take indices 4 to 9. The four empty lists are the
    // members, which the reading functions fill.
    for (int index = 0; index < header.level_count; ++index) {
      const auto& story = context.building.stories[top_story_ + index];
      frame().levels.push_back({index, story.level, story.label, story.height, {}, {}, {}, {}});
    }
  }

  // Works only on an expiring reader, since it moves the result out. The calls must keep this
  // order because each takes the next cards of the input.
  FrameInput read() && {
    frame().lines = simplified_ ? read_spacings() : read_coordinates();
    for (int bay = 1; bay <= header_.bay_count; ++bay) {
      general_types_ ? read_bay_by_type(bay) : read_bay_by_level(bay);
    }
    for (int line = 1; line <= header_.line_count; ++line) {
      general_types_ ? read_line_by_type(line) : read_line_by_level(line);
    }
    read_story_members(panel_card, header_.panel_count);
    read_story_members(bracing_card, header_.brace_count);
    return std::move(input_);
  }

 private:
  FrameType& frame() { return input_.type; }

  /// Simplified input has no cards for the bay and the second line of a single-line frame.
  [[nodiscard]] bool is_implied() const { return simplified_ && header_.is_single_line; }

  std::vector<Point> read_coordinates() {
    std::vector<Point> lines(header_.line_count);
    // A frame without lines has no coordinate card; asking for one would take a card that belongs
    // to the next step.
    if (lines.empty()) return lines;
    auto card = cards_.next("column line coordinates");
    for (auto& line : lines) line = {card.real("X"), card.real("Y")};
    return lines;
  }

  std::vector<Point> read_spacings() {
    // The second line stands 10 away along X, which gives the implied bay a length and the column
    // a line to face.
    if (is_implied()) return {{0, 0}, {10, 0}};
    std::vector<Point> lines(header_.line_count);
    if (lines.size() < 2) return lines;
    auto card = cards_.next("column line spacings");
    for (std::size_t n = 1; n < lines.size(); ++n)
      lines[n].x = lines[n - 1].x + card.real("spacing");
    return lines;
  }

  void read_bay_by_type(int bay) {
    // Without a card, bay n joins lines n and n + 1 and has no beam and no loading.
    BeamCard given{bay, bay, bay + 1};
    if (!is_implied()) {
      auto card = cards_.next(beam_card_name);
      // A braced list is evaluated from left to right, which is what takes the fields in card
      // order. The arguments of an ordinary function call would not promise that.
      if (!simplified_) given = {card.integer("BAY"), card.integer("IC"), card.integer("JC")};
      given.beam = card.integer("BTY", {0, count_of(properties_.beam_types.rows)});
      // With no loadings in the input VTY may hold any number, because place_bay then stores 0 in
      // its place.
      given.loading = card.integer("VTY", frame().has_vertical_load
                                              ? Range{0, count_of(properties_.loading_types.rows)}
                                              : any_number);
      check_lines(given, card);
    }
    input_.beam_cards.push_back({given.bay, given.line_i, given.line_j, given.beam, given.loading});
    for (auto& level : frame().levels) {
      const int story = top_story_ + level.index;
      BeamCard rows = given;
      // The type tables have a row for each story of the building, so the lookup uses the story
      // and not the level of the frame.
      rows.beam = properties_.beam_types.row_at(given.beam, story);
      if (frame().has_vertical_load) {
        rows.loading = properties_.loading_types.row_at(given.loading, story);
      }
      place_bay(level, rows);
    }
  }

  // Reads cards until the bay is filled down to the last level. Each card fills at least one
  // level, so the loop ends, and `above` starts empty for each bay so that nothing carries over
  // from the bay before.
  void read_bay_by_level(int bay) {
    std::optional<BeamCard> above;
    for (int index = 0; index < header_.level_count;) {
      const int left = header_.level_count - index;
      const auto given = read_beam_card(bay, left, above);
      input_.beam_cards.push_back({given.bay, left, given.line_i, given.line_j, given.beam,
                                   given.generated, given.loading});
      for (int n = levels_filled(given.generated, left); n > 0; --n) {
        place_bay(frame().levels[index++], given);
      }
      above = given;
    }
  }

  BeamCard read_beam_card(int bay, int levels_left, const std::optional<BeamCard>& above) {
    // The default GEN covers all levels left, so an implied bay is complete after a single pass.
    BeamCard given{.bay = bay, .line_i = bay, .line_j = bay + 1, .generated = levels_left - 1};
    if (is_implied()) return given;
    auto card = cards_.next(beam_card_name);
    if (!simplified_) {
      // Any number is accepted at first, since 0 stands for the line of the card above;
      // check_lines tests the range once that is filled in.
      given = {card.integer("BAY"), read_number(card, "IC", any_number),
               read_number(card, "JC", any_number)};
    }
    given.beam = read_number(card, "BID", {0, count_of(properties_.beams)});
    given.generated = read_generated(card, levels_left);
    given.loading = read_number(card, "VL", loading_rows(properties_));
    // A 0 takes over the line only from a card with the same BAY. If IC was 2 above, a 0 here
    // becomes 2; on the first card of a bay it stays 0 and is refused.
    if (above && above->bay == given.bay) {
      if (given.line_i == 0) given.line_i = above->line_i;
      if (given.line_j == 0) given.line_j = above->line_j;
    }
    check_lines(given, card);
    return given;
  }

  // Simplified input cuts GEN to the levels left, so the listing shows the cut value. Otherwise
  // the listing shows GEN as given and levels_filled alone applies the limit.
  int read_generated(Card& card, int levels_left) const {
    const int generated = card.integer("GEN");
    return simplified_ ? std::min(generated, levels_left - 1) : generated;
  }

  void check_lines(const BeamCard& given, const Card& card) const {
    card.place().within("IC", given.line_i, lines_);
    card.place().within("JC", given.line_j, lines_);
  }

  void place_bay(Level& level, const BeamCard& rows) {
    const int loading = frame().has_vertical_load ? rows.loading : 0;
    level.bays.push_back(
        {{rows.line_i - 1, rows.line_j - 1}, row_of(properties_.beams, rows.beam), loading});
    // Bays share one expanded loading for each row number, so a row used on many levels is
    // expanded once.
    if (loading != 0 && !frame().loadings.contains(loading)) {
      frame().loadings[loading] = expand_loading(properties_.loadings, loading);
    }
  }

  /// In simplified input every column faces the last line, and that one faces the first.
  [[nodiscard]] ColumnCard along_frame(int line) const {
    return {.line = line, .towards = line == header_.line_count ? 1 : header_.line_count};
  }

  void read_line_by_type(int line) {
    const auto& types = properties_.column_types;
    auto given = along_frame(line);
    // The second line of an implied frame has no card and keeps column type 0.
    if (!is_implied() || line == 1) {
      auto card = cards_.next(column_card_name);
      if (!simplified_) given.line = card.integer("LINE");
      given.column = card.integer("CTY", {0, count_of(types.rows)});
      // KCOL has to name a line only if the type puts a column on at least one level of this
      // frame; otherwise it is read but may be anything.
      const bool stands = std::ranges::any_of(frame().levels, [&](const Level& level) {
        return types.row_at(given.column, top_story_ + level.index) != 0;
      });
      if (!simplified_) given.towards = card.integer("KCOL", stands ? lines_ : any_number);
    }
    input_.column_cards.push_back({given.line, given.column, given.towards});
    for (auto& level : frame().levels) {
      place_column(level, types.row_at(given.column, top_story_ + level.index), given.towards);
    }
  }

  void read_line_by_level(int line) {
    for (int index = 0; index < header_.level_count;) {
      const int left = header_.level_count - index;
      const auto given = read_column_card(line, left);
      input_.column_cards.push_back(
          {given.line, left, given.column, given.towards, given.generated});
      for (int n = levels_filled(given.generated, left); n > 0; --n) {
        place_column(frame().levels[index++], given.column, given.towards);
      }
    }
  }

  ColumnCard read_column_card(int line, int levels_left) {
    auto given = along_frame(line);
    given.generated = levels_left - 1;
    // The generated line carries no column; its GEN of all levels left ends the loop in
    // read_line_by_level after one turn.
    if (is_implied() && line == 2) return given;
    auto card = cards_.next(column_card_name);
    if (!simplified_) given.line = card.integer("LINE");
    given.column = read_number(card, "CID", {0, count_of(properties_.columns)});
    if (!simplified_) {
      // CID must be read before KCOL, both for the order on the card and because it decides which
      // range KCOL has to meet.
      given.towards = read_number(card, "KCOL", given.column != 0 ? lines_ : any_number);
    }
    given.generated = read_generated(card, levels_left);
    return given;
  }

  // Stores the faced line from 0, and -1 for a KCOL of 0 or below, which can occur only where
  // there is no column.
  void place_column(Level& level, int row, int towards) const {
    level.columns.push_back({row_of(properties_.columns, row), std::max(towards, 0) - 1});
  }

  /// A card stands for its own member and GEN more below it, as far as the count goes.
  void read_story_members(const StoryMemberCard& kind, int count) {
    for (int number = 1; number <= count;) {
      auto card = cards_.next(kind.name);
      StoryMember member{
          .number = number,
          .level = read_number(card, "LEVEL", {1, header_.level_count}),
          .lines = {read_number(card, kind.first_line, lines_) - 1,
                    read_number(card, kind.second_line, lines_) - 1},
          .property =
              row_of(properties_.columns, card.integer("CID", {1, count_of(properties_.columns)}))};
      const int generated = card.integer("GEN");
      // Keeps the copies within the count: with 5 members, a card for number 4 and a GEN of 3
      // makes one copy. A negative GEN makes none.
      const int copies = std::clamp(generated, 0, count - number);
      // LEVEL counts from the bottom, so a card at level 3 has room for 2 copies. A third would
      // have level 0 and an index past the end of the levels.
      if (copies >= member.level) {
        card.refuse("GEN", generated,
                    join("at most ", member.level - 1, ", the levels below LEVEL"));
      }
      // The address of the member list tells the two kinds apart; the section rules hold for
      // panels alone.
      if (kind.members == &Level::panels) check_panel_section(member, card);
      // Each copy lies one level lower and takes the next number. Level 6 of 6 goes to index 0,
      // level 5 to index 1. Afterwards `number` is that of the next card's member.
      for (int n = 0; n <= copies; ++n, --member.level) {
        member.number = number++;
        (frame().levels[header_.level_count - member.level].*kind.members).push_back(member);
      }
    }
  }

  // The header, tables and card source are only referred to, so they must live until `read`
  // returns.
  const FrameHeader& header_;
  const Properties& properties_;
  CardReader& cards_;
  bool simplified_;
  bool general_types_;
  int top_story_;
  Range lines_;
  FrameInput input_{};
};

}  // namespace

FrameHeader read_frame_header(const Control& control, CardReader& cards) {
  auto name = cards.next_line("frame ID line").text(28);
  auto card = cards.next("frame header card");
  return {.name = std::move(name),
          .id = card.integer("IDFR"),
          .level_count = card.integer("NLEV", {1, control.story_count}),
          .line_count = card.integer("NCL", at_least(0)),
          .bay_count = card.integer("NB", at_least(0)),
          .panel_count = card.integer("NPAN", at_least(0)),
          .brace_count = card.integer("NBR", at_least(0))};
}

// Changes a copy, so the caller's header keeps the counts as given. The flag is what later tells
// the reader that the second line and the bay were not in the input.
FrameHeader with_single_line_rule(FrameHeader header, const Control& control) {
  if (control.single_line_frames && header.line_count == 1) {
    header.is_single_line = true;
    header.line_count = 2;
    header.bay_count = 1;
  }
  return header;
}

FrameInput read_frame_cards(int number, const FrameHeader& header, const FrameContext& context,
                            CardReader& cards) {
  return FrameReader(number, header, context, cards).read();
}

}  // namespace morva::analysis
