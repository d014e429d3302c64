/*
 * Prints the stories and their lateral loads to the listing: the input as read, the distribution
 * of the seismic forces if there is one, and the lateral cases with their shears and overturning
 * moments. The derived tables follow one path, from the loads held in the stories through
 * lateral_loads and story_shears to overturning_moments. The loads must therefore be in the
 * stories before the last two printing functions are called. The functions only read the building.
 */
#include "analysis/model/story_report.h"

#include <cmath>

#include "analysis/model/tables.h"

namespace morva::analysis {
namespace {

void print_seismic_card(Listing& out, const SeismicCard& card) {
  out.line();
  out.line("SEISMIC COEFFICIENT OF X - DIRN ----- ", F<6, 4>(card.coefficient_x));
  out.line("FUNDAMENTAL  PERIOD OF X - DIRN ----- ", F<6, 4>(card.period_x));
  out.line("SEISMIC COEFFICIENT OF Y - DIRN ----- ", F<6, 4>(card.coefficient_y));
  out.line("FUNDAMENTAL  PERIOD OF Y - DIRN ----- ", F<6, 4>(card.period_y));
  out.line("SEISMIC COEFFICIENT OF BASEMENT ----- ", F<6, 4>(card.basement_coefficient));
  out.line("TOTAL FLOORS OF BASEMENT ------------ ", I<2>(card.basement_count));
  out.line();
}

// The name is not printed by put_story_name, because this heading has one space less: 5 places for
// the level, 1 space and 4 places for the label end where ID ends.
void print_floor_weights(Listing& out, const std::vector<Story>& stories) {
  out.line("*** FLOOR WEIGHT AND DIMENSION");
  out.line("LEVEL   ID      WEIGHT     Hor BBX     Ver DDY");
  for (const auto& story : stories) {
    out.put(I<5>(story.level), X<1>, A<4>(story.label));
    out.row(std::array{story.floor.weight, story.floor.size_x, story.floor.size_y}, F<12, 3>);
  }
}

void put_story_name(Listing& out, const Story& story) {
  out.put(I<5>(story.level), X<2>, A<4>(story.label));
}

void print_story_data(Listing& out, const std::vector<Story>& stories) {
  print_heading(out, 1, "*** STORY DATA");
  out.line("LEVEL    ID  HEIGHT    MASS(M)      MR**2    X(M)    Y(M)        K-X        K-Y");
  for (const auto& story : stories) {
    put_story_name(out, story);
    out.line(F<8, 3>(story.height), F<11, 2>(story.mass), F<11, 2>(story.rotary_inertia),
             F<8, 3>(story.centre_x), F<8, 3>(story.centre_y), F<11, 2>(story.spring_x),
             F<11, 2>(story.spring_y));
  }
}

// The sums run from the top story down, so a row holds the story itself and all stories above it:
// masses of 10, 12 and 12 print as 10, 22 and 34. HEIGHT is the elevation here, not the height of
// the story as in the table before.
void print_cumulative_data(Listing& out, const std::vector<Story>& stories) {
  print_heading(out, 2, "*** CUMULATIVE STORY DATA");
  out.line("LEVEL    ID  HEIGHT    MASS(M)      MR**2");
  double mass = 0;
  double rotary_inertia = 0;
  for (const auto& story : stories) {
    mass += story.mass;
    rotary_inertia += story.rotary_inertia;
    put_story_name(out, story);
    out.line(F<8, 3>(story.elevation), F<11, 2>(mass), F<11, 2>(rotary_inertia));
  }
}

void print_seismic_totals(Listing& out, const SeismicInput& input, const SeismicForces& forces) {
  // A missing top force card counts as an empty one, so the totals below need no second form; only
  // the HRX and HRY lines depend on the card itself.
  const auto added = input.top_forces.value_or(TopForceCard{});
  const auto total = [&](std::string_view text, double value) { out.line(text, F<12, 2>(value)); };
  print_heading(out, 2, "*** VERTICAL DISTRIBUTION OF SEISMIC FORCES", 1);
  total("SUMMATION WEIGHT ABOVE GROUND --------- WT= ", forces.weight);
  // The base shear does not contain the forces of the top force card, which is why they are added
  // for the total.
  total("TOTAL SEISMIC FORCES ------------------ VX= ", forces.x.base_shear + added.force_x);
  total("                                        VY= ", forces.y.base_shear + added.force_y);
  total("CONCENTRATED FORCE AT TOP (ROOF) ----- FTX= ", forces.x.top_force);
  total("                                       FTY= ", forces.y.top_force);
  if (input.top_forces) {
    total("ADDITIONAL LAT. FORCE AT TOP --------- HRX= ", added.force_x);
    total("                                       HRY= ", added.force_y);
  }
}

// The table must have been computed for this same building, since its freedoms decide which story
// and direction a row is printed under.
void print_applied_table(Listing& out, std::string_view heading, const Building& building,
                         const Matrix& table) {
  print_heading(out, 1, heading, 1);
  print_heading(out, 0, " NOTE THAT THE FORCE QUANTITIES BELOW DO NOT INCLUDE P-DELTA EFFECTS.", 1);
  out.line(" OUTPUT COLUMN 1 TO 4 CONTAINS RESULTS FROM STATIC LATER CASE A TO CASE D");
  print_heading(out, 0, " RESPECTIVELY", 1);
  print_story_table(out, building, table, Decimals::two);
}

}  // namespace

void print_story_input(Listing& out, const StoryInput& input) {
  out.line(form_feed);
  // Floor weights are read only along with a seismic card, so both are printed under the same
  // condition.
  if (input.seismic) {
    print_seismic_card(out, *input.seismic);
    print_floor_weights(out, input.building.stories);
  }
  print_story_data(out, input.building.stories);
  print_cumulative_data(out, input.building.stories);
}

// Call this only when the input has a seismic part, and after the lateral cases have been set from
// the forces. Heights, weight moments and totals come from `forces`, but FX, FY and the columns
// beside them are worked out again from the loads in the stories.
void print_seismic_forces(Listing& out, const StoryInput& input, const SeismicForces& forces) {
  print_seismic_totals(out, *input.seismic, forces);
  print_heading(
      out, 1,
      "LVL   ID      H      WT      H*WT      FX   SUMFX      MTX      FY   SUMFY      MTY");
  // With all directions present, each story owns direction_count rows in a row, whatever freedoms
  // the run itself uses. The row formula below depends on that.
  const auto building = with_all_directions(input.building);
  const auto loads = lateral_loads(building);
  const auto shears = story_shears(building, loads);
  const auto moments = overturning_moments(building, shears);
  // The same index serves the stories, the heights and the weight moments, which must therefore be
  // in the same order.
  for (int n = 0; n < count_of(building.stories); ++n) {
    const auto& story = building.stories[n];
    out.put(I<3>(story.level), X<1>, A<4>(story.label), F<7, 2>(forces.heights[n]),
            F<8, 2>(story.floor.weight), F<10, 1>(forces.weight_moments[n]));
    for (const int direction : {along_x, along_y}) {
      // With three directions, the Y row of the third story is 3 * 2 + 1 = 7.
      const int row = direction_count * n + direction;
      const int load_case = direction;  // Case A holds the X forces, and case B the Y forces.
      out.put(F<8, 2>(loads(row, load_case)), F<8, 2>(shears(row, load_case)),
              F<9, 1>(moments(row, load_case)));
    }
    out.line();
  }
}

void print_lateral_cases(Listing& out, const Building& building) {
  // Needs one name for each of the lateral cases, as the loop indexes it by case.
  constexpr std::array names{"A", "B", "C", "D"};
  for (int load_case = 0; load_case < lateral_case_count; ++load_case) {
    print_heading(out, 2, join("*** STRUCTURE LATERAL LOADING CASE ", names[load_case]));
    out.line("LEVEL    ID        FX        FY         X         Y");
    for (const auto& story : building.stories) {
      const auto& load = story.loads[load_case];
      put_story_name(out, story);
      out.row(std::array{load.force_x, load.force_y, load.x, load.y}, F<10, 3>);
    }
  }

  const auto free_building = with_all_directions(building);
  const auto loads = lateral_loads(free_building);
  // Loads up to 1e-10 in size count as 0. The cases above are printed even then, but the tables of
  // shears and moments are left out.
  if (std::ranges::all_of(loads.values(), [](double load) { return std::abs(load) <= 1e-10; })) {
    return;
  }
  const auto shears = story_shears(free_building, loads);
  print_applied_table(out, "*** STORY SHEARS", free_building, shears);
  print_applied_table(out, "*** STORY OVERTURNING MOMENTS", free_building,
                      overturning_moments(free_building, shears));
}

}  // namespace morva::analysis
