#pragma once

// The card groups that `prerun` converts into the records of "TAPE21". Each lists its items once,
// in the order of the card and of the record, and all that reads or writes it follows that list.
// Values are as the user gave them. The analysis checks them and fills in the defaults; only the
// sizes from which it derives a section are checked by `prerun`, whose report gives the user's own
// line.

#include <array>
#include <string_view>

#include "platform/card_reader.h"
#include "platform/record_file.h"

namespace morva {

/// How a group stands in the card file.
struct CardGroup {
  std::string_view name;
  int lines = 1;
  bool lines_begin_with_integer = false;
};

struct ControlCard {
  static constexpr CardGroup group{"control cards", 2, true};

  int story_count;            ///< NS
  int frame_type_count;       ///< NDF
  int frame_count;            ///< NFR
  int load_condition_count;   ///< NLD
  int analysis_type;          ///< ITYPE
  int frequency_count;        ///< NFREQ
  int translation_code;       ///< NSTC
  int lateral_force_code;     ///< LATCOD
  int general_type_switch;    ///< KGEN
  int data_check_key;         ///< KCHK
  double gravity;             ///< GRAV
  int column_property_count;  ///< NCP
  int beam_property_count;    ///< NBP
  int beam_loading_count;     ///< NFEF
  int loading_code;           ///< LDCODE
  int column_type_count;      ///< NGCT
  int beam_type_count;        ///< NGBT
  int loading_type_count;     ///< NGLT

  [[nodiscard]] bool has_seismic_card() const { return lateral_force_code != 0; }
  [[nodiscard]] bool has_top_force_card() const { return lateral_force_code < 0; }

  void for_each_item(auto&& item) {
    item("NS", story_count);
    item("NDF", frame_type_count);
    item("NFR", frame_count);
    item("NLD", load_condition_count);
    item("ITYPE", analysis_type);
    item("NFREQ", frequency_count);
    item("NSTC", translation_code);
    item("LATCOD", lateral_force_code);
    item("KGEN", general_type_switch);
    item("KCHK", data_check_key);
    item("GRAV", gravity);
    item("NCP", column_property_count);
    item("NBP", beam_property_count);
    item("NFEF", beam_loading_count);
    item("LDCODE", loading_code);
    item("NGCT", column_type_count);
    item("NGBT", beam_type_count);
    item("NGLT", loading_type_count);
  }
};

struct SeismicCard {
  static constexpr CardGroup group{"seismic card"};

  double coefficient_x;         ///< CX
  double period_x;              ///< TX
  double coefficient_y;         ///< CY
  double period_y;              ///< TY
  double basement_coefficient;  ///< CB
  int basement_count;           ///< NBASE

  void for_each_item(auto&& item) {
    item("CX", coefficient_x);
    item("TX", period_x);
    item("CY", coefficient_y);
    item("TY", period_y);
    item("CB", basement_coefficient);
    item("NBASE", basement_count);
  }
};

struct TopForceCard {
  static constexpr CardGroup group{"top force card"};

  double force_x;  ///< HRX
  double force_y;  ///< HRY

  void for_each_item(auto&& item) {
    item("HRX", force_x);
    item("HRY", force_y);
  }
};

struct StoryDataCard {
  static constexpr CardGroup group{"story data line"};

  double mass;            ///< MASS(M)
  double rotary_inertia;  ///< MR**2
  double centre_x;        ///< X(M)
  double centre_y;        ///< Y(M)
  double spring_x;        ///< K-X
  double spring_y;        ///< K-Y
  double height;          ///< HEIGHT

  void for_each_item(auto&& item) {
    item("MASS(M)", mass);
    item("MR**2", rotary_inertia);
    item("X(M)", centre_x);
    item("Y(M)", centre_y);
    item("K-X", spring_x);
    item("K-Y", spring_y);
    item("HEIGHT", height);
  }
};

struct FloorWeightCard {
  static constexpr CardGroup group{"floor weight line"};

  double weight;  ///< WEIGHT
  double size_x;  ///< BBX
  double size_y;  ///< DDY

  void for_each_item(auto&& item) {
    item("WEIGHT", weight);
    item("BBX", size_x);
    item("DDY", size_y);
  }
};

/// A story's force in one lateral load case, and the point in plan where it acts.
struct LateralLoad {
  double force_x;  ///< FX
  double force_y;  ///< FY
  double x;        ///< X
  double y;        ///< Y
};

struct StoryLoadCard {
  static constexpr CardGroup group{"story data and lateral load lines", 5};

  StoryDataCard story;
  std::array<LateralLoad, 4> loads;  ///< Cases A to D.

  void for_each_item(auto&& item) {
    story.for_each_item(item);
    for (auto& load : loads) {
      item("FX", load.force_x);
      item("FY", load.force_y);
      item("X", load.x);
      item("Y", load.y);
    }
  }
};

/// Serves columns, panels and braces.
struct ColumnPropertyCard {
  static constexpr CardGroup group{"column property card", 1, true};

  int id;                   ///< ID
  double elastic_modulus;   ///< E
  double area;              ///< A
  double major_shear_area;  ///< MAJ SA
  double minor_shear_area;  ///< MIN SA
  double torsion_constant;  ///< TORS I
  double major_inertia;     ///< MAJ I
  double minor_inertia;     ///< MIN I
  double rigid_top;         ///< DT
  double rigid_bottom;      ///< DB
  double width;             ///< B
  double depth;             ///< D
  double unit_weight;       ///< Wt
  double shear_modulus;     ///< G

  void for_each_item(auto&& item) {
    item("ID", id);
    item("E", elastic_modulus);
    item("A", area);
    item("MAJ SA", major_shear_area);
    item("MIN SA", minor_shear_area);
    item("TORS I", torsion_constant);
    item("MAJ I", major_inertia);
    item("MIN I", minor_inertia);
    item("DT", rigid_top);
    item("DB", rigid_bottom);
    item("B", width);
    item("D", depth);
    item("Wt", unit_weight);
    item("G", shear_modulus);
  }
};

struct BeamPropertyCard {
  static constexpr CardGroup group{"beam property card", 1, true};

  int id;                   ///< ID
  double elastic_modulus;   ///< E
  double shear_area;        ///< SA
  double torsion_constant;  ///< TORS I; the flange width when ID is 0 or more
  double inertia;           ///< FLEX I
  double stiffness_i;       ///< KII
  double stiffness_j;       ///< KJJ
  double carry_over;        ///< KIJ
  double rigid_i;           ///< WI
  double rigid_j;           ///< WJ
  double width;             ///< B
  double depth;             ///< D
  double shear_depth;       ///< DE
  double unit_weight;       ///< Wt
  double flange_thickness;  ///< T

  void for_each_item(auto&& item) {
    item("ID", id);
    item("E", elastic_modulus);
    item("SA", shear_area);
    item("TORS I", torsion_constant);
    item("FLEX I", inertia);
    item("KII", stiffness_i);
    item("KJJ", stiffness_j);
    item("KIJ", carry_over);
    item("WI", rigid_i);
    item("WJ", rigid_j);
    item("B", width);
    item("D", depth);
    item("DE", shear_depth);
    item("Wt", unit_weight);
    item("T", flange_thickness);
  }
};

struct BeamLoadingCard {
  static constexpr CardGroup group{"beam loading card", 1, true};

  int id;                         ///< ID
  double load_code;               ///< COB
  std::array<double, 11> values;  ///< P1 to P10, RL

  void for_each_item(auto&& item) {
    constexpr std::array names{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "RL"};
    item("ID", id);
    item("COB", load_code);
    for (std::size_t n = 0; n < names.size(); ++n) item(names[n], values[n]);
  }
};

/// The writer: reads a group from the card file and writes its record. The analysis passes over the
/// same lines by their number alone, so a group that does not fill exactly its lines is refused.
class CardConverter {
 public:
  CardConverter(CardReader& cards, const CardGroup& group)
      : card_(cards.next(group.name)), group_(group) {}

  void operator()(std::string_view item, int& value);
  void operator()(std::string_view item, double& value);
  void write(RecordFile& records) const;

  [[nodiscard]] Place place() const { return card_.place(); }

 private:
  void check_line(std::string_view item) const;

  Card card_;
  CardGroup group_;
  Record record_;
};

/// The reader: passes over a group's lines and takes its values from its record.
class CardRecordReader {
 public:
  CardRecordReader(CardReader& cards, RecordFile& records, const CardGroup& group,
                   std::size_t length);

  void operator()(std::string_view /*item*/, int& value) { value = record_.integer(); }
  void operator()(std::string_view /*item*/, double& value) { value = record_.real(); }

  [[nodiscard]] Place place() const { return place_; }

 private:
  Place place_;
  RecordReader record_;
};

/// A group's values with the lines that they came from.
template <class Values>
struct Placed {
  Values values;
  Place place;
};

/// `check` may refuse the values before their record is written, so that the analysis cannot take
/// them for sound.
template <class Values, class Check>
Placed<Values> convert_card(CardReader& cards, RecordFile& records, Check check) {
  Values values{};
  CardConverter converter(cards, Values::group);
  values.for_each_item(converter);
  check(values, converter.place());
  converter.write(records);
  return {values, converter.place()};
}

inline constexpr auto no_check = [](const auto& /*values*/, const Place& /*place*/) {};

template <class Values>
Placed<Values> convert_card(CardReader& cards, RecordFile& records) {
  return convert_card<Values>(cards, records, no_check);
}

template <class Values>
[[nodiscard]] Placed<Values> read_card_record(CardReader& cards, RecordFile& records) {
  Values values{};
  std::size_t length = 0;
  values.for_each_item([&](std::string_view, const auto& value) { length += sizeof value; });
  CardRecordReader reader(cards, records, Values::group, length);
  values.for_each_item(reader);
  return {values, reader.place()};
}

/// The line that begins a story's group: 4 characters.
std::string read_story_label(CardReader& cards);

}  // namespace morva
