/*
 * Turns the forces of one level into records for the design programs. write_design_records goes
 * through columns, bays, panels and braces in that order, cuts each member's rows to the load
 * conditions, and has LevelRecords build the record, which adds geometry, line numbers from 1 and
 * the records' own signs and order of values. Columns without forces are left out, while the other
 * members are written regardless.
 */
#include "analysis/solution/design_records.h"

#include <algorithm>
#include <cmath>

#include "analysis/solution/column_restraint.h"

namespace morva::analysis {
namespace {

/// A beam with this FLEX I or more stands for a rigid link, and is not designed.
constexpr double stiff_link_inertia = 10;

/// The rows of the load conditions, without those of the modes.
using ConditionRows = std::span<const ForceRow>;

class LevelRecords {
 public:
  LevelRecords(int frame_number, const FrameType& frame, const Level& level)
      : frame_number_(frame_number), frame_(frame), level_(level) {}

  // The property is dereferenced unchecked, so the line must have a column; write_design_records
  // asks only for lines whose force count is above 0.
  [[nodiscard]] ColumnRecord column(int line, ConditionRows rows) const {
    const auto& section = *level_.columns[line].property;
    auto record = start<ColumnRecord>(section, clear_height(section, level_));
    record.line = line + 1;
    record.mean_story_height = mean_story_height();
    set_restraints(record, frame_, level_, line);
    for (const auto& [torque, major_top, major_bottom, axial, minor_top, minor_bottom, major_shear,
                      minor_shear] : rows) {
      // Moments and shears change sign, the axial force does not, and bottom goes before top:
      // major moments of 10 at the top and -20 at the bottom become 20, -10. The torque is
      // dropped.
      record.rows.push_back({-major_bottom, -major_top, axial, -major_shear, -minor_bottom,
                             -minor_top, -minor_shear});
    }
    return record;
  }

  [[nodiscard]] BeamRecord beam(int index, ConditionRows rows, QuarterShears quarters) const {
    const auto& bay = level_.bays[index];
    auto record = start<BeamRecord>(bay.section(), beam_span(index));
    record.bay = index + 1;
    record.bay_count = count_of(level_.bays);
    record.has_both_quarter_shears = quarters == QuarterShears::both;
    record.end_i.line = bay.lines.first + 1;
    record.end_j.line = bay.lines.second + 1;
    // An empty bay still gets a record, with one blank row for each condition, and must return
    // here because the lines below read bay.beam.
    if (bay.beam == nullptr) {
      while (record.rows.size() < count_of(rows)) record.rows.push_back({});
      return record;
    }
    record.shear_depth = bay.beam->shear_depth;
    record.mean_story_height = mean_story_height();
    record.end_i = support(bay.lines.first);
    record.end_j = support(bay.lines.second);
    record.next_span = beam_span(index + 1);
    record.stiff_link_mark = bay.beam->inertia >= stiff_link_inertia ? 1 : 0;
    for (const auto& [torque, moment_i, moment_j, span_moment, shear_i, shear_j, quarter_i,
                      quarter_j] : rows) {
      // Unless both quarter shears are wanted, quarter_i fills both places, so the row keeps its
      // length.
      record.rows.push_back({-moment_i, -moment_j, span_moment, shear_i, shear_j, quarter_i,
                             record.has_both_quarter_shears ? quarter_j : quarter_i});
    }
    return record;
  }

  [[nodiscard]] PanelRecord panel(const StoryMember& panel, ConditionRows rows) const {
    auto record = start<PanelRecord>(*panel.property, level_.height);
    record.line_i = panel.lines.first + 1;
    record.line_j = panel.lines.second + 1;
    for (const auto& row : rows) {
      // Panel rows have no leading torque: the top moment comes first and the bottom one second.
      record.rows.push_back(
          {.bottom_moment = -row[1], .top_moment = -row[0], .axial = row[2], .shear = -row[3]});
    }
    return record;
  }

  [[nodiscard]] BraceRecord brace(const StoryMember& brace, ConditionRows rows) const {
    const auto& section = *brace.property;
    // Where a bay joins the brace's lines, its clear span is the run; otherwise the segment
    // between the lines is. A run of 12 and a clear height of 9 make a length of 15.
    const auto bay = std::ranges::find_if(
        level_.bays, [&](const Bay& other) { return other.lines.joins_same_lines(brace.lines); });
    const double run =
        bay != level_.bays.end() ? frame_.clear_span(*bay) : frame_.segment(brace.lines).length;
    auto record =
        start<BraceRecord>(section, std::sqrt(square(run) + square(clear_height(section, level_))));
    record.upper_line = brace.lines.first + 1;
    record.number = brace.number;
    record.major_shear_area = section.major_shear_area;
    record.area = section.area;
    record.major_inertia = section.major_inertia;
    record.minor_inertia = section.minor_inertia;
    for (const auto& row : rows) record.rows.push_back({row.front()});
    return record;
  }

 private:
  template <class MemberRecord, class Section>
  [[nodiscard]] MemberRecord start(const Section& section, double length) const {
    MemberRecord record;
    // The cast assigns only the part that the records share, so the order of these values must
    // follow the fields of Member.
    static_cast<Member&>(record) = {frame_number_, level_.number, section.depth, section.width,
                                    length};
    return record;
  }

  [[nodiscard]] double mean_story_height() const {
    const auto* const above = frame_.level_above(level_);
    // Stories of 12 and 10 give 11, but nothing is counted above the top level, where 12 gives 6.
    return (level_.height + (above != nullptr ? above->height : 0)) / 2;
  }

  /// 0 where there is no beam.
  [[nodiscard]] double beam_span(int bay) const {
    // The bounds test must come first, since beam also asks for the bay after the last one, which
    // gives 0.
    const bool has_beam = bay < count_of(level_.bays) && level_.bays[bay].beam != nullptr;
    return has_beam ? frame_.span(level_.bays[bay]) : 0;
  }

  [[nodiscard]] BeamSupport support(int line) const {
    const auto* const section = level_.columns[line].property;
    if (section == nullptr) return {.line = line + 1};
    return {line + 1, section->width, section->depth};
  }

  int frame_number_;
  const FrameType& frame_;
  const Level& level_;
};

}  // namespace

void write_design_records(DesignDataWriter& writer, int frame_number, const FrameType& frame,
                          const Level& level, const LevelForces& forces, const ForceRules& rules) {
  static constexpr std::array<ForceRow, max_load_conditions> no_forces{};
  const auto rows_of = [&](const MemberForces& member) {
    // A member with a count of 0 gets zero rows from the static array, which outlives the span
    // returned. The conditions come before the modes, so first() leaves the modes out.
    return (member.count > 0 ? ConditionRows(member.rows) : no_forces)
        .first(rules.conditions.size());
  };
  const LevelRecords records(frame_number, frame, level);
  for (int n = 0; n < count_of(level.columns); ++n) {
    if (forces.columns[n].count > 0) writer.write(records.column(n, rows_of(forces.columns[n])));
  }
  for (int n = 0; n < count_of(level.bays); ++n) {
    writer.write(records.beam(n, rows_of(forces.beams[n]), rules.quarter_shears));
  }
  for (int n = 0; n < count_of(level.panels); ++n) {
    writer.write(records.panel(level.panels[n], rows_of(forces.panels[n])));
  }
  for (int n = 0; n < count_of(level.braces); ++n) {
    writer.write(records.brace(level.braces[n], rows_of(forces.braces[n])));
  }
}

}  // namespace morva::analysis
