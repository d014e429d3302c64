#pragma once

#include "platform/job.h"

namespace morva {

/// The whole of every `main`: runs the program on the console and returns its exit status.
[[nodiscard]] int run_program(const Program& program, int argc, char** argv);

}  // namespace morva
