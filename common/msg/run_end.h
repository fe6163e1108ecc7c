// The end of a run, thrown from wherever a tool's run stops (a fatal
// message, Ctrl-C, the end of its work) to the tool's entry, which returns
// the code: no part of a tool ends the process itself, so that a host can
// run the tool in its own process. The clean-up is done before it is
// thrown.
#pragma once

#include "common/msg/severity.h"

namespace msg {

struct RunEnd {
  int code;
};

// Whether a tool's entry frees the run's state at its end, or leaves that
// to the end of the process (which costs nothing): a program's main leaves
// it, a host that runs the tool again frees it.
enum class Teardown : bool { kFree, kProcessEnds };

// The exit code of a run from the worst severity it showed: 3 after a
// fatal message, 2 after errors, 1 after warnings when they count
// (-cwno), else 0.
constexpr int exit_code_of(Severity worst, bool warnings_count) {
  if (worst >= kError) return worst > kFatal ? kFatal : worst;
  return worst == kWarning && warnings_count ? 1 : 0;
}

// The code the run ends with: what could not be written to standard
// output is never taken for a success (3).
int checked_exit_code(int code);

}  // namespace msg
