/*
 * Reads the input cards of an earthquake analysis into plain records, either for a response
 * spectrum or for a time history. Both kinds share the handling of the angle and of the output
 * codes. Fields come off a card in the order of the calls, so moving one call changes the meaning
 * of the numbers after it. The response analysis card has to be read before the ground motion,
 * because its NACC gives the number and the layout of the points.
 */
#include "analysis/solution/earthquake_cards.h"

#include <algorithm>
#include <cmath>

#include "analysis/solution/assembly.h"

namespace morva::analysis {
namespace {

constexpr int heading_width = 28;

/// Where the stories move in one direction only, an earthquake square to it would excite no mode.
double read_angle(const Control& control, Card& card) {
  const double angle = card.real("ANGLE");
  if (control.freedoms.count == 1) {
    // The angle runs from Y toward X, so the share along X is its sine: with only X free, 90
    // degrees gives 1 and passes, while 0 degrees gives 0 and is refused.
    const bool along_x_only = control.freedoms.first == along_x;
    // The share of the ground motion in the free direction; cos 90 degrees is 6e-17, not 0.
    const double share = along_x_only ? std::sin(radians(angle)) : std::cos(radians(angle));
    if (std::abs(share) < 1e-9) {
      card.refuse("ANGLE", angle,
                  join("an angle with a part along ", along_x_only ? "X" : "Y",
                       ", the stories' one direction (NSTC = ", control.translation_code,
                       "); this one moves no mode"));
    }
  }
  return angle;
}

void read_codes(const Control& control, Card& card, EarthquakeCard& earthquake) {
  for (int& code : earthquake.output_codes) code = card.integer("OUTPUT CODE");
  earthquake.axes_code = card.integer("COOR. SYSTEM CODE");
  // The code is taken from the card even when it has no effect; one free direction leaves nothing
  // to turn, so 0 replaces it.
  if (control.freedoms.count == 1) earthquake.axes_code = 0;
}

}  // namespace

SpectrumCard read_spectrum_card(const Control& control, CardReader& cards) {
  SpectrumCard result;
  result.heading = cards.next_line("spectrum heading line").text(heading_width);
  auto card = cards.next("spectrum card");
  const int pair_count = card.integer("NPC", at_least(2));
  // NLM is brought to the nearer limit instead of being refused: with 5 frequencies, 8 becomes 5
  // and -1 becomes 0. The report takes this many modal columns.
  result.listed_modes = std::clamp(card.integer("NLM"), 0, control.frequency_count);
  result.scale = card.real("ACCEL.");
  result.angle = read_angle(control, card);
  result.damping = card.non_negative_real("DAMPING");
  result.duration = card.real("S");
  // An S of 0 or less is replaced by 1000.
  if (result.duration <= 0) result.duration = 1000;
  read_codes(control, card, result);

  auto& spectrum = result.spectrum;
  while (count_of(spectrum) < pair_count) {
    const TimedValue point{card.real("PERIOD"), card.real("ACCELERATION")};
    // Periods must strictly rise, so an equal one is refused too. The first point has none before
    // it, and back() needs one.
    if (!spectrum.empty() && point.time <= spectrum.back().time) {
      card.refuse("PERIOD", point.time, join("above the one before, ", spectrum.back().time));
    }
    spectrum.push_back(point);
  }
  return result;
}

ResponseCard read_response_card(const Control& control, CardReader& cards) {
  ResponseCard result;
  result.heading = cards.next_line("acceleration heading line").text(heading_width);
  auto card = cards.next("response analysis card");
  result.acceleration_count = card.integer("NACC");
  // The sign only chooses the layout and the magnitude counts the points, so -1, 0 and 1 all give
  // fewer than two.
  if (Range{-1, 1}.contains(result.acceleration_count)) {
    card.refuse("NACC", result.acceleration_count, "2 or more, of either sign");
  }
  result.step_count = card.integer("NT", at_least(1));
  result.scale = card.real("SCALE FACTOR");
  result.angle = read_angle(control, card);
  result.time_step = card.positive_real("DT");
  read_codes(control, card, result);
  return result;
}

std::vector<DampingCard> read_damping_cards(int mode_count, CardReader& cards) {
  std::vector<DampingCard> result;
  while (count_of(result) < mode_count) {
    auto card = cards.next("damping card");
    const int mode = card.integer("MODE");
    const double ratio = card.non_negative_real("DAMPING");
    // A ratio of 1.2 is stored as 0.999 with was_reset set, which print_damping reports.
    result.push_back({mode, ratio < 1 ? ratio : 0.999, ratio >= 1});
  }
  return result;
}

GroundMotion read_ground_motion(const ResponseCard& response, CardReader& cards) {
  GroundMotion motion;
  if (response.acceleration_count < 0) {
    motion.interval = cards.next("time interval card").real("TIME INTERVAL");
  }
  auto card = cards.next("ground acceleration cards");
  double time = 0;
  while (count_of(motion.points) < std::abs(response.acceleration_count)) {
    // Braces are evaluated from left to right, so TIME is read before ACCELERATION. With an
    // interval of 0.02 no times are read, and the points get 0, 0.02, 0.04 and so on.
    motion.points.push_back(
        {motion.interval ? time : card.real("TIME"), card.real("ACCELERATION")});
    time += motion.interval.value_or(0);
  }
  return motion;
}

}  // namespace morva::analysis
