// WvBoot.so: the loader module the debugger runs before it opens a
// flash-monitor emulator. The common module handle given to InitDLL is
// a dlopen handle; its functions and the manager module's are resolved
// by name each time they are used. The dialogs are shown with Qt when the
// debugger runs a QApplication, else reported as lines of the IDE's
// output window.
#include <dlfcn.h>
#include <limits.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/paths.h"
#include "platform/registry_store.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/records.h"
#include "targets/montools/wvboot/boot_check.h"
#include "targets/transport/profile.h"
#include "targets/transport/transport.h"
#ifdef M513_WVBOOT_QT
#include "targets/montools/wvboot/qt_ui.h"
#endif

// C linkage keeps the exported names unmangled, so they can be looked up by plain name, and
// default visibility keeps them exported even if the build hides symbols.
#define WVBOOT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using GetInstanceFn = void* (*)(int);
using DisplayFn = void (*)(const char*, int);
using GetDebsupFn = int (*)(char*, int);
using GetChipInfoFn = int (*)(int, char*);

// The manager's functions the binder resolves, in its order.
constexpr const char* kManagerNames[] = {
    "UviManGetFamilyInfo", "UviManCreateNewProject", "UviManOpenProject", "UviManCloseProject", "UviManSaveProject",
    "UviManDLLIsDebugProject", "UviManDLLGetTargetFilename", "UviManDLLStartupOpenProject",
    "UviManDLLAnalyzeIncludeAll", "UviManDLLGetCompileFilename", "UviManDLLGetPrjSelectItem", "UviManProperty",
    "UviManPrjPageIsFocus", "UviManGetRecentPrjFile", "UviManSetRecentPrjFileCount", "UviManDLLGetFileType",
    "UviManSetStdInfo", "UviManSetProjectMember", "UviManSetToolOption", "UviManAnalyzeInclude",
    "UviManSetEnvironment", "UviManSetTool", "UviManSetEditor", "UviManSetErrorJump", "UviManGetManToolBar",
    "UviManDLLOpenProject", "UviManDLLGetProject", "UviManDLLGetMCUType", "UviManDLLGetProjectDir",
    "UviManDLLGetProjectFilename", "UviManDLLCheckStartupOpenProject", "UviManDLLCheckExecute",
    "UviManDLLGetChipInfo", "UviManDLLGetChipItem", "UviManDLLGetCsvfile", "UviManDLLGetCPURunInfo",
    "UviManDLLGetCPURunItem", "UviManDLLGetDebsupfile", "UviManSetDebsupfile", "UviManGetDebugStartFlag",
    "UviManGetDebugEnvSaveFlag", "UviManDLLSelectDebsupfile", "UviManDLLGetAliasfile",
    "UviManDLLCheckCPUInfoVersion", "UviManGetToolMenu", "UviManExecTool", "UviManDLLGetToolData",
    "UviManHideFunction", "UviManGetDebBusMode"};
// Adding or removing a name stops the build until this count is changed with it.
static_assert(std::size(kManagerNames) == 49);

// Filled by InitDLL and kept for the life of the module. ExitDLL clears the handle and the window
// flag but leaves series and language until the next InitDLL.
struct ModuleState {
  void* common = nullptr;
  std::string series;
  uint16_t language = 0;
  bool manage_window = false;
};
ModuleState g_module;
// InitDLL's language word for the Japanese texts.
inline constexpr uint16_t kJapaneseLanguage = 17;

// The null test matters: on Linux a null handle is RTLD_DEFAULT, and dlsym would then search the
// whole process instead of the common module.
void* common_symbol(const char* name) { return g_module.common ? dlsym(g_module.common, name) : nullptr; }

// Text is dropped silently when no common module is set or it lacks the function, so this may be
// called before InitDLL and after ExitDLL.
void display(const std::string& text) {
  if (auto fn = reinterpret_cast<DisplayFn>(common_symbol("UviCmnDisplayString"))) fn(text.c_str(), 0);
}

int32_t display_dump_line(const char* text) {
  display(text);
  return 0;
}

// dladdr turns the address of a function of this module into the path of the file it was loaded
// from, so the result does not depend on the working directory. The callers expect a trailing
// separator.
std::string module_dir() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&display), &info) && info.dli_fname) return plat::directory_of(info.dli_fname);
  return plat::program_dir();
}

// Only the exact value "0" turns the waits off; an unset or empty variable keeps them.
bool real_waits() {
  const char* v = std::getenv("M513_WVBOOT_WAITS");
  return !(v && std::string(v) == "0");
}

// The line is put out even when the sleep is skipped, so the output shows the same sequence either
// way.
void wait(int ms) {
  display("wait " + std::to_string(ms) + " ms");
  if (real_waits()) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Output lines take no input, so progress_pump and ask_abort answer false and a load shown this
// way is never aborted from the interface. Percentages are dropped.
class OutputUi final : public wvboot::BootUi {
 public:
  void progress_open(const std::string& text) override { display("progress: " + text); }
  void progress_set(int) override {}
  bool progress_pump() override { return false; }
  void progress_close() override {}
  void wait_open(const std::string& text) override { display("wait: " + text); }
  void wait_close() override {}
  bool ask_abort() override { return false; }
  void completion() override { display(std::string("complete: ") + wvboot::kTextComplete); }
  void wait_ms(int ms) override { wait(ms); }
};

// bind_manager has to run first: until then both function pointers are null, debug_setup_file
// gives an empty path and chip_item gives no value.
class IdeHost final : public wvboot::BootHost {
 public:
  // A missing name does not end the loop, so the two functions used below are still picked up when
  // the result is false. A null manager makes every lookup null and the result false.
  bool bind_manager() override {
    auto instance = reinterpret_cast<GetInstanceFn>(common_symbol("UviCmnGetDLLInstance"));
    if (!instance) return false;
    void* manager = instance(1);
    bool complete = manager != nullptr;
    for (const char* name : kManagerNames) {
      void* fn = manager ? dlsym(manager, name) : nullptr;
      // UviManHideFunction is the one name that may be absent without failing the binding.
      if (!fn && std::string(name) != "UviManHideFunction") complete = false;
      if (std::string(name) == "UviManDLLGetDebsupfile") debsup_ = reinterpret_cast<GetDebsupFn>(fn);
      if (std::string(name) == "UviManDLLGetChipInfo") chip_info_ = reinterpret_cast<GetChipInfoFn>(fn);
    }
    return complete;
  }
  // A count of zero or less gives an empty path. The last byte is forced to zero so that the
  // conversion to a string ends inside the buffer.
  std::string debug_setup_file() override {
    char path[PATH_MAX] = {};
    int n = debsup_ ? debsup_(path, sizeof path) : 0;
    if (n <= 0) return {};
    path[sizeof path - 1] = 0;
    return path;
  }
  // A return of 0 means no item and becomes nullopt, which keeps it apart from an item whose text
  // is empty.
  std::optional<std::string> chip_item(int n) override {
    char text[2048] = {};
    if (!chip_info_ || chip_info_(n, text) == 0) return std::nullopt;
    text[sizeof text - 1] = 0;
    return std::string(text);
  }
  // Tries the stored setting, then the environment variable, then the parent of the module's
  // directory; an empty value counts as absent. For the last, the trailing separator is cut first:
  // "/a/bin/" becomes "/a/bin", whose directory is "/a/". Without the cut the result would be the
  // module's own directory again.
  std::string tool_root() override {
    plat::RegistryStore store("Software\\Kelvora\\Meridax");
    std::string root;
    if (auto v = store.get_string("", "Lumtra"); v && !v->empty()) root = *v;
    else if (auto e = plat::env("LUMTRA"); e && !e->empty()) root = *e;
    else root = plat::directory_of(module_dir().substr(0, module_dir().size() - 1));
    return plat::with_trailing_separator(root);
  }
  std::string usb_module() override { return module_dir() + "UxUSB.so"; }

 private:
  GetDebsupFn debsup_ = nullptr;
  GetChipInfoFn chip_info_ = nullptr;
};

}  // namespace

// Has to come before WvBootStartICECheck, which relies on the handle, the language and the
// transport profile set here. The handle is borrowed: nothing in this module closes it. A null
// series is stored as an empty string.
WVBOOT_EXPORT void InitDLL(void* common, const char* series, uint16_t language) {
  g_module.common = common;
  g_module.series = series ? series : "";
  g_module.language = language;
  g_module.manage_window = false;
  trans::use_profile(trans::kProfileWvBoot);
}

WVBOOT_EXPORT int InitInstance() {
  g_module.manage_window = true;
  return 1;
}

WVBOOT_EXPORT int ExitInstance() { return 1; }

WVBOOT_EXPORT void ExitDLL() {
  g_module.manage_window = false;
  g_module.common = nullptr;
}

// Runs one complete check: callbacks in, dialogs chosen, check and load, session closed, lists
// freed, callbacks forgotten. The result of check_and_load is returned unchanged.
WVBOOT_EXPORT int WvBootStartICECheck(int log) {
  // The transport's dumps go to the output window.
  static const DebOutputCallbacks output{nullptr, nullptr, display_dump_line};
  DebuggerCallbackTables tables{};
  tables.output = &output;
  wvdi::take_callback_tables(&tables);
  TransSetLogOutput(log);
  OutputUi output_ui;
#ifdef M513_WVBOOT_QT
  // A debugger on Qt shows the dialogs; any other host gets their lines.
  std::unique_ptr<wvboot::QtBootUi> qt_ui;
  // Widgets need a QApplication, so without one qt_ui stays null and the output lines are used.
  if (wvboot::host_runs_qt()) qt_ui = std::make_unique<wvboot::QtBootUi>(g_module.language == kJapaneseLanguage, real_waits());
  wvboot::BootUi& ui = qt_ui ? static_cast<wvboot::BootUi&>(*qt_ui) : output_ui;
#else
  wvboot::BootUi& ui = output_ui;
#endif
  IdeHost host;
  auto engine = std::make_unique<wvboot::CBootEngine>(ui);
  wvboot::BootRun run;
  int result = wvboot::check_and_load(host, *engine, run);
  // Closed on success and failure alike, and before the completion dialog, which may stay open as
  // long as the user likes.
  engine->CloseSession();
  // Success ends with a pause: 500 ms after the completion dialog when a monitor was loaded, 1000
  // ms when none had to be. A failure returns without either.
  if (result == 0) {
    if (run.loaded) {
      ui.completion();
      ui.wait_ms(500);
    } else {
      ui.wait_ms(1000);
    }
  }
  run.lists.free();
  // The tables live in this stack frame, so the registration has to be withdrawn before returning.
  wvdi::forget_callback_tables();
  return result;
}
