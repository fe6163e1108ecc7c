#include "tools/prjrun/module_run.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/frame/abort.h"
#include "ide/manager/build/engine.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/store/workspace_file.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/shared/host_link.h"
#include "platform/signals.h"

namespace {

constexpr uint32_t kMsgOpenWorkspaceInstead = 8327;
constexpr int kExitUsage = 1, kExitRefused = 2;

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

// The module's boxes come to the terminal as prjrun's own do.
class ConsoleServices : public ide::HostServicesLink {
 public:
  int message_box(const ide::BoxRequest& request) override {
    ManBoxRequest box;
    box.text = request.text;
    box.style = request.style;
    box.help_id = request.help_id;
    return g_run.host->message_box(box);
  }
  void set_pane_text(int, const std::string&) override {}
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

int ManRunThroughModule(const std::string& command, const std::vector<std::string>& words, ConsoleHost& host,
                        int language) {
  if (words.empty() || (command == "compile") != (words.size() == 2) || words.size() > 2) return kExitUsage;
  const std::string module_path = program_folder() + "UxM513.so";
  void* module = ::dlopen(module_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "prjrun: %s\n", ::dlerror());
    return kExitRefused;
  }
  g_run = {&host, module, words.size() == 2 ? absolute(words[1]) : std::string()};
  ConsoleServices services;
  ide::register_host(&services);
  void* self = ::dlopen(nullptr, RTLD_NOW);

  module_function<void (*)(void*, const char*, uint16_t)>("InitDLL")(self, "513", static_cast<uint16_t>(language));
  module_function<int (*)()>("InitInstance")();
  module_function<void (*)()>("ReadyForInitInstance")();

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
  if (module_function<int (*)(const char*)>("UviManDLLOpenProject")(path.c_str())) {
    const char* run = command == "make" ? "UviManMake" : command == "build" ? "UviManBuild" : "UviManCompile";
    code = ManResultExitCode(module_function<int (*)()>(run)());
    module_function<void (*)()>("OnClose")();
  }
  module_function<int (*)()>("ExitInstance")();
  module_function<void (*)()>("ExitDLL")();
  ide::register_host(nullptr);
  std::fflush(stdout);
  // The module stays mapped to the end, as in the IDE: what it left with
  // the shared libraries (its views' painters) is destroyed at exit.
  g_run = {};
  return code;
}
