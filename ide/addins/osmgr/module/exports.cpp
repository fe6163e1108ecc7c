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
