#pragma once

#include <cstdint>

#include "design/column/family/description.h"
#include "design/column/section/ties.h"
#include "platform/card_reader.h"

namespace morva::design::column {

/// The design control record. An item that a program's record lacks keeps its value from here.
struct Control {
  int frame_count = 0;        ///< NF, by its size
  int story_count = 0;        ///< NS
  int column_count = 0;       ///< NDCOL
  int line_count = 0;         ///< NCL
  int condition_count = 0;    ///< NLD
  int combination_count = 0;  ///< NCOB

  bool writes_file = false;                     ///< NF is negative: the bar file or the summary
  bool prints_foundation = false;               ///< IFOUND
  DesignMethod method = working_stress_design;  ///< METHOD
  bool has_extra_loads = false;                 ///< IEXTRA
  int section_count = 0;                        ///< NSEC
  int column_property_count = 0;                ///< NCPROP
  Ductility ductility = Ductility::none;        ///< DUCT
  double end_share = 0;                         ///< ENDR
  bool checks_plastically = false;              ///< R11 is not 0; for steel columns only
  bool unit_length_factors = false;             ///< KOPT
  double tie_spacing = 0;                       ///< R13, cm

  std::int64_t stories_per_cycle = 0;  ///< NSC
  Place place;

  [[nodiscard]] bool is_ductile() const { return ductility != Ductility::none; }
};

/// Leaves to `apply_stop_checks` the counts that are echoed before they stop the run.
[[nodiscard]] Control read_control(CardReader& cards, const Description& program);

void apply_stop_checks(const Control& control);

}  // namespace morva::design::column
