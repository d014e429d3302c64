/*
 * Prints a frame as it was understood from its cards. Each kind of member appears as the cards
 * that were given, and bays and lines also as a map of all levels after generation, so the effect
 * of GEN or of a type can be compared with the input. The maps share one routine that takes a
 * function for the number at each place. The listing relies on the frame having been read
 * completely.
 */
#include "analysis/model/frame_report.h"

#include "analysis/model/tables.h"

namespace morva::analysis {
namespace {

/// A map of the frame: `number_at(level, n)` for each level and each of `count` bays or lines.
template <class NumberAt>
void print_generated(Listing& out, const FrameType& frame, std::string_view what, int count,
                     NumberAt number_at) {
  constexpr int band_width = 18;
  print_heading(out, 1, join("*** GENERATED ", what));
  // A wide frame is split into bands printed one below the other. The story number takes 5 places
  // and each entry 4, so a full band of 18 is 77 wide.
  for (const auto band : bands(count, band_width)) {
    out.blank_lines(3);
    out.put("STORY");
    out.row(band.numbers(), I<4>);
    for (const auto& level : frame.levels) {
      out.put(I<5>(level.number));
      for (int n = band.first; n < band.end; ++n) out.put(I<4>(number_at(level, n)));
      out.line();
    }
  }
}

void print_beams(Listing& out, const FrameInput& input, bool general_types) {
  const auto& frame = input.type;
  const int bays = frame.header.bay_count;
  print_heading(out, 1, "*** BEAM LOCATIONS");
  // The headings match the rows as the reader stored them: five numbers for a card by type, seven
  // for one by level. A change to either order has to be made in both places.
  out.line(general_types ? "  BAY   IC   JC  BTY  VTY" : "  BAY  LEV   IC   JC  BID  GEN   VL");
  for (const auto& card : input.beam_cards) out.row(card, I<5>);
  print_generated(out, frame, "BEAM LOCATIONS", bays,
                  [](const Level& level, int bay) { return level.bays[bay].section().id; });
  // Without vertical loads every bay has loading row 0, so the maps would hold nothing.
  if (!frame.has_vertical_load) return;
  for (int load_case = 0; load_case < vertical_case_count; ++load_case) {
    print_generated(out, frame, "BEAM LOADS...LOAD CASE " + std::string(load_case + 1, 'I'), bays,
                    [&](const Level& level, int bay) { return level.loading_row(bay, load_case); });
  }
}

void print_columns(Listing& out, const FrameInput& input, bool general_types) {
  if (!general_types) {
    print_heading(out, 1, "*** COLUMN LOCATIONS");
    out.line(" LINE  LEV  CID KCOL  GEN");
  }
  for (const auto& card : input.column_cards) out.row(card, I<5>);
  print_generated(out, input.type, "COLUMN LOCATIONS", input.type.header.line_count,
                  [](const Level& level, int line) {
                    const auto* const property = level.columns[line].property;
                    // An empty place shows as 0, the same number that a card uses for no column.
                    return property != nullptr ? property->id : 0;
                  });
}

void print_story_members(Listing& out, const std::vector<StoryMember>& members,
                         std::string_view heading, std::string_view columns, int width) {
  // A frame without such members gets no heading either.
  if (members.empty()) return;
  print_heading(out, 1, heading);
  out.line(columns);
  for (const auto& member : members) {
    // Lines are stored from 0 and printed from 1, as on the cards. Generated members are in the
    // list too, each with its own level.
    out.line(I<5>(member.level), I(width, member.lines.first + 1),
             I(width, member.lines.second + 1), I(width, member.property->id));
  }
}

}  // namespace

void print_frame_header(Listing& out, const FrameHeader& header) {
  out.line(form_feed);
  out.line("*** ", header.name);
  out.line();
  out.line("FRAME ID NUMBER-------------- ", I<4>(header.id));
  out.line("NUMBER OF STORY LEVELS------- ", I<4>(header.level_count));
  out.line("NUMBER OF COLUMN LINES------- ", I<4>(header.line_count));
  out.line("NUMBER OF BAYS--------------- ", I<4>(header.bay_count));
  out.line("NUMBER OF PANEL ELEMENTS----- ", I<4>(header.panel_count));
  out.line("NUMBER OF BRACING ELEMENTS--- ", I<4>(header.brace_count));
  out.line();
}

void print_frame_input(Listing& out, const FrameInput& input, const Control& control) {
  const auto& frame = input.type;
  print_heading(out, 1, "*** COLUMN LINE COORDINATES");
  out.line(" LINE", X<9>, "X", X<9>, "Y");
  for (int line = 0; line < count_of(frame.lines); ++line) {
    out.line(I<5>(line + 1), F<10, 3>(frame.lines[line].x), F<10, 3>(frame.lines[line].y));
  }
  // A frame without bays skips the beam part, while the column part is printed in any case.
  if (frame.header.bay_count > 0) print_beams(out, input, control.has_general_types());
  print_columns(out, input, control.has_general_types());
  // The members are spread over the levels, so they are gathered in card order before printing.
  // The last argument is the field width that fits the headings.
  print_story_members(out, frame.in_card_order(&Level::panels), "*** PANEL CARDS",
                      "LEVEL  COL-I  COL-J    CID", 7);
  print_story_members(out, frame.in_card_order(&Level::braces), "*** BRACING ELEMENT CARDS",
                      "LEVEL   UC   LC  CID", 5);
}

}  // namespace morva::analysis
