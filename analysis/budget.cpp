/*
 * Works out, from the input counts alone, how many values a phase would hold in a work array, and
 * stops the run when that is above the release's limit. Counts and FrameCounts turn the integer
 * counts into reals, and the need functions add up the tables of their phase, taking the larger of
 * two amounts where only one sets the size. The resulting Need goes to require, which compares it
 * with the limit and, in a data check, prints it. For a time history the cost of one step is given
 * as well.
 */
#include "analysis/budget.h"

#include <algorithm>
#include <cmath>

namespace morva::analysis {
namespace {

using Phase = Need::Phase;

/// The control values under their input names.
struct Counts {
  // The integers become reals here, so a product such as NEQ * NEQ cannot overflow an int.
  explicit Counts(const Control& control)
      : NS(control.story_count),
        NEQ(control.equation_count()),
        NFR(control.frame_count),
        NFREQ(control.frequency_count) {}

  Words NS, NEQ, NFR, NFREQ;
};

// With 4 column lines and 2 levels, joints is 12 and floors is 9.
struct FrameCounts {
  explicit FrameCounts(const FrameHeader& frame)
      : NLEV(frame.level_count),
        NCL(frame.line_count),
        joints(3 * NCL),
        floors(3 * NLEV + 3),
        tables(6 * NLEV * frame.bay_count + 2 * NCL * NLEV + 2 * NCL + 9.0 * frame.panel_count +
               7.0 * frame.brace_count) {}

  // NLEV and NCL must stay declared before the members below, which are worked out from them in
  // declaration order.
  Words NLEV, NCL;
  Words joints;  ///< The freedoms of the joints of one floor.
  Words floors;  ///< Those of all floors and the base.
  Words tables;  ///< The places of the members.
};

// The values in one half of a symmetric matrix, diagonal included: size 12 gives 78.
Words triangle(Words size) { return size * (size + 1) / 2; }

std::string frame_counts(const FrameHeader& frame) {
  return join("NLEV = ", frame.level_count, ", NCL = ", frame.line_count,
              ", NB = ", frame.bay_count, ", NPAN = ", frame.panel_count,
              ", NBR = ", frame.brace_count);
}

Words story_table(const Control& control) { return 20.0 * control.story_count; }

// The 1.0 makes the arithmetic real and counts one entry more than the properties given.
Words property_tables(const Control& control) {
  return 18 * (control.column_property_count + 1.0) + 16 * (control.beam_property_count + 1.0) +
         12.0 * control.beam_loading_count;
}

Words frame_positions(const Counts& n) { return (2 * n.NS + 9) * n.NFR; }

// Two square tables, frequencies by frequencies: 3 frequencies take 18 values.
Words correlation_tables(const Control& control) {
  return control.type.earthquake == Earthquake::spectrum ? 2 * square(control.frequency_count) : 0;
}

/// Where the results of the modal phase begin, which stay for the later ones.
Words modal_base(const Control& control) {
  const Words stories = control.type.has_frames() ? 8 * control.story_count : story_table(control);
  return 1 + stories + correlation_tables(control);
}

// The 0 for the other kinds of analysis makes print_need leave out the step term.
Words if_history(const Control& control, Words per_step) {
  return control.type.earthquake == Earthquake::time_history ? per_step : 0;
}

void print_need(Listing& out, const Need& need, const WorkLimit& limit) {
  // Indexed by Need::Phase, so the order must follow that enum.
  constexpr std::array names{"FORM ( FRAME STIFFNESS )",
                             "LAT ( SOLUTION OF STATIC LOAD CASES )",
                             "EARTH ( FREQ, MODE SHAPES, RESP SPEC )",
                             "DYN ( TIME HIST )",
                             "DISP ( FRAME DISP )",
                             "OUTPUT ( ELEMENT FORCES )"};
  // The needs of these two phases are printed 6 columns wide, the others in the release's width.
  const bool of_one_frame = need.phase == Phase::frame || need.phase == Phase::member_forces;
  const bool grows = need.per_time_step > 0;
  out.line();
  if (!grows) out.put(X<10>);
  out.put(" * ROUTINE ", names[static_cast<int>(need.phase)],
          " REQUIRES MTOT = ", I(of_one_frame ? 6 : limit.need_width, integer_part(need.words)));
  if (grows) {
    out.put("  +", I<6>(integer_part(need.per_time_step)), "  X  (NO.TIME STEPS TO BE USED)");
    // The factor 2 matches history_need, which adds two values for each ground acceleration.
    out.line(need.phase == Phase::history ? "  +  2  X  (NO.GR.ACCELERATION VALUES) " : "");
  } else {
    out.blank_lines(2);
  }
}

}  // namespace

Words property_need(const Control& control) {
  const Words types =
      Words{} + control.column_type_count + control.beam_type_count + control.loading_type_count;
  return 1 + story_table(control) + property_tables(control) + control.story_count * types;
}

Need frame_need(const Control& control, const FrameHeader& frame) {
  const FrameCounts counts(frame);
  const Words n = counts.joints;
  const Words m = counts.floors;
  const Words block = std::max(triangle(n), n * (m + 3));
  // With n = 12 and m = 9, block is max(78, 144) = 144, and condensation is max(288, 72) + 144 +
  // 180 + 72 + 36 + 12 = 732.
  const Words condensation = std::max(block + square(n), triangle(m) + 3 * m) + block +
                             6 * (2 * n + 6) + 6 * n + (2 * n + m + 3) + n;
  return {Phase::frame, property_need(control) + counts.tables + condensation, 0,
          frame_counts(frame)};
}

// P-delta effects add four more vectors of NEQ values to the solution.
Need static_need(const Control& control) {
  const Counts n(control);
  return {Phase::statics,
          1 + story_table(control) + square(n.NEQ) + 7 * n.NEQ + square(3 * n.NS) + 9 * n.NS +
              frame_positions(n) + (control.has_p_delta() ? 4 * n.NEQ : 0),
          0, join("NS = ", control.story_count, ", NFR = ", control.frame_count)};
}

Need modal_need(const Control& control) {
  const Counts n(control);
  // 9 equations and 3 frequencies give 9 * max(9, 10) = 90. Once NEQ passes NFREQ + 7, the square
  // of NEQ decides.
  const Words shapes = n.NEQ * std::max(n.NEQ, n.NFREQ + 7);
  const Words stiffness = square(n.NEQ) + (control.has_p_delta() ? n.NEQ * n.NFREQ : 0);
  // Without P-delta, 4 * NEQ is the larger only for fewer than 4 equations.
  return {Phase::modes, modal_base(control) + shapes + 8 * n.NEQ + std::max(stiffness, 4 * n.NEQ),
          0, join("NS = ", control.story_count, ", NFREQ = ", control.frequency_count)};
}

Need history_need(const Control& control, int step_count, int acceleration_count) {
  const Counts n(control);
  const bool with_forces = control.type.building_response;
  const Words histories = with_forces ? 2 * n.NEQ : n.NEQ;
  // The leading Words{} makes abs work on a real, and the sign of the acceleration count does not
  // change the need.
  Words scratch = 2 * std::abs(Words{} + acceleration_count) + step_count + n.NEQ;
  if (with_forces) {
    scratch = std::max({scratch + n.NEQ, 4 * n.NEQ, control.has_p_delta() ? square(n.NEQ) : 0});
  }
  // A step costs one value in each history and one in scratch: NEQ = 6 gives 7 per step, or 13
  // with the building response. A data check passes 0 steps and so gets the fixed part.
  return {
      Phase::history, modal_base(control) + 7 * n.NEQ + histories * step_count + scratch,
      histories + 1,
      join("NS = ", control.story_count, ", NT = ", step_count, ", NACC = ", acceleration_count)};
}

Need displacement_need(const Control& control, int dynamic_columns) {
  const Counts n(control);
  const Words per_case = n.NEQ + 3 * n.NS;
  // Seven columns are counted besides the dynamic ones. When a time history is passed with 0
  // columns, its steps show only in the cost per step.
  return {Phase::displacements,
          modal_base(control) + per_case * (7.0 + dynamic_columns) + frame_positions(n),
          if_history(control, per_case),
          join("NS = ", control.story_count, ", NFR = ", control.frame_count,
               ", NFREQ = ", control.frequency_count)};
}

Need member_force_need(const Control& control, const FrameHeader& frame, int dynamic_columns) {
  const Counts n(control);
  const FrameCounts counts(frame);
  const auto earthquake = control.type.earthquake;
  const Words base = 1 + (earthquake == Earthquake::spectrum ? 9 : 2) * n.NS +
                     correlation_tables(control) + 12 * control.load_condition_count;
  const Words level = 2 * counts.joints + counts.floors;
  const Words per_case = 3 * n.NS + level;
  // With 12 joint freedoms and 9 floor freedoms, level is 33 and this is 78 + 252 + 33 = 363.
  const Words condensation =
      triangle(counts.joints) + counts.joints * (counts.joints + counts.floors) + level;
  const Words modal_forces = earthquake == Earthquake::none ? 0 : 8 * n.NFREQ;
  return {Phase::member_forces,
          base + per_case * (7.0 + dynamic_columns) + property_tables(control) + counts.tables +
              condensation + modal_forces,
          if_history(control, per_case),
          join(frame_counts(frame), ", NS = ", control.story_count,
               ", NFREQ = ", control.frequency_count, ", NLD = ", control.load_condition_count)};
}

// A need equal to the limit passes. The comparison comes before the data check's print, so a data
// check also stops at a need that is too large.
void require(Listing& out, const Need& need, const Control& control, const WorkLimit& limit) {
  const int size = limit.size_for(control);
  if (need.words > size) {
    // Also indexed by Need::Phase, and must be kept in its order.
    constexpr std::array work{"this frame type's stiffness", "the static solution",
                              "the modal analysis",          "the time history",
                              "the frames' displacements",   "this frame's member forces"};
    // The listing gets only the shortfall, so a need of 1200 against a limit of 1000 prints 200;
    // the exception carries the counts behind it.
    out.line(" ** INCREASE MTOT BY", I(limit.shortfall_width, integer_part(need.words - size)),
             " **");
    throw stop_with(plain_stop_text,
                    join("the building is too large: ", work[static_cast<int>(need.phase)],
                         " would need MTOT = ", need.words, " with ", need.counts,
                         "; allowed: at most ", size));
  }
  if (control.is_data_check()) print_need(out, need, limit);
}

}  // namespace morva::analysis
