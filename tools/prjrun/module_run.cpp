#include "tools/prjrun/module_run.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/frame/abort.h"
#include "common/ui/model/prompts.h"
#include "ide/manager/build/engine.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/store/workspace_file.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/shared/host_link.h"
#include "platform/paths.h"
#include "platform/signals.h"

namespace {

constexpr uint32_t kMsgOpenWorkspaceInstead = 8327;
constexpr int kExitUsage = 1, kExitRefused = 2, kExitFailed = 255;

struct ModuleRun {
  ConsoleHost* host = nullptr;
  void* module = nullptr;
  std::string active_file;  // the editor's file a compile works on
};
ModuleRun g_run;

template <typename F>
F module_function(const char* name) {
  return g_run.module ? reinterpret_cast<F>(::dlsym(g_run.module, name)) : nullptr;
}

// The runner of modal questions lives in the UI layer the module brings
// with it (libm513_ui): prjrun does not link that layer, whose window
// system would be loaded with every run of a terminal command, and
// reaches the two calls it needs through the module, by their names.
using SetRunnerCall = ui::Runner* (*)(ui::Runner*);
using HelpContextCall = unsigned (*)();
constexpr const char* kSetRunner = "_ZN2ui10set_runnerEPNS_6RunnerE";
constexpr const char* kBoxHelpContext = "_ZN2ui16box_help_contextEv";

// The module's boxes come to the terminal as prjrun's own do, their
// buttons whole.
class ConsoleServices : public ide::HostServicesLink {
 public:
  int message_box(const ide::BoxRequest& request) override {
    ManBoxRequest box;
    box.text = request.text;
    box.style = request.style;
    box.help_id = request.help_id;
    return g_run.host->message_box(box);
  }
  bool answers_boxes() const override { return true; }
  void set_pane_text(int, const std::string&) override {}
};

// The questions the module asks its runner of modal questions (its
// dialogs, a box of another module's code): answered as prjrun's own
// host answers them. No file, colour or font is ever chosen.
class ConsoleRunner : public ui::Runner {
 public:
  int message_box(std::string_view text, ui::Icon, ui::Buttons buttons) override {
    ManBoxRequest box;
    box.text = std::string(text);
    box.help_id = module_function<HelpContextCall>(kBoxHelpContext)();
    switch (buttons) {
      case ui::Buttons::kOk: box.style = kManBoxOk; break;
      case ui::Buttons::kOkCancel: box.style = kManBoxOkCancel; break;
      case ui::Buttons::kYesNo: box.style = kManBoxYesNo; break;
      case ui::Buttons::kYesNoCancel: box.style = kManBoxYesNoCancel; break;
    }
    return g_run.host->message_box(box);
  }
  std::optional<std::string> file_dialog(const ui::FileRequest&) override { return std::nullopt; }
  std::optional<uint32_t> colour_dialog(uint32_t) override { return std::nullopt; }
  std::optional<ui::FontChoice> font_dialog(const ui::FontChoice&) override { return std::nullopt; }
  int modal(const ui::ModalRequest& request) override {
    ManModalRequest r;
    r.template_id = request.template_id;
    return g_run.host->modal(r) == kManAnswerOk ? ui::kOk : ui::kCancel;
  }
};

// An interrupt of the terminal aborts the module's build, as the Abort
// command would.
void abort_on_interrupt() {
  if (!plat::abort_requested()) return;
  if (auto f = module_function<void (*)()>("UviManAbort")) f();
}

int run_command(const char* command, int redirect_fd, const char* file) {
  abort_on_interrupt();
  if (plat::abort_requested() || !command) return -1;
  std::fflush(stdout);
  const int r = file ? ManDefaultExecRedirectFile(command, file) : ManDefaultExecCommand(command, redirect_fd);
  abort_on_interrupt();
  return r;
}

std::string program_folder() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "./";
  path[n] = '\0';
  return std::filesystem::path(path).parent_path().string() + "/";
}

std::string absolute(const std::string& path) {
  char cwd[PATH_MAX];
  std::string full;
  const std::string base = ::getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" : std::string();
  return ManMakeFullPath(path, full, base) ? full : path;
}

}  // namespace

// The common module's side, as the manager module binds it by name in
// this program.
#define CMN extern "C" __attribute__((visibility("default")))
// The text carries its own line ends, as the output window takes it.
CMN int UviCmnDisplayString(const char* text, int) {
  std::string line = text ? text : "";
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (g_run.host) g_run.host->output_line(line);
  return 0;
}
CMN int UviCmnDisplayColorString(const char* text, uint32_t) { return UviCmnDisplayString(text, 0); }
CMN int UviCmnExecCommand(const char* command, int) { return run_command(command, -1, nullptr); }
CMN int UviCmnExecRedirectFile(const char* command, const char* file) {
  return file ? run_command(command, -1, file) : -1;
}
CMN int UviCmnStopCommand() {
  ManDefaultStopCommand();
  return 0;
}
CMN int UviCmnFileSaveAllAskMode(int) { return 1; }
CMN intptr_t UviCmnFileSaveAll() { return 1; }
CMN void* UviCmnGetDLLInstance(int slot) { return slot == 1 ? g_run.module : nullptr; }
CMN void UviCmnUpdateManagerInfo(int) {}
CMN void UviCmnUpdateBuildInfo(int, char* buffer, int size) {
  if (buffer && size > 0) buffer[0] = '\0';
}
CMN void UviCmnInitExec() {}
CMN void UviCmnEndExec() {}
CMN int UviCmnCanSaveFile(const char* path) { return ManDefaultCanSaveFile(path ? path : ""); }
CMN const char* UviCmnGetActiveFilename() { return g_run.active_file.c_str(); }
CMN intptr_t UviCmnGetFirstEditState() { return 0; }
CMN const char* UviCmnGetNextEditState(intptr_t* position) {
  if (position) *position = 0;
  return nullptr;
}
CMN int UviCmnCreateBackupFile(const char* name, const char* path) {
  return g_run.host && name && path ? g_run.host->create_backup_file(name, path) : -1;
}
CMN int UviCmnRemoveBackupFile(const char* name) { return g_run.host && name ? g_run.host->remove_backup_file(name) : -1; }
CMN void* UviCmnGetActiveUxoEdDocument() { return nullptr; }
CMN int UviFrmGetDebugMode() { return 0; }
CMN int UviDebLoadTargetFile() { return -1; }
// A terminal has no docking bar, no editors and no source windows: the
// module's pages, files to show and selections find none.
CMN void* UviCmnGetPageParent() { return nullptr; }
CMN int UviCmnDockAddPage(void*, void*, const char*, uint32_t) { return 0; }
CMN int UviCmnDockRemovePage(unsigned) { return 0; }
CMN int UviCmnDockActivePage(void*) { return 0; }
CMN void UviCmnSetManPageWnd(void*) {}
CMN void UviCmnOutputViewstate() {}
CMN int UviCmnCheckOutputViewstate() { return 0; }
CMN void UviCmnUpdateFile(const char*, void*) {}
CMN void UviCmnRefreshFile(const char*, const char*) {}
CMN void UviCmnSaveCompileTargetFile(const char*) {}
CMN int UviCmnOpenFile(const char*) { return 0; }
CMN int UviCmnOpenFileLine(const char*, int) { return 0; }
CMN const char* UviCmnGetSelectString() { return ""; }
CMN const char* UviCmnGetCurrentLineString() { return ""; }
CMN int UviFrmOpenSourceFile(const char*, int) { return 0; }
CMN int UviFrmOpenWorkspace(const char*) { return 0; }

namespace {

// What this road calls of the module.
constexpr const char* kModuleEntries[] = {
    "InitDLL", "InitInstance", "ReadyForInitInstance", "ExitInstance", "ExitDLL", "OnClose",
    "UviManDLLOpenProject", "UviManMake", "UviManBuild", "UviManCompile", "UviManAbort",
    "UviManDLLGetEnv", "UviManDLLSetEnv", "UviManDLLGetWorkspace", "UviManDLLGetProjectFilename",
    "UviManDLLSetRunSwitches", "UviManDLLChooseRunProject", "UviManDLLChooseRunConfig", "UviManDLLEndRun",
    kSetRunner, kBoxHelpContext};

// A text the module copies into a buffer it is given (a path at most).
std::string module_text(int (*get)(char*, int)) {
  if (get == nullptr) return {};
  std::string text(PATH_MAX + 1, '\0');
  if (get(text.data(), static_cast<int>(text.size())) <= 0) return {};
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

// What prjrun's own road does between the open and the close, in the
// module: the project and configuration of the command line, then the
// command; the exit code.
int run_opened(const ModuleRunRequest& r) {
  if (!r.project.empty() && !module_function<int (*)(const char*)>("UviManDLLChooseRunProject")(r.project.c_str()))
    return kExitRefused;
  if (!r.config.empty() && !module_function<int (*)(const char*)>("UviManDLLChooseRunConfig")(r.config.c_str())) {
    const std::string project = module_text(module_function<int (*)(char*, int)>("UviManDLLGetProjectFilename"));
    std::fprintf(stderr, "prjrun: %s has no configuration %s\n", plat::name_of(project).c_str(), r.config.c_str());
    return kExitRefused;
  }
  const char* run = r.command == "make" ? "UviManMake" : r.command == "build" ? "UviManBuild" : "UviManCompile";
  const int result = module_function<int (*)()>(run)();
  // An aborted run is 255 whatever the tools it stopped ended with.
  int code = ManResultExitCode(plat::abort_requested() ? -1 : result);
  // The workspace closes as after a run on prjrun's road: a close the
  // answer cancelled, or a file that could not be written, fails the run.
  module_function<void (*)(int)>("UviManDLLEndRun")(r.ask_save ? 1 : 0);
  module_function<void (*)()>("OnClose")();
  if (module_function<int (*)(char*, int)>("UviManDLLGetWorkspace")(nullptr, 0) != 0 && code == 0) code = kExitFailed;
  return code;
}

}  // namespace

int ManRunThroughModule(const ModuleRunRequest& r, ConsoleHost& host) {
  const std::vector<std::string>& words = r.words;
  if (words.empty() || (r.command == "compile") != (words.size() == 2) || words.size() > 2) return kExitUsage;
  const std::string module_path = program_folder() + "UxM513.so";
  void* module = ::dlopen(module_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "prjrun: %s\n", ::dlerror());
    return kExitRefused;
  }
  g_run = {&host, module, words.size() == 2 ? absolute(words[1]) : std::string()};
  // A module of another build that lacks an entry of this road is
  // refused before anything is called.
  for (const char* name : kModuleEntries)
    if (module_function<void*>(name) == nullptr) {
      std::fprintf(stderr, "prjrun: %s has no %s\n", module_path.c_str(), name);
      g_run = {};
      return kExitRefused;
    }
  ConsoleServices services;
  ide::register_host(&services);
  ConsoleRunner runner;
  const auto set_runner = module_function<SetRunnerCall>(kSetRunner);
  ui::Runner* previous_runner = set_runner(&runner);
  void* self = ::dlopen(nullptr, RTLD_NOW);

  module_function<void (*)(void*, const char*, uint16_t)>("InitDLL")(self, "513",
                                                                    static_cast<uint16_t>(r.language));
  module_function<int (*)()>("InitInstance")();
  module_function<void (*)()>("ReadyForInitInstance")();
  // The tools' root as prjrun's own road takes it for settings that name
  // none; then the switches of the command line, for this run alone.
  if (module_text([](char* b, int n) {
        return module_function<int (*)(const char*, char*, int)>("UviManDLLGetEnv")("LUMTRA", b, n);
      }).empty()) {
    std::string root = "${LUMTRA}";
    ManExpandSettingVariables(root);
    module_function<void (*)(const char*, const char*)>("UviManDLLSetEnv")("LUMTRA", root.c_str());
  }
  module_function<void (*)(int, int)>("UviManDLLSetRunSwitches")(r.switches.echo, r.switches.error_level);

  // A project opens in the workspace beside it, as prjrun opens it.
  std::string path = absolute(words[0]);
  int code = kExitRefused;
  if (ManCheckFileExists(path, 0) && !ManIsWorkspaceFile(path)) {
    const std::string wsp = ManPathWithNewName(path, ".wsp");
    if (ManCheckFileExists(wsp, 0) && ManIsWorkspaceFile(wsp)) {
      ManMessageBox(kMsgOpenWorkspaceInstead, {}, wsp);
      path = wsp;
    }
  }
  if (module_function<int (*)(const char*)>("UviManDLLOpenProject")(path.c_str())) code = run_opened(r);
  // A run that ended before the close leaves the workspace unsaved, as
  // prjrun's own road leaves it.
  module_function<int (*)()>("ExitInstance")();
  module_function<void (*)()>("ExitDLL")();
  set_runner(previous_runner);
  ide::register_host(nullptr);
  std::fflush(stdout);
  // The module stays mapped to the end, as in the IDE: what it left with
  // the shared libraries (its views' painters) is destroyed at exit.
  g_run = {};
  return code;
}
