// Update passes over every menu command id, as the host runs one at idle
// time and whenever a menu opens: without a target, or in a session on
// the simulator (stopped). Prints the passes made and the ids each pass
// enabled, so the script can check that every pass did the same work.
//
//   update_pass_bench PASSES [SETUP-FILE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "ide/shared/host_link.h"
#include "platform/paths.h"

namespace {

class QuietHost : public ide::HostServicesLink {
 public:
  int message_box(const ide::BoxRequest& r) override {
    std::fprintf(stderr, "box: %s\n", r.text.c_str());
    return ide::kAnswerOk;
  }
  void set_pane_text(int, const std::string&) override {}
  ide::MenuEntry* main_menu() override { return &menu; }
  ide::MenuEntry menu;
};

inline constexpr unsigned kFirstId = 35200, kLastId = 35806;

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  if (argc < 2) {
    std::fprintf(stderr, "usage: update_pass_bench PASSES [SETUP-FILE]\n");
    return 2;
  }
  const long passes = std::atol(argv[1]);
  QuietHost host;
  ide::MainWindowSink window([](const ide::HostNotice&) { return intptr_t{1}; });
  ide::register_main_window(&window);
  ide::register_host(&host);
  CDebCore* core = DebCreateCore();
  if (argc > 2 && core->StartSession(0, argv[2]) != 0) {
    std::fprintf(stderr, "update_pass_bench: no session\n");
    return 1;
  }
  window.pump();
  long enabled = 0;
  for (long pass = 0; pass < passes; ++pass) {
    CDebStateGuard guard;
    for (unsigned id = kFirstId; id <= kLastId; ++id) {
      ide::CommandUpdate u;
      u.id = id;
      if (core->OnCmdMsg(id, ide::kCommandUpdate, &u, nullptr) && u.enabled) ++enabled;
    }
  }
  std::printf("passes %ld, ids enabled per pass %ld\n", passes, passes ? enabled / passes : 0);
  if (core->IsSessionOpen()) core->EndSession();
  DebDeleteCore();
  ide::register_host(nullptr);
  ide::register_main_window(nullptr);
  return 0;
}
