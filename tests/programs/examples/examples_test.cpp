// The buildings of examples/, run as their run.sh runs them. Each figure checked here is worked by
// hand from the building's cards and design inputs, or from forces that its analysis listing
// prints. Stored pieces of the listings guard their layout.

#include <filesystem>
#include <set>
#include <sstream>

#include "tests/support/workspace.h"

namespace morva::test {
namespace {

namespace fs = std::filesystem;

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A program line of a run.sh: `PROGRAM ARGUMENT`, or `echo C | PROGRAM ARGUMENT` for the analysis.
struct ScriptLine {
  std::string command;
  bool answers_drive;
};

std::vector<ScriptLine> program_lines(const fs::path& script) {
  constexpr std::string_view answer = "echo C | ";
  std::istringstream text(read_file(script));
  std::vector<ScriptLine> lines;
  for (std::string line; std::getline(text, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    const bool asks = line.starts_with(answer);
    lines.push_back({asks ? line.substr(answer.size()) : line, asks});
  }
  return lines;
}

/// Copies examples/NAME into the current folder, runs each program line of its run.sh, and checks
/// that it wrote `outputs`.
void run_example(std::string_view name, const std::vector<std::string_view>& outputs) {
  const auto folder = project_path(join("examples/", name));
  for (const auto& entry : fs::directory_iterator(folder)) {
    fs::copy(entry.path(), entry.path().filename());
  }
  const auto lines = program_lines("run.sh");
  ASSERT_FALSE(lines.empty());
  for (const auto& [command, answers_drive] : lines) {
    const auto outcome = run(command, answers_drive ? "C\n" : "");
    ASSERT_EQ(outcome.status, 0) << name << ": " << command << "\n" << outcome.errors;
    EXPECT_THAT(outcome.errors, IsEmpty()) << name << ": " << command;
  }
  for (const auto output : outputs) {
    EXPECT_TRUE(fs::exists(output) && fs::file_size(output) > 0) << output << " was not written";
  }
}

/// The lines of `text` up to, not including, the first line that begins with `end`.
std::string head(const std::string& text, std::string_view end) {
  const auto stop = text.find(join("\n", end));
  if (stop == std::string::npos) throw std::runtime_error(join("not printed: ", end));
  return text.substr(0, stop + 1);
}

void expect_stored(const std::string& printed_piece, std::string_view stored) {
  EXPECT_EQ(printed_piece,
            read_file(project_path(join("tests/programs/examples/listings/", stored))))
      << "the layout of " << stored << " has changed";
}

/// The sum over all frames of the axial forces of the columns at level 1 under load condition
/// `condition`, from the column force tables of the analysis listing.
double base_axial_force(const std::string& listing, int condition) {
  double sum = 0;
  for (auto at = listing.find("LEVEL NO   1 "); at != std::string::npos;
       at = listing.find("LEVEL NO   1 ", at + 1)) {
    const auto table = listing.find("*** COLUMN FORCES", at);
    std::istringstream lines(listing.substr(table, listing.find("*** SUMMATION", table) - table));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream row(line);
      std::vector<double> values;
      for (double value = 0; row >> value;) values.push_back(value);
      if (values.size() == 10 && values[1] == condition) sum += values[5];
    }
  }
  return sum;
}

TEST(Examples, BetweenThemRunAllSixteenPrograms) {
  std::set<std::string> programs;
  for (const auto& building : fs::directory_iterator(project_path("examples"))) {
    for (const auto& line : program_lines(building.path() / "run.sh")) {
      programs.insert(line.command.substr(0, line.command.find(' ')));
    }
  }
  EXPECT_THAT(programs,
              ElementsAre("bldframe", "bldframe0", "compbiax", "compgirder", "compgirder3",
                          "compuniax", "prerun", "rcbiax", "rcgirder", "rcgirder3", "rcshear",
                          "rcuniax", "rcuniaxv", "steelbrace", "steelgirder", "steelpost"));
}

TEST(Examples, EveryDesignProgramRefusesDesignDataWithoutARecord) {
  const auto folder_now = [] {  // Without the files in which `run` keeps the console.
    std::set<std::pair<std::string, std::uintmax_t>> files;
    for (const auto& entry : fs::directory_iterator(".")) {
      const auto name = entry.path().filename().string();
      if (!name.starts_with("console.")) files.emplace(name, entry.file_size());
    }
    return files;
  };
  std::set<std::string> refusing;
  for (const auto& building : fs::directory_iterator(project_path("examples"))) {
    const Workspace workspace;
    for (const auto& entry : fs::directory_iterator(building)) {
      fs::copy(entry.path(), entry.path().filename());
    }
    write_design_data({});  // As an analysis leaves it that stops before its member forces.
    const auto before = folder_now();
    for (const auto& [command, answers_drive] : program_lines("run.sh")) {
      if (answers_drive || command == "prerun") continue;
      const auto outcome = run(command);
      EXPECT_EQ(outcome.status, 1) << command;
      EXPECT_THAT(outcome.errors,
                  HasSubstr("input refused: MORVA.DSN: no record; the analysis has not written its "
                            "member forces"))
          << command;
      EXPECT_EQ(folder_now(), before) << command << " wrote a file";
      refusing.insert(command.substr(0, command.find(' ')));
    }
  }
  EXPECT_EQ(refusing.size(), 13);  // All but the start program and the two analyses.
}

TEST(Examples, TheRcOfficeRunsItsEightProgramsAsWorkedByHand) {
  const Workspace workspace;
  run_example("rc-office",
              {"FRAME.OUT", "MORVA.DSN", "BEAM3.OUT", "BEAM.OUT", "BBAR.INP", "BEAM.COL",
               "BEAM.KDT", "UNIAX.OUT", "BIAX.OUT", "CBAR.INP", "TIES.OUT", "WALL.OUT"});
  const auto frame = read_file("FRAME.OUT");

  // W = 307 + 389 + 389 + 390 + 408 = 1883 t; V = CX W = 0.10 x 1883 = 188.30 t and
  // CY W = 0.12 x 1883 = 225.96 t. T = 0.5 s is under 0.7 s, so no force goes to the top alone.
  EXPECT_THAT(numbers_after(frame, "WT="), ElementsAre(1883.00));
  EXPECT_THAT(numbers_after(frame, "VX="), ElementsAre(188.30));
  EXPECT_THAT(numbers_after(frame, "VY="), ElementsAre(225.96));

  // Heights above ground 4.2, 7.6, 11.0, 14.4 and 17.8 m: the sum of W h is
  // 1713.6 + 2964.0 + 4279.0 + 5601.6 + 5464.6 = 20022.8 t-m, and the roof gets
  // 188.30 x 5464.6 / 20022.8 = 51.39 t along X and 225.96 x 5464.6 / 20022.8 = 61.67 t along Y.
  EXPECT_THAT(numbers_after(frame, "  5 ROOF  17.80"),
              ElementsAre(307.00, 5464.6, 51.39, 51.39, 174.7, 61.67, 61.67, 209.7));

  // Case A moves the force along X by 0.05 DDY = 0.75 m in +Y, which turns the roof clockwise:
  // -51.39 x 0.75 = -38.54 t-m. Case B moves the force along Y by 0.05 BBX = 1.05 m in +X:
  // 61.67 x 1.05 = +64.75 t-m. C and D are their mirror images.
  EXPECT_THAT(numbers_after(frame, "    5 ROOF ROTN"), ElementsAre(-38.54, 64.75, 38.54, -64.75));

  // The first beam, 35 x 60 cm with #8 bars 5.3 cm from the face: DC = 5.3 + 2.54 / 2 = 6.57 cm
  // and d = 53.43 cm. The least bottom steel is 14.06 b d / Fy = 14.06 x 35 x 53.43 / 4200 =
  // 6.26 cm2. At its left end Mu = 14.60 t-m: Rn = Mu / (0.9 b d2) = 16.24 kgf/cm2 and
  // As = 0.85 Fc / Fy (1 - sqrt(1 - 2 Rn / (0.85 Fc))) b d = 7.49 cm2.
  const auto beams = read_file("BEAM.OUT");
  const auto top = numbers_after(beams, "TOP As");
  EXPECT_EQ(top.front(), 7.49);
  EXPECT_EQ(top[top.size() - 3], -14.60);
  EXPECT_EQ(numbers_after(beams, "BOT As").front(), 6.26);
  EXPECT_EQ(read_file("BEAM3.OUT"), beams);

  expect_stored(head(frame, "*** COLUMN PROPERTIES"), "rc-office-frame.txt");
  expect_stored(head(beams, "(BAY  2)"), "rc-office-beam.txt");
}

TEST(Examples, TheSrcHotelRunsItsSixProgramsAsWorkedByHand) {
  const Workspace workspace;
  run_example("src-hotel", {"FRAME.OUT", "MORVA.DSN", "BEAM3.OUT", "BEAM.OUT", "SRBBAR.INP",
                            "UNIAX.OUT", "BIAX.OUT", "SRCBAR.INP"});
  const auto frame = read_file("FRAME.OUT");

  // W = 2570 t and V = 0.10 x 2570 = 257.0 t. T = 0.83 s is over 0.7 s, so 0.07 T V =
  // 0.07 x 0.83 x 257.0 = 14.93 t acts at the top (under 0.25 V), and the sign on the roof adds
  // HRX = 2 t: the total is 259.00 t.
  EXPECT_THAT(numbers_after(frame, "WT="), ElementsAre(2570.00));
  EXPECT_THAT(numbers_after(frame, "FTX="), ElementsAre(14.93));
  EXPECT_THAT(numbers_after(frame, "VX="), ElementsAre(259.00));

  // The H 500 x 200 x 10 x 16 of the lower beams, of Fy 2500: I = (20 x 50^3 - 19 x 46.8^3) / 12 =
  // 46036.5 cm4 and S = I / 25 = 1841.46 cm3, so it takes 0.66 x 2500 x 1841.46 kgf-cm =
  // 30.384 t-m before the bars take the rest; its web takes a shear of 0.4 x 2500 x 50 x 1.0 kgf =
  // 50 t.
  EXPECT_THAT(numbers_after(read_file("BEAM.OUT"), "STELL BEAM   1    M="),
              ElementsAre(30.384, 50.000));
}

TEST(Examples, TheBracedSteelBuildingRunsItsSixProgramsAsWorkedByHand) {
  const Workspace workspace;
  run_example("steel-braced", {"FRAME0.OUT", "FRAME.OUT", "MORVA.DSN", "COLUMN.OUT", "COL.SRS",
                               "BEAM.OUT", "BM.SRS", "BRACE.OUT"});

  // The first brace of grid A, two angles 100 x 100 x 10 of 2 x 19 = 38 cm2, has these axial
  // forces in t under dead load, the two live loads and the time history: -1.390, -0.248, -0.248
  // and 20.925. Its ninth combination, 0.75 of the gravity loads less the time history, gives
  // 0.75 x (1.390 + 0.248 + 0.248 + 20.925) = 17.108 t, and 17108 / 38 = 450 kgf/cm2 of
  // compression. The eighth gives 0.75 x (20.925 - 1.886) = 14.279 t, 376 kgf/cm2 of tension,
  // against 0.6 Fy = 0.6 x 2500 = 1500.
  const auto frame = read_file("FRAME.OUT");
  const auto grid_a = frame.substr(frame.find("FRAME ID GRID A"));
  const auto first_brace = grid_a.substr(grid_a.find("T-CL  LOAD    AXIAL"));
  EXPECT_THAT(numbers_after(first_brace, "   2     1 "), ElementsAre(-1.390));
  EXPECT_THAT(numbers_after(first_brace, "   2     6 "), ElementsAre(20.925));
  const auto braces = read_file("BRACE.OUT");
  const auto tension = numbers_after(braces, "Tension");
  const auto compression = numbers_after(braces, "Compresion");
  EXPECT_THAT(tension, ElementsAre(-376, 1500, DoubleNear(376.0 / 1500, 0.0005)));
  EXPECT_THAT(compression.front(), 450);

  expect_stored(braces, "steel-braced-brace.txt");
  expect_stored(read_file("COL.SRS"), "steel-braced-col.txt");
}

TEST(Examples, TheFirstBuildingOfTheManualCarriesItsLoadsAsWorkedByHand) {
  const Workspace workspace;
  run_example("first-building",
              {"FRAME.OUT", "MORVA.DSN", "BEAM.OUT", "BBAR.INP", "COLUMN.OUT", "CBAR.INP"});
  const auto frame = read_file("FRAME.OUT");

  // V = 0.15 x (55 + 60) = 17.25 t, and the roof gets 17.25 x 55 x 7.0 / (55 x 7.0 + 60 x 3.5) =
  // 11.16 t.
  EXPECT_THAT(numbers_after(frame, "VX="), ElementsAre(17.25));
  EXPECT_THAT(numbers_after(frame, "  2 RF     7.00"),
              ElementsAre(55.00, 385.0, 11.16, 11.16, 39.1, 11.16, 11.16, 39.1));

  // Each floor of 12 x 5 m has a slab of 0.8 t/m2, of which 0.3 is live: 0.7 x 0.8 x 60 = 33.6 t
  // of dead load. The beams weigh (D - T) B Wt a metre: 0.45 x 0.30 x 2.4 x 12 m x 2 = 7.776 t
  // along X and 0.35 x 0.30 x 2.4 x 5 m x 3 = 3.78 t along Y. Each column weighs A Wt h =
  // 0.16 x 1.2 x 3.5 = 0.672 t in each of its two frames: 12 x 0.672 = 8.064 t. The two floors
  // make 2 x (33.6 + 7.776 + 3.78 + 8.064) = 106.44 t of compression at level 1. Each pattern of
  // live load loads half the bays of each floor, 2 x 0.5 x 0.3 x 0.8 x 60 = 14.4 t.
  EXPECT_NEAR(base_axial_force(frame, 1), -106.44, 0.005);
  EXPECT_NEAR(base_axial_force(frame, 2), -14.4, 0.005);
  EXPECT_NEAR(base_axial_force(frame, 3), -14.4, 0.005);

  // A column of 40 x 40 cm needs at least 0.01 x 40 x 40 = 16 cm2.
  EXPECT_THAT(numbers_after(read_file("COLUMN.OUT"), "AS(axial)=").front(), 16.00);

  // The manual shows the files as they stand in the example.
  const auto page = read_file(project_path("docs/first-building.md"));
  for (const auto* file : {"GRMORVA.INP", "BEAM.INP", "COLUMN.INP"}) {
    EXPECT_THAT(page, HasSubstr(join("```\n", read_file(file), "```\n"))) << file;
  }
}

}  // namespace
}  // namespace morva::test
