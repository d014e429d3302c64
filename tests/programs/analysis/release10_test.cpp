/*
 * Runs the same cards through the default analysis program and through bldframe0, which is release
 * 1.0, and compares what they print and record. Each test makes a Workspace, fills in Cards and
 * calls listing_of, then takes the records of that run with members. The next run replaces those
 * records, so they are copied before it starts. The last two tests hold release 1.0 to worked
 * figures and to its own headings and limits.
 */
#include "tests/programs/analysis/cards.h"

namespace morva::test {
namespace {

const std::string loaded_portal = "1 1 2 1 0 0\n0 0 6 0\n1 1 2 1 0 1\n1 1 2 0\n2 1 1 0";

TEST(Release10, AgreesWithRelease11WithoutRigidZones) {
  const Workspace workspace;
  Cards cards;
  cards.type = 3;
  cards.modes = 1;
  cards.beams = {"1 2e6 0 0 0 4 4 2 0 0 0.3 0.6 0 2.4 0.1"};
  cards.loadings = {"1 376 0.8 5 3 2 5 4 1 0 0 0 0.4"};
  cards.frame_types = {loaded_portal};
  cards.dynamics = {"FLAT\n2 0 10 90 0.05 0 1 1 1 1 0\n0 1 9 1"};
  cards.conditions = {"1 0 1 0 0 0 0 0 0 0 0 0", "0 0 0 1 0 0 0 0 0 0 2 0"};
  listing_of(cards);
  const auto newer = members<BeamRecord>().front();
  // The beam has no rigid zones, so its clear span is the full 6 and both loading codes must lead
  // to the same forces.
  for (const int loading_code : {0, 1}) {
    cards.loading_code = loading_code;
    listing_of(cards, "bldframe0");
    const auto older = members<BeamRecord>().front();
    EXPECT_FALSE(older.has_both_quarter_shears);
    for (const auto force : {&BeamForces::moment_i, &BeamForces::moment_j, &BeamForces::span_moment,
                             &BeamForces::shear_i, &BeamForces::shear_j}) {
      for (const int row : {0, 1})
        EXPECT_NEAR(older.rows[row].*force, newer.rows[row].*force, 1e-4);
    }
    // The older record has a single quarter-point shear, kept in quarter_shear_j, and it is the
    // larger of the two newer ones.
    EXPECT_NEAR(older.rows[0].quarter_shear_j,
                std::max(newer.rows[0].quarter_shear_i, newer.rows[0].quarter_shear_j), 1e-4);
    // The second condition has no factor on vertical load, so nothing acts along the span and its
    // shear is constant.
    EXPECT_EQ(older.rows[1].quarter_shear_j, older.rows[1].shear_i);
  }
}

/// What follows the control data, which name the release, up to the member forces.
std::string_view shared_part(std::string_view listing) {
  const auto start = listing.find('\n', listing.find("MTOT VALUE"));
  // In a listing without member forces the second find gives npos. The count is then longer than
  // the text that is left, and substr stops at the end.
  return listing.substr(start, listing.find("*** MEMBER FORCES") - start);
}

TEST(Release10, RunsEveryTypeOfAnalysisLikeRelease11) {
  const std::string spectrum = "FLAT\n2 0 10 90 0.05 0 1 1 1 1 0\n0 1 9 1";
  const Groups history{"STEP\n-11 10 2 90 0.1 0 0 1 0 0", "1 0", "0.1\n1 1 1 1 1 1 1 1 1 1 1"};
  const std::string shear_beam = "    1              1.";
  // Takes its groups by value, so history stays unchanged for the cases that use it without the
  // extra card.
  const auto approximate = [&](Groups dynamics) {
    dynamics.insert(dynamics.begin(), shear_beam);
    return dynamics;
  };
  const struct {
    int type;
    Groups dynamics;
    std::string_view ending;  ///< Of a listing without member forces.
  } cases[] = {
      {0, {}, ""},
      {1, {}, "TOTALS       1.000       0.000       0.000\n"},
      {2, {}, ""},
      {3, {spectrum}, ""},
      {4, history, ""},
      {6, {spectrum}, "*** END OF OPTION 6 OUTPUT\n"},
      {7, {spectrum}, ""},
      {8, history, "*** END OF OPTION 8 OUTPUT\n"},
      {9, history, ""},
      {-1, approximate({}), "TOTALS       1.000       0.000       0.000\n"},
      {-6, approximate({spectrum}), "*** END OF OPTION 6 OUTPUT\n"},
      {-8, approximate(history), "*** END OF OPTION 8 OUTPUT\n"},
  };
  for (const auto& [type, dynamics, ending] : cases) {
    SCOPED_TRACE(type);
    const Workspace workspace;
    Cards cards;
    if (type < 0) cards.without_frames();
    cards.type = type;
    cards.modes = 1;
    cards.stories.front().data = "128.6618205 1 0 0 0 0 3";
    cards.dynamics = dynamics;
    cards.conditions = {"1 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 1 0 0 0 1 1 1 1 1"};
    const auto newer = listing_of(cards);
    const auto new_columns = members<ColumnRecord>();
    const auto new_beams = members<BeamRecord>();
    const auto older = listing_of(cards, "bldframe0");
    EXPECT_EQ(shared_part(older), shared_part(newer));
    // An empty ending matches any listing, so this has effect only for analyses that stop before
    // the member forces.
    EXPECT_THAT(older, ::testing::EndsWith(ending));

    const auto old_columns = members<ColumnRecord>();
    const auto old_beams = members<BeamRecord>();
    ASSERT_EQ(old_columns.size(), new_columns.size());
    ASSERT_EQ(old_beams.size(), new_beams.size());
    EXPECT_EQ(old_columns.size(), ending.empty() ? 2 : 0);
    for (std::size_t n = 0; n < old_columns.size(); ++n) {
      for (const int row : {0, 1}) {
        const auto& [old_row, new_row] =
            std::tie(old_columns[n].rows[row], new_columns[n].rows[row]);
        EXPECT_EQ(old_row.major_top, new_row.major_top);
        EXPECT_EQ(old_row.major_shear, new_row.major_shear);
        EXPECT_EQ(old_row.axial, new_row.axial);
        // The portal has one beam to its two columns. Inside this loop index 0 is not used when
        // the analysis gave no members.
        EXPECT_EQ(old_beams[0].rows[row].shear_i, new_beams[0].rows[row].shear_i);
      }
    }
  }
}

TEST(Release10, PutsLoadsOnTheClearSpanForLoadingCode0) {
  const Workspace workspace;
  Cards cards;
  cards.loading_code = 0;
  cards.columns = {"-1 1e4 1e8 0 0 0 1e8 0 0 0 0.3 0.4 0 4e3"};  // Holds the joints.
  cards.beams = {"-1 1e4 0 0 1 4 4 2 0.5 0.5 0.3 2.3 0 0 0"};
  cards.loadings = {"1 6 10 2 0 0 0 0 0 0 0 0 0"};
  cards.frame_types = {loaded_portal};
  cards.stories.front().data = "1 1 0 0 1e20 0 3";
  const auto listing = listing_of(cards, "bldframe0");
  const auto columns = members<ColumnRecord>();
  // The clear span is 6 - 0.5 - 0.5 = 5, with the load of 10 at 2 from the left face. Fixed ends
  // give 10 * 2 * 3² / 5² = 7.2 and a shear of 6.48 at that face, so the moment on the column line
  // is 7.2 + 6.48 * 0.5 = 10.44. On the right it is 4.8 + 3.52 * 0.5 = 6.56.
  EXPECT_NEAR(columns[0].rows[0].major_top, 10.44, 1e-5);
  EXPECT_NEAR(columns[0].rows[0].axial, -6.48, 1e-5);
  EXPECT_NEAR(columns[1].rows[0].major_top, 6.56, 1e-5);
  // The critical section lies 2.2 from the face, beyond the load.
  EXPECT_THAT(listing, HasSubstr("J-SHR  .25SHR\n   1     1    0.000    7.200   -4.800    4.000   "
                                 "-3.520    3.520   6.480\n"));
}

TEST(Release10, HasItsOwnLimitAndNoShortFormsOfInput) {
  const Workspace workspace;
  Cards cards;
  EXPECT_THAT(listing_of(cards, "bldframe0"),
              ::testing::AllOf(HasSubstr(" Ver 1.0, 1989\n"), HasSubstr("RESPONSE/ENVELOPES   "),
                               HasSubstr("MTOT VALUE ---------------- 320000\n")));
  // In the newer release this key selects short frame cards. Here the long form must still be
  // read, and the printed limit drops from 320000 to 300000.
  cards.check_key = 2;
  cards.frame_types = {"1 1 1 0 0 0\n0 0\n1 0 0 0"};
  EXPECT_THAT(listing_of(cards, "bldframe0"),
              ::testing::AllOf(HasSubstr("MTOT VALUE ---------------- 300000\n"),
                               HasSubstr("STATIC LOAD CASES ) REQUIRES MTOT =     58\n")));
}

}  // namespace
}  // namespace morva::test
