#pragma once

#include "exchange/card_records.h"

namespace morva::analysis {

inline constexpr int vertical_case_count = 3;  ///< I, II, III
inline constexpr int lateral_case_count = 4;   ///< A, B, C, D
inline constexpr int static_case_count = vertical_case_count + lateral_case_count;

/// The three ways in which a floor moves.
enum Direction { along_x, along_y, about_z, direction_count };

/// The directions in which the floors of a building are free. Its tables have `count` rows for
/// each story, the top story first.
struct StoryFreedoms {
  int first = along_x;          ///< IDIR
  int count = direction_count;  ///< NDOF

  [[nodiscard]] int story_of(int row) const { return row / count; }
  [[nodiscard]] int direction_of(int row) const { return first + row % count; }
};

enum class Earthquake { none, spectrum, time_history };

/// What a type of analysis asks for.
struct AnalysisType {
  int code;  ///< ITYPE
  Earthquake earthquake;
  bool building_response;  ///< The earthquake's story results are printed.
  bool member_forces;

  /// Without frames, the modes are approximated.
  [[nodiscard]] bool has_frames() const { return code >= 0; }
  [[nodiscard]] bool solves_static_cases() const { return has_frames() && code != 1; }
  [[nodiscard]] bool has_modes() const { return code != 0; }
};

/// The forms of input that a release accepts.
struct InputForms {
  bool simplified_frames;  ///< KCHK 2 selects short frame cards, and is no data check.
  bool single_line_frames;
  bool clear_span_loads;  ///< LDCODE 0 puts beam loads on the clear span; else LDCODE is always 1.
};

/// The control values, checked and adjusted as the listing shows them.
struct Control : ControlCard {
  AnalysisType type;
  StoryFreedoms freedoms;
  bool simplified_frames;
  bool single_line_frames;
  Place place;

  [[nodiscard]] bool is_data_check() const { return data_check_key != 0; }
  [[nodiscard]] bool has_general_types() const { return general_type_switch != 0; }
  [[nodiscard]] bool has_p_delta() const;
  [[nodiscard]] int equation_count() const { return story_count * freedoms.count; }  ///< NEQ
};

[[nodiscard]] Control checked_control(const Placed<ControlCard>& card, const InputForms& forms);

}  // namespace morva::analysis
