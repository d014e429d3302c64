/*
 * Runs the analysis with the rules of release 1.0 from the command line.
 */
#include "analysis/analysis.h"
#include "analysis/release10/release.h"
#include "exchange/program.h"

using namespace morva::analysis;

int main(int argc, char** argv) {
  return morva::run_program(analysis_program<release_1_0>, argc, argv);
}
