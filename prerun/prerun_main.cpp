/*
 * Runs the prerun program and returns the runner's result as exit status.
 */
#include "exchange/program.h"
#include "prerun/prerun.h"

int main(int argc, char** argv) { return morva::run_program(morva::prerun::prerun, argc, argv); }
