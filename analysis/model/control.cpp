/*
 * Checks the control card and turns it into the `Control` that the analysis works with. The type
 * of analysis is looked up first, because it decides which ranges the counts must keep. The
 * adjustments come after the checks and change only the copy in `Control`, so a refusal concerns
 * the value as it was given.
 */
#include "analysis/model/control.h"

#include <algorithm>
#include <cmath>

#include "exchange/limits.h"

namespace morva::analysis {
namespace {

// The sign matters beyond this table: `has_frames` is false for a negative code. A code without a
// row, such as 5, is refused.
constexpr std::array<AnalysisType, 12> analysis_types{{
    // ITYPE, earthquake, building response, member forces
    {0, Earthquake::none, false, true},
    {1, Earthquake::none, false, false},
    {2, Earthquake::none, false, true},
    {3, Earthquake::spectrum, false, true},
    {4, Earthquake::time_history, false, true},
    {6, Earthquake::spectrum, true, false},
    {7, Earthquake::spectrum, true, true},
    {8, Earthquake::time_history, true, false},
    {9, Earthquake::time_history, true, true},
    {-1, Earthquake::none, false, false},
    {-6, Earthquake::spectrum, true, false},
    {-8, Earthquake::time_history, true, false},
}};

AnalysisType type_of(int code, const Place& place) {
  const auto* const type = std::ranges::find(analysis_types, code, &AnalysisType::code);
  // The next line reads through `type`, so this call must not return.
  if (type == analysis_types.end()) place.refuse("ITYPE", code, "0 to 4, 6 to 9, -1, -6 or -8");
  return *type;
}

void check_counts(const ControlCard& card, const AnalysisType& type, const Place& place) {
  const Range any = at_least(0);
  place.within("NS", card.story_count, {1, max_stories});
  place.within("NDF", card.frame_type_count, any);
  place.within("NFR", card.frame_count, any);
  place.within("NLD", card.load_condition_count,
               type.member_forces ? Range{0, max_load_conditions} : any);
  place.within("NFREQ", card.frequency_count,
               type.earthquake == Earthquake::none ? any : at_least(1));

  // Without frames nothing can use these properties, so any count but 0 is refused: type -6 with
  // an NCP of 4 does not pass.
  const Range properties = type.has_frames() ? any : Range{0, 0};
  place.within("NCP", card.column_property_count, properties);
  place.within("NBP", card.beam_property_count, properties);
  place.within("NFEF", card.beam_loading_count, properties);
  place.within("NGCT", card.column_type_count, any);
  place.within("NGBT", card.beam_type_count, any);
  place.within("NGLT", card.loading_type_count, any);
}

StoryFreedoms freedoms_of(int translation_code, const Place& place) {
  place.within("NSTC", translation_code, {0, 2});
  if (translation_code == 0) return {};
  // With code 2 and five stories there are five rows, and `direction_of` gives 1 + row % 1 = 1,
  // along Y, for each.
  return {.first = translation_code == 1 ? along_x : along_y, .count = 1};
}

}  // namespace

// The size alone counts, so a negative value also turns the effect on.
bool Control::has_p_delta() const { return std::abs(gravity) >= 1e-10; }

Control checked_control(const Placed<ControlCard>& card, const InputForms& forms) {
  const auto& [values, place] = card;
  const auto type = type_of(values.analysis_type, place);
  check_counts(values, type, place);

  const bool simplified = forms.simplified_frames && values.data_check_key == 2;
  Control control{values,
                  type,
                  freedoms_of(values.translation_code, place),
                  simplified,
                  forms.single_line_frames,
                  place};
  // Otherwise `is_data_check` would take the 2 for a request to check only.
  if (simplified) control.data_check_key = 0;
  if (!forms.clear_span_loads) control.loading_code = 1;
  // There are no more modes than equations: three stories with three directions have 9, so 12
  // frequencies become 9. This needs the freedoms already set in `control`.
  control.frequency_count =
      type.has_modes() ? std::min(control.frequency_count, control.equation_count()) : 0;
  return control;
}

}  // namespace morva::analysis
