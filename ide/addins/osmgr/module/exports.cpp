// UxOsM513.so's exports: the module interface over the bridge.
#include <dlfcn.h>

#include <cstdint>

#include "ide/addins/osmgr/model/bridge.h"
#include "platform/shared_library.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

using osmgr::module_object;

namespace {
// The bridge's own handle: the configurator resolves its services on it.
void* own_handle() {
  const std::string path = plat::module_path_of(reinterpret_cast<const void*>(&own_handle));
  return path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
}
}  // namespace

// A configurator's function of the same name, called with the caller's
// arguments; the fixed answer without a configurator or that function.
template <typename R, typename... A>
R pass(const char* name, R fallback, A... args) {
  void* f = module_object() ? module_object()->configurator_function(name) : nullptr;
  return f ? reinterpret_cast<R (*)(A...)>(f)(args...) : fallback;
}
template <typename... A>
void pass_void(const char* name, A... args) {
  if (void* f = module_object() ? module_object()->configurator_function(name) : nullptr)
    reinterpret_cast<void (*)(A...)>(f)(args...);
}

EXPORT void UviRcfFileNew() { pass_void("UviRcfFileNew"); }
EXPORT void UviRcfFileOpen() { pass_void("UviRcfFileOpen"); }
EXPORT void UviRcfNewRcfFile(int32_t v) { pass_void("UviRcfNewRcfFile", v); }
EXPORT intptr_t UviRcfGetFirstFilename(int32_t kind) { return pass("UviRcfGetFirstFilename", intptr_t{-1}, kind); }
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
EXPORT void UviRcfOpenConfigPage(const char* path) {
  if (module_object()) module_object()->open_config_page(path);
}
EXPORT int UviRcfAddProjectType(int32_t* index, char* b, int n) {
  return module_object() ? module_object()->add_project_type(index, b, n) : 0;
}
EXPORT intptr_t UviRcfGetFirstKernelHeaderFilename() { return pass("UviRcfGetFirstKernelHeaderFilename", intptr_t{0}); }
EXPORT int UviRcfGetNextKernelHeaderFilename(intptr_t* pos, char* b, int n, const char* base) {
  return module_object() ? module_object()->next_kernel_header(pos, b, n, base) : 0;
}

EXPORT void InitDLL(void* common, const char* series, uint16_t language) {
  osmgr::create_module_object();
  module_object()->init_dll(common, series, language);
}
EXPORT int InitInstance() { return module_object() ? module_object()->init_instance() : 0; }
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
EXPORT int CanCloseModule() { return 1; }
EXPORT int OnCopyData(uintptr_t, const void*) { return 0; }
EXPORT void OnClose() {}
EXPORT void RecalcLayout(int) {}
EXPORT void AddMenuItem(int, void*) {}
EXPORT void UpdateActiveUxoEdWindow(void*) {}
EXPORT void UpdateDebuggerInfo(int, intptr_t) {}
EXPORT void GetMessageString(unsigned, char* text, int size) {
  if (text && size > 0) text[0] = '\0';
}
EXPORT int ExitInstance() { return 1; }
EXPORT void ExitDLL() {
  if (module_object()) module_object()->exit_dll();
  osmgr::delete_module_object();
}
