/*
 * Checks the number of words that the phases of an analysis say they need against sums written out
 * term by term. One set of story, frame, load and mode counts serves all cases; analysis type,
 * gravity and the other arguments vary.
 */
#include "analysis/budget.h"

#include "tests/support/workspace.h"

namespace morva::analysis {
namespace {

/// Ten stories, four frames, five load conditions and twelve modes.
Control control_of(int type, double gravity = 0) {
  ControlCard card{};
  card.story_count = 10;
  card.frame_count = 4;
  card.load_condition_count = 5;
  card.analysis_type = type;
  card.frequency_count = 12;
  // The two statics cases differ in gravity alone: 0.99e-10 expects 2417 words and -1e-10 expects
  // 120 more, so a negative value can bring in P-delta too.
  card.gravity = gravity;
  return checked_control({card, {}}, release_1_1.input_forms);
}

TEST(Budget, EachPhaseNeedsTheSumOfItsTables) {
  const FrameHeader tall{"", 1, 10, 5, 0, 0, 0};
  const FrameHeader wide{"", 1, 30, 20, 0, 0, 0};
  const struct {
    std::string_view name;
    Need need;
    // Left as sums, so that a mismatch can be followed to one term.
    Words expected;
  } cases[] = {
      {"tall frame", frame_need(control_of(0), tall), 235 + 110 + 1692},
      {"wide frame", frame_need(control_of(0), wide), 235 + 1240 + 16512},
      {"statics", static_need(control_of(0, 0.99e-10)), 201 + 900 + 210 + 900 + 90 + 116},
      {"statics, P-delta", static_need(control_of(0, -1e-10)), 2417 + 120},
      {"spectrum", modal_need(control_of(6)), 369 + 900 + 240 + 900},
      {"approximate, P-delta", modal_need(control_of(-6, 9.8)), 489 + 2040 + 360},
      {"history", history_need(control_of(4), 50, -200), 81 + 1710 + 400 + 50 + 30},
      {"history, P-delta", history_need(control_of(8, 9.8), 50, 200), 81 + 1710 + 1500 + 900},
      {"displacements", displacement_need(control_of(7), 12), 369 + 1140 + 116},
      {"member forces", member_force_need(control_of(7), tall, 12),
       379 + 60 + 570 + 144 + 903 + 63 * 19 + 96},
  };
  for (const auto& [name, need, expected] : cases) EXPECT_EQ(need.words, expected) << name;
}

}  // namespace
}  // namespace morva::analysis
