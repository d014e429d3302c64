/*
 * Hands the command line to run_program, with rcgirder as the design to run.
 */
#include "design/beam/programs.h"
#include "exchange/program.h"

int main(int argc, char** argv) {
  return morva::run_program(morva::design::beam::rcgirder, argc, argv);
}
