// How the stand-ins end when they are stopped (Ctrl-C, SIGTERM, or the
// signal the analyser driver passes on): the interrupt signals raise a
// flag, the output being written takes its name only if none came, and
// the program ends with 3 and nothing said.
#pragma once

#include "common/frame/abort.h"
#include "platform/output_file.h"

namespace anatools {

inline constexpr int kStopped = 3;

// The run's one abort flag (common/frame): the signals raise it.
inline void catch_stops() { frame::start_abort_watch(); }

inline bool stopped() { return frame::aborted(); }

inline plat::OutputFile::Options stopping_output() {
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  return options;
}

}  // namespace anatools
