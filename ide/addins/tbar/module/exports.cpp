// UxTBAR.so's exports: the module interface over the one module object.
#include <cstdint>

#include "ide/addins/tbar/model/custom_bar.h"

// extern "C" keeps the names unmangled so they can be looked up as written, and the visibility
// attribute exports them even if the build hides symbols by default.
#define EXPORT extern "C" __attribute__((visibility("default")))

using tbar::module_object;

// Creates the module object before using it. The other exports that need the object test for null,
// so a call before this one or after ExitDLL does nothing or answers 0.
EXPORT void InitDLL(void* common, const char*, uint16_t language) {
  tbar::create_module_object();
  module_object()->init_dll(common, language);
}
EXPORT int InitInstance() { return module_object() ? module_object()->init_instance() : 0; }
EXPORT void ReadyForInitInstance() {
  if (module_object()) module_object()->ready_for_init_instance();
}
EXPORT void SetCustomizeMenu() {
  if (module_object()) module_object()->set_customize_menu();
}
EXPORT int OnCmdMsg(unsigned id, int code, void* extra, void*) {
  return module_object() ? module_object()->on_cmd_msg(id, code, extra) : 0;
}
EXPORT int PreTranslateMessage(const void*) { return 0; }
EXPORT void UpdateManagerInfo(int event) {
  if (module_object()) module_object()->update_manager_info(event);
}
EXPORT void UpdateDebuggerInfo(int event, intptr_t) {
  if (module_object()) module_object()->update_debugger_info(event);
}
// Without the object the caller still gets an ended, empty text, provided there is room for one
// byte.
EXPORT void GetMessageString(unsigned id, char* text, int size) {
  if (module_object())
    module_object()->message_string(id, text, size);
  else if (text && size > 0)
    text[0] = '\0';
}
EXPORT int OnCopyData(uintptr_t, const void*) { return 0; }
EXPORT void OnClose() {}
EXPORT void AddMenuItem(int, void*) {}
EXPORT int ExitInstance() { return 1; }
// Ends the object's life; module_object() must not be kept by anyone past this call.
EXPORT void ExitDLL() { tbar::delete_module_object(); }
