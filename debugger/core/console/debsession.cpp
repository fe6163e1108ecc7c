// A console host of the debugger object: it plays the IDE for one debug
// session, so that the session is reachable before any window exists. It
// opens the session from a set-up file, prints what the host is told (the
// notices, the status panes, the boxes, the command-window lines), ends
// the session and saves the environment when asked to.
//
//   debsession [--answer N]... [--save] SETUP-FILE
//
// --answer gives the next box's answer (1 OK, 2 Cancel, 6 Yes, 7 No; a box
// without one is answered OK, or No when it asks yes or no). --save writes
// the environment at the end whatever the project would say. The exit code
// is 0 when the session opened, 1 when it did not, 2 for a bad command line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "common/frame/abort.h"
#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/target_binder.h"
#include "debugger/core/object/core.h"
#include "ide/shared/host_link.h"
#include "platform/paths.h"

namespace {

class ConsoleHost : public ide::HostServicesLink {
 public:
  int message_box(const ide::BoxRequest& r) override {
    int answer = r.style == ide::kBoxYesNo ? ide::kAnswerNo : ide::kAnswerOk;
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
    std::printf("box %u: %s -> %d\n", r.help_id, r.text.c_str(), answer);
    return answer;
  }
  void set_pane_text(int pane, const std::string& text) override { std::printf("pane %d: %s\n", pane, text.c_str()); }
  void command_line(const std::string& line) override { std::printf("%s\n", line.c_str()); }
  std::deque<int> answers;
};

int usage() {
  std::fprintf(stderr, "usage: debsession [--answer N]... [--save] SETUP-FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  ConsoleHost host;
  bool save = false;
  const char* setup = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--answer") == 0 && i + 1 < argc) host.answers.push_back(std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--save") == 0) save = true;
    else if (argv[i][0] == '-' || setup) return usage();
    else setup = argv[i];
  }
  if (!setup) return usage();
  // Ctrl-C raises the run's one abort flag, which the progress box polls.
  frame::start_abort_watch();
  ide::MainWindowSink window([](const ide::HostNotice& n) {
    std::printf("notice %#x %lu\n", n.message, static_cast<unsigned long>(n.wparam));
    return intptr_t{1};
  });
  ide::register_main_window(&window);
  ide::register_host(&host);
  CDebCore* core = DebCreateCore();
  core->SetEnglishResources(1);
  core->SetStatusbar({0, 1, 2, 3, -1, 5});
  const int started = core->StartSession(0, setup);
  window.pump();
  if (started == 0) {
    std::printf("session open: type %d, module %s, %zu names missing\n", DebInfoGetDebugType(),
                core->target_dll_path().c_str(), WvdiWrapCurrent() ? WvdiWrapCurrent()->missing_names().size() : 0);
    if (save) core->SaveSetupAs(nullptr, 1);
    core->EndSession();
    window.pump();
    std::printf("session ended: type %d\n", DebInfoGetDebugType());
  } else {
    std::printf("session not opened\n");
  }
  DebDeleteCore();
  ide::register_host(nullptr);
  ide::register_main_window(nullptr);
  return started == 0 ? 0 : 1;
}
