#pragma once

// The design data file "MORVA.DSN": one record for each member, from the analysis to the design
// programs. Frames stand from the last to the first, levels from the base up, and at each level
// the columns, beams, panels and braces. Lengths are in m, forces in t, moments in t-m. Frames,
// levels, lines and bays are numbered as in the file, from 1.

#include <array>
#include <cassert>
#include <optional>
#include <variant>

#include "exchange/limits.h"
#include "platform/record_file.h"

namespace morva {

/// A member's forces under each load condition. The rows that the analysis did not have are 0.
template <class Forces>
class LoadRows {
 public:
  void push_back(const Forces& forces) {
    assert(count_ < max_load_conditions);
    rows_[count_++] = forces;
  }

  [[nodiscard]] int size() const { return count_; }  ///< NLD
  [[nodiscard]] auto begin() const { return rows_.begin(); }
  [[nodiscard]] auto end() const { return rows_.begin() + count_; }

  /// `condition` counts from 0 and may pass `size()`, up to the limit of the system.
  [[nodiscard]] const Forces& operator[](int condition) const { return rows_[condition]; }

 private:
  std::array<Forces, max_load_conditions> rows_{};
  int count_ = 0;
};

/// What the records of all kinds have.
struct Member {
  int frame = 0;      ///< IFRAME
  int level = 0;      ///< LEVEL
  double depth = 0;   ///< D
  double width = 0;   ///< B; 0 marks a circular column of diameter D
  double length = 0;  ///< LEN: clear height, span, story height or clear length, by kind
};

/// "Major" is in the plane of the column's frame.
struct ColumnForces {
  double major_bottom = 0;  ///< Mx-B
  double major_top = 0;     ///< Mx-T
  double axial = 0;         ///< P, compression negative
  double major_shear = 0;   ///< Sx
  double minor_bottom = 0;  ///< My-B
  double minor_top = 0;     ///< My-T
  double minor_shear = 0;   ///< Sy
};

/// The stiffnesses E I / L that meet at a column's two joints in one direction. The comments name
/// the joint data of the major and of the minor direction.
struct ColumnRestraint {
  double column_above = 0;   ///< V1, V11
  double column = 0;         ///< V2, V12
  double column_below = 0;   ///< V3, V13
  double beams_top = 0;      ///< V4, V7
  double beams_bottom = 0;   ///< V5, V8
  double length_factor = 0;  ///< V6, V9: the unbraced length over the story height
};

struct ColumnRecord : Member {
  int line = 0;                  ///< LOCN
  double mean_story_height = 0;  ///< RAUX: of this story and the one above
  LoadRows<ColumnForces> rows;
  ColumnRestraint major;
  ColumnRestraint minor;
  bool has_minor_beams = false;  ///< V10

  [[nodiscard]] Place place() const;
};

/// Both end moments turn the same way: a fixed-ended span of 6 m under 4 t/m has the row
/// (-12, 12, 6, 12, 12, 6, 6).
struct BeamForces {
  double moment_i = 0;         ///< minus I-MOM
  double moment_j = 0;         ///< minus J-MON
  double span_moment = 0;      ///< Span-M
  double shear_i = 0;          ///< I-SHR
  double shear_j = 0;          ///< J-SHR
  double quarter_shear_i = 0;  ///< .25SHL
  double quarter_shear_j = 0;  ///< .25SHR
};

/// The column under one end of a beam; its size is 0 when there is none.
struct BeamSupport {
  int line = 0;      ///< V7, V8
  double width = 0;  ///< V2, V4
  double depth = 0;  ///< V3, V5
};

/// A bay without a beam has a record too, with its sizes and forces 0.
struct BeamRecord : Member {
  int bay = 0;             ///< LOCN
  int bay_count = 0;       ///< IAUX
  double shear_depth = 0;  ///< RAUX: DE of the beam's property
  LoadRows<BeamForces> rows;
  bool has_both_quarter_shears = true;  ///< Release 1.0 (NVAL 6) gives only `quarter_shear_j`.
  double mean_story_height = 0;         ///< V1
  BeamSupport end_i;
  BeamSupport end_j;
  double next_span = 0;        ///< V6: 0 when the next bay has no beam
  double stiff_link_mark = 0;  ///< V9: 1 for a stiff link, 0 for a beam

  [[nodiscard]] Place place() const;
};

/// A shear panel has minus its shear stress in `bottom_moment`, minus its shear force in
/// `top_moment`, and 0 in the other two.
struct PanelForces {
  double bottom_moment = 0;  ///< minus BOT-MOM
  double top_moment = 0;     ///< minus TOP-MOM
  double axial = 0;          ///< AXIAL, compression negative
  double shear = 0;          ///< minus SHEAR
};

struct PanelRecord : Member {
  int line_i = 0;  ///< LOCN: COL-I
  int line_j = 0;  ///< IAUX: COL-J
  LoadRows<PanelForces> rows;

  [[nodiscard]] Place place() const;
};

struct BraceForces {
  double axial = 0;  ///< AXIAL, compression negative
};

struct BraceRecord : Member {
  int upper_line = 0;  ///< LOCN: UC
  int number = 0;      ///< IAUX: among the bracing cards of its frame type
  LoadRows<BraceForces> rows;
  double major_shear_area = 0;  ///< V1: MAJ SA of its property
  double area = 0;              ///< V2
  double major_inertia = 0;     ///< V3
  double minor_inertia = 0;     ///< V4

  [[nodiscard]] Place place() const;
};

using DesignRecord = std::variant<ColumnRecord, BeamRecord, PanelRecord, BraceRecord>;

[[nodiscard]] const Member& member_of(const DesignRecord& record);

class DesignDataWriter {
 public:
  explicit DesignDataWriter(RecordFile& file) : file_(file) {}

  void write(const ColumnRecord& column);
  void write(const BeamRecord& beam);
  void write(const PanelRecord& panel);
  void write(const BraceRecord& brace);

 private:
  RecordFile& file_;
  Record record_;
};

/// A damaged record is an input/output error, never the end of the file.
class DesignDataReader {
 public:
  /// Opens "MORVA.DSN", which must exist and hold a record.
  DesignDataReader();

  /// The next record, or nothing at the end of the file.
  std::optional<DesignRecord> next();

  /// The record that `next` will give, or null; it lasts until then.
  const DesignRecord* peek();

  void rewind();

 private:
  RecordFile file_;
  std::optional<DesignRecord> ahead_;
};

}  // namespace morva
