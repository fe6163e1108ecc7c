/*
 * Gathers the sources of an abort into one process-wide flag: the signal setup gets the flag's
 * address, while the event watchers get a callback that ends in request_abort.
 */
#include "common/frame/abort.h"

#include <memory>

#include "common/msg/banner.h"
#include "platform/named_event.h"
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
  // Done later, after an event watch had begun, this would wipe out an abort that an already set
  // event had raised.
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

std::optional<bool> watch_abort_event_or_fail(const std::string& first_arg) {
  std::optional<std::string> name = msg::abort_event_name(first_arg);
  if (!name) return std::nullopt;
  std::shared_ptr<plat::NamedEvent> event = plat::NamedEvent::open(*name);
  if (!event) return true;
  if (event->is_set()) {
    request_abort();
    return true;
  }
  // The lambda's copy of the shared_ptr keeps the event alive for as long as the callback exists,
  // after the local pointer is gone.
  return event->watch([event] { request_abort(); });
}

}  // namespace frame
