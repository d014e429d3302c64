/*
 * Starts the analysis program of release_1_1 and returns its exit status.
 */
#include "analysis/analysis.h"
#include "exchange/program.h"

using namespace morva::analysis;

int main(int argc, char** argv) {
  return morva::run_program(analysis_program<release_1_1>, argc, argv);
}
