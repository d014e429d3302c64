/*
 * Checks the files that a run leaves beside its listing, and the storage needs it reports. Two
 * helpers reopen a record file after the run, one for the length of each record and one for the
 * reals of a single record, so the layout and some contents can be compared with values worked out
 * for the portal. Further tests cover what a data check leaves alone and how a frame too large for
 * the storage limit is stopped.
 */
#include "exchange/files.h"
#include "tests/programs/analysis/cards.h"

namespace morva::test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

std::vector<std::size_t> record_lengths(std::string_view name) {
  RecordFile file(name, RecordFile::Mode::read);
  std::vector<std::size_t> lengths;
  while (!file.at_end()) lengths.push_back(file.read("record").bytes_left());
  return lengths;
}

std::vector<double> reals_of(std::string_view name, int number) {
  RecordFile file(name, RecordFile::Mode::read);
  // Records count from 1, and those before the wanted one are read and dropped.
  for (int n = 1; n < number; ++n) file.read("record");
  auto record = file.read("record");
  return record.reals(record.bytes_left() / sizeof(double));
}

TEST(AnalysisFiles, TheScratchFilesOfAPortalHaveTheirLayout) {
  const Workspace workspace;
  Cards cards;
  listing_of(cards);
  EXPECT_THAT(record_lengths("C:TAPE23"), ElementsAre(8 * 57, 8 * 75, 8 * 94, 36));
  EXPECT_THAT(record_lengths("TAPE31"), ElementsAre(8 * 21));
  EXPECT_THAT(record_lengths("TAPE32"), ElementsAre(8 * 54));
  EXPECT_THAT(record_lengths("TAPE22"), ElementsAre(12 + 8 * 3 * 7 + 16));

  // The first joint has no stiffness about X, and 4 E I / 3 + 4 E I / 6 about Y.
  const auto joints = reals_of("C:TAPE23", 1);
  // With E I = 1e4, the sum about Y is 13333 + 6667 = 2e4.
  EXPECT_THAT(std::span(joints).first(3), ElementsAre(0, 0, DoubleNear(2e4, 1e-6)));
  const auto coupling = reals_of("C:TAPE23", 2);
  EXPECT_THAT(std::span(coupling).last(21).first(6), ElementsAre(2, 2, 2, 5, 2, 2));
  EXPECT_THAT(std::span(coupling).last(9), ElementsAre(2, 7, 7, 2, 7, 7, 7, 7, 7));
  const auto tables = reals_of("C:TAPE23", 3);
  EXPECT_THAT(std::span(tables).last(11), ElementsAre(1, 2, 1, 0, 0, 0, 1, 1, 2, 1, 5));
  // This is the sway under a force of 10 with the joints free to turn. It gives 5079.37, against
  // 24 E I / h³ = 8888.89 if the beam were rigid.
  const double sway_stiffness = 10 / 0.00196875;
  EXPECT_NEAR(reals_of("TAPE33", 1).front(), sway_stiffness, 1e-3);

  cards.type = 6;
  cards.modes = 1;
  cards.dynamics = {"FLAT\n2 0 1 90 0.05 0 1 0 0 0 0\n0 1 9 1"};
  listing_of(cards);
  EXPECT_THAT(record_lengths("TAPE22"), ElementsAre(16, 56, 8 * 7 + 16));
  // A flat spectrum of 1 at scale 1 on the unit mass gives a force of 1, so the stored
  // displacement is the inverse of the stiffness, about 1.969e-4.
  EXPECT_THAT(reals_of("TAPE21", 1), ElementsAre(DoubleNear(1 / sway_stiffness, 1e-9)));
}

TEST(AnalysisFiles, ADataCheckPrintsTheNeedsAndKeepsTheOldDesignData) {
  const Workspace workspace;
  Cards cards;
  listing_of(cards);
  const auto design_data = read_file(files::design_data);

  cards.check_key = 1;
  cards.type = 9;
  cards.modes = 1;
  const auto listing = listing_of(cards);
  EXPECT_THAT(listing, HasSubstr("\n\n           * ROUTINE FORM ( FRAME STIFFNESS ) REQUIRES MTOT "
                                 "=    430\n\n"));
  EXPECT_THAT(listing, HasSubstr("LOAD CASES ) REQUIRES MTOT =        58\n\n\n*** FRAME POSITION"));
  // The blank at the end of the DYN line belongs to the expected text, so an editor that trims
  // line ends would break this check.
  EXPECT_THAT(listing, ::testing::EndsWith(R"(
           * ROUTINE EARTH ( FREQ, MODE SHAPES, RESP SPEC ) REQUIRES MTOT =        29


 * ROUTINE DYN ( TIME HIST ) REQUIRES MTOT =        20  +     3  X  (NO.TIME STEPS TO BE USED)  +  2  X  (NO.GR.ACCELERATION VALUES) 

 * ROUTINE DISP ( FRAME DISP ) REQUIRES MTOT =        48  +     4  X  (NO.TIME STEPS TO BE USED)

 * ROUTINE OUTPUT ( ELEMENT FORCES ) REQUIRES MTOT =    387  +    21  X  (NO.TIME STEPS TO BE USED)
)"));
  // The full run left four records in this file, and the data check leaves one.
  EXPECT_THAT(record_lengths("C:TAPE23"), ElementsAre(36));
  EXPECT_EQ(read_file(files::design_data), design_data);
}

TEST(AnalysisFiles, AFrameBeyondTheLimitStopsBeforeItsCardsAreRead) {
  const Workspace workspace;
  // The portal needs 430, each panel 9 more and each brace 7. Release 1.0 allows 320000, and
  // 300000 in a data check.
  Cards data_check;
  data_check.check_key = 1;
  const struct {
    std::string_view program;
    Cards cards;
    std::string_view header, shortfall, count;
  } cases[] = {{"bldframe", {}, "1 1 2 1 77731 0", "        9", "NPAN = 77731"},
               {"bldframe", {}, "1 1 2147483647 1 0 0", "*********", "NCL = 2147483647"},
               {"bldframe0", {}, "1 1 2 1 0 45653", "    1", "NBR = 45653"},
               {"bldframe0", data_check, "1 1 2 1 0 42796", "    2", "NBR = 42796"},
               {"bldframe0", {}, "1 1 2 1 77731 0", "*****", "NPAN = 77731"}};
  // For bldframe, 430 + 9 * 77731 = 700009, which is 9 above its limit of 700000. For bldframe0,
  // 430 + 7 * 45653 = 320001 is 1 too many. A shortfall wider than its field, such as 380009 in
  // five places, is printed as stars.
  for (const auto& [program, cards, header, shortfall, count] : cases) {
    const auto outcome =
        analyse(replaced(cards.text(), "TYPE\n1 1 2 1 0 0", join("TYPE\n", header)), program);
    EXPECT_EQ(outcome.status, 1) << header;
    EXPECT_THAT(outcome.errors, HasSubstr("too large"));
    EXPECT_THAT(outcome.errors, HasSubstr(count));
    EXPECT_THAT(read_file("FRAME.OUT"),
                ::testing::EndsWith(join(" ** INCREASE MTOT BY", shortfall, " **\n")));
  }
  // A need equal to the limit passes, and the run goes on to the missing cards.
  const struct {
    std::string_view program;
    Cards cards;
    std::string_view header;
  } at_limit[] = {{"bldframe", {}, "1 1 2 1 77730 0"},
                  {"bldframe0", {}, "1 1 2 1 3 45649"},
                  {"bldframe0", data_check, "1 1 2 1 6 42788"}};
  // The needs meet the limits exactly: 430 + 9 * 77730 = 700000, 430 + 27 + 7 * 45649 = 320000,
  // and 430 + 54 + 7 * 42788 = 300000. The complaint about a panel card shows that reading went on
  // past the storage check.
  for (const auto& [program, cards, header] : at_limit) {
    const auto outcome =
        analyse(replaced(cards.text(), "TYPE\n1 1 2 1 0 0", join("TYPE\n", header)), program);
    EXPECT_THAT(outcome.errors, HasSubstr("panel card")) << header;
  }
}

}  // namespace
}  // namespace morva::test
