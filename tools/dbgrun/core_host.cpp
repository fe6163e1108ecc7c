#include "tools/dbgrun/core_host.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "debugger/core/exec/exec_thread.h"
#include "debugger/core/interp/command_output.h"
#include "debugger/core/messages/message_line.h"
#include "debugger/core/messages/message_table.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/progress_box.h"
#include "ide/shared/host_link.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/run_state.h"

namespace dbgrun {
namespace {

inline constexpr uint16_t kJapanese = 17, kEnglish = 9;

bool& failed_line() {
  static bool f = false;
  return f;
}

std::string& quiet_echo() {
  static std::string line;
  return line;
}

void note_line(const std::string& line) { judge_message_line(line, failed_line(), run_state().fatal_line); }

// A question asked again and again (a target that never reports its
// supply on) stops being answered yes: a console has no user to give up.
inline constexpr int kMostRepeats = 16;

class ConsoleHost : public ide::HostServicesLink {
 public:
  int message_box(const ide::BoxRequest& request) override {
    // Seen when it is shown: a message before a long wait (a peer that
    // does not answer) must not wait in a buffer.
    std::printf("%s\n", request.text.c_str());
    std::fflush(stdout);
    note_line(request.text);
    repeats_ = request.text == last_ ? repeats_ + 1 : 1;
    last_ = request.text;
    const bool yes = run_state().options.answer_yes && repeats_ <= kMostRepeats;
    switch (request.style) {
      case ide::kBoxYesNo: return yes ? ide::kAnswerYes : ide::kAnswerNo;
      case ide::kBoxOkCancel: return yes ? ide::kAnswerOk : ide::kAnswerCancel;
      default: return ide::kAnswerOk;
    }
  }
  void set_pane_text(int, const std::string&) override {}
  void command_line(const std::string& line) override {
    std::printf("%s\n", line.c_str());
    note_line(line);
  }

 private:
  std::string last_;
  int repeats_ = 0;
};

// The command window: echoed lines after the prompt (unless --no-echo),
// the output on standard output. The core keeps its log and listing file.
class ConsoleCommandWindow : public DebCmdOutputIf {
 public:
  void output(int32_t kind, const std::string& text) override {
    switch (kind) {
      case kOutEcho:
        // The host's own line (FILE's BATCH) was typed by nobody.
        if ((quiet_echo().empty() || text != quiet_echo()) && command_echo_on()) std::printf("> %s\n", text.c_str());
        quiet_echo().clear();
        break;
      case kOutPart: piece_ += text; break;
      case kOutLine: show(piece_ + text); break;
      default: break;
    }
  }
  void command_ended() override {
    if (!piece_.empty()) show(piece_);
    std::fflush(stdout);
  }

 private:
  void show(const std::string& text) {
    piece_.clear();
    size_t from = 0;
    for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', from)) {
      line(text.substr(from, nl - from));
      from = nl + 1;
    }
    line(text.substr(from));
  }
  static void line(const std::string& text) {
    std::printf("%s\n", text.c_str());
    note_line(text);
  }
  std::string piece_;
};

// The host notices' codes of EXIT: end the debug session, or the whole
// program.
inline constexpr uintptr_t kEndDebugging = 13, kEndProgram = 255;

// The main window: the end of a run is finished by the module's stop
// report, as the IDE's main window does on 0x501; EXIT's request ends the
// host after the line, as the IDE would close.
intptr_t main_window(const ide::HostNotice& notice) {
  if (notice.message == ide::kNoticeStopped) UxDebProgramStopped(static_cast<int>(notice.lparam));
  if (notice.message == ide::kNoticeStatus && (notice.wparam == kEndDebugging || notice.wparam == kEndProgram)) {
    run_state().exit_requested = true;
    // Not an EXIT the user typed: the module gave up the session after a
    // fatal message (a boot-ROM image that is gone, a lost target).
    if (!run_state().fatal_line.empty()) run_state().session_lost = true;
  }
  return 1;
}

struct Host {
  ConsoleHost services;
  ConsoleCommandWindow command_window;
  ide::MainWindowSink window{main_window};
  long polls = 0, run_polls = 0;
};
std::unique_ptr<Host>& host() {
  static std::unique_ptr<Host> h;
  return h;
}

bool abort_poll() {
  Host& h = *host();
  const Options& o = run_state().options;
  ++h.polls;
  if (UxDebIsExecuting()) ++h.run_polls;
  if (o.abort_from && h.polls >= o.abort_from) return true;
  return o.stop_after && h.run_polls >= o.stop_after;
}

}  // namespace

void install_core_host() {
  host() = std::make_unique<Host>();
  ide::register_main_window(&host()->window);
  ide::register_host(&host()->services);
  DebSetCommandOutput(&host()->command_window);
  set_progress_box_maker([](int) { return std::make_unique<ConsoleProgressBox>(abort_poll); });
}

void remove_core_host() {
  set_progress_box_maker({});
  DebSetCommandOutput(nullptr);
  ide::register_main_window(nullptr);
  ide::register_host(nullptr);
  host().reset();
}

bool command_echo_on() {
  CDebCore* core = DebGetCore();
  return core && core->setup().environment().command_echo != 0;
}

void run_unechoed(const std::string& line) {
  quiet_echo() = line;
  UxDebExecCommand(line.c_str());
  quiet_echo().clear();
}

void handle_posted_notices() {
  if (host()) host()->window.pump();
}

bool take_failure() {
  const bool f = failed_line();
  failed_line() = false;
  return f;
}

uint16_t host_language() { return debugger_language() == MessageLanguage::kEnglish ? kEnglish : kJapanese; }

}  // namespace dbgrun
