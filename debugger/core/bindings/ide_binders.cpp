/*
 * Connects the debugger to the functions exported by the IDE's common module and its manager
 * module. Two name tables fix a position for each export, a binder per module resolves the names
 * into an array in that order, and the Call wrappers fetch an entry by position and cast it to its
 * signature. The order of setup matters: the common instance is set first, since both the common
 * binder and the search for the manager module start from it. A wrapper whose binder or export is
 * absent skips the call and gives a fixed fallback, so an incomplete module disables single
 * functions and not the whole connection.
 */
#include "debugger/core/bindings/ide_binders.h"

#include <iterator>

#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "ide/shared/manager_exports.h"
#include "platform/shared_library.h"

namespace {

// The number beside a name agrees with the argument count of its wrapper below, where there is
// one. The binder reads just the name, so changing a signature means changing the table and the
// wrapper's cast together.
constexpr ExportName kCommonNames[] = {
    {"UviFrmGetDefineKeyString", 2},
    {"UviFrmExecEntry", 1},
    {"UviFrmEnableMonitoring", 1},
    {"UviFrmUpdateTitle", 0},
    {"UviFrmOpenProject", 0},
    {"UviCmnCreateDockingBar", 1},
    {"UviCmnOutputSearchTopErrorLine", 0},
    {"UviCmnOutputSearchNextErrorLine", 0},
    {"UviCmnOutputSearchPreviewErrorLine", 0},
    {"UviCmnOutputSearchBottomErrorLine", 0},
    {"UviCmnGetActiveFilename", 0},
    {"UviCmnOpenFile", 1},
    {"UviCmnOpenFileLine", 2},
    {"UviCmnMenuFileNewDlg", 0},
    {"UviCmnPrjViewstate", 0},
    {"UviCmnOutputViewstate", 0},
    {"UviCmnFileNew", 0},
    {"UviCmnFileSave", 0},
    {"UviCmnFileSaveAs", 0},
    {"UviCmnFileSaveAll", 0},
    {"UviCmnFileSaveAllAskMode", 1},
    {"UviCmnFilePrint", 0},
    {"UviCmnEditCut", 0},
    {"UviCmnEditCopy", 0},
    {"UviCmnEditPaste", 0},
    {"UviCmnEditDelete", 0},
    {"UviCmnEditUndo", 0},
    {"UviCmnEditRedo", 0},
    {"UviCmnEditSelectAll", 0},
    {"UviCmnGetActiveUxoEdDocument", 0},
    {"UviCmnGetFirstUxoEdDocument", 0},
    {"UviCmnGetNextUxoEdDocument", 1},
    {"UviCmnUxoEdGetSelection", 1},
    {"UviCmnBuild", 0},
    {"UviCmnMake", 0},
    {"UviCmnCompile", 0},
    {"UviCmnAbort", 0},
    {"UviCmnGetCommonToolBar", 0},
    {"UviCmnCheckPrjViewstate", 0},
    {"UviCmnCheckOutputViewstate", 0},
    {"UviCmnUxoEdJumpLine", 0},
    {"UviCmnUxoEdFind", 0},
    {"UviCmnUxoEdReplace", 0},
    {"UviCmnUpdateDebuggerInfo", 2},
    {"UviCmnProperty", 0},
    {"UviCmnSetMainEntry", 2},
    {"UviCmnCreateBackupFile", 2},
    {"UviCmnRemoveBackupFile", 1},
    {"UviCmnCheckBackupFile", 1},
    {"UviCmnRecoverBackupFile", 1},
    {"UviCmnGetInfBackupFile", 4},
    {"UviCmnGetSelectString", 0},
    {"UviCmnDisplayString", 2},
    {"UviCmnOutputIsFocus", 0},
    {"UviCmnSetEucCode", 1},
    {"UviCmnUpdateMcuPort", 4},
    {"UviCmnUpdateTimeout", 1},
    {"UviFrmJumpFindFnc", 0},
    {"UviCmnDockAddPage", 4},
    {"UviCmnGetPageParent", 0},
    {"UviCmnDockRemovePage2", 1},
    {"UviCmnDockActivePage", 1},
    {"UviCmnExecCommand", 2},
};
// Adding or removing a row requires the same change to kCommonExportCount, or the build stops
// here.
static_assert(std::size(kCommonNames) == kCommonExportCount);

// Positions start again at 0 in this table, so they have meaning only together with the manager's
// binder.
constexpr ExportName kManagerNames[] = {
    {"UviManGetFamilyInfo", 2},
    {"UviManCreateNewProject", 0},
    {"UviManOpenProject", 0},
    {"UviManCloseProject", 0},
    {"UviManSaveProject", 0},
    {"UviManDLLIsDebugProject", 0},
    {"UviManDLLGetTargetFilename", 2},
    {"UviManDLLStartupOpenProject", 0},
    {"UviManDLLAnalyzeIncludeAll", 0},
    {"UviManDLLGetCompileFilename", 0},
    {"UviManDLLGetPrjSelectItem", 2},
    {"UviManProperty", 0},
    {"UviManPrjPageIsFocus", 0},
    {"UviManGetRecentPrjFile", 1},
    {"UviManSetRecentPrjFileCount", 1},
    {"UviManDLLGetFileType", 1},
    {"UviManSetStdInfo", 0},
    {"UviManSetProjectMember", 0},
    {"UviManSetToolOption", 0},
    {"UviManAnalyzeInclude", 0},
    {"UviManSetEnvironment", 0},
    {"UviManSetTool", 0},
    {"UviManSetEditor", 0},
    {"UviManSetErrorJump", 0},
    {"UviManGetManToolBar", 0},
    {"UviManDLLOpenProject", 1},
    {"UviManDLLGetProject", 2},
    {"UviManDLLGetMCUType", 2},
    {"UviManDLLGetProjectDir", 2},
    {"UviManDLLGetProjectFilename", 2},
    {"UviManDLLCheckStartupOpenProject", 0},
    {"UviManDLLCheckExecute", 0},
    {"UviManDLLGetChipInfo", 2},
    {"UviManDLLGetChipItem", 3},
    {"UviManDLLGetCsvfile", 2},
    {"UviManDLLGetCPURunInfo", 2},
    {"UviManDLLGetCPURunItem", 3},
    {"UviManDLLGetDebsupfile", 2},
    {"UviManSetDebsupfile", 1},
    {"UviManGetDebugStartFlag", 2},
    {"UviManGetDebugEnvSaveFlag", 2},
    {"UviManDLLSelectDebsupfile", 2},
    {"UviManDLLGetAliasfile", 2},
    {"UviManDLLCheckCPUInfoVersion", 1},
    {"UviManGetToolMenu", 1},
    {"UviManExecTool", 1},
    {"UviManDLLGetToolData", 4},
    {"UviManHideFunction", 2},
    {"UviManGetDebBusMode", 0},
    {"UviManGetDebModePin", 0},
    {"UviManDLLConvertsupfile", 1},
    {"UviManDLLChecksupfile", 1},
    {"UviManDLLGetFirstTool", 0},
    {"UviManDLLGetNextTool", 2},
    {"UviManDLLGetBootROMPathList", 1},
    {"UviManDLLGetBootRomMode", 0},
    {"UviManDLLSetBootRomMode", 1},
};
static_assert(std::size(kManagerNames) == kManagerExportCount);

constexpr size_t position_of(std::span<const ExportName> names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].name == name) return i;
  // Reached during constant evaluation, a throw is a compile error. A misspelled name in a wrapper
  // therefore breaks the build and does not turn into a wrong position at run time.
  throw "not an export of the module";
}
// Being consteval, the search costs nothing at run time, and rows may be reordered freely as far
// as the wrappers are concerned. The argument has to be a string known at compile time, such as a
// literal.
template <size_t N>
consteval size_t common_at(const char (&name)[N]) { return position_of(kCommonNames, name); }
template <size_t N>
consteval size_t manager_at(const char (&name)[N]) { return position_of(kManagerNames, name); }

inline constexpr uint32_t kErrOldModule = 6403;
inline constexpr int32_t kManagerSlot = 1;

// The two binders are owned here through raw pointers and freed by the create and delete
// functions. The common instance is a plain handle that nothing here frees.
struct IdeBinderState {
  void* common_instance = nullptr;
  CUxCmnFuncWrap* common = nullptr;
  CUxManFuncWrap* manager = nullptr;
};
IdeBinderState g_ide;

// Gives null both when no binder exists and when the module lacks the export, so callers need a
// single test. The cast is unchecked: F must match the export's real signature, and the position
// must come from common_at.
template <typename F>
F common_entry(size_t at) {
  return g_ide.common ? reinterpret_cast<F>(g_ide.common->entry(at)) : nullptr;
}
// Takes positions from manager_at alone. Position 0 is UviManGetFamilyInfo here but
// UviFrmGetDefineKeyString in the common table, so mixing the two would call a different function
// through the wrong signature.
template <typename F>
F manager_entry(size_t at) {
  return g_ide.manager ? reinterpret_cast<F>(g_ide.manager->entry(at)) : nullptr;
}

}  // namespace

// The array gets its full size at once, so an unresolved name leaves a null in its own place and
// the later positions do not shift. A null module makes every name count as missing.
NamedExportBinder::NamedExportBinder(void* module, std::span<const ExportName> names) : entries_(names.size()) {
  for (size_t i = 0; i < names.size(); ++i) {
    // The table holds string views; the copy provides the terminated string that the symbol lookup
    // takes.
    const std::string name(names[i].name);
    entries_[i] = module ? plat::library_symbol(module, name.c_str()) : nullptr;
    if (!entries_[i]) missing_.push_back(name);
  }
}

std::span<const ExportName> common_export_names() { return kCommonNames; }
std::span<const ExportName> manager_export_names() { return kManagerNames; }

CUxCmnFuncWrap::CUxCmnFuncWrap(void* common_module) : NamedExportBinder(common_module, kCommonNames) {}
CUxManFuncWrap::CUxManFuncWrap(void* manager_module) : NamedExportBinder(manager_module, kManagerNames) {}

// Storing a new handle does not touch an existing binder, which keeps the addresses it resolved.
// DebCreateCmnFuncWrap has to run afterwards to bind the new module.
void DebSetCommonInstance(void* module) { g_ide.common_instance = module; }
void* DebGetCommonInstance() { return g_ide.common_instance; }

// Without a common instance this still creates a binder, one with all its entries null. Replacing
// the binder invalidates any pointer obtained earlier from DebGetCmnFuncWrap.
void DebCreateCmnFuncWrap() {
  delete g_ide.common;
  g_ide.common = new CUxCmnFuncWrap(g_ide.common_instance);
}
void DebDeleteCmnFuncWrap() {
  delete g_ide.common;
  g_ide.common = nullptr;
}
// Answers 1 only if a binder exists and every name of the table was found. A 0 does not block the
// wrappers: those whose export was found still make their calls.
int DebIsCmnFuncWrapComplete() { return g_ide.common && g_ide.common->missing_names().empty() ? 1 : 0; }
CUxCmnFuncWrap* DebGetCmnFuncWrap() { return g_ide.common; }

// Resolves UviCmnGetDLLInstance straight from the common instance, as that name is not in the
// table; the common binder need not exist yet. No common instance and a common module without this
// export end the same way, in error 6403 and a null handle.
void* DebGetManagerInstance() {
  using GetInstance = void* (*)(int32_t);
  void* f = g_ide.common_instance ? plat::library_symbol(g_ide.common_instance, "UviCmnGetDLLInstance") : nullptr;
  if (f) return reinterpret_cast<GetInstance>(f)(kManagerSlot);
  // Pushed before the startup messages are shown, so that the error is already on the stack when
  // they are.
  err_push(kErrOldModule);
  DebShowStartupMessages();
  return nullptr;
}
void DebCreateManFuncWrap() {
  delete g_ide.manager;
  g_ide.manager = new CUxManFuncWrap(DebGetManagerInstance());
}
void DebDeleteManFuncWrap() {
  delete g_ide.manager;
  g_ide.manager = nullptr;
}
// A binder created from a null manager handle exists but misses all its names, so this answers 0
// for it just as for no binder.
int DebIsManFuncWrapComplete() { return g_ide.manager && g_ide.manager->missing_names().empty() ? 1 : 0; }
CUxManFuncWrap* DebGetManFuncWrap() { return g_ide.manager; }

// With the export missing the notification is dropped, and the caller is not told.
void CallUviCmnUpdateDebuggerInfo(int32_t kind, const void* data) {
  if (auto f = common_entry<void (*)(int32_t, const void*)>(common_at("UviCmnUpdateDebuggerInfo"))) f(kind, data);
}
// The three backup wrappers fall back differently: -1 here, 1 for removing and 0 for checking.
// Callers cannot tell a fallback from the same number returned by the IDE.
int32_t CallUviCmnCreateBackupFile(const char* tag, const char* path) {
  auto f = common_entry<int32_t (*)(const char*, const char*)>(common_at("UviCmnCreateBackupFile"));
  return f ? f(tag, path) : -1;
}
int32_t CallUviCmnRemoveBackupFile(const char* tag) {
  auto f = common_entry<int32_t (*)(const char*)>(common_at("UviCmnRemoveBackupFile"));
  return f ? f(tag) : 1;
}
int32_t CallUviCmnCheckBackupFile(const char* tag) {
  auto f = common_entry<int32_t (*)(const char*)>(common_at("UviCmnCheckBackupFile"));
  return f ? f(tag) : 0;
}
void CallUviCmnUpdateMcuPort(int32_t port, int32_t kind, int32_t width, const uint32_t* value) {
  if (auto f = common_entry<void (*)(int32_t, int32_t, int32_t, const uint32_t*)>(common_at("UviCmnUpdateMcuPort")))
    f(port, kind, width, value);
}
int32_t CallUviCmnOpenFileLine(const char* path, int32_t line) {
  auto f = common_entry<int32_t (*)(const char*, int32_t)>(common_at("UviCmnOpenFileLine"));
  return f ? f(path, line) : 0;
}
void CallUviCmnUpdateTimeout(int32_t timer) {
  if (auto f = common_entry<void (*)(int32_t)>(common_at("UviCmnUpdateTimeout"))) f(timer);
}
// The text buffer is left as it was when the export is missing, so a caller that reads it
// regardless of the result must initialise it first.
int32_t CallUviFrmGetDefineKeyString(int32_t id, char* text) {
  auto f = common_entry<int32_t (*)(int32_t, char*)>(common_at("UviFrmGetDefineKeyString"));
  return f ? f(id, text) : 0;
}
void CallUviFrmEnableMonitoring(int32_t on) {
  if (auto f = common_entry<void (*)(int32_t)>(common_at("UviFrmEnableMonitoring"))) f(on);
}
void CallUviFrmExecEntry(const char* name) {
  if (auto f = common_entry<void (*)(const char*)>(common_at("UviFrmExecEntry"))) f(name);
}
void CallUviCmnDisplayString(const char* text, int32_t flag) {
  if (auto f = common_entry<void (*)(const char*, int32_t)>(common_at("UviCmnDisplayString"))) f(text, flag);
}
// Falls back to -1 and not 0, as the other dock page wrappers do, so a missing export stays
// distinct from an answer of 0.
int32_t CallUviCmnDockAddPage(void* page, void* bitmap, const char* title, uint32_t transparent) {
  auto f = common_entry<int32_t (*)(void*, void*, const char*, uint32_t)>(common_at("UviCmnDockAddPage"));
  return f ? f(page, bitmap, title, transparent) : -1;
}
int32_t CallUviCmnDockRemovePage2(void* page) {
  auto f = common_entry<int32_t (*)(void*)>(common_at("UviCmnDockRemovePage2"));
  return f ? f(page) : -1;
}
int32_t CallUviCmnOutputIsFocus() {
  auto f = common_entry<int32_t (*)()>(common_at("UviCmnOutputIsFocus"));
  return f ? f() : 0;
}
// Copies the text, so the caller holds no pointer into the IDE's memory. A null answer becomes an
// empty string.
std::string CallUviCmnGetSelectString() {
  auto f = common_entry<const char* (*)()>(common_at("UviCmnGetSelectString"));
  const char* text = f ? f() : nullptr;
  return text ? text : "";
}
void* CallUviCmnGetActiveUxoEdDocument() {
  auto f = common_entry<void* (*)()>(common_at("UviCmnGetActiveUxoEdDocument"));
  return f ? f() : nullptr;
}
std::string CallUviCmnUxoEdGetSelection() {
  auto f = common_entry<int32_t (*)(char*)>(common_at("UviCmnUxoEdGetSelection"));
  if (!f) return {};
  // The editor writes at most 2048 characters and their terminator.
  char text[2049] = "";
  // The returned number is ignored. The buffer starts out empty, so an editor that writes nothing
  // yields an empty string.
  f(text);
  // Index 2048 is the last element of the array. Writing the terminator there again ends the
  // string inside the buffer even after 2048 characters without one.
  text[2048] = 0;
  return text;
}
int32_t CallUviCmnDockActivePage(void* page) {
  auto f = common_entry<int32_t (*)(void*)>(common_at("UviCmnDockActivePage"));
  return f ? f(page) : -1;
}
int32_t CallUviFrmOpenProject() {
  auto f = common_entry<int32_t (*)()>(common_at("UviFrmOpenProject"));
  return f ? f() : -1;
}

// Does not clear the buffer beforehand, unlike CallUviManDLLSelectDebsupfile; with the export
// missing, the old contents remain and the 0 is the only sign.
int32_t CallUviManDLLGetDebsupfile(char* buffer, int32_t size) {
  auto f = manager_entry<int32_t (*)(char*, int32_t)>(manager_at("UviManDLLGetDebsupfile"));
  return f ? f(buffer, size) : 0;
}
int32_t CallUviManSetDebsupfile(const char* path) {
  auto f = manager_entry<int32_t (*)(const char*)>(manager_at("UviManSetDebsupfile"));
  return f ? f(path) : 0;
}
// Both flags keep the caller's values when the export is missing, so they should hold the wanted
// defaults before the call.
void CallUviManGetDebugEnvSaveFlag(int32_t* save, int32_t* ask) {
  if (auto f = manager_entry<void (*)(int32_t*, int32_t*)>(manager_at("UviManGetDebugEnvSaveFlag"))) f(save, ask);
}
int32_t CallUviManDLLGetTargetFilename(char* buffer, int32_t size) {
  auto f = manager_entry<int32_t (*)(char*, int32_t)>(manager_at("UviManDLLGetTargetFilename"));
  return f ? f(buffer, size) : 0;
}
int32_t CallUviManDLLGetMCUType(char* buffer, int32_t size) {
  auto f = manager_entry<int32_t (*)(char*, int32_t)>(manager_at("UviManDLLGetMCUType"));
  return f ? f(buffer, size) : 0;
}
int32_t CallUviManDLLConvertsupfile(const char* path) {
  auto f = manager_entry<int32_t (*)(const char*)>(manager_at("UviManDLLConvertsupfile"));
  return f ? f(path) : 0;
}
int32_t CallUviManDLLChecksupfile(const char* path) {
  auto f = manager_entry<int32_t (*)(const char*)>(manager_at("UviManDLLChecksupfile"));
  return f ? f(path) : 0;
}
int32_t CallUviManGetDebModePin() {
  auto f = manager_entry<int32_t (*)()>(manager_at("UviManGetDebModePin"));
  return f ? f() : 0;
}
int32_t CallUviManDLLCheckExecute() {
  auto f = manager_entry<int32_t (*)()>(manager_at("UviManDLLCheckExecute"));
  return f ? f() : 0;
}
int32_t CallUviManDLLGetFileType(const char* path) {
  auto f = manager_entry<int32_t (*)(const char*)>(manager_at("UviManDLLGetFileType"));
  // The fallback is 6, so a 0 can come only from the manager itself.
  return f ? f(path) : 6;
}
int32_t CallUviManDLLGetProject(char* buffer, int32_t size) {
  auto f = manager_entry<int32_t (*)(char*, int32_t)>(manager_at("UviManDLLGetProject"));
  return f ? f(buffer, size) : 0;
}
int32_t CallUviManDLLSelectDebsupfile(char* buffer, int32_t size) {
  auto f = manager_entry<int32_t (*)(char*, int32_t)>(manager_at("UviManDLLSelectDebsupfile"));
  // Emptied before the export is tested, so the caller finds a valid empty string even if no call
  // is made. The size test keeps a zero-length buffer from being written.
  if (buffer && size > 0) buffer[0] = 0;
  return f ? f(buffer, size) : 0;
}
int32_t CallUviManDLLGetBootRomMode() {
  auto f = manager_entry<int32_t (*)()>(manager_at("UviManDLLGetBootRomMode"));
  // Answers 2 without the export, which keeps that case apart from a 0 or 1 given by the manager.
  return f ? f() : 2;
}
void CallUviManDLLSetBootRomMode(int32_t mode) {
  if (auto f = manager_entry<void (*)(int32_t)>(manager_at("UviManDLLSetBootRomMode"))) f(mode);
}
int32_t CallUviManPrjPageIsFocus() {
  auto f = manager_entry<int32_t (*)()>(manager_at("UviManPrjPageIsFocus"));
  return f ? f() : 0;
}
int32_t CallUviManHideFunction(int32_t kind, int32_t unused) {
  auto f = manager_entry<int32_t (*)(int32_t, int32_t)>(manager_at("UviManHideFunction"));
  return f ? f(kind, unused) : 0;
}
int32_t CallUviManDLLIsDebugProject() {
  auto f = manager_entry<int32_t (*)()>(manager_at("UviManDLLIsDebugProject"));
  return f ? f() : 0;
}
// The export behind this wrapper is UviManDLLGetProjectDir; the wrapper's name leaves out the DLL
// part.
int32_t CallUviManGetProjectDir(char* buffer, int32_t size) {
  auto f = manager_entry<int32_t (*)(char*, int32_t)>(manager_at("UviManDLLGetProjectDir"));
  if (buffer && size > 0) buffer[0] = 0;
  return f ? f(buffer, size) : 0;
}
int32_t CallUviManDLLGetAliasfile(char* buffer, int32_t size) {
  auto f = manager_entry<int32_t (*)(char*, int32_t)>(manager_at("UviManDLLGetAliasfile"));
  if (buffer && size > 0) buffer[0] = 0;
  return f ? f(buffer, size) : 0;
}
int32_t CallUviManDLLGetToolData(const char* tool, int32_t code, char* buffer, int32_t size) {
  auto f = manager_entry<int32_t (*)(const char*, int32_t, char*, int32_t)>(manager_at("UviManDLLGetToolData"));
  if (buffer && size > 0) buffer[0] = 0;
  return f ? f(tool, code, buffer, size) : 0;
}
// No size is passed on, so the buffer must have room for whatever the manager writes for the item.
// A null buffer skips the call and answers 0. The signature comes from the header shared with the
// manager, not from a cast spelled out here.
int32_t CallUviManGetChipInfo(int32_t item, char* buffer) {
  auto f = manager_entry<ide::ManGetChipInfoFn>(manager_at("UviManDLLGetChipInfo"));
  if (buffer) buffer[0] = 0;
  return f && buffer ? f(item, buffer) : 0;
}
int32_t CallUviManDLLGetCPURunInfo(int32_t index, char* buffer) {
  auto f = manager_entry<int32_t (*)(int32_t, char*)>(manager_at("UviManDLLGetCPURunInfo"));
  if (buffer) buffer[0] = 0;
  return f && buffer ? f(index, buffer) : 0;
}
// The value is left unchanged when the export is missing, so the caller sets its default
// beforehand.
void CallUviManGetFamilyInfo(int32_t which, int32_t* value) {
  auto f = manager_entry<void (*)(int32_t, int32_t*)>(manager_at("UviManGetFamilyInfo"));
  if (f && value) f(which, value);
}
// The manager fills the list it is given: a string array of the host's
// language, here the standard one.
bool CallUviManDLLGetBootROMPathList(std::vector<std::string>* folders) {
  // A standard vector crosses the module boundary and may grow on the other side, so both modules
  // must agree on its layout and its allocator. The result is false for a null list, a missing
  // export or an answer of 0.
  auto f = manager_entry<int32_t (*)(std::vector<std::string>*)>(manager_at("UviManDLLGetBootROMPathList"));
  return f && folders && f(folders) != 0;
}
int32_t CallUviManDLLCheckCPUInfoVersion(int32_t which) {
  // A manager that cannot tell predates the check: its CPU information is
  // taken as old, and the user is told so.
  auto f = manager_entry<int32_t (*)(int32_t)>(manager_at("UviManDLLCheckCPUInfoVersion"));
  return f ? f(which) : 0;
}
