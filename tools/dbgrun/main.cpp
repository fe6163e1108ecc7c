// dbgrun: a console host playing the IDE around the debugger module. It
// opens a debug session through the module's entries as the IDE's main
// program does, runs the lines it is given (host directives on the same
// process's engine, and command lines through the module's interpreter)
// and ends the session.
//
//   dbgrun [--chip CODE] [--answer yes|no] [--abort N] [--stop-after N] [--link serial|usb] [--no-echo] [--param TEXT]... TARGET [-c LINE]... [FILE]
//
// TARGET is a set-up file (".sup") or a module (NAME.so in the tool
// root's bin/, or a path). The -c lines run first, then FILE as a
// procedure file with the --param texts (named as BATCH names it: ".prc"
// when it has no extension). Exit code 0; 1 when a line showed an error
// or fatal message; 2 when the module or the session cannot open; 3 when
// an interrupt (SIGINT, SIGTERM) ended the run, which runs no later line,
// when standard output could not be written, or when the module ended the
// session on a fatal message (the lines after it do not run). --help
// prints the usage and exits 0.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "common/frame/abort.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/engine/commands/session_handlers.h"
#include "platform/paths.h"
#include "platform/signals.h"
#include "platform/standard_streams.h"
#include "tools/dbgrun/core_host.h"
#include "tools/dbgrun/core_session.h"
#include "tools/dbgrun/lines.h"
#include "tools/dbgrun/options.h"
#include "tools/dbgrun/run_state.h"

namespace dbgrun {

RunState& run_state() {
  static RunState s;
  return s;
}

namespace {

inline constexpr int kExitSessionLost = 3;

int usage(const std::string& why) {
  std::fprintf(stderr, "dbgrun: %s\n%s\n", why.c_str(), kUsage);
  return 2;
}

// FILE as a procedure file: its name quoted, the call values after it
// separated as command arguments are.
std::string batch_line(const Options& o) {
  std::string line = "BATCH \"" + o.file + "\"";
  for (const std::string& p : o.params) line += "," + p;
  return line;
}

// The end of a run: an interrupt is said and ends it with 3, whatever the
// lines did; so does a standard output that lost what was printed.
int run_end(int code) {
  if (frame::aborted()) {
    std::fflush(stdout);
    std::fprintf(stderr, "dbgrun: the run was interrupted (%s)\n",
                 plat::last_abort_signal() == SIGTERM ? "SIGTERM" : "SIGINT");
    code = 3;
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "dbgrun: standard output cannot be written\n");
    code = 3;
  }
  return code;
}

}  // namespace
}  // namespace dbgrun

int main(int argc, char** argv) {
  using namespace dbgrun;
  plat::set_argv0(argv[0]);
  RunState& s = run_state();
  std::string error;
  if (!parse_options(argc, argv, s.options, error)) return usage(error);
  if (s.options.help) {
    std::printf("%s\n", kUsage);
    return 0;
  }
  // FILE is checked under the name BATCH will open, its default
  // extension added.
  if (!s.options.file.empty() && ::access(batch_file_name(s.options.file.c_str()).c_str(), R_OK) != 0)
    return usage("cannot read " + s.options.file);
  plat::hold_standard_streams();
  frame::start_abort_watch();
  if (!open_core_session(error)) {
    std::fprintf(stderr, "dbgrun: %s\n", error.c_str());
    return run_end(2);
  }
  for (const std::string& line : s.options.lines) {
    run_core_line(line);
    handle_posted_notices();
    if (s.exit_requested || frame::aborted()) break;
  }
  if (!s.options.file.empty() && !s.exit_requested && !frame::aborted()) run_unechoed(batch_line(s.options));
  end_core_session();
  if (take_failure()) s.failed = true;
  if (s.session_lost) {
    std::fflush(stdout);
    std::fprintf(stderr, "dbgrun: the debug session ended after %s\n", s.fatal_line.c_str());
    return run_end(kExitSessionLost);
  }
  return run_end(s.failed ? 1 : 0);
}
