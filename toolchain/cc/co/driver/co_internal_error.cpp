/*
 * Prints where the compiler failed and the source position last recorded in run.co, then ends the
 * run through the sink with 16 and does not return to its caller.
 */
#include "toolchain/cc/co/driver/co_internal_error.h"

#include <cstdio>

#include "toolchain/cc/run_state.h"

namespace cc {

void co_internal_error(CcRun& run, const char* phase, const char* module, const char* function, long line,
                       const char* note) {
  if (note)
    std::printf("Internal Error at %s@%s@%s()@%ld/*%s*/\n", phase, module, function, line, note);
  else
    std::printf("Internal Error at %s@%s@%s()@%ld\n", phase, module, function, line);
  std::printf("               in %s@%ld\n", run.co.line_file.c_str(), run.co.line);
  run.sink.exit(16);
}

}  // namespace cc
