/*
 * Runs a program as a job on the standard streams, with the first argument, or an empty string
 * without one, as listing name.
 */
#include "exchange/program.h"

#include <iostream>

#include "exchange/files.h"

namespace morva {

int run_program(const Program& program, int argc, char** argv) {
  return run_job(program, {.listing_name = argc > 1 ? argv[1] : "",
                           .protected_files = files::all(),
                           .input = std::cin,
                           .output = std::cout,
                           .errors = std::cerr});
}

}  // namespace morva
