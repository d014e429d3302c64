#pragma once

#include <optional>
#include <vector>

#include "analysis/model/control.h"

namespace morva::analysis {

/// What the spectrum card and the response analysis card have in common.
struct EarthquakeCard {
  std::string heading;
  double scale = 0;  ///< Turns the given accelerations into the units of the analysis.
  double angle = 0;  ///< Degrees from Y toward X.
  std::array<int, 4> output_codes{};
  int axes_code = 0;  ///< COOR. SYSTEM CODE: 1 the earthquake's axes, 2 both, else the building's.
};

/// A point of a spectrum, a ground motion or a response.
struct TimedValue {
  double time;  ///< A period, or an instant.
  double value;
};

struct SpectrumCard : EarthquakeCard {
  int listed_modes = 0;  ///< NLM: the lowest modes, whose own responses are printed.
  double damping = 0;    ///< Of all modes, for their correlation.
  double duration = 0;   ///< S: of the strong motion, for the double sum.
  std::vector<TimedValue> spectrum;
};

struct ResponseCard : EarthquakeCard {
  int acceleration_count = 0;  ///< NACC; negative for values at a constant interval.
  int step_count = 0;          ///< NT
  double time_step = 0;        ///< DT
};

struct DampingCard {
  int mode;  ///< Only echoed: the cards belong to the modes in their order.
  double ratio;
  bool was_reset;  ///< The card gave critical damping or more.
};

struct GroundMotion {
  std::optional<double> interval;
  std::vector<TimedValue> points;
};

[[nodiscard]] SpectrumCard read_spectrum_card(const Control& control, CardReader& cards);
[[nodiscard]] ResponseCard read_response_card(const Control& control, CardReader& cards);
[[nodiscard]] std::vector<DampingCard> read_damping_cards(int mode_count, CardReader& cards);
[[nodiscard]] GroundMotion read_ground_motion(const ResponseCard& response, CardReader& cards);

}  // namespace morva::analysis
