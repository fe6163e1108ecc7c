// anadrv: C sources become the analysis databases (.q) of the source
// analyzer. Each source goes through the analyzer's preprocessor anapp,
// its front end anacom and its log program analg, whose files are joined
// into the source's database; the checking program anack then runs once
// over all databases.
#include <signal.h>

#include <cerrno>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "common/frame/abort.h"
#include "common/msg/run_end.h"
#include "toolchain/drivers/anadrv/messages.h"
#include "toolchain/drivers/anadrv/runs.h"

namespace {

// An interrupt signal ignored when the driver starts stays ignored (a run
// under nohup, or in the background of a shell without job control).
void start_signal_watch() {
  static constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
  bool ignored[std::size(kInterrupts)] = {};
  for (size_t i = 0; i < std::size(kInterrupts); ++i) {
    struct sigaction old {};
    ignored[i] = ::sigaction(kInterrupts[i], nullptr, &old) == 0 && old.sa_handler == SIG_IGN;
  }
  // A crash cannot name its signal.
  frame::start_abort_watch(anadrv::message_line(anadrv::Msg::kEndedBySignal, {"SIGSEGV"}) + '\n');
  for (size_t i = 0; i < std::size(kInterrupts); ++i)
    if (ignored[i]) ::signal(kInterrupts[i], SIG_IGN);
}

int driver_main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : argc), argv + argc);
  // "$$$<event>" names the abort event of the window that started us.
  if (!args.empty()) {
    const std::optional<bool> watching = frame::watch_abort_event_or_fail(args.front());
    if (watching) args.erase(args.begin());
    if (watching == false) {
      anadrv::report(anadrv::Msg::kCannotRun, {anadrv::kProgramName});
      return 1;
    }
  }
  start_signal_watch();
  try {
    anadrv::AnadrvSettings settings;
    return anadrv::run_driver(settings, argc > 0 ? argv[0] : "anadrv", args);
  } catch (const std::bad_alloc&) {
    anadrv::report_system_error(anadrv::Msg::kCannotUse, "malloc", ENOMEM);
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  frame::begin_run();
  // What could not be written to standard output is never a success.
  return msg::checked_exit_code(driver_main(argc, argv));
}
