/*
 * Hands the wall design program to the common runner.
 */
#include "design/wall/program.h"
#include "exchange/program.h"

int main(int argc, char** argv) {
  return morva::run_program(morva::design::wall::rcshear, argc, argv);
}
