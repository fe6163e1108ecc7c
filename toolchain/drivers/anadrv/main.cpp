// anadrv: C sources become the analysis databases (.q) of the source
// analyzer. Each source goes through the analyzer's preprocessor anapp,
// its front end anacom and its log program analg, whose files are joined
// into the source's database; the checking program anack then runs once
// over all databases.
#include <cerrno>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "common/frame/abort.h"
#include "common/msg/banner.h"
#include "platform/named_event.h"
#include "toolchain/drivers/anadrv/messages.h"
#include "toolchain/drivers/anadrv/runs.h"

namespace {

// "$$$<event>" names the abort event of the window that started us. An
// event that does not exist is no error; a watcher that cannot start is.
bool watch_abort_event(std::vector<std::string>& args) {
  if (args.empty()) return true;
  std::optional<std::string> name = msg::abort_event_name(args.front());
  if (!name) return true;
  args.erase(args.begin());
  std::shared_ptr<plat::NamedEvent> event = plat::NamedEvent::open(*name);
  if (!event) return true;
  if (event->is_set()) {
    frame::request_abort();
    return true;
  }
  return event->watch([event] { frame::request_abort(); });
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : argc), argv + argc);
  if (!watch_abort_event(args)) {
    anadrv::report_cannot_run();
    return 1;
  }
  frame::start_abort_watch(anadrv::kCrashLine);
  try {
    anadrv::AnadrvSettings settings;
    return anadrv::run_driver(settings, argc > 0 ? argv[0] : "anadrv", args);
  } catch (const std::bad_alloc&) {
    anadrv::report_system_error(anadrv::Message::kCannotUse, "malloc", ENOMEM);
    return 1;
  }
}
