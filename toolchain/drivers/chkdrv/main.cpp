// chkdrv: the rule check of C sources. Each source goes through the
// checker's preprocessor chkcpp and front end chkcom, each run under the
// output picker chkpick; the rule-check messages selected are kept in the
// result file the rule checker's window reads.
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "common/frame/abort.h"
#include "common/msg/run_end.h"
#include "platform/paths.h"
#include "toolchain/drivers/chkdrv/messages.h"
#include "toolchain/drivers/chkdrv/options.h"
#include "toolchain/drivers/chkdrv/personality.h"
#include "toolchain/drivers/chkdrv/runs.h"

namespace {

// "$$$<event>" names the abort event of the window that started us. An
// event that does not exist is no error; a watcher that cannot start is.
bool watch_abort_event(std::vector<char*>& args) {
  if (args.size() < 2) return true;
  const std::optional<bool> watching = frame::watch_abort_event_or_fail(args[1]);
  if (!watching) return true;
  args.erase(args.begin() + 1);
  return *watching;
}

int driver_main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  const bool watching = watch_abort_event(args);
  // The signals are caught from the start: one that comes while the
  // options and their files are read ends the run as any other does
  // (the handlers are set again once the language is known).
  chkdrv::catch_signals();

  chkdrv::DriverRun run;
  chkdrv::ChkdrvSettings& s = run.settings;
  s.process_number = static_cast<unsigned>(::getpid()) & 0xFFFFu;
  // The program's own name picks its option file and its help file.
  std::string name = argv[0];
  name = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (!name.empty()) s.program_name = name;
  s.personality = chkdrv::personality_of(s.program_name);
  chkdrv::environment_step(s, argv[0]);
  chkdrv::set_message_language(s.language_code);
  s.default_compiler = chkdrv::default_compiler(s.tool_root, s.language_letter);
  s.compiler = s.default_compiler;
  if (!watching) {
    chkdrv::report(chkdrv::Msg::kCannotCreateThread);
    return 3;
  }
  if (!chkdrv::read_options(run, static_cast<int>(args.size()), args.data())) {
    chkdrv::report(chkdrv::Msg::kNoMemory);
    return 3;
  }
  if (run.no_arguments) return chkdrv::print_help(s);
  chkdrv::environment_step(s, argv[0]);
  chkdrv::set_message_language(s.language_code);

  std::string shown;
  for (const std::string& w : run.gathered) shown += (shown.empty() ? "" : " ") + w;
  return chkdrv::run_checks(s, shown);
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  frame::begin_run();
  // What could not be written to standard output (the result, when no
  // --o names a file) is never a success.
  return msg::checked_exit_code(driver_main(argc, argv));
}
