/*
 * Hands steelpost and the command line to run_program, whose result is the exit status.
 */
#include "design/steel/programs.h"
#include "exchange/program.h"

int main(int argc, char** argv) {
  return morva::run_program(morva::design::steel::steelpost, argc, argv);
}
