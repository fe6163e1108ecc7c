// The abort flag of a run, the one every tool tests: the interrupt signals
// raise it (platform/signals), and so does the abort event a launcher names
// with a "$$$" first argument. Every loop over outside input tests it, and
// the tool ends the run with exit code 3 and its outputs removed.
#pragma once

#include <csignal>
#include <optional>
#include <string>

namespace frame {

namespace detail {
extern volatile std::sig_atomic_t g_abort;
}  // namespace detail

// Inline: the assembler asks it for every statement.
inline bool aborted() { return detail::g_abort != 0; }

// Raises the flag (the abort event's watcher, a host that stops a run).
void request_abort();
// Lowers it.
void reset_abort();

// A run of a tool starts: closed standard streams held (plat::
// hold_standard_streams), the flag down (before its abort event is
// watched), and no input of an earlier run in the same process known to
// the outputs' checks (plat::note_input).
void begin_run();

// The interrupt signals raise the flag from here on; the crash signals
// write crash_text and remove the registered files.
void start_abort_watch(const std::string& crash_text = {});

// When the first argument names an abort event ("$$$..."), watches it;
// true when it did (the argument is then no argument of the tool).
bool watch_abort_event(const std::string& first_arg);

// The same for a driver that ends when no watcher can start: nullopt when
// first_arg names no event; else whether the watch stands (an event that
// does not exist needs none, one already set raises the flag at once).
std::optional<bool> watch_abort_event_or_fail(const std::string& first_arg);

}  // namespace frame
