/*
 * Checks the binary files that pass analysis results to the design programs. Raw records are
 * written value by value, so the tests fix the layout of the file and do not merely confirm that
 * reader and writer agree. Each kind of member is read into its own type and written back to the
 * same bytes, while heads with impossible values must be refused. Beam joint records are tested in
 * the same way.
 */
#include "exchange/design_data.h"

#include <numeric>

#include "exchange/beam_joints.h"
#include "exchange/files.h"
#include "tests/support/workspace.h"

namespace morva::test {
namespace {

struct RawHead {
  int kind;
  int row_length;
  int auxiliary = 0;
  int row_count = 2;
};

/// Frame 3, level 4, place 5; D, B, LEN, RAUX are 0.6, 0.3, 6, `aux`; rows count up from 101.
void write_raw(const RawHead& head, double aux, std::vector<double> joint_data) {
  // A negative row count is one of the cases to be refused, so the size is held at zero to keep
  // the vector valid.
  std::vector<double> rows(std::max(head.row_length * head.row_count, 0));
  // Value i of row r, both from 0, is 101 + r · row_length + i, so a misplaced field shows up by
  // its number.
  std::iota(rows.begin(), rows.end(), 101);
  RecordFile(files::design_data, RecordFile::Mode::create)
      .write(Record().put(3, 4, head.kind, 5, head.row_length, head.auxiliary, head.row_count, 0.6,
                          0.3, 6.0, aux, rows, joint_data));
}

/// Reads the one record, and checks that writing it gives the same bytes.
template <class MemberRecord>
MemberRecord read_and_rewrite() {
  // The bytes must be taken first, because the rewrite goes to the same file.
  const auto bytes = read_file(files::design_data);
  const auto records = read_design_data();
  write_design_data(records);
  EXPECT_EQ(read_file(files::design_data), bytes);
  // A record of another kind, or an empty file, throws here and fails the test.
  return std::get<MemberRecord>(records.at(0));
}

TEST(DesignData, NamesTheValuesOfEachKind) {
  const Workspace workspace;
  write_raw({1, 7}, 3.5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 11, 12, 13});
  const auto column = read_and_rewrite<ColumnRecord>();
  EXPECT_THAT(column.rows[1], ::testing::FieldsAre(108, 109, 110, 111, 112, 113, 114));
  // Two rows were written, so the third must read as zero.
  EXPECT_EQ(column.rows[2].axial, 0);
  EXPECT_THAT(column.major, ::testing::FieldsAre(1, 2, 3, 4, 5, 6));
  // The file splits this direction, with 11 to 13 ahead of 7 to 9. The tenth value is in neither
  // group, yet the rewrite has to restore it.
  EXPECT_THAT(column.minor, ::testing::FieldsAre(11, 12, 13, 7, 8, 9));
  EXPECT_THAT(static_cast<Member>(column), ::testing::FieldsAre(3, 4, 0.6, 0.3, 6));

  // Both row lengths are valid for beams. The shorter has no quarter shear at I, which reads as 0,
  // and the last value is the one at J in either case. The rewrite must keep the length it found.
  for (const int row_length : {6, 7}) {
    write_raw({2, row_length, 9}, 0.5, {1, 2, 3, 4, 5, 6, 7, 8, 0.5, 0, 0, 0, 0});
    const auto beam = read_and_rewrite<BeamRecord>();
    EXPECT_EQ(beam.rows[0].quarter_shear_i, row_length == 7 ? 106 : 0);
    EXPECT_EQ(beam.rows[0].quarter_shear_j, 100 + row_length);
    EXPECT_THAT(beam.end_j, ::testing::FieldsAre(8, 4, 5));
    EXPECT_EQ(beam.bay_count, 9);
    EXPECT_EQ(beam.stiff_link_mark, 0.5);
  }

  write_raw({3, 4, 6}, 0, std::vector<double>(13));
  // The second row starts at 105, so the axial force is its third value.
  EXPECT_EQ(read_and_rewrite<PanelRecord>().rows[1].axial, 107);

  write_raw({4, 1, 2}, 0, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(read_and_rewrite<BraceRecord>().area, 2);
}

TEST(DesignData, RejectsAHeadThatCannotBeRight) {
  // Four values suit a panel row but not a column's, so the length is judged by kind.
  const struct {
    RawHead head;
    int joint_values;
    std::string_view problem;
  } cases[] = {
      {{5, 7}, 13, "KIND = 5"},        {{1, 8}, 13, "NVAL = 8"},        {{1, 4}, 13, "NVAL = 4"},
      {{1, 7, 0, 13}, 13, "NLD = 13"}, {{1, 7, 0, -1}, 13, "NLD = -1"}, {{1, 7}, 14, "its length"},
  };
  const Workspace workspace;
  for (const auto& [head, joint_values, problem] : cases) {
    write_raw(head, 0, std::vector<double>(joint_values));
    EXPECT_THAT(failure_of([] { DesignDataReader().next(); }),
                HasSubstr(join("damaged: ", problem)));
  }
  // An empty file is refused on opening, whereas a damaged head is found when its record is read.
  write_design_data({});
  EXPECT_THAT(failure_of([] { DesignDataReader(); }),
              HasSubstr("input refused: MORVA.DSN: no record; the analysis has not written"));
}

TEST(BeamJoints, HoldAllShearsAndThenAllStrengths) {
  const Workspace workspace;
  RecordFile file(files::beam_joints, RecordFile::Mode::create);
  write_beam_joints(file, {2, 5, {{10, 30}, {20, 40}}});
  file.rewind();
  auto record = file.read("record");
  // Three integers of 4 bytes come before the reals.
  record.skip(12);
  EXPECT_EQ(record.reals(4), (std::vector<double>{10, 20, 30, 40}));

  const auto level = read_beam_joints().at(0);
  EXPECT_EQ(level.on_line(2).moment_strength, 40);
  // A line beyond the last one has no strength and is not an error.
  EXPECT_EQ(level.on_line(3).moment_strength, 0);

  // The count of 2 calls for four reals, but three follow. The flush is needed because the reader
  // opens the file itself.
  file.write(Record().put(2, 6, 2, 1.0, 2.0, 3.0));
  file.flush();
  EXPECT_THAT(failure_of([] { static_cast<void>(read_beam_joints()); }), HasSubstr("NCL = 2"));
}

}  // namespace
}  // namespace morva::test
