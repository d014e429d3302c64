/*
 * Walks the levels of a frame and stops at the first member whose length cannot be used. Columns,
 * bays, panels and braces share one length test, which reports a value that is not finite as an
 * arithmetic error and one that is too small as a stop. The loads of a bay are checked after its
 * own lengths have passed.
 */
#include <cmath>

#include "analysis/model/frame_cards.h"

namespace morva::analysis {
namespace {

/// What is left of a length between its rigid zones must be more than round-off.
void require_length(std::string_view member, std::string_view what, double length,
                    double full_length = 0) {
  // This comes first because an infinite length would pass the comparison below.
  if (!std::isfinite(length)) throw arithmetic_error(join(member, ": ", what));
  // For a level height of 3 the clear height must exceed 3e-12. Without a full length the limit is
  // 0.
  if (length > 1e-12 * full_length) return;
  throw return_code_stop(join(member, ": ", what, " = ", length, "; allowed: above 0"));
}

void check_level(const FrameType& frame, const Level& level) {
  for (int line = 0; line < count_of(level.columns); ++line) {
    const auto& [property, towards] = level.columns[line];
    // An empty place may hold -1 as the line it faces, so it must be skipped before the segment is
    // looked up.
    if (property == nullptr) continue;
    const auto name = frame.name_of(level, "column line", line);
    require_length(name, "the distance to line KCOL", frame.segment({line, towards}).length);
    require_length(name, "the clear height HEIGHT - DT - DB", clear_height(*property, level),
                   level.height);
  }
  for (int index = 0; index < count_of(level.bays); ++index) {
    const auto& bay = level.bays[index];
    const auto name = frame.name_of(level, "bay", index);
    require_length(name, "the span from IC to JC", frame.span(bay));
    require_length(name, "the clear span between WI and WJ", frame.clear_span(bay),
                   frame.span(bay));
    // Row 0 means no loading and has no entry, so `at` would throw.
    if (bay.loading_row == 0) continue;
    for (const auto& load : frame.loadings.at(bay.loading_row)) {
      check_positions(load, frame.loaded_span(bay), name);
    }
  }
  for (const auto& panel : level.panels) {
    require_length(frame.name_of(level, "panel", panel.number - 1), "the width from COL-I to COL-J",
                   frame.segment(panel.lines).length);
  }
  for (const auto& brace : level.braces) {
    require_length(frame.name_of(level, "brace", brace.number - 1), "the plan length from UC to LC",
                   frame.segment(brace.lines).length);
  }
}

}  // namespace

void check_frame(const FrameType& frame) {
  for (const auto& level : frame.levels) check_level(frame, level);
}

}  // namespace morva::analysis
