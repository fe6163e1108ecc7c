// The module interface of the common module, its module list and shared
// state, and the broadcasts that reach every module.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/ui/model/prompts.h"
#include "ide/common/docking/dock_prj.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/entries/entry_tables.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/find_routing.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/profile.h"
#include "ide/common/shell/texts.h"
#include "ide/shared/file_list_box.h"
#include "ide/shared/host_link.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/shared_library.h"
#include "platform/version_block.h"

namespace {

// The host's private message that refreshes its status bar.
constexpr uint32_t kManagerInfoMessage = 0x503;
// UpdateBuildInfo: the modules' scratch area and the collected text's limit.
constexpr size_t kBuildScratch = 65536;
constexpr size_t kBuildLimit = 32768;

// Each slot from 0 to the count in order, skipping empty slots and
// modules without the export.
template <typename F, typename Call>
void each_module(const char* name, Call call) {
  // Without a manager the broadcast reaches nobody and reports nothing.
  const cmn::CDllManage* m = cmn::manage();
  if (!m) return;
  // The count is read again on every pass, so a change made by a called module takes effect at
  // once. The second bound holds even if the count is larger than the slot range.
  for (int slot = 0; slot < m->count() && slot < cmn::kModuleSlots; ++slot) {
    void* module = m->instance(slot);
    if (!module) continue;
    // The export is found by name alone, so F must match its real signature; neither the compiler
    // nor the lookup checks it.
    if (void* f = plat::library_symbol(module, name)) call(reinterpret_cast<F>(f));
  }
}

int save_output_log();

// Plain functions without arguments, as the list box entries need. The two save wrappers turn any
// non-zero result into 1.
int file_new() { return UviCmnFileNew(); }
int open_dialog() { return UviCmnOpenFileDialog(); }
int file_save() { return UviCmnFileSave() != 0 ? 1 : 0; }
int file_save_as() { return UviCmnFileSaveAs() != 0 ? 1 : 0; }

}  // namespace

CMN_EXPORT void InitDLL(void*, const char* series, uint16_t language) { cmn::InitDLL(series, language); }
CMN_EXPORT int InitInstance() { return cmn::InitInstance(); }
CMN_EXPORT void ReadyForInitInstance() { cmn::ReadyForInitInstance(); }
// Only the bar's pointer is kept; the six numbers are ignored.
CMN_EXPORT void SetStatusbar(void* bar, int, int, int, int, int, int) {
  if (cmn::CDllManage* m = cmn::manage()) m->status_bar = bar;
}
CMN_EXPORT void SetCustomizeMenu() {}
CMN_EXPORT int OnCmdMsg(unsigned id, int code, void* extra, void*) { return cmn::OnCmdMsg(id, code, extra); }
CMN_EXPORT int PreTranslateMessage(const ide::HostMessage* message) { return cmn::PreTranslateMessage(message); }
CMN_EXPORT void RecalcLayout(int) {
  if (cmn::CDockPrj* d = cmn::dock()) d->RecalcLayout();
}
CMN_EXPORT int OnCopyData(uintptr_t, const ide::CopyData*) { return 0; }
CMN_EXPORT void GetMessageString(unsigned, char*, int) {}

CMN_EXPORT void GetDLLVersion(int* a, int* b, int* c, int* d) {
  // The function's own address tells which loaded module's version block to read, so the answer is
  // this library's version and not the host program's.
  const plat::ModuleVersion own =
      plat::own_module_version(reinterpret_cast<const void*>(&GetDLLVersion), plat::kFileVersionKey);
  // Any of the four pointers may be null; that number is then skipped and the others are still
  // written.
  int* out[4] = {a, b, c, d};
  for (int i = 0; i < 4; ++i)
    if (out[i]) *out[i] = own.numbers[i];
}

// The About lines name the editor control the IDE found registered; they
// are made anew on every count, so a control registered again shows.
namespace {
// The host's line buffer holds 2048 characters and the terminator.
constexpr size_t kAboutLine = 2049;
// Shared by the two About exports: GetAboutMsgCount fills the list and GetAboutMsg only reads it,
// so the count must be asked for first.
std::vector<std::string>& about_lines() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

CMN_EXPORT int GetAboutMsgCount() {
  std::vector<std::string>& lines = about_lines();
  // Cleared before the module test, so that without an editor module old lines cannot be read
  // after a count of 0.
  lines.clear();
  const cmn::EditorModule* m = cmn::editor_module();
  if (!m) return 0;
  char version[64];
  // The mask keeps each number within 0 to 255, so the longest text is 31 characters and fits the
  // 64-byte array.
  std::snprintf(version, sizeof version, " Version      : %d.%d.%d.%d", m->about_version[0] & 0xFF,
                m->about_version[1] & 0xFF, m->about_version[2] & 0xFF, m->about_version[3] & 0xFF);
  lines = {" UxoEd", " File Path    : " + m->store.GetControlPath(), version};
  return static_cast<int>(lines.size());
}
CMN_EXPORT void GetAboutMsg(int index, char* out) {
  const std::vector<std::string>& lines = about_lines();
  // With three lines the valid indexes are 0 to 2; for any other, out is left as it was.
  if (!out || index < 0 || static_cast<size_t>(index) >= lines.size()) return;
  // The caller's buffer must hold kAboutLine bytes, since no size is passed in. A longer line,
  // such as one with a very long path, is cut.
  std::snprintf(out, kAboutLine, "%s", lines[static_cast<size_t>(index)].c_str());
}

// The kind selects the list being filled: 0 new, 1 open, 2 save, 3 save as. Only save as gets a
// second entry, for the output window's text.
CMN_EXPORT void AddMenuItem(int kind, void* list_box) {
  auto* box = static_cast<ide::FileListBox*>(list_box);
  if (!box) return;
  const std::string text_file(cmn::text(cmn::kStrTextFile));
  switch (kind) {
    case 0: box->add(text_file, file_new); break;
    case 1: box->add(text_file, open_dialog); break;
    case 2: box->add(text_file, file_save); break;
    case 3:
      box->add(text_file, file_save_as);
      box->add(std::string(cmn::text(cmn::kStrOutputWindowKind)), save_output_log);
      break;
    default: break;
  }
}

CMN_EXPORT int CanCloseModule() { return cmn::CanCloseModule(); }
CMN_EXPORT void OnClose() { cmn::OnClose(); }
CMN_EXPORT void UpdateManagerInfo(int event) { cmn::UpdateManagerInfo(event); }
CMN_EXPORT void UpdateDebuggerInfo(int kind, intptr_t value) { cmn::UpdateDebuggerInfo(kind, value); }
CMN_EXPORT void UpdateActiveUxoEdWindow(const char*) {}
CMN_EXPORT void UpdateMcuPort(int, int, int, intptr_t) {}
CMN_EXPORT int ExitInstance() { return cmn::ExitInstance(); }
CMN_EXPORT void ExitDLL() { cmn::ExitDLL(); }

// each_module stops at this count, so a module placed in a slot at or above it gets no broadcasts.
CMN_EXPORT void UviCmnSetDLLCount(int count) {
  if (cmn::CDllManage* m = cmn::manage()) m->set_count(count);
}
CMN_EXPORT void UviCmnSetDLLInstance(int slot, void* module) {
  if (cmn::CDllManage* m = cmn::manage()) m->set_instance(slot, module);
}
CMN_EXPORT int UviCmnGetDLLCount() { return cmn::manage() ? cmn::manage()->count() : 0; }
CMN_EXPORT void* UviCmnGetDLLInstance(int slot) { return cmn::manage() ? cmn::manage()->instance(slot) : nullptr; }
CMN_EXPORT void* CmnGetInstanceHandle() { return cmn::manage() ? cmn::manage()->instance(0) : nullptr; }
CMN_EXPORT void* CmnGetResourceHandle() { return CmnGetInstanceHandle(); }

// The key is cut to fit the buffer and the needed length is not reported. The version is returned
// even with a null buffer: 5.12 gives 5 * 65536 + 12 = 327692.
CMN_EXPORT int UviCmnGetMeridaxRootRegistry(char* buffer, int size, int family_only) {
  std::string key = std::string("Software\\") + cmn::kRegistryKey;
  if (family_only == 0) key += std::string("\\") + cmn::kAppName;
  if (buffer && size > 0) {
    // One byte is held back for the terminator, so a size of 1 yields an empty string.
    const size_t n = std::min(key.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, key.data(), n);
    buffer[n] = 0;
  }
  int major = 0, minor = 0;
  cmn::program_version(major, minor);
  return static_cast<int>((static_cast<unsigned>(major) << 16) | (static_cast<unsigned>(minor) & 0xFFFF));
}

CMN_EXPORT void UviCmnSetDebuggerMode(int mode) {
  if (cmn::CDllManage* m = cmn::manage()) m->debugger_mode = mode;
}
CMN_EXPORT int UviCmnIsDebuggerMode() { return cmn::manage() ? cmn::manage()->debugger_mode : 0; }

// The host window is notified before the modules. UpdateManagerInfo is the receiving side of this
// broadcast; a handler that called this function would start the broadcast again.
CMN_EXPORT void UviCmnUpdateManagerInfo(int event) {
  if (ide::MainWindowSink* w = ide::main_window()) {
    ide::HostNotice n;
    n.message = kManagerInfoMessage;
    n.wparam = static_cast<uintptr_t>(event);
    w->send(std::move(n));
  }
  each_module<void (*)(int)>("UpdateManagerInfo", [event](auto f) { f(event); });
}

CMN_EXPORT void UviCmnUpdateDebuggerInfo(int kind, intptr_t value) {
  each_module<void (*)(int, intptr_t)>("UpdateDebuggerInfo", [&](auto f) { f(kind, value); });
}

CMN_EXPORT void UviCmnUpdateMcuPort(int a, int b, int c, intptr_t d) {
  each_module<void (*)(int, int, int, intptr_t)>("UpdateMcuPort", [&](auto f) { f(a, b, c, d); });
}

CMN_EXPORT void UviCmnUpdateTimeout(int value) {
  each_module<void (*)(int)>("UpdateTimeout", [value](auto f) { f(value); });
}

// The modules hear which editor file is active (none when another
// window is); the find dialog follows: activate is 1 when an editor
// window became active.
CMN_EXPORT void UviCmnOnMDIActivate(int activate, void*, void*) {
  const cmn::CEditorDocs* docs = cmn::editor_docs();
  const char* path = docs && docs->active() ? docs->active()->path_name().c_str() : nullptr;
  each_module<void (*)(const char*)>("UpdateActiveUxoEdWindow", [path](auto f) { f(path); });
  // The hook is optional and is skipped while unset.
  if (const auto& target = cmn::find_window_hooks().set_find_target) target(activate != 0);
}

CMN_EXPORT void UviCmnUpdateBuildInfo(int kind, char* buffer, int size) {
  // Only kinds 0 to 4 are collected into one text. For other kinds each module gets the caller's
  // own buffer and may overwrite what an earlier one wrote.
  if (kind < 0 || kind > 4) {
    each_module<void (*)(int, char*, int)>("UpdateBuildInfo", [&](auto f) { f(kind, buffer, size); });
    return;
  }
  if (!buffer || size <= 0) return;
  buffer[0] = 0;
  const size_t limit = std::min(kBuildLimit, static_cast<size_t>(size));
  std::string scratch(kBuildScratch, '\0');
  bool full = false;
  each_module<void (*)(int, char*, int)>("UpdateBuildInfo", [&](auto f) {
    // Once one text has not fitted, later modules are not asked, even if theirs would be short
    // enough.
    if (full) return;
    // Cleared for each module: one that writes nothing adds nothing, not
    // the text of the module before it a second time.
    scratch[0] = 0;
    f(kind, scratch.data(), static_cast<int>(kBuildScratch));
    // Forces a terminator, so strlen stays inside the scratch area even if a module filled it
    // completely.
    scratch.back() = 0;
    const size_t have = std::strlen(buffer), add = std::strlen(scratch.c_str());
    if (add == 0) return;
    // Counts the separating space; the terminator needs one byte more. With limit 10 and 3
    // characters present, 5 more fit exactly (9 plus terminator), while 6 are refused whole.
    if (have + 1 + add >= limit) {
      full = true;
      return;
    }
    // The space goes before every piece, the first included: "-g" and "-O2" become " -g -O2".
    buffer[have] = ' ';
    std::memcpy(buffer + have + 1, scratch.c_str(), add + 1);
  });
}

CMN_EXPORT void UviCmnSetMainEntry(void* const* frame, void* const* debugger) { cmn::set_main_entries(frame, debugger); }

namespace {

// The Save As list's output window: its whole text into a file the user
// names; 0 when cancelled, when the file cannot be made, or when the
// window is empty (the file is then made empty).
int save_output_log() {
  cmn::CDockPrj* d = cmn::dock();
  cmn::CDllManage* m = cmn::manage();
  if (!d || !m) return 0;
  ui::FileRequest request;
  request.save = true;
  request.filter = std::string(cmn::text(cmn::kStrOutputLogFilter));
  // Starts in the folder of the last successful save, if there was one.
  request.initial = m->log_dir.empty() ? std::string("output.log") : m->log_dir + "/output.log";
  request.overwrite_prompt = true;
  const std::optional<std::string> path = ui::runner().file_dialog(request);
  if (!path || path->empty()) return 0;
  plat::OutputFile file;
  if (!file.open(*path, "wb")) return 0;
  // Read after the file is opened, so an empty window still leaves an empty file.
  const std::string text = d->output().GetSelectAllString(true);
  std::fwrite(text.data(), 1, text.size(), file.stream());
  if (!file.finish(true)) return 0;
  // Reached only once the file is finished, so a failed save does not change the remembered
  // folder.
  m->log_dir = plat::directory_of(*path);
  return text.empty() ? 0 : 1;
}

}  // namespace
