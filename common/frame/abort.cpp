#include "common/frame/abort.h"

#include "common/msg/banner.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "platform/standard_streams.h"

namespace frame {

namespace detail {
// Set by the interrupt signals and by the abort event's thread; the run
// polls it.
volatile std::sig_atomic_t g_abort = 0;
}  // namespace detail

void request_abort() { detail::g_abort = 1; }

void reset_abort() { detail::g_abort = 0; }

void begin_run() {
  plat::hold_standard_streams();
  reset_abort();
  plat::forget_inputs();
}

void start_abort_watch(const std::string& crash_text) {
  plat::SignalSetup signals;
  signals.abort_flag = &detail::g_abort;
  signals.crash_text = crash_text;
  plat::install_signals(signals);
}

bool watch_abort_event(const std::string& first_arg) { return msg::watch_abort_event(first_arg, request_abort); }

}  // namespace frame
