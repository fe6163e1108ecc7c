// How a phase of the linker stops the run before its end: Ctrl-C (the
// abort flag) or a message that ends the run. Either is thrown to the
// linker's entry, which does the clean-up of it (abort_link, finish) and
// returns the exit code; no phase ends the process or cleans up itself.
#pragma once

#include "common/frame/abort.h"

namespace lnk {

struct LinkContext;

struct RunStop {
  bool aborted;  // Ctrl-C: the outputs go; else the finishing step
};

// The end of the run after a message that ends it.
[[noreturn]] inline void stop_run() { throw RunStop{false}; }

// The end of the run when the abort flag is set.
inline void check_abort(LinkContext&) {
  if (frame::aborted()) [[unlikely]]
    throw RunStop{true};
}

}  // namespace lnk
