#pragma once

// A card file put together from its groups, with the counts of the control cards filled in.

#include <variant>

#include "tests/support/workspace.h"

namespace morva::test {

using Groups = std::vector<std::string>;

/// A story with one lateral force, in case A.
struct StoryCards {
  std::string data = "1 1 0 0 0 0 3";  ///< MASS MR**2 X Y K-X K-Y HEIGHT
  std::string load = "10 0 0 0";       ///< FX FY X Y
};

/// As it stands: a fixed-base portal 3 high and 6 wide that sways in X under a force of 10. All its
/// members have E I = 1e4 and no axial or shear strain; it has no weight, but one loading of 1 per
/// unit length that no bay uses. Load condition 1 is case I, and 2 is case A.
struct Cards {
  int type = 0;
  int modes = 0;
  int translation = 1;
  int check_key = 0;
  double gravity = 0;
  int loading_code = 1;
  std::vector<StoryCards> stories{{}};
  Groups columns{"-1 1e4 1e8 0 0 0 1 0 0 0 0.3 0.4 0 4e3"};
  Groups beams{"-1 1e4 0 0 1 4 4 2 0 0 0.3 0.6 0 0 0"};
  Groups loadings{"1 5 1 1 0 0 0 0 0 0 0 0 0.25"};
  std::string type_counts = "0 0 0";
  Groups general_types;
  Groups frame_types{"1 1 2 1 0 0\n0 0 6 0\n1 1 2 1 0 0\n1 1 2 0\n2 1 1 0"};
  Groups positions{"1 0 0 0 0"};
  Groups dynamics;
  Groups conditions{"1 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 1 0 0 0 0 0 0 0 0"};

  [[nodiscard]] std::string text() const {
    auto cards =
        join("TEST\n", stories.size(), " ", frame_types.size(), " ", positions.size(), " ",
             conditions.size(), " ", type, " ", modes, " ", translation, " 0 ",
             general_types.empty() ? 0 : 1, " ", check_key, " ", gravity, "\n", columns.size(), " ",
             beams.size(), " ", loadings.size(), " ", loading_code, " ", type_counts, "\n");
    for (auto level = stories.size(); const auto& [data, load] : stories) {
      cards += join("L", level--, "\n", data, "\n", load, "\n0 0 0 0\n0 0 0 0\n0 0 0 0\n");
    }
    const auto add = [&](const Groups& groups, std::string_view first_line = "") {
      for (const auto& group : groups) cards += join(first_line, group, "\n");
    };
    for (const auto& table : {columns, beams, loadings, general_types}) add(table);
    add(frame_types, "TYPE\n");
    add(positions, "MARK\n");
    add(dynamics);
    add(conditions);
    return cards + "END\n";
  }

  /// Takes away all frames and their properties.
  Cards& without_frames() {
    columns = beams = loadings = frame_types = positions = {};
    return *this;
  }
};

/// The listing of a run that must succeed.
inline std::string listing_of(const Cards& cards, std::string_view program = "bldframe") {
  const auto outcome = analyse(cards.text(), program);
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  return read_file("FRAME.OUT");
}

/// The numbers on the first line with `label` after `heading`.
inline std::vector<double> printed_row(const std::string& listing, std::string_view heading,
                                       std::string_view label) {
  return numbers_after(std::string_view(listing).substr(listing.find(heading)), label);
}

/// The records of one kind in "MORVA.DSN".
template <class MemberRecord>
std::vector<MemberRecord> members() {
  std::vector<MemberRecord> found;
  for (const auto& record : read_design_data()) {
    if (const auto* const member = std::get_if<MemberRecord>(&record)) found.push_back(*member);
  }
  return found;
}

/// A change to a sound card file, and what the report must then say.
struct Damage {
  std::string_view old, with, report;
};

inline void expect_refusals(const std::string& cards, const std::vector<Damage>& damages) {
  for (const auto& [old, with, report] : damages) {
    const auto outcome = analyse(replaced(cards, old, with));
    EXPECT_EQ(outcome.status, 1) << report;
    EXPECT_THAT(outcome.errors, HasSubstr(report));
  }
}

}  // namespace morva::test
