// How the stand-ins end when they are stopped (Ctrl-C, SIGTERM, or the
// signal the analyser driver passes on): the interrupt signals raise a
// flag, the output being written takes its name only if none came, and
// the program ends with 3 and nothing said.
#pragma once

#include <csignal>

#include "platform/output_file.h"
#include "platform/signals.h"

namespace anatools {

inline constexpr int kStopped = 3;

inline volatile std::sig_atomic_t g_stop_flag = 0;

inline void catch_stops() {
  plat::SignalSetup setup;
  setup.abort_flag = &g_stop_flag;
  plat::install_signals(setup);
}

inline bool stopped() { return plat::abort_requested(); }

inline plat::OutputFile::Options stopping_output() {
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  return options;
}

}  // namespace anatools
