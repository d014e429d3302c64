/*
 * Runs the design of shear walls from input to listing. The dimension records, the walls and their
 * panels are read once, in that order, because the cards are sequential and the panels are sorted
 * by wall. Then each story cycle goes through the walls and designs the panels whose level it
 * holds.
 */
#include "design/wall/program.h"

#include "design/wall/description.h"
#include "design/wall/report.h"

namespace morva::design::wall {

void design_walls(Job& job) {
  column::Run run(job, rcshear_description);
  const auto input = read_input(run);
  const auto dimensions = read_dimensions(run);
  const auto walls = read_walls(run.cards, run.control);
  const auto panels = read_panels(run, walls);

  for_each_cycle(run, input, [&](const column::StoryCycle& cycle) {
    for (const auto& wall : walls) {
      const auto& own_panels = panels.at(wall.location);
      announce_wall(job.console(), wall.location);
      print_wall_heading(run.out, wall, !own_panels.empty());
      for (const auto& panel : own_panels) {
        // wall_level dereferences the column found here, so a level outside the cycle must be
        // passed over first.
        if (cycle.find(wall.left_column, panel.level) == nullptr) continue;
        working_on(panel, [&] {
          const auto level = wall_level(wall, panel, cycle, dimensions, run.control.ductility);
          print_level(run.out, wall.location, level, design_wall(level, run.control));
        });
      }
    }
  });
}

}  // namespace morva::design::wall
