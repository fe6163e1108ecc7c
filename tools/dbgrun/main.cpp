// dbgrun: a console debug host standing in for the debugger's core. It
// binds a target module as the debugger does, opens a debug session, runs
// the lines it is given (host directives and debugger command lines)
// through the debugger's engine and ends the session.
//
//   dbgrun [--chip N] [--answer yes|no] [--abort N] [--stop-after N] [--link serial|usb] [--no-echo] [--param TEXT]... TARGET [-c LINE]... [FILE]
//
// TARGET is a module name (NAME.so in the tool root's bin/) or a path.
// The -c lines run first, then FILE's; EXIT ends the run after its line.
// Exit code 0; 1 when a line left an error or could not run; 2 when the
// module cannot be loaded or the session cannot open.
#include <cstdio>
#include <string>

#include "common/frame/abort.h"
#include "platform/paths.h"
#include "platform/signals.h"
#include "platform/textfile.h"
#include "tools/dbgrun/batch.h"
#include "tools/dbgrun/blocks.h"
#include "tools/dbgrun/command_log.h"
#include "tools/dbgrun/host.h"
#include "debugger/engine/command/expand.h"
#include "tools/dbgrun/lines.h"
#include "tools/dbgrun/options.h"
#include "tools/dbgrun/run_operations.h"
#include "tools/dbgrun/run_state.h"
#include "tools/dbgrun/session.h"

namespace dbgrun {

RunState& run_state() {
  static RunState s;
  return s;
}

namespace {

inline constexpr size_t kLargestFile = 64u << 20;

int usage(const std::string& why) {
  std::fprintf(stderr, "dbgrun: %s\n%s\n", why.c_str(), kUsage);
  return 2;
}

// The file's lines, read whole before the session opens.
bool file_lines(const std::string& path, std::vector<std::string>& lines) {
  std::string text;
  if (!plat::read_text_file(path, text, kLargestFile)) return false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return true;
}

}  // namespace
}  // namespace dbgrun

int main(int argc, char** argv) {
  using namespace dbgrun;
  plat::set_argv0(argv[0]);
  RunState& s = run_state();
  std::string error;
  if (!parse_options(argc, argv, s.options, error)) return usage(error);
  std::vector<std::string> lines = s.options.lines;
  if (!s.options.file.empty() && !file_lines(s.options.file, lines)) return usage("cannot read " + s.options.file);
  frame::start_abort_watch();
  install_host();
  install_run_operations();
  install_core_operations();
  if (!open_session(error)) {
    std::fprintf(stderr, "dbgrun: %s\n", error.c_str());
    return 2;
  }
  // The lines run as a batch file called with the --param values.
  std::string values;
  for (const std::string& v : s.options.params) values.append(v.c_str(), v.size() + 1);
  values += '\xFF';
  if (!s.options.params.empty()) params_set_base(values);
  for (const std::string& line : lines) {
    run_line(line);
    // EXIT ends the host after its line.
    if (s.exit_requested) break;
  }
  param_context_clear();
  log_close();
  blocks_end();
  end_session();
  std::fflush(stdout);
  return s.failed ? 1 : 0;
}
