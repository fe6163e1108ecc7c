// hqrun: Hq513s's application model run without a window. It starts the
// IDE as Hq513s does, prints what the frame shows and the boxes it asks
// (answered by --answer), lists the slots and the menus when asked, runs
// commands and notices, then closes and exits: 0 after a clean run, 1 when
// the start failed (its message on standard error), 2 for a bad option.
#include <cstdio>
#include <string>
#include <vector>

#include "common/ui/model/prompts.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/frame/main_frame.h"
#include "ide/main/modules/binders/common_binder.h"
#include "ide/main/modules/binders/debugger_binder.h"
#include "ide/main/modules/binders/manager_binder.h"
#include "platform/paths.h"
#include "tools/hqrun/console_frame.h"
#include "tools/hqrun/options.h"

namespace {

const char* state_word(hq::SlotState s) {
  switch (s) {
    case hq::SlotState::kLoaded: return "loaded";
    case hq::SlotState::kRefused: return "refused by the gate";
    case hq::SlotState::kNotInitialised: return "not initialised";
    case hq::SlotState::kUnloaded: return "unloaded (InitInstance 0)";
    case hq::SlotState::kEmpty: return "empty";
  }
  return "empty";
}

void print_slots(const hq::CIdeApp& app) {
  const hq::ModuleSlots& slots = app.module_slots();
  const int shown = std::max(slots.count(), 10);
  for (int i = 0; i < shown; ++i) {
    const hq::ModuleSlots::Record& r = slots.record(i);
    if (r.name.empty() && !slots.handle(i)) {
      std::printf("slot %d: empty\n", i);
      continue;
    }
    const int* v = r.version.version;
    std::printf("slot %d: %s %s %d.%d.%d.%d %s\n", i, r.name.c_str(), r.path.c_str(), v[0], v[1], v[2], v[3],
                slots.handle(i) ? state_word(r.state) : r.state == hq::SlotState::kLoaded ? "empty" : state_word(r.state));
  }
  std::printf("module count: %d\n", slots.count());
  std::printf("common binder: %s\n", hq::IsCmnFuncWrapComplete() ? "complete" : "incomplete");
  std::printf("manager binder: %s\n", hq::IsManFuncWrapComplete() ? "complete" : "incomplete");
  std::printf("debugger binder: %s\n", hq::IsDebFuncWrapComplete() ? "complete" : "incomplete");
}

void print_menu(const ide::MenuEntry& m, int depth) {
  for (const ide::MenuEntry& e : m.items) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    if (e.separator) std::printf("%s-\n", indent.c_str());
    else if (e.is_popup()) {
      std::printf("%s%s%s\n", indent.c_str(), e.caption.c_str(), e.grayed ? " (greyed)" : "");
      print_menu(e, depth + 1);
    } else {
      std::printf("%s%u %s\n", indent.c_str(), e.id, e.caption.c_str());
    }
  }
}

void pump(hq::MainFrame& frame) {
  for (int i = 0; i < 1000 && frame.sink().pump() != 0; ++i) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  hqrun::Options options;
  std::string error;
  if (!hqrun::parse_options(std::vector<std::string>(argv, argv + argc), options, error)) {
    std::fprintf(stderr, "hqrun: %s\n%s\n", error.c_str(), hqrun::kUsage);
    return 2;
  }
  hqrun::ConsoleRunner runner(options.answer_yes);
  ui::set_runner(&runner);
  std::unique_ptr<hqrun::ConsoleFrame> window;
  hq::IdeStartup startup;
  startup.argv = options.ide_arguments;
  startup.make_window = [&window](hq::MainFrame& frame) -> hq::FrameWindow* {
    window = std::make_unique<hqrun::ConsoleFrame>(frame);
    return window.get();
  };
  hq::CIdeApp app(std::move(startup));
  if (!app.InitInstance()) {
    if (!runner.last().empty()) std::fprintf(stderr, "%s\n", runner.last().c_str());
    if (options.slots) print_slots(app);
    app.ExitInstance();
    ui::set_runner(nullptr);
    return 1;
  }
  hq::MainFrame& frame = *app.frame();
  pump(frame);
  if (options.slots) print_slots(app);
  if (options.menus) print_menu(frame.menu(), 0);
  for (unsigned id : options.commands) {
    const ide::CommandUpdate u = frame.UpdateCommand(id);
    std::printf("command %u: %s%s\n", id, u.enabled ? "enabled" : "disabled", u.checked ? ", checked" : "");
    const bool taken = frame.RouteCommand(id);
    std::printf("command %u: %s\n", id, taken ? "run" : "not taken");
    pump(frame);
  }
  // Notices come posted, as the modules and the debugger's thread post
  // them; the one that answers a command id is sent.
  for (const hqrun::Notice& n : options.notices) {
    ide::HostNotice notice;
    notice.message = hq::kHostNotify;
    notice.wparam = static_cast<uintptr_t>(n.code);
    notice.text = n.text;
    if (n.code == hq::kNoticeCommandOfName) {
      std::printf("notice %d: %ld\n", n.code, static_cast<long>(frame.sink().send(std::move(notice))));
    } else {
      frame.sink().post(std::move(notice));
      pump(frame);
      std::printf("notice %d: done\n", n.code);
    }
  }
  if (!window->closed()) frame.CloseIde();
  pump(frame);
  app.ExitInstance();
  ui::set_runner(nullptr);
  return 0;
}
