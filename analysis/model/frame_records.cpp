/*
 * Writes the results of frame formation as records and reads part of them back. The layout is
 * purely positional, so a writer and its reader must agree on order and sizes. For each frame the
 * levels are written from the top down, and the place where each begins is remembered in memory,
 * which lets read_level go to a level directly. Condensed frames and the remainder of a
 * condensation go to files of their own, with symmetric matrices cut to one triangle.
 */
#include "analysis/model/frame_records.h"

#include <algorithm>

namespace morva::analysis {
namespace {

/// The floors and then the load cases, as the records order them.
std::vector<int> floors_and_loads(const LevelFreedoms& freedoms) {
  // In the numbering the loads come before the floors, and here they change places: with loads at
  // 6 to 8 and floors at 9 to 11, the order is 9, 10, 11, 6, 7, 8.
  std::vector<int> order;
  for (int n = freedoms.floor(0); n < freedoms.count(); ++n) order.push_back(n);
  for (int n = freedoms.load(0); n < freedoms.floor(0); ++n) order.push_back(n);
  return order;
}

/// The factors of one freedom; those of a joint freedom end with its pivot.
template <class Joints>
auto factors_of(Joints& joints, int freedom) {
  // With 6 columns, row 2 gives 3 factors and row 9 gives all 6. The template serves both the
  // constant joints of the writer and the ones the reader fills.
  return joints.row(freedom).first(std::min(freedom + 1, joints.columns()));
}

/// The first row that is not 0, from 1; one past the last when all are.
double profile_of(std::span<const double> factors) {
  // The factors 0, 0, 5, 1 give 3, and four zeros give 5.
  const auto first = std::ranges::find_if(factors, [](double factor) { return factor != 0; });
  return static_cast<double>(first - factors.begin() + 1);
}

/// The tables hold line and row numbers as reals.
void put_reals(Record& record, auto... values) { record.put(static_cast<double>(values)...); }

void put_properties(Record& record, const Properties& properties) {
  // Each table ends with a row of zeros, for the places without a member.
  auto columns = properties.columns;
  // The extra row goes into a copy. Growing the original table could move its rows and leave the
  // frame's member pointers dangling.
  columns.emplace_back();
  for (const auto& row : columns) {
    put_reals(record, row.elastic_modulus, row.area, row.major_shear_area, row.minor_shear_area,
              row.torsion_constant, row.major_inertia, row.minor_inertia, row.rigid_top,
              row.rigid_bottom, 0, 0, 0, 0, 0, row.width, row.depth, row.unit_weight,
              row.shear_modulus);
  }
  auto beams = properties.beams;
  beams.emplace_back();
  for (const auto& row : beams) {
    put_reals(record, row.elastic_modulus, row.shear_area, row.torsion_constant, row.inertia,
              row.stiffness_i, row.stiffness_j, row.carry_over, row.rigid_i, row.rigid_j, 0, 0,
              row.width, row.depth, row.shear_depth, row.unit_weight, row.flange_thickness);
  }
  // Loadings get no closing row, so write_counts adds 1 for columns and beams but not for these.
  for (const auto& row : properties.loadings) record.put(row.values.values);
}

void put_placements(Record& record, const FrameType& frame, const Properties& properties) {
  const auto put_table = [&](int count, auto number_at) {
    // The level runs fastest: for 2 bays and 3 levels, the three levels of bay 1 come before those
    // of bay 2.
    for (int n = 0; n < count; ++n) {
      for (const auto& level : frame.levels) put_reals(record, number_at(level, n));
    }
  };
  const auto row_in = [](const auto& table, const auto* row) {
    // A place without a member points to the closing row of zeros: with 4 beams in the table it
    // gets number 5.
    return row != nullptr ? row->id : count_of(table) + 1;
  };
  const int bays = frame.header.bay_count;
  put_table(bays, [](const Level& level, int n) { return level.bays[n].lines.first + 1; });
  put_table(bays, [](const Level& level, int n) { return level.bays[n].lines.second + 1; });
  put_table(bays, [&](const Level& level, int n) {
    return row_in(properties.beams, level.bays[n].beam);
  });
  for (int load_case = 0; load_case < vertical_case_count; ++load_case) {
    put_table(bays, [&](const Level& level, int n) { return level.loading_row(n, load_case); });
  }
  const int lines = frame.header.line_count;
  put_table(lines, [&](const Level& level, int n) {
    return row_in(properties.columns, level.columns[n].property);
  });
  // Where a column faces no line the stored -1 becomes 0.
  put_table(lines, [](const Level& level, int n) { return level.columns[n].towards + 1; });
}

void put_cards(Record& record, const std::vector<StoryMember>& members) {
  for (const auto& [number, level, lines, property] : members) {
    put_reals(record, level, lines.first + 1, lines.second + 1, property->id);
  }
}

}  // namespace

void FrameStiffnessFile::write_level(const FrameType& frame, const EliminatedJoints& joints) {
  const LevelFreedoms freedoms(frame.header);
  // The mark must be taken before the first of the two records. Its position in the list is the
  // level index that read_level uses, so the levels of a frame have to be written in order,
  // starting with index 0.
  level_starts_[frame.number].push_back(file_.mark());
  std::vector<double> profile;
  const auto put = [&](int freedom) {
    record_.put(factors_of(joints, freedom));
    // The profile gathers over both records, in the order in which the rows are written.
    profile.push_back(profile_of(factors_of(joints, freedom)));
  };
  record_.clear();
  for (int freedom = 0; freedom < freedoms.load(0); ++freedom) put(freedom);
  file_.write(record_);
  record_.clear();
  for (const int freedom : floors_and_loads(freedoms)) put(freedom);
  // The profile closes the second record, after all the factors, so read_level can leave it
  // unread.
  file_.write(record_.put(profile));
}

// Restores the factors of one level that write_level has already stored. For a frame or level
// without a mark there is nothing to return to.
void FrameStiffnessFile::read_level(const FrameType& frame, const Level& level,
                                    EliminatedJoints& joints) {
  const LevelFreedoms freedoms(frame.header);
  file_.return_to(level_starts_.at(frame.number)[level.index]);
  auto first = file_.read("first condensation record");
  for (int freedom = 0; freedom < freedoms.load(0); ++freedom) {
    first.reals(factors_of(joints, freedom));
  }
  auto second = file_.read("second condensation record");
  for (const int freedom : floors_and_loads(freedoms)) {
    // Floors numbered beyond what this level has are passed over by their size, which keeps the
    // following loads aligned. Their rows in `joints` keep what they held before.
    if (freedom < freedoms.count_at(level.index)) {
      second.reals(joints.row(freedom));
    } else {
      second.skip(joints.row(freedom).size_bytes());
    }
  }
}

void FrameStiffnessFile::write_tables(const FrameType& frame, const Properties& properties) {
  // The levels hold members by height, so they are brought back into card order, which the card
  // table and the property table below must share.
  const auto panels = frame.in_card_order(&Level::panels);
  const auto braces = frame.in_card_order(&Level::braces);
  record_.clear();
  for (const auto& line : frame.lines) record_.put(line.x);
  for (const auto& line : frame.lines) record_.put(line.y);
  put_properties(record_, properties);
  put_placements(record_, frame, properties);
  put_cards(record_, panels);
  for (const auto& row : properties.loadings) record_.put(row.values.load_code);
  for (const auto& panel : panels) {
    const auto& row = *panel.property;
    put_reals(record_, row.elastic_modulus, row.area, row.major_inertia, row.major_shear_area,
              row.shear_modulus);
  }
  put_cards(record_, braces);
  for (const auto& brace : braces) {
    put_reals(record_, brace.property->elastic_modulus, brace.property->area, 0);
  }
  file_.write(record_);
}

void FrameStiffnessFile::write_counts(const FrameType& frame, const Properties& properties) {
  const auto& header = frame.header;
  file_.write(record_.clear().put(frame.number, header.line_count, header.level_count,
                                  count_of(properties.columns) + 1, count_of(properties.beams) + 1,
                                  count_of(properties.loadings), header.panel_count,
                                  header.brace_count, header.bay_count));
}

void write_condensed_frame(RecordFile& file, const CondensedFrame& frame, int story_count) {
  const int size = frame.stiffness.rows();
  // Gives the top story counted from 1: 10 stories and 6 levels make 5.
  const int top_story = story_count - size / direction_count + 1;
  Record record;
  record.put(top_story, size);
  // The lower triangle taken row by row has the same sequence as the upper triangle column by
  // column, because the matrix is symmetric.
  for (int n = 0; n < size; ++n) record.put(frame.stiffness.row(n).first(n + 1));
  // Transposed so that the loads of one case stand together; read_condensed_frame turns them back.
  file.write(record.put(frame.loads.transposed().values()));
}

CondensedFrame read_condensed_frame(RecordFile& file, int level_count) {
  const int size = direction_count * level_count;
  auto record = file.read("frame stiffness record");
  // Passes over the top story and the size. The size comes from `level_count` instead, which must
  // therefore be that of the frame written.
  record.skip(2 * sizeof(std::int32_t));
  Matrix stiffness(size, size);
  for (int i = 0; i < size; ++i) {
    record.reals(stiffness.row(i).first(i + 1));
    // Copies each row into the column above the diagonal, since the record holds one half only.
    for (int j = 0; j < i; ++j) stiffness(j, i) = stiffness(i, j);
  }
  Matrix loads(vertical_case_count, size);
  record.reals(loads.values());
  return {std::move(stiffness), loads.transposed()};
}

void write_remainder(const RemainderFiles& files, const Condensation& condensation,
                     const LevelFreedoms& freedoms) {
  Record record;
  const auto put_column = [&](int column, int first, int end) {
    for (int row = first; row < end; ++row) record.put(condensation.remaining(row, column));
  };
  // Column 2 gives rows 0 to 2, ending on the diagonal.
  for (int column = 0; column < freedoms.joint_count; ++column) put_column(column, 0, column + 1);
  rewrite(files.joints, record);

  record.clear();
  for (const int column : floors_and_loads(freedoms)) put_column(column, 0, freedoms.joint_count);
  rewrite(files.coupling, record);

  record.clear();
  for (const int column : floors_and_loads(freedoms)) {
    // Loads are not part of the symmetric matrix, so their columns take every floor row, while a
    // floor column stops at its diagonal.
    const bool is_load = column < freedoms.floor(0);
    put_column(column, freedoms.floor(0), is_load ? freedoms.count() : column + 1);
  }
  rewrite(files.floors, record);
}

void rewrite(RecordFile& file, const Record& record) {
  file.rewind();
  file.write(record);
}

}  // namespace morva::analysis
