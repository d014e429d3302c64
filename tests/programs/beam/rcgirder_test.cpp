/*
 * Runs the beam design program rcgirder, and rcgirder3 in the last test, on short input texts and
 * checks the exit status, the listing, the bar file and the joint files. The inputs are mostly
 * variants of plain made by replacing a piece of its text, so a changed digit or space in plain
 * reaches many tests. rcgirder() hands such a text and a list of design records to the program and
 * returns the outcome. A Workspace is made before the first run of a test, and the files that one
 * run leaves there are still there at the next run.
 */
#include "exchange/beam_joints.h"
#include "tests/programs/beam/fixtures.h"

namespace morva::test {
namespace {

using ::testing::EndsWith;

/// DC is 6.3 cm.
const std::string plain = "BEAMS\n2 2 1 1 0 0 0\n280 4200 2800 0 8 3 5.03 1\n2F   RF\n1\n";
// The last number of the control record is DUCT; -1 asks for ductile design together with the
// joint files. The search text runs from the 1 of NCOB to the line break, so it fits the control
// record alone.
const std::string ductile = replaced(plain, "1 0 0 0\n", "1 0 0 -1\n");
// The fifth number of the control record makes the program read label records, one for each of the
// NF frames, after the load factors and before the torsion blocks. Inputs built on this string
// have to append them.
const std::string labelled = replaced(plain, "1 1 0 0 0", "1 1 1 0 0");
// A torsion row has ten values: bay, level, six torsions, IDT and K. A row of zeros closes the
// block of one frame; without it the program runs into the end of the file.
const std::string block_end = "0 0 0 0 0 0 0 0 0 0\n";

BeamRun rcgirder(std::string_view input, const std::vector<DesignRecord>& records) {
  return run_beams("rcgirder", input, records);
}

// Makes a bay on level 1 of frame 1 with nothing in it to design. Assigning through the Member
// base replaces that whole part, so the section and length that beam_at filled in fall back to
// their defaults, and the two ends keep no more than their column line numbers.
BeamRecord empty_bay(int bay, int bay_count) {
  auto beam = with_forces(beam_at(1, 1, bay, bay_count), {});
  static_cast<Member&>(beam) = {1, 1};
  beam.end_i = {bay};
  beam.end_j = {bay + 1};
  return beam;
}

TEST(Rcgirder, PrintsTheInputAndABlockForEachBeam) {
  const Workspace workspace;
  // The column record has to be passed over: the listing holds one block, that of the beam.
  const auto outcome = rcgirder(plain, {column_at(1, 1), beam_at(1, 1, 1)});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.output, " DESIGN   FRAME =   1\nStop - Program terminated.\n");
  EXPECT_THAT(outcome.listing,
              ::testing::StartsWith("\n**** R.C. - BEAM DESIGN ****\n\n\n\n======"));
  EXPECT_THAT(outcome.listing, EndsWith(R"(
NUMBER OF COMBINATION FORCES........    1
DESIGN METHOD ......................  USD

DESIGN DATA (KG/CM2  OR  CM)
STORY     Fc'      Fy     Fyv        ES    MAIN   STIRR   BAR-COV
    1   280.0  4200.0  2800.0  2040000.     # 8     # 3      5.03
    2   280.0  4200.0  2800.0  2040000.     # 8     # 3      5.03


COMBINATION OF FORCE
NO.      1
  1  1.000
)"
                                        "\f"
                                        R"(** FRAME --(    1 )

(LVL  1)   BAY- 1 ( 30.0x 60.0)  NET SPAN= 600.00
          LEFT   MID.  RIGHT|  RE-BAR                |  FORCES  (T-M OR T)
TOP As    6.12   2.04   6.12|   2-# 8   2-# 8   2-# 8|  -12.00   -0.60  -12.00
BOT As    1.34   4.01   1.34|   2-# 8   2-# 8   2-# 8|  -12.00    6.00  -12.00
STR Av    3.77   3.77   3.77|  # 3@18  # 3@18  # 3@18|   12.00    6.00   12.00
)"));
  // NF is positive and DUCT is 0 in plain, so none of the three files may appear. A negative NF
  // asks for the bar file, and a DUCT of -1 or below for the other two.
  for (const auto name : {files::beam_bars, files::beam_joint_report, files::beam_joints}) {
    EXPECT_FALSE(std::filesystem::exists(name)) << name;
  }
}

TEST(Rcgirder, RepeatsAMaterialRecordForTheLevelsAboveIt) {
  const Workspace workspace;
  // NREP 2 makes the first material record serve level 1 and the two levels above it, so the
  // second record belongs to level 4. An ES of 0 is listed as 2040000, while a given 2100000 is
  // kept.
  const auto input = replaced(replaced(plain, "2 2 1 1", "2 4 1 1"), "5.03 1\n2F   RF\n",
                              "5.03 2\n210 4200 2800 2100000 7 3 4 0\n2F   3F   4F   RF\n");
  const auto outcome = rcgirder(input, {beam_at(1, 3, 1), beam_at(1, 4, 1)});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.listing, HasSubstr(R"(
    1   280.0  4200.0  2800.0  2040000.     # 8     # 3      5.03
    2   280.0  4200.0  2800.0  2040000.     # 8     # 3      5.03
    3   280.0  4200.0  2800.0  2040000.     # 8     # 3      5.03
    4   210.0  4200.0  2800.0  2100000.     # 7     # 3      4.00

)"));
  // A beam lists bars at three places on top and three at the bottom, 2 * 3 = 6 entries. Six of
  // each size show that level 3 still uses the first record and level 4 its own.
  EXPECT_EQ(occurrences(outcome.listing, "-# 8"), 6);
  EXPECT_EQ(occurrences(outcome.listing, "-# 7"), 6);
}

TEST(Rcgirder, DuctChoosesDuctileDesignAndTheJointFiles) {
  // The size of DUCT decides on ductile design, from 1 upwards, and a negative sign adds the joint
  // files. -0.99 and 0.5 stay below 1 and change nothing.
  const struct {
    std::string_view duct;
    bool is_ductile, joint_files;
  } cases[] = {{"-5", true, true},    {"-1", true, true}, {"-0.99", false, false},
               {"0.5", false, false}, {"1", true, false}, {"7", true, false}};
  const Workspace workspace;
  for (const auto& [duct, is_ductile, joint_files] : cases) {
    // The cases share one workspace. Without this, -0.99 would find the joint files that -1 left
    // behind.
    for (const auto name : {files::beam_joint_report, files::beam_joints}) {
      std::filesystem::remove(name);
    }
    const auto outcome =
        rcgirder(replaced(plain, "1 0 0 0\n", join("1 0 0 ", duct, "\n")), {beam_at(1, 1, 1)});
    EXPECT_EQ(outcome.status, 0) << duct;
    EXPECT_EQ(occurrences(outcome.listing, "DUCTILE DESIGN .....................  YES\n"),
              is_ductile ? 1 : 0)
        << duct;
    EXPECT_EQ(occurrences(outcome.listing, "9-#3@13"), is_ductile ? 2 : 0) << duct;
    for (const auto name : {files::beam_joint_report, files::beam_joints}) {
      EXPECT_EQ(std::filesystem::exists(name), joint_files) << duct << " " << name;
    }
  }
}

TEST(Rcgirder, WritesTheBarScheduleAndTheJointReport) {
  const Workspace workspace;
  const auto outcome =
      rcgirder(replaced(ductile, "2 2 1", "-2 2 1"), {beam_at(1, 1, 1, 2), beam_at(1, 1, 2, 2)});
  EXPECT_THAT(outcome.listing, EndsWith("   17.87   13.37   17.87\n" + std::string(29, ' ') +
                                        " 9-#3@13         9-#3@13\n"));
  EXPECT_THAT(read_file(files::beam_bars), ::testing::StartsWith("GIRDER---F  1  L  1\n2F   G  1"));
  EXPECT_THAT(read_file(files::beam_bars), EndsWith(R"(
2F   G  2  --- LVL 1  BAY 2  FRAME 1
      30      60      60      60     660     660       0   12.00    1.00
       2      30    4.50    6.00    0.30       0       N       G    0.25
   2-# 8   2-# 8   2-# 8   0-# 0       0-DL
   0-# 8   0-# 8   0-# 8   0-# 0                    6.12    2.04    6.12
   0-# 8   0-# 8   0-# 8   0-# 0                    3.06    5.39    3.06
   2-# 8   2-# 8   2-# 8   0-# 0       0-DR    0-HR
  # 3@13  # 3@18  # 3@13   2-# 4                    4.48    3.77    4.48
)"));
  // Two bars pull with 53.24 t and make a probable moment of 26.60 t-m.
  EXPECT_THAT(read_file(files::beam_joint_report), EndsWith(R"(
*** SHEAR FORCES AT BEAM-COLUMN JOINT ( T ) and
*** SUMMATION NOMINAL STRENGTH OF BEAMs ( T-M )


FRAME =  1    LEVEL =  1
LINE        1      2      3
.85Vn  151.99 151.99 151.99
   Vu   46.58  93.17  46.58
   Mn    19.2   38.3   19.2
)" + std::string(27, ' ') + "\n"));
}

TEST(Rcgirder, WritesOneJointRecordForEachLevelWithADesignedBeam) {
  const Workspace workspace;
  // The joint records must come in the order of the design records, frame 2, then 3, then 1, and
  // not sorted. Level 1 of frame 1 has just an empty bay and level 3 just a column, so level 2
  // alone gives a record there. One bay has two ends, hence two joints.
  const auto outcome =
      rcgirder(ductile, {beam_at(2, 1, 1), beam_at(2, 2, 1), beam_at(3, 2, 1), column_at(1, 1),
                         empty_bay(1, 1), beam_at(1, 2, 1), column_at(1, 3)});
  EXPECT_EQ(occurrences(outcome.output, "DESIGN   FRAME"), 3);
  std::vector<std::array<int, 3>> levels;
  for (const auto& record : read_beam_joints()) {
    levels.push_back({record.frame, record.level, count_of(record.joints)});
    // 26.603 t-m is 53.235 t on an arm of 53.7 - 7.456 / 2 = 49.97 cm, where 53.7 is 60 - 6.3.
    // Times 0.72 it is 19.15, which the joint report rounds to 19.2.
    EXPECT_NEAR(record.on_line(2).moment_strength, 0.72 * 26.603, 0.01);
  }
  EXPECT_EQ(levels, (decltype(levels){{2, 1, 2}, {2, 2, 2}, {3, 2, 2}, {1, 2, 2}}));

  // The joint file of the run before is still in the workspace. A run without beams must leave one
  // that reads as empty, not the four old records.
  ASSERT_EQ(rcgirder(ductile, {column_at(1, 1)}).status, 0);
  EXPECT_TRUE(read_beam_joints().empty());
}

TEST(Rcgirder, WrapsTheJointsOfALongLevel) {
  const Workspace workspace;
  std::vector<DesignRecord> level;
  for (int bay = 1; bay <= 11; ++bay) level.emplace_back(beam_at(1, 1, bay, 11));
  // A column of 30 x 30 cm on line 9 is too weak for its joint.
  std::get<BeamRecord>(level[7]).end_j = {9, 0.3, 0.3};
  std::get<BeamRecord>(level[8]).end_i = {9, 0.3, 0.3};
  ASSERT_EQ(rcgirder(ductile, level).status, 0);
  const auto report = read_file(files::beam_joint_report);
  EXPECT_THAT(report, HasSubstr("\nLINE        1      2      3      4      5      6      7      8"
                                "      9     10\n           11     12\n.85Vn  151.99"));
  EXPECT_THAT(report, HasSubstr("\n   Mn    19.2   38.3"));
  // The NG row wraps after seven joints, not ten as the LINE row does. Its first part is 6 + 7 * 7
  // = 55 blanks wide; in the second, joint 8 takes 7 columns, joint 9 has its NG in the next 7,
  // and joints 10 to 12 fill 3 * 7 = 21.
  EXPECT_THAT(report, EndsWith("\n" + std::string(55, ' ') + "\n" + std::string(12, ' ') + "NG" +
                               std::string(21, ' ') + "\n"));
}

TEST(Rcgirder, DuctileBeamsShareEndBarsOnlyAcrossACommonJoint) {
  const auto heavy = [](int bay) {  // Four bars on top at each end.
    return with_forces(beam_at(1, 1, bay, 3), {-35, 35, 6, 12, 12, 6, 6});
  };
  auto link = heavy(3);
  link.stiff_link_mark = 1;
  auto nearly_a_beam = heavy(3);
  nearly_a_beam.stiff_link_mark = 0.0009;
  auto apart = heavy(1);
  apart.end_j.line = 9;
  auto above = heavy(3);
  above.level = 2;
  // The bars looked for are those on top of bay 2, which needs two at each end by itself; its
  // -12.00 tells its row from the -35.00 of the heavy beams. An end rises to four bars when the
  // neighbour is a beam on the same level that ends on the same line. A stiff link does not count,
  // but a mark of 0.0009 still makes a beam.
  const struct {
    BeamRecord before, after;
    std::string_view bars;
  } cases[] = {
      {heavy(1), heavy(3), "|   4-# 8   2-# 8   4-# 8|  -12.00"},
      {heavy(1), empty_bay(3, 3), "|   4-# 8   2-# 8   2-# 8|  -12.00"},
      {heavy(1), link, "|   4-# 8   2-# 8   2-# 8|  -12.00"},
      {heavy(1), nearly_a_beam, "|   4-# 8   2-# 8   4-# 8|  -12.00"},
      {apart, above, "6.12|   2-# 8   2-# 8   2-# 8|  -12.00"},
  };
  const Workspace workspace;
  for (const auto& [before, after, bars] : cases) {
    const auto outcome = rcgirder(ductile, {before, beam_at(1, 1, 2, 3), after});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.listing, HasSubstr(bars));
  }
}

TEST(Rcgirder, LabelsNameAndSelectTheBeams) {
  const Workspace workspace;
  // Label records have fields of five columns: the number of spans, the frame's name, then up to
  // ten bay labels a line, so B11 goes on to a second line after ten blanks. The closing 0 is the
  // record of frame 2, which has no spans.
  const auto input = replaced(replaced(labelled, "2F   RF", "2F   0"), "2 2 1", "-2 2 1") +
                     "   11NORTHB1   0         B4   B5   B6   B7   B8   B9   B10\n"
                     "          B11\n    0\n";
  // Three beams are left to design: bays 1 and 11, which have labels, and bay 12, which lies
  // beyond the 11 labelled spans. Bay 2 has the label 0, bay 3 a blank one, level 2 the label 0,
  // and frame 2 a span count of 0.
  std::vector<DesignRecord> records{beam_at(2, 1, 1)};
  for (const int bay : {1, 2, 3, 11, 12}) records.emplace_back(beam_at(1, 1, bay, 12));
  std::get<BeamRecord>(records[1]).shear_depth = 0.8;
  records.emplace_back(beam_at(1, 2, 1, 12));
  const auto outcome = rcgirder(input, records);
  EXPECT_EQ(outcome.output, " DESIGN   FRAME =   1\nStop - Program terminated.\n");
  EXPECT_EQ(occurrences(outcome.listing, "NET SPAN"), 3);
  for (const auto* text : {"\n  1  NORTH11  B1   0         B4 ", "B10  \n              B11  \n",
                           "\f** FRAME --(    1 )    NORTH\n",
                           "\n(BAY  1)    2FB1  (  30.0x 80.0~ 60.0)  NET SPAN = 600.00\n",
                           "\n(BAY 11)    2FB11 (  30.0x  60.0)  NET SPAN= 600.00\n",
                           "\n(BAY 12)    2F    (  30.0x  60.0)  NET SPAN= 600.00\n"}) {
    EXPECT_THAT(outcome.listing, HasSubstr(text));
  }
  EXPECT_THAT(read_file(files::beam_bars), HasSubstr("\n2F   B11   --- LVL 1  BAY11  FRAME  1\n"
                                                     "      30      60      60      60       0"));
}

TEST(Rcgirder, TorsionReachesTheLevelsBelowAndGivesACantileverSideSteel) {
  const Workspace workspace;
  // The moment and shear at the j end are 0, which makes that end the tip.
  constexpr BeamForces cantilever{-12, 0, -3, 12, 0, 9, -3};
  // The row is for level 2, and K 1 carries it one level further down. Both beams of frame 1
  // therefore get an Al line, and the beam of frame 2 gets none.
  const auto outcome =
      rcgirder(ductile + "1\n1 2 2 2 2 0 0 0 0 1\n" + block_end,
               {beam_at(2, 1, 1), with_forces(beam_at(1, 1, 1), cantilever), beam_at(1, 2, 1)});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(
      outcome.listing,
      HasSubstr(
          "\fFRAME  1 --- ADDTIONAL TORSION FORCES\n"
          "  BAY  LVL     TLd     TMd     TRd     TLl     TMl     TRl  IDT    K\n"
          "    1    2   2.000   2.000   2.000   0.000   0.000   0.000    0    1\n\f** FRAME"));
  EXPECT_EQ(occurrences(outcome.listing, "    Al "), 2);
  // At the tip 2.8 t-m act alone and need 17.11 cm², two thirds of them on the sides. No hoops.
  EXPECT_THAT(outcome.listing, HasSubstr("\n    Al   11.41(2800.)\n"));
}

TEST(Rcgirder, NamesTorsionBlocksThatNoFrameTakes) {
  const Workspace workspace;
  const auto block = "\n1 1 2 2 2 0 0 0 0 0\n" + block_end;
  const std::vector<DesignRecord> frames{beam_at(2, 1, 1), beam_at(1, 1, 1)};
  // Blocks are taken in the order of the frames in the design data, here 2 before 1. Block 1 waits
  // until frame 1 comes, and by then frame 2 has passed, so block 2 is left over. Both beams are
  // still listed, but the run ends with status 1.
  const auto reversed = rcgirder(plain + "1" + block + "2" + block, frames);
  EXPECT_EQ(reversed.status, 1);
  EXPECT_THAT(reversed.errors, HasSubstr("line 9 (torsion block): the torsion of frame 2 was not"));
  EXPECT_EQ(occurrences(reversed.listing, "NET SPAN"), 2);
  EXPECT_EQ(occurrences(reversed.listing, "    Al "), 1);

  // Frame 3 does not exist, so its block is never taken and holds up block 1 behind it: two
  // complaints.
  EXPECT_EQ(occurrences(rcgirder(plain + "3" + block + "1" + block, frames).errors, "not used"), 2);
  // A frame number of 0 ends the torsion blocks, and what follows is not read.
  EXPECT_EQ(rcgirder(plain + "0\nany remark\n", frames).status, 0);
}

TEST(Rcgirder, PrintsItsWarnings) {
  // The 0.5 in the place of DUCT switches on the steel ratio warning and is too small for ductile
  // design. The last case puts 0 there and, under the same load, ends without the warning.
  const auto warning = replaced(plain, "2 2 1 1 0 0 0", "2 -2 1 1 0 0 0.5");
  auto shallow = with_forces(beam_at(1, 1, 1), {.span_moment = 3});
  shallow.depth = 0.24;
  const auto loaded = [](const BeamForces& forces) {
    return with_forces(beam_at(1, 1, 1), forces);
  };
  // 70 t close the stirrups of the 90 cm ends; 60 t are too much for the 50 cm span.
  auto haunched = loaded({-30, 30, 15, 70, 70, 60, 60});
  haunched.depth = 0.5;
  haunched.shear_depth = 0.9;
  const struct {
    std::string input;
    BeamRecord beam;
    std::string_view ending;
  } cases[] = {
      {plain, loaded({.shear_j = 40}), "\n* SPACING OF STIRRUP SHALL BE REDUCE TO 0.25D\n"},
      {plain, loaded({.quarter_shear_j = 62}), "\n* SECTION NOT ENOUGH FOR SHEAR\n"},
      {plain, haunched,
       "\n* SECTION NOT ENOUGH FOR SHEAR\n* SPACING OF STIRRUP SHALL BE REDUCE TO 0.25D\n"},
      {replaced(plain, "0 0 0\n280", "0 1 0\n210"), shallow,
       "\n* SECTION TOO SMALL FOR COMPRESSION STEEL\n"},
      {warning, loaded({.moment_i = -80}), "\nWarning : Steel Ratio = 0.029 Over 0.025\n"},
      {replaced(warning, "0.5\n", "0\n"), loaded({.moment_i = -80}), "0.00    0.00    0.00\n"},
  };
  const Workspace workspace;
  for (const auto& [input, beam, ending] : cases) {
    const auto outcome = rcgirder(input, {beam});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.listing, EndsWith(ending));
  }
}

TEST(Rcgirder, TakesForcesThatAreNotGivenAsZero) {
  const Workspace workspace;
  // An analysis of twelve load conditions, of which only the first loads the beams.
  const auto of_twelve_conditions = [](BeamRecord beam) {
    while (beam.rows.size() < 12) beam.rows.push_back({});
    return beam;
  };
  const auto with_factors = [&](std::string_view counts, std::string_view factors) {
    const auto input = replaced(replaced(ductile, "2 2 1 1", counts), "RF\n1\n", factors);
    return rcgirder(input, {of_twelve_conditions(beam_at(1, 1, 1, 2)),
                            of_twelve_conditions(beam_at(1, 1, 2, 2))})
        .listing;
  };
  // Twelve factors need a second line in the listing, after ten. The factor of the one loaded
  // condition is 1, so the steel stays at 6.12.
  const auto twelve = with_factors("2 2 12 1", "RF\n1 2 2 2 2 2 2 2 2 2 3 4\n");
  EXPECT_THAT(twelve, HasSubstr("  2.000\n     3.000  4.000\n"));
  EXPECT_THAT(twelve, HasSubstr("TOP As    6.12"));
  // An NLD of -1 is listed as 7, and the record then holds seven factors.
  EXPECT_THAT(with_factors("2 2 -1 1", "RF\n1 0 0 0 0 0 0\n"),
              HasSubstr("FORCES...............    7"));
  // No load conditions, or below no combinations, mean zero forces and not a refusal. Two beams
  // with three rows each give 2 * 3 = 6 rows of zeros.
  EXPECT_EQ(occurrences(with_factors("2 2 0 1", "RF\n\n"), "|    0.00    0.00    0.00"), 6);
  EXPECT_EQ(occurrences(with_factors("2 2 1 0", "RF\n"), "|    0.00    0.00    0.00"), 6);
}

TEST(Rcgirder, RefusesInputBeyondItsLimits) {
  const Workspace workspace;
  // The base input has labels and a torsion block so that their limits can be tried too. The sign
  // of NF is a switch, so -51 is reported as 51. A cover of 59 cm plus half a No. 8 bar, 1.27 cm,
  // is more than the depth of 60.
  expect_refusals("rcgirder",
                  labelled + "    1     B1\n    0\n1\n1 2 0 0 0 0 0 0 0 1\n" + block_end,
                  {{"2 2 1 1", "-51 2 1 1", "NF = 51"},
                   {"2 2 1 1", "2 121 1 1", "NS = 121"},
                   {"2 2 1 1", "2 2 13 1", "NLD = 13"},
                   {"2 2 1 1", "2 2 1 41", "NCOB = 41"},
                   {"2 2 1 1", "2 1 1 1", "frame 1, level 2, bay 1: LEVEL (up to NS) = 2"},
                   {"280 ", "0 ", "line 3 (material record): Fc = 0"},
                   {"280 ", "4000 ", "Fc = 4000"},
                   {"8 3 5", "2 3 5", "MAIN = 2"},
                   {"8 3 5", "8 2 5", "STIRR = 2; allowed: 3 to 11"},
                   {"8 3 5", "8 12 5", "STIRR = 12"},
                   {"5.03 1", "5.03 120", "NREP = 120"},
                   {"5.03 1", "59 1", "depth D (cm) = 60; allowed: above the cover"},
                   {"    1  ", "  301  ", "SPAN = 301"},
                   {"\n1 2 0", "\n301 2 0", "BAY = 301"},
                   {"\n1 2 0", "\n1 121 0", "LVL = 121"},
                   {"0 0 1\n", "0 0 2\n", "K = 2"},
                   {block_end, "", "end of file"}});
  // The analysis had one load condition; NLD 1 leaves the second factor unread.
  expect_refusals("rcgirder", replaced(plain, "RF\n1\n", "RF\n1 0\n"),
                  {{"2 2 1 1", "2 2 2 1",
                    "line 2 (design control record): NLD = 2; allowed: at most 1, the load "
                    "conditions of the analysis\n  2 | 2 2 2 1 0 0 0"}});
}

TEST(Rcgirder, RefusesABeamThatItCannotDesign) {
  const struct {
    // A pointer to a member lets one loop set a different field in each case. A length of 0.6 m
    // leaves no net span, since the columns take 60 cm of it (660 - 600). A negative width is
    // unpacked from the depth, and 0.6 m gives nearly -6000 cm.
    double BeamRecord::*item;
    double value;
    std::string_view report;
  } cases[] = {
      {&BeamRecord::length, 0.6, "net span (m) = 0"},
      {&BeamRecord::width, 0.09, "width B (cm) = 9"},
      {&BeamRecord::width, -0.3, "width B (cm) = -5999"},
      {&BeamRecord::depth, 0.08, "depth D (cm) = 8"},
      {&BeamRecord::shear_depth, -0.6, "end depth DE (cm) = -60"},
  };
  const Workspace workspace;
  for (const auto& [item, value, report] : cases) {
    auto beam = beam_at(2, 1, 3);
    beam.*item = value;
    const auto outcome = rcgirder(plain, {beam});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr(join("frame 2, level 1, bay 3: ", report)));
  }

  // 1e307 is still a finite number and passes as input; the calculation then overflows, which has
  // its own status, 255 and not 1.
  const auto overflow = rcgirder(plain, {with_forces(beam_at(2, 1, 3), {.span_moment = 1e307})});
  EXPECT_EQ(overflow.status, 255);
  EXPECT_THAT(overflow.errors, HasSubstr("frame 2, level 1, bay 3"));
}

TEST(Rcgirder, UnpacksAWidthFromTheDepth) {
  const Workspace workspace;
  auto beam = beam_at(1, 1, 1);
  beam.width = -1;
  beam.shear_depth = 0.6;
  // The sum gives 29.964 cm, listed as 30.0. The depth itself is 60.06 cm, listed as 60.1 after
  // the end depth.
  beam.depth = 0.6006036;  // 6006036 - 6000000 - 6006.036
  EXPECT_THAT(rcgirder(plain, {beam}).listing, HasSubstr("( 30.0x 60.0~ 60.1)"));
}

TEST(Rcgirder3, HasFewerBaysAndAWiderBayNumber) {
  const Workspace workspace;
  const auto outcome = run_beams("rcgirder3", plain, {beam_at(1, 1, 140), beam_at(1, 1, 141)});
  EXPECT_THAT(outcome.listing, HasSubstr("(LVL  1)   BAY-140 ( 30.0x 60.0)"));
  EXPECT_THAT(outcome.errors, HasSubstr("LOCN (bay) = 141; allowed: 1 to 140"));

  // 140 bays in a row are allowed as bays but have 141 column lines, one too many for the joints
  // of a level in rcgirder3. rcgirder takes the same level.
  std::vector<DesignRecord> level;
  for (int bay = 1; bay <= 140; ++bay) level.emplace_back(beam_at(1, 1, bay, 140));
  EXPECT_THAT(run_beams("rcgirder3", ductile, level).errors, HasSubstr("level) = 141"));
  EXPECT_EQ(rcgirder(ductile, level).status, 0);
}

}  // namespace
}  // namespace morva::test
