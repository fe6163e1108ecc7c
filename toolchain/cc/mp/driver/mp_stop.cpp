/*
 * Writes the diagnostic line to standard error and flushes it at once; a stop then flushes the
 * run's own output before it hands the code to the front end's internal error.
 */
#include "toolchain/cc/mp/driver/mp_stop.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "toolchain/cc/common/phases.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

void vline(const char* module, int line, const char* format, va_list args) {
  const std::string path = std::string("..\\src\\mp\\") + module;
  std::fprintf(stderr, "%s,%d:", path.c_str(), line);
  std::vfprintf(stderr, format, args);
  std::fflush(stderr);
}

}  // namespace

void mp_consistency_line(const char* module, int line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vline(module, line, format, args);
  va_end(args);
}

void mp_internal_error(const CcRun& run, uint32_t code) {
  // Output still buffered in run.out is flushed first, since control does not come back from
  // internal_error.
  std::fflush(run.out);
  internal_error(run.program, code);
}

void mp_consistency_stop(const CcRun& run, const char* module, int line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vline(module, line, format, args);
  va_end(args);
  mp_internal_error(run, kMpErrorModule);
}

}  // namespace cc
