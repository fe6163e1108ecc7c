// UxOsM513.so's exports: the module interface over the bridge.
#include <dlfcn.h>

#include <cstdint>

#include "ide/addins/osmgr/model/bridge.h"
#include "platform/shared_library.h"

// C linkage keeps each name unmangled, so the host and the configurator can look it up by its
// plain text, and default visibility keeps it exported even where the build hides symbols. The
// parameter types are not part of such a name, so a signature changed here still resolves and then
// misreads its arguments.
#define EXPORT extern "C" __attribute__((visibility("default")))

using osmgr::module_object;

namespace {
// The bridge's own handle: the configurator resolves its services on it.
void* own_handle() {
  // The address of this very function lies inside the module, so the path found is the module's
  // own and not that of the program that loaded it.
  const std::string path = plat::module_path_of(reinterpret_cast<const void*>(&own_handle));
  // RTLD_NOLOAD only returns the handle of a copy already in memory. It cannot bring in a second
  // copy, which would have a bridge object of its own.
  return path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
}
}  // namespace

// A configurator's function of the same name, called with the caller's
// arguments; the fixed answer without a configurator or that function.
template <typename R, typename... A>
R pass(const char* name, R fallback, A... args) {
  // The bridge object exists only between InitDLL and ExitDLL, so a call outside that span takes
  // the fallback too.
  void* f = module_object() ? module_object()->configurator_function(name) : nullptr;
  // The called signature is deduced: A from the arguments and R from the fallback. The wrapper's
  // parameter types must therefore match the configurator's function, and a fallback of 0 reads an
  // int where intptr_t{0} reads a full pointer width.
  return f ? reinterpret_cast<R (*)(A...)>(f)(args...) : fallback;
}
// For functions without a result, where a missing configurator or function turns the call into
// nothing.
template <typename... A>
void pass_void(const char* name, A... args) {
  if (void* f = module_object() ? module_object()->configurator_function(name) : nullptr)
    reinterpret_cast<void (*)(A...)>(f)(args...);
}

EXPORT void UviRcfFileNew() { pass_void("UviRcfFileNew"); }
EXPORT void UviRcfFileOpen() { pass_void("UviRcfFileOpen"); }
EXPORT void UviRcfNewRcfFile(int32_t v) { pass_void("UviRcfNewRcfFile", v); }
// The answer without a configurator is -1, while the kernel header search below answers 0. Written
// as a plain -1 it would make R an int and cut a 64-bit position.
EXPORT intptr_t UviRcfGetFirstFilename(int32_t kind) { return pass("UviRcfGetFirstFilename", intptr_t{-1}, kind); }
// When the fallback answers, neither the position nor the buffer has been written, so callers must
// go by the 0 and not by the buffer.
EXPORT int UviRcfGetNextFilename(int32_t kind, intptr_t* pos, char* b, int n) {
  return pass("UviRcfGetNextFilename", 0, kind, pos, b, n);
}
EXPORT void UviRcfGetCommandLine(int32_t a, int32_t b) { pass_void("UviRcfGetCommandLine", a, b); }
EXPORT int UviRcfSetSelectConfigFile(const char* path) { return pass("UviRcfSetSelectConfigFile", 0, path); }
EXPORT int UviRcfGetConfigFile(char* b, int n) { return pass("UviRcfGetConfigFile", 0, b, n); }
EXPORT void UviRcfGetKernelOption(int32_t v) { pass_void("UviRcfGetKernelOption", v); }
EXPORT void UviRcfGetDisplayTypeAndCommandLine(int32_t a, int32_t b, int32_t c, int32_t d) {
  pass_void("UviRcfGetDisplayTypeAndCommandLine", a, b, c, d);
}
// The bridge has its own method for this one, whereas UviRcfGetExecuteCommandLine below goes
// straight to the configurator. Each buffer is followed by its size.
EXPORT void UviRcfGetMakeHeaderCommandLine(char* a, int an, char* b, int bn, char* c, int cn, int32_t flag) {
  if (module_object()) module_object()->make_header_command_line(a, an, b, bn, c, cn, flag);
}
EXPORT void UviRcfGetExecuteCommandLine(char* a, int an, char* b, int bn, char* c, int cn, int32_t x, int32_t y) {
  pass_void("UviRcfGetExecuteCommandLine", a, an, b, bn, c, cn, x, y);
}
EXPORT int UviRcfRegisterRcfFileToProject(const char* path) { return pass("UviRcfRegisterRcfFileToProject", 0, path); }
EXPORT void UviRcfInitCMObject() { pass_void("UviRcfInitCMObject"); }
EXPORT void UviRcfConvertIniToRcf(const char* ini, char* out, int n) { pass_void("UviRcfConvertIniToRcf", ini, out, n); }
EXPORT void UviRcfConvertRcfToIni(const char* rcf, char* out, int n) { pass_void("UviRcfConvertRcfToIni", rcf, out, n); }
// The configurator is not called under this name: the bridge opens the page through its
// UviRcfOpenRcfFile and then sends it event 3.
EXPORT void UviRcfOpenConfigPage(const char* path) {
  if (module_object()) module_object()->open_config_page(path);
}
// The index is read and advanced. A caller starts at 0 and repeats the call until it answers 0.
EXPORT int UviRcfAddProjectType(int32_t* index, char* b, int n) {
  return module_object() ? module_object()->add_project_type(index, b, n) : 0;
}
// The fallback 0 is also a valid start: next_kernel_header begins its own list at position 0 for
// an older configurator.
EXPORT intptr_t UviRcfGetFirstKernelHeaderFilename() { return pass("UviRcfGetFirstKernelHeaderFilename", intptr_t{0}); }
EXPORT int UviRcfGetNextKernelHeaderFilename(intptr_t* pos, char* b, int n, const char* base) {
  return module_object() ? module_object()->next_kernel_header(pos, b, n, base) : 0;
}

// Has to run before the other exports do anything useful, as it creates the object they all test
// for. After ExitDLL it may be called again and starts a new bridge.
EXPORT void InitDLL(void* common, const char* series, uint16_t language) {
  osmgr::create_module_object();
  module_object()->init_dll(common, series, language);
}
EXPORT int InitInstance() { return module_object() ? module_object()->init_instance() : 0; }
// The configurator's InitDLL receives this handle, and the bridge gets it only here, not in
// InitDLL.
EXPORT void ReadyForInitInstance() {
  if (module_object()) module_object()->ready_for_init_instance(own_handle());
}
EXPORT int OnCmdMsg(unsigned, int, void*, void*) { return 0; }
EXPORT int PreTranslateMessage(const ide::HostMessage* m) { return module_object() ? module_object()->pre_translate(m) : 0; }
EXPORT void UpdateManagerInfo(int event) {
  if (module_object()) module_object()->update_manager_info(event);
}
EXPORT int GetAboutMsgCount() { return module_object() ? module_object()->about_count() : 0; }
EXPORT void GetAboutMsg(int index, char* text) {
  if (module_object()) module_object()->about_line(index, text);
}
EXPORT int GetAboutHideMsgCount() { return module_object() ? module_object()->hidden_count() : 0; }
EXPORT void GetAboutHideMsg(int index, char* text) {
  if (module_object()) module_object()->hidden_line(index, text);
}
// The configurator is not asked, so it has no say in whether the module may close.
EXPORT int CanCloseModule() { return 1; }
EXPORT int OnCopyData(uintptr_t, const void*) { return 0; }
EXPORT void OnClose() {}
EXPORT void RecalcLayout(int) {}
EXPORT void AddMenuItem(int, void*) {}
EXPORT void UpdateActiveUxoEdWindow(void*) {}
EXPORT void UpdateDebuggerInfo(int, intptr_t) {}
// Leaves an empty string, so the caller does not read old buffer content as a message. A null text
// or a size of 0 is not written to.
EXPORT void GetMessageString(unsigned, char* text, int size) {
  if (text && size > 0) text[0] = '\0';
}
// Does not reach the configurator; its ExitInstance and ExitDLL are both sent from exit_dll, when
// ExitDLL runs below.
EXPORT int ExitInstance() { return 1; }
// The order matters: exit_dll needs the object to end the configurator, and deleting it comes
// last. From then on the exports give their fixed answers.
EXPORT void ExitDLL() {
  if (module_object()) module_object()->exit_dll();
  osmgr::delete_module_object();
}

// What the configurator finds on the bridge's handle: the common module's
// and the manager's services, forwarded to them.
namespace {

// Works as pass does, but looks the name up in a given library instead of the configurator. A null
// provider, as when InitDLL was given no common module, yields the fallback.
template <typename R, typename... A>
R forward(void* provider, const char* name, R fallback, A... args) {
  void* f = provider ? plat::library_symbol(provider, name) : nullptr;
  return f ? reinterpret_cast<R (*)(A...)>(f)(args...) : fallback;
}
// Both handles are read from the bridge at each call and not kept here, so none outlives the
// bridge object.
void* common() { return module_object() ? module_object()->common() : nullptr; }
void* manager() { return module_object() ? module_object()->manager() : nullptr; }

}  // namespace

using V = intptr_t;
// The name serves as the lookup string through #name, so it is spelt once. __VA_OPT__ adds the
// comma only when arguments follow, which lets CMN_INT(UviCmnGetPageParent) expand to a valid
// call. The result is read at pointer width, and callers that return int narrow it themselves.
#define CMN_INT(name, ...) forward(common(), #name, intptr_t{0} __VA_OPT__(, ) __VA_ARGS__)
// The fallback is a plain 0, so the result is read as an int. A manager function that returns a
// position or pointer must use forward with intptr_t{0} instead.
#define MAN_INT(name, ...) static_cast<int>(forward(manager(), #name, 0 __VA_OPT__(, ) __VA_ARGS__))

EXPORT void* UviCmnGetDLLInstance(int slot) {
  // The manager slot answers the bridge itself, so manager calls stay here.
  if (slot == 1) return own_handle();
  // The cast makes R a void*; a bare nullptr would deduce nullptr_t as the result type. Slot 1
  // above needs no bridge object, but this line answers null without one.
  return forward(common(), "UviCmnGetDLLInstance", static_cast<void*>(nullptr), slot);
}
EXPORT void UviCmnDisplayString(V a, V b) { CMN_INT(UviCmnDisplayString, a, b); }
EXPORT V UviCmnGetPageParent() { return CMN_INT(UviCmnGetPageParent); }
EXPORT int UviCmnDockAddPage(V a, V b, V c, V d) { return static_cast<int>(CMN_INT(UviCmnDockAddPage, a, b, c, d)); }
EXPORT void UviCmnDockActivePage(V a) { CMN_INT(UviCmnDockActivePage, a); }
EXPORT int UviCmnDockRemovePage(V a) { return static_cast<int>(CMN_INT(UviCmnDockRemovePage, a)); }
EXPORT int UviCmnDockRemovePage2(V a) { return static_cast<int>(CMN_INT(UviCmnDockRemovePage2, a)); }
EXPORT int UviCmnGetHelpPathname(V a, V b) { return static_cast<int>(CMN_INT(UviCmnGetHelpPathname, a, b)); }

EXPORT int UviManDLLGetMCUType(V a, V b) { return MAN_INT(UviManDLLGetMCUType, a, b); }
// Calls forward directly because the position is pointer wide and MAN_INT would cut it to an int.
EXPORT V UviManDLLGetFirstFilename(int32_t kind) {
  return forward(manager(), "UviManDLLGetFirstFilename", intptr_t{0}, kind);
}
// Not a plain forward: in compatibility mode the bridge leaves out the names that
// UviManDLLCheckLinkFile turns down.
EXPORT int UviManDLLGetNextFilename(int32_t kind, intptr_t* pos, char* b, int n) {
  return module_object() ? module_object()->next_filename(kind, pos, b, n) : 0;
}
EXPORT void UviManDLLSetKernelSource() { MAN_INT(UviManDLLSetKernelSource); }
EXPORT int UviManDLLGetDir(int32_t kind, char* b, int n) { return MAN_INT(UviManDLLGetDir, kind, b, n); }
EXPORT int UviManDLLGetOutFilename(V a, V b, V c) { return MAN_INT(UviManDLLGetOutFilename, a, b, c); }
EXPORT int UviManDLLGetFileType(V a) { return MAN_INT(UviManDLLGetFileType, a); }
EXPORT int UviManDLLGetProjectType() { return MAN_INT(UviManDLLGetProjectType); }
EXPORT int UviManDLLGetToolOption(V a, V b, V c, V d) { return MAN_INT(UviManDLLGetToolOption, a, b, c, d); }
EXPORT int UviManDLLGetEnv(V a, V b, V c) { return MAN_INT(UviManDLLGetEnv, a, b, c); }
EXPORT void UviManDLLSetEnv(V a, V b) { MAN_INT(UviManDLLSetEnv, a, b); }
EXPORT int UviManDLLGetToolData(V a, V b, V c, V d) { return MAN_INT(UviManDLLGetToolData, a, b, c, d); }
// In compatibility mode the bridge turns this into UviManDLLAddMemberConstruct with a project
// folder, so it must not be forwarded as it stands. UviManDLLAddMemberPRJ below is.
EXPORT int UviManDLLAddMember(const char* path, int32_t value, int32_t kind) {
  return module_object() ? module_object()->add_member(path, value, kind) : 0;
}
EXPORT int UviManDLLAddMemberPRJ(V a, V b, V c, V d, V e) { return MAN_INT(UviManDLLAddMemberPRJ, a, b, c, d, e); }
EXPORT int UviManDLLDelMember(const char* path, int32_t value) {
  return module_object() ? module_object()->del_member(path, value) : 0;
}
// In compatibility mode the answer is the manager's UviManDLLGetActiveConstructDir, not its
// project directory.
EXPORT int UviManDLLGetProjectDir(char* b, int n) { return module_object() ? module_object()->project_dir(b, n) : 0; }
EXPORT int UviManDLLSetMCUType(V a, V b) { return MAN_INT(UviManDLLSetMCUType, a, b); }
EXPORT int UviManDLLGetProject(V a, V b) { return MAN_INT(UviManDLLGetProject, a, b); }
EXPORT void UviManDLLSetSectionAreaOption(V a, V b, V c) { MAN_INT(UviManDLLSetSectionAreaOption, a, b, c); }
EXPORT void UviManDLLDelSectionAreaOption(V a, V b) { MAN_INT(UviManDLLDelSectionAreaOption, a, b); }
EXPORT void UviManDLLSetITRONOption(V a, V b, V c) { MAN_INT(UviManDLLSetITRONOption, a, b, c); }
EXPORT void UviManDLLSetIncludeOption(V a, V b, V c, V d) { MAN_INT(UviManDLLSetIncludeOption, a, b, c, d); }
EXPORT void UviManDLLSetRomAreaOption(V a, V b) { MAN_INT(UviManDLLSetRomAreaOption, a, b); }
EXPORT void UviManDLLSetRamAreaOption(V a, V b) { MAN_INT(UviManDLLSetRamAreaOption, a, b); }
EXPORT void UviManDLLSetMaplistOption(V a, V b) { MAN_INT(UviManDLLSetMaplistOption, a, b); }
EXPORT void UviManDLLSetEntryPointOption(V a, V b) { MAN_INT(UviManDLLSetEntryPointOption, a, b); }
EXPORT void UviManDLLTolSetAutoLocate(V a, V b) { MAN_INT(UviManDLLTolSetAutoLocate, a, b); }
EXPORT void UviManDLLTolNewRegisterBank(V a) { MAN_INT(UviManDLLTolNewRegisterBank, a); }
EXPORT void UviManDLLTolSetRegisterBank(V a, V b) { MAN_INT(UviManDLLTolSetRegisterBank, a, b); }
EXPORT void UviManDLLTolFreeRegisterBank(V a, V b) { MAN_INT(UviManDLLTolFreeRegisterBank, a, b); }
EXPORT int UviManDLLGetChipInfo(V a, V b) { return MAN_INT(UviManDLLGetChipInfo, a, b); }
EXPORT int UviManDLLGetChipItem(V a, V b, V c) { return MAN_INT(UviManDLLGetChipItem, a, b, c); }
EXPORT void UviManDLLSetMemoryModel(V a, V b, V c) { MAN_INT(UviManDLLSetMemoryModel, a, b, c); }
// The path is typed because the bridge reads it: %(PRJPATH) becomes %(CONFIGPATH), a tab and
// %(PRJPATH). The other four values are only carried along.
EXPORT void UviManDLLSetIncludePath(V a, V b, const char* path, V c, V d) {
  if (module_object()) module_object()->set_include_path(a, b, path, c, d);
}
EXPORT int UviManDLLExpandMacro(V a, V b, V c) { return MAN_INT(UviManDLLExpandMacro, a, b, c); }
EXPORT int UviManDLLAddMemberConstruct(V a, V b, V c, V d, V e, V f) {
  return MAN_INT(UviManDLLAddMemberConstruct, a, b, c, d, e, f);
}
EXPORT int UviManDLLDelMemberConstruct(V a, V b, V c, V d) { return MAN_INT(UviManDLLDelMemberConstruct, a, b, c, d); }
EXPORT int UviManDLLCheckLinkFile(V a, V b, V c) { return MAN_INT(UviManDLLCheckLinkFile, a, b, c); }
// Returns a position, so it is read at pointer width; the bridge itself looks for its folder
// through the same manager call.
EXPORT V UviManDLLGetPrjPagePosition(V a, const char* folder) {
  return forward(manager(), "UviManDLLGetPrjPagePosition", intptr_t{0}, a, folder);
}
EXPORT int UviManDLLGetCsvfile(V a, V b) { return MAN_INT(UviManDLLGetCsvfile, a, b); }
EXPORT int UviManDLLGetActiveConstructDir(char* b, int n) { return MAN_INT(UviManDLLGetActiveConstructDir, b, n); }
EXPORT int UviManDLLGetAbiType(V a, V b) { return MAN_INT(UviManDLLGetAbiType, a, b); }
