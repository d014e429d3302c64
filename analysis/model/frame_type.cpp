/*
 * Derives plan geometry, neighbouring levels, member lists and report names from a frame type's
 * stored lines, levels and property pointers, and changes none of them. Spans come from segment(),
 * and clear spans subtract the beam's rigid ends from them.
 */
#include "analysis/model/frame_type.h"

#include <algorithm>
#include <cmath>

namespace morva::analysis {

bool LinePair::covers(LinePair other) const {
  return std::min(first, second) <= std::min(other.first, other.second) &&
         std::max(first, second) >= std::max(other.first, other.second);
}

const BeamProperty& Bay::section() const {
  // Static, so that the returned reference stays valid after the call.
  static constexpr BeamProperty no_beam{};
  return beam != nullptr ? *beam : no_beam;
}

Segment FrameType::segment(LinePair ends) const {
  const Point start = lines[ends.first];
  const double dx = lines[ends.second].x - start.x;
  const double dy = lines[ends.second].y - start.y;
  const double length = std::sqrt(square(dx) + square(dy));
  // The two lines must stand apart in plan, since the direction is divided by the distance.
  return {start, length, dx / length, dy / length};
}

double FrameType::clear_span(const Bay& bay) const {
  return span(bay) - bay.section().rigid_i - bay.section().rigid_j;
}

const Level* FrameType::level_below(const Level& level, int stories) const {
  // Levels are stored from the top, so going down adds to the index: from index 2, -1 story leads
  // to index 1, the level above.
  const int index = level.index + stories;
  return index >= 0 && index < count_of(levels) ? &levels[index] : nullptr;
}

std::vector<StoryMember> FrameType::in_card_order(std::vector<StoryMember> Level::*kind) const {
  std::vector<StoryMember> members;
  for (const auto& level : levels) {
    members.insert(members.end(), (level.*kind).begin(), (level.*kind).end());
  }
  std::ranges::sort(members, {}, &StoryMember::number);
  return members;
}

std::string FrameType::name_of(const Level& level, std::string_view kind, int index) const {
  return join("frame type ", number, ", level ", level.number, ", ", kind, " ", index + 1);
}

}  // namespace morva::analysis
