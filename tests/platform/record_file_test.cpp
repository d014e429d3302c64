/*
 * Checks how a record file frames its records, how reads, writes and backward steps move one
 * position, and how damaged content is reported. The fixture fills TAPE with three records whose
 * leading integers are 1, 2 and 3. Tests then reopen it, and first_values reads the integers back
 * through a second handle to show which records are left.
 */
#include "platform/record_file.h"

#include <cmath>

#include "tests/support/workspace.h"

namespace morva::test {
namespace {

using namespace std::string_literals;
using Mode = RecordFile::Mode;

class RecordFileTest : public ::testing::Test {
 protected:
  RecordFileTest() {
    RecordFile file("TAPE", Mode::create);
    // The records differ in length as well as in their integer, so stepping back cannot rely on
    // one fixed size.
    for (const int n : {1, 2, 3}) file.write(Record().put(n, std::vector<double>(n, 0.5)));
  }

  static std::vector<int> first_values() {
    RecordFile file("TAPE", Mode::read);
    std::vector<int> values;
    while (!file.at_end()) values.push_back(file.read("record").integer());
    return values;
  }

  Workspace workspace_;
};

TEST_F(RecordFileTest, FramesARecordWithItsByteCount) {
  RecordFile("TAPE", Mode::create).write(Record().put("ABC"));
  // The suffix s keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(read_file("TAPE"), "\3\0\0\0ABC\3\0\0\0"s);
}

TEST_F(RecordFileTest, OnlyAWriteShortensTheFile) {
  RecordFile file("TAPE", Mode::create);
  file.rewind();
  EXPECT_EQ(first_values(), (std::vector{1, 2, 3}));
  file.read("record");
  file.write(Record().put(7));
  // Without the flush, the second handle opened by first_values might not see the write yet.
  file.flush();
  EXPECT_EQ(first_values(), (std::vector{1, 7}));
  EXPECT_THAT(failure_of([&] { file.read("third record"); }), HasSubstr("end of file"));
}

TEST_F(RecordFileTest, StepsBackOverWrittenAndReadRecords) {
  RecordFile file("TAPE", Mode::update);
  while (!file.at_end()) file.read("record");
  file.write(Record().put(4));
  // Each round ends in front of the record it read, so the next step reaches the one before it.
  // The second 1 shows that a step back at the start stays there.
  for (const int expected : {4, 3, 2, 1, 1}) {
    file.step_back();
    EXPECT_EQ(file.read("record").integer(), expected);
    file.step_back();
  }
}

TEST_F(RecordFileTest, DamageIsNeverAnEndOfFile) {
  const struct {
    std::string content;
    std::string_view problem;
  } cases[] = {
      {"\x08\0"s, "the file ends inside it"},
      {"\x08\0\0\0ABCDEFGH\x08\0"s, "the file ends inside it"},
      {"\xff\xff\xff\xffZZZZZZZZ"s, "the file ends inside it"},
      {"\x08\0\0\0ABCDEFGH\x09\0\0\0"s, "its two byte counts differ"},
      {"\x04\0\0\0ABCD\x04\0\0\0"s, "it is too short"},
      {"\x08\0\0\0\0\0\0\0\0\0\xf0\x7f\x08\0\0\0"s, "it holds a value that is not a number"},
  };
  for (const auto& [content, problem] : cases) {
    write_file("TAPE", content);
    // The value must be taken too, because the last two cases have matching byte counts and fail
    // in real().
    EXPECT_THAT(failure_of([] { RecordFile("TAPE", Mode::read).read("record").real(); }),
                HasSubstr(join("READ(TAPE) - record 1 is damaged: ", problem)));
  }
}

TEST_F(RecordFileTest, AValueThatIsNotFiniteLeavesTheFileAlone) {
  RecordFile file("TAPE", Mode::create);
  EXPECT_THAT(failure_of([&] { file.write(Record().put(std::nan(""))); }),
              HasSubstr("fatal arithmetic error"));
  EXPECT_EQ(first_values(), (std::vector{1, 2, 3}));
}

TEST_F(RecordFileTest, AFileThatMustExistIsNotCreated) {
  for (const auto mode : {Mode::read, Mode::update}) {
    EXPECT_THAT(failure_of([&] { RecordFile("NONE", mode); }), HasSubstr(": OPEN(NONE)"));
  }
  EXPECT_FALSE(std::filesystem::exists("NONE"));
}

}  // namespace
}  // namespace morva::test
