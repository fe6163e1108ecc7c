// hqrun: Hq513s's application model run without a window. It starts the
// IDE as Hq513s does, prints what the frame shows and the boxes it asks
// (answered by --answer), lists the slots and the menus when asked, runs
// commands and notices, runs tools through the common module's runner and
// keeps or recovers backup copies, prints the output window, the backups
// and the tools list when asked, then closes and exits: 0 after a clean run, 1 when
// the start failed (its message on standard error), 2 for a bad option, 3
// when a save (--save, --save-all) did not save: the document keeps its
// changes in the IDE, and a script must not take the file for written.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/prompts.h"
#include "ide/editor/control/control_dialogs.h"
#include "ide/main/about/system_report.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/dialogs/key_dialogs.h"
#include "ide/main/frame/main_frame.h"
#include "ide/main/modules/binders/common_binder.h"
#include "ide/main/modules/binders/debugger_binder.h"
#include "ide/main/modules/binders/manager_binder.h"
#include "ide/main/profile/settings.h"
#include "platform/paths.h"
#include "platform/shared_library.h"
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

// A function of the common module the host's binder does not bind.
template <typename F>
F common_function(const hq::CIdeApp& app, const char* name) {
  void* module = app.module_slots().handle(0);
  return module ? reinterpret_cast<F>(plat::library_symbol(module, name)) : nullptr;
}

// Stops the run it watches once the time is up, unless the run ended
// first.
class StopTimer {
 public:
  StopTimer(std::optional<long> ms, int (*stop)()) {
    if (!ms || !stop) return;
    thread_ = std::thread([this, ms, stop] {
      std::unique_lock<std::mutex> lock(mutex_);
      if (!cv_.wait_for(lock, std::chrono::milliseconds(*ms), [this] { return done_; })) stop();
    });
  }
  ~StopTimer() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  std::thread thread_;
};

// False when a save of the steps failed.
bool run_steps(const hq::CIdeApp& app, const hqrun::Options& options) {
  bool saved = true;
  using Exec = int (*)(const char*, int);
  using ExecFile = int (*)(const char*, const char*);
  using Backup = int (*)(const char*, const char*);
  const auto exec = common_function<Exec>(app, "UviCmnExecCommand");
  const auto exec_file = common_function<ExecFile>(app, "UviCmnExecRedirectFile");
  const auto stop = common_function<int (*)()>(app, "UviCmnStopCommand");
  const auto backup = common_function<Backup>(app, "UviCmnCreateBackupFile");
  for (const hqrun::Step& step : options.steps) {
    switch (step.kind) {
      case hqrun::Step::Kind::kExec: {
        StopTimer timer(options.stop_after_ms, stop);
        std::printf("exec: %d\n", exec ? exec(step.text.c_str(), 1) : -1);
        break;
      }
      case hqrun::Step::Kind::kExecFile: {
        StopTimer timer(options.stop_after_ms, stop);
        std::printf("exec-file: %d\n", exec_file ? exec_file(step.text.c_str(), step.file.c_str()) : -1);
        break;
      }
      case hqrun::Step::Kind::kBackup:
        std::printf("backup %s: %d\n", step.text.c_str(), backup ? backup(step.text.c_str(), step.file.c_str()) : -1);
        break;
      case hqrun::Step::Kind::kRecover:
        std::printf("recover %s: %d\n", step.text.c_str(), hq::CallUviCmnRecoverBackupFile(step.text.c_str()));
        break;
      case hqrun::Step::Kind::kOpen: {
        // PATH:LINE at the last colon when digits follow it; else the whole is the path.
        std::string path = step.text;
        int line = 1;
        const size_t colon = path.rfind(':');
        if (colon != std::string::npos && colon + 1 < path.size() &&
            path.find_first_not_of("0123456789", colon + 1) == std::string::npos) {
          line = std::atoi(path.c_str() + colon + 1);
          path.resize(colon);
        }
        const auto open = common_function<int (*)(const char*, int)>(app, "UviCmnOpenFileLine");
        std::printf("open %s: %d\n", step.text.c_str(), open ? open(path.c_str(), line) : 0);
        break;
      }
      case hqrun::Step::Kind::kType: {
        const auto type = common_function<int (*)(const char*)>(app, "CmnTypeText");
        std::printf("type: %d\n", type ? type(step.text.c_str()) : 0);
        break;
      }
      case hqrun::Step::Kind::kSave: {
        const auto save = common_function<intptr_t (*)()>(app, "UviCmnFileSave");
        const int done = save && save() != 0 ? 1 : 0;
        saved = saved && done != 0;
        std::printf("save: %d\n", done);
        break;
      }
      case hqrun::Step::Kind::kSaveAll: {
        const auto save_all = common_function<int (*)(int)>(app, "UviCmnFileSaveAllAskMode");
        const int done = save_all ? save_all(std::atoi(step.text.c_str())) : 0;
        saved = saved && done != 0;
        std::printf("save-all: %d\n", done);
        break;
      }
      case hqrun::Step::Kind::kClose: {
        const auto close = common_function<int (*)()>(app, "CmnCloseActiveDocument");
        std::printf("close: %d\n", close ? close() : 0);
        break;
      }
    }
  }
  return saved;
}

// The output window's text, a line each, then the lines the error
// searches select from the top down.
void print_output(const hq::CIdeApp& app) {
  const auto all = common_function<const char* (*)(int)>(app, "UviCmnGetSelectAllString");
  const auto top = common_function<int (*)()>(app, "UviCmnOutputSearchTopErrorLine");
  const auto next = common_function<int (*)()>(app, "UviCmnOutputSearchNextErrorLine");
  if (!all || !top || !next) return;
  std::string text = all(0);
  std::printf("output:\n");
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    std::printf("  %s\n", text.substr(at, end - at).c_str());
    at = end + 2;
  }
  for (int found = top(); found != 0; found = next()) std::printf("error line: %s\n", hq::CallUviCmnGetSelectString());
}

void print_backups() {
  char key[4096], file[4096], copy[4096];
  for (int index = 0; hq::CallUviCmnGetInfBackupFile(&index, key, file, copy) != 0;) {
    const bool present = hq::CallUviCmnCheckBackupFile(key) != 0;
    std::printf("backup %s: %s <- %s (%s)\n", key, file, copy, present ? "present" : "absent");
  }
}

// A listing export of the common module (size asked first).
void print_listing(const hq::CIdeApp& app, const char* name, const char* title) {
  const auto listing = common_function<int (*)(char*, int)>(app, name);
  if (!listing) return;
  std::string text(static_cast<size_t>(std::max(listing(nullptr, 0), 1)), '\0');
  listing(text.data(), static_cast<int>(text.size()));
  std::printf("%s:\n%s", title, text.c_str());
}

void print_edit_states(const hq::CIdeApp& app) {
  const auto first = common_function<intptr_t (*)()>(app, "UviCmnGetFirstEditState");
  const auto next = common_function<const char* (*)(intptr_t*)>(app, "UviCmnGetNextEditState");
  if (!first || !next) return;
  std::printf("edit states:\n");
  for (intptr_t position = first(); position != 0;)
    if (const char* state = next(&position)) std::printf("  %s\n", state);
}

void print_tools(const hq::CIdeApp& app) {
  const auto listing = common_function<int (*)(char*, int)>(app, "CmnGetToolsListing");
  if (!listing) return;
  std::string text(static_cast<size_t>(std::max(listing(nullptr, 0), 1)), '\0');
  listing(text.data(), static_cast<int>(text.size()));
  std::printf("tools:\n%s", text.c_str());
}

// The menu as it opens: every item's label refreshed by its update (the
// key texts among them).
void refresh_menu(hq::MainFrame& frame, ide::MenuEntry& m) {
  for (ide::MenuEntry& e : m.items) {
    if (e.is_popup()) refresh_menu(frame, e);
    else if (!e.separator && e.id != 0) frame.UpdateCommand(e.id, &e);
  }
}

// "KEY=NAME": the key assigned to the named command ("Undefined" frees it).
void assign_key(hq::CIdeApp& app, const std::string& text) {
  hq::CKeyAssignTable* table = app.key_table();
  const size_t eq = text.find('=');
  const std::string key = text.substr(0, eq), name = text.substr(eq + 1);
  const hq::KeyCombo k = hq::ParseKeyName(key);
  const int command = table ? table->FindCommandByName(name) : 0;
  if (!table || k.code == 0 || (command == 0 && name != "Undefined")) {
    std::printf("key %s: refused\n", text.c_str());
    return;
  }
  const int r = table->SetKey(k.code, k.shift, k.ctrl, k.alt, command ? command : hq::kKeyFree, false);
  std::printf("key %s: %s\n", text.c_str(), r == 0 ? "assigned" : "refused");
}

void print_crlf_text(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  std::fputs(out.c_str(), stdout);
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
  hqrun::ConsoleRunner runner(options.answer_yes, options.files);
  ui::set_runner(&runner);
  // The question about each invalid byte of a load (dialog 303) shows it
  // as a blank: yes converts that byte, no (or no answer) every one of the
  // load, as the box of old answered them; the load goes on either way.
  ui::register_dialog<ui::NoModel, uxo::InvalidCharRequest>(
      uxo::kInvalidCharDialogName, [yes = options.answer_yes.value_or(false)](ui::NoModel*, uxo::InvalidCharRequest&) {
        std::printf("dialog %d: %s\n", uxo::kInvalidCharTemplate, yes ? "convert" : "convert all");
        return yes ? uxo::kConvertButton : uxo::kConvertAllButton;
      });
  // The question after a load that showed invalid characters as blanks
  // takes the answer of the command line as well: yes allows editing the
  // file and saving it as it shows, no leaves it read-only.
  if (options.answer_yes) {
    ui::register_dialog<ui::NoModel, uxo::OpenConvertedRequest>(
        uxo::kOpenConvertedDialogName, [yes = *options.answer_yes](ui::NoModel*, uxo::OpenConvertedRequest& r) {
          r.allow_edit = r.allow_overwrite = yes;
          std::printf("dialog %d: editing and saving %s\n", uxo::kOpenConvertedTemplate, yes ? "allowed" : "refused");
          return ui::kOk;
        });
  }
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
    ui::unregister_dialog(uxo::kOpenConvertedDialogName);
    ui::unregister_dialog(uxo::kInvalidCharDialogName);
    ui::set_runner(nullptr);
    return 1;
  }
  hq::MainFrame& frame = *app.frame();
  pump(frame);
  if (options.slots) print_slots(app);
  for (const std::string& k : options.keys) assign_key(app, k);
  if (options.menus) {
    refresh_menu(frame, frame.menu());
    print_menu(frame.menu(), 0);
  }
  if (options.key_list && app.key_table()) print_crlf_text(hq::KeyListText(*app.key_table(), app.englishUi() != 0, false));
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
  const bool saved = run_steps(app, options);
  if (options.output) print_output(app);
  if (options.backups) print_backups();
  if (options.tools) print_tools(app);
  if (options.edit_states) print_edit_states(app);
  if (options.bookmarks) print_listing(app, "CmnGetBookmarkListing", "bookmarks");
  if (options.settings) print_listing(app, "CmnGetEditorSettingsListing", "settings");
  if (options.about) {
    hq::CpuInfo cpu;
    print_crlf_text(hq::SystemReport(app, cpu));
  }
  if (options.serve_dde_seconds) {
    std::printf("dde: %s\n", app.dde().running() ? "serving" : "not started");
    std::fflush(stdout);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(*options.serve_dde_seconds);
    while (app.dde().running() && std::chrono::steady_clock::now() < end) {
      app.dde().Poll(50);
      pump(frame);
    }
  }
  if (options.save_settings) {
    hq::SaveSettings(app);
    std::printf("settings: %s\n", app.FlushProfile() ? "saved" : "not saved");
  }
  if (!window->closed()) frame.CloseIde();
  pump(frame);
  app.ExitInstance();
  ui::unregister_dialog(uxo::kOpenConvertedDialogName);
  ui::unregister_dialog(uxo::kInvalidCharDialogName);
  ui::set_runner(nullptr);
  return saved ? 0 : 3;
}
