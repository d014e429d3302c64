/*
 * Turns column, beam, panel and brace records into one common binary form and back. Each has a
 * head, a row of forces for each load condition and 13 joint values. The layouts below fix the
 * order of a row for both directions, so writer and reader cannot differ there, but the joint
 * values are matched by position and must be changed on both sides together. The reader decodes
 * the head first, since its kind, row length and row count decide how the rest is taken.
 */
#include "exchange/design_data.h"

#include <utility>

#include "exchange/files.h"

namespace morva {
namespace {

// These numbers are stored in the file as KIND, and `read_head` accepts just the range 1 to 4, so
// a new kind needs that range and `decode` changed as well.
enum class Kind { column = 1, beam = 2, panel = 3, brace = 4 };

// The length of the longest layouts, those of columns and beams. It sizes the row buffers in
// `encode` and `read_body` and is the upper bound for NVAL, so a longer layout must raise it.
constexpr int max_row_length = 7;

using JointData = std::array<double, 13>;

/// The values of a row, in the order of the file.
template <class Forces>
using RowLayout = std::span<double Forces::*const>;

constexpr std::array column_row{&ColumnForces::major_bottom, &ColumnForces::major_top,
                                &ColumnForces::axial,        &ColumnForces::major_shear,
                                &ColumnForces::minor_bottom, &ColumnForces::minor_top,
                                &ColumnForces::minor_shear};
constexpr std::array beam_row{&BeamForces::moment_i,       &BeamForces::moment_j,
                              &BeamForces::span_moment,    &BeamForces::shear_i,
                              &BeamForces::shear_j,        &BeamForces::quarter_shear_i,
                              &BeamForces::quarter_shear_j};
// Without `quarter_shear_i`, the sixth value is `quarter_shear_j`, which stands seventh in the
// full row. Reading a short row with the full layout would put it in the wrong field.
constexpr std::array short_beam_row{&BeamForces::moment_i,    &BeamForces::moment_j,
                                    &BeamForces::span_moment, &BeamForces::shear_i,
                                    &BeamForces::shear_j,     &BeamForces::quarter_shear_j};
constexpr std::array panel_row{&PanelForces::bottom_moment, &PanelForces::top_moment,
                               &PanelForces::axial, &PanelForces::shear};
constexpr std::array brace_row{&BraceForces::axial};

// Serves both directions. When reading, `has_both_quarter_shears` must be set from NVAL before
// this is called.
RowLayout<BeamForces> layout_of(const BeamRecord& beam) {
  if (beam.has_both_quarter_shears) return beam_row;
  return short_beam_row;
}

/// The part of a record's head whose meaning depends on the kind.
struct KindFields {
  Kind kind;
  int location;         ///< LOCN
  int auxiliary = 0;    ///< IAUX
  double real_aux = 0;  ///< RAUX
};

struct Head {
  Member member;
  KindFields fields;
  int row_length;  ///< NVAL
  int row_count;   ///< NLD
};

// Fills the caller's record and returns a reference to it, so the result lasts only until that
// record is filled again. The head goes out in the order in which `read_head` takes it. NVAL comes
// from the layout and NLD from the rows, which keeps both in step with what follows.
// `type_identity_t` leaves `Forces` to be deduced from the rows alone, so that a plain array can
// be passed as the layout.
template <class Forces>
const Record& encode(Record& record, const Member& member, const KindFields& fields,
                     const LoadRows<Forces>& rows, std::type_identity_t<RowLayout<Forces>> layout,
                     const JointData& joint_data) {
  record.clear().put(member.frame, member.level, static_cast<int>(fields.kind), fields.location,
                     count_of(layout), fields.auxiliary, rows.size(),
                     std::array{member.depth, member.width, member.length, fields.real_aux});
  for (const auto& forces : rows) {
    std::array<double, max_row_length> row{};
    for (std::size_t n = 0; n < layout.size(); ++n) row[n] = forces.*layout[n];
    record.put(std::span(row).first(layout.size()));
  }
  return record.put(joint_data);
}

// Takes the fields in the order that `encode` puts them. The bounds on NVAL and NLD are what keep
// `read_body` within its row buffer and within the capacity of `LoadRows`.
Head read_head(RecordReader& record) {
  const auto within = [&](std::string_view item, Range allowed) {
    const int value = record.integer();
    if (allowed.contains(value)) return value;
    throw record.damaged(join(item, " = ", value, " is not ", allowed.low, " to ", allowed.high));
  };
  Head head{};
  head.member.frame = record.integer();
  head.member.level = record.integer();
  head.fields.kind = static_cast<Kind>(within("KIND", {1, 4}));
  head.fields.location = record.integer();
  head.row_length = within("NVAL", {1, max_row_length});
  head.fields.auxiliary = record.integer();
  head.row_count = within("NLD", {0, max_load_conditions});
  head.member.depth = record.real();
  head.member.width = record.real();
  head.member.length = record.real();
  head.fields.real_aux = record.real();
  // Seven values under two load conditions need 8 * 7 * 2 + 104 = 216 bytes. With no load
  // conditions, the 104 bytes of joint data remain.
  if (record.bytes_left() !=
      sizeof(double) * head.row_length * head.row_count + sizeof(JointData)) {
    throw record.damaged("its length does not match its NVAL and NLD");
  }
  return head;
}

/// Reads the rows and returns the joint data that follow them.
template <class Forces>
JointData read_body(RecordReader& record, const Head& head, LoadRows<Forces>& rows,
                    std::type_identity_t<RowLayout<Forces>> layout) {
  // A row may be longer than its layout: the values beyond it are read, to keep the position
  // right, and dropped. A shorter one is refused, as with NVAL 6 for a column, because fields
  // would be filled from values that the file does not have.
  if (head.row_length < count_of(layout)) {
    throw record.damaged(join("NVAL = ", head.row_length, " is too small for its KIND"));
  }
  std::array<double, max_row_length> row{};
  // Counts by the size of `rows`, so the caller must pass it empty.
  while (rows.size() < head.row_count) {
    record.reals(std::span(row).first(head.row_length));
    Forces forces;
    for (std::size_t n = 0; n < layout.size(); ++n) forces.*layout[n] = row[n];
    rows.push_back(forces);
  }
  JointData joint_data{};
  record.reals(joint_data);
  return joint_data;
}

// Copies the part that all kinds share; the other fields keep their defaults until the caller sets
// them.
template <class MemberRecord>
MemberRecord start_record(const Head& head) {
  MemberRecord record;
  static_cast<Member&>(record) = head.member;
  return record;
}

ColumnRecord read_column(RecordReader& record, const Head& head) {
  auto column = start_record<ColumnRecord>(head);
  column.line = head.fields.location;
  column.mean_story_height = head.fields.real_aux;
  // The names count from 1, to match V1 to V13 in the header.
  const auto [v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13] =
      read_body(record, head, column.rows, column_row);
  column.major = {v1, v2, v3, v4, v5, v6};
  // The minor direction is split in the file: its column stiffnesses are V11 to V13 and its beam
  // values V7 to V9, with the flag V10 between them. The braces follow the field order of
  // `ColumnRestraint`.
  column.minor = {v11, v12, v13, v7, v8, v9};
  column.has_minor_beams = v10 != 0;
  return column;
}

BeamRecord read_beam(RecordReader& record, const Head& head) {
  auto beam = start_record<BeamRecord>(head);
  beam.bay = head.fields.location;
  beam.bay_count = head.fields.auxiliary;
  beam.shear_depth = head.fields.real_aux;
  // Must come before `layout_of`. NVAL 7 selects the full row; 6 selects the short one and leaves
  // `quarter_shear_i` at 0.
  beam.has_both_quarter_shears = head.row_length == count_of(beam_row);
  const auto [v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13] =
      read_body(record, head, beam.rows, layout_of(beam));
  beam.mean_story_height = v1;
  // Joint data are all doubles, so line numbers are converted back to integers here.
  beam.end_i = {whole_number(v7), v2, v3};
  beam.end_j = {whole_number(v8), v4, v5};
  beam.next_span = v6;
  beam.stiff_link_mark = v9;
  return beam;
}

PanelRecord read_panel(RecordReader& record, const Head& head) {
  auto panel = start_record<PanelRecord>(head);
  panel.line_i = head.fields.location;
  panel.line_j = head.fields.auxiliary;
  // The joint data are read and ignored; the writer fills them with zeros for a panel.
  read_body(record, head, panel.rows, panel_row);
  return panel;
}

BraceRecord read_brace(RecordReader& record, const Head& head) {
  auto brace = start_record<BraceRecord>(head);
  brace.upper_line = head.fields.location;
  brace.number = head.fields.auxiliary;
  const auto joint_data = read_body(record, head, brace.rows, brace_row);
  brace.major_shear_area = joint_data[0];
  brace.area = joint_data[1];
  brace.major_inertia = joint_data[2];
  brace.minor_inertia = joint_data[3];
  return brace;
}

DesignRecord decode(RecordReader record) {
  const auto head = read_head(record);
  switch (head.fields.kind) {
    case Kind::column:
      return read_column(record, head);
    case Kind::beam:
      return read_beam(record, head);
    case Kind::panel:
      return read_panel(record, head);
    // Only braces arrive here, since `read_head` has refused any KIND outside 1 to 4.
    default:
      return read_brace(record, head);
  }
}

Place place_of(const Member& member, std::string_view position) {
  return Place(
      join(files::design_data, ", frame ", member.frame, ", level ", member.level, ", ", position));
}

}  // namespace

Place ColumnRecord::place() const { return place_of(*this, join("column line ", line)); }

Place BeamRecord::place() const { return place_of(*this, join("bay ", bay)); }

Place PanelRecord::place() const {
  return place_of(*this, join("panel between lines ", line_i, " and ", line_j));
}

Place BraceRecord::place() const { return place_of(*this, join("brace ", number)); }

const Member& member_of(const DesignRecord& record) {
  // Every alternative derives from `Member`, so one lambda serves them all. The result refers into
  // `record` and must not outlive it.
  return std::visit([](const Member& member) -> const Member& { return member; }, record);
}

void DesignDataWriter::write(const ColumnRecord& column) {
  const auto& major = column.major;
  const auto& minor = column.minor;
  // The order of this list must mirror `read_column`, with the minor column stiffnesses last.
  file_.write(encode(
      record_, column, {Kind::column, column.line, 0, column.mean_story_height}, column.rows,
      column_row,
      {major.column_above, major.column, major.column_below, major.beams_top, major.beams_bottom,
       major.length_factor, minor.beams_top, minor.beams_bottom, minor.length_factor,
       column.has_minor_beams ? 1.0 : 0.0, minor.column_above, minor.column, minor.column_below}));
}

void DesignDataWriter::write(const BeamRecord& beam) {
  // Nine values are given; the remaining four of the 13 become 0.
  file_.write(encode(record_, beam, {Kind::beam, beam.bay, beam.bay_count, beam.shear_depth},
                     beam.rows, layout_of(beam),
                     {beam.mean_story_height, beam.end_i.width, beam.end_i.depth, beam.end_j.width,
                      beam.end_j.depth, beam.next_span, static_cast<double>(beam.end_i.line),
                      static_cast<double>(beam.end_j.line), beam.stiff_link_mark}));
}

void DesignDataWriter::write(const PanelRecord& panel) {
  file_.write(
      encode(record_, panel, {Kind::panel, panel.line_i, panel.line_j}, panel.rows, panel_row, {}));
}

void DesignDataWriter::write(const BraceRecord& brace) {
  file_.write(
      encode(record_, brace, {Kind::brace, brace.upper_line, brace.number}, brace.rows, brace_row,
             {brace.major_shear_area, brace.area, brace.major_inertia, brace.minor_inertia}));
}

DesignDataReader::DesignDataReader() : file_(files::design_data, RecordFile::Mode::read) {
  // An analysis that stopped before its member forces leaves the file empty.
  if (file_.at_end()) {
    Place(std::string(files::design_data))
        .refuse("no record; the analysis has not written its member forces");
  }
}

std::optional<DesignRecord> DesignDataReader::next() {
  // Hands over the record that `peek` has read and empties `ahead_`, so that it is not given
  // twice.
  if (ahead_) return std::exchange(ahead_, std::nullopt);
  if (file_.at_end()) return std::nullopt;
  return decode(file_.read("design data record"));
}

const DesignRecord* DesignDataReader::peek() {
  // `next` finds `ahead_` empty here and so reads from the file. The pointer returned is into
  // `ahead_`, so `rewind` ends its life as well as `next`.
  if (!ahead_) ahead_ = next();
  return ahead_ ? &*ahead_ : nullptr;
}

void DesignDataReader::rewind() {
  // Otherwise the first `next` after rewinding would give the old record read ahead.
  ahead_.reset();
  file_.rewind();
}

}  // namespace morva
