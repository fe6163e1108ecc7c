// UxIODef.so's exports: the module interface over the one module object.
#include <cstdint>

#include "ide/addins/iodef/model/ext_interface.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

using iodef::module_object;

EXPORT void InitDLL(void* common, const char* series, uint16_t language) {
  iodef::create_module_object();
  module_object()->init_dll(common, series, language);
}
EXPORT int InitInstance() { return module_object() ? module_object()->init_instance() : 0; }
EXPORT void SetCustomizeMenu() {
  if (module_object()) module_object()->set_customize_menu();
}
EXPORT void ReadyForInitInstance() {
  if (module_object()) module_object()->ready_for_init_instance();
}
EXPORT int OnCmdMsg(unsigned id, int code, void* extra, void*) {
  return module_object() ? module_object()->on_cmd_msg(id, code, extra) : 0;
}
EXPORT void GetMessageString(unsigned id, char* text, int size) {
  if (module_object())
    module_object()->message_string(id, text, size);
  else if (text && size > 0)
    text[0] = '\0';
}
EXPORT int OnCopyData(uintptr_t, const void*) { return 0; }
EXPORT void AddMenuItem(int, void*) {}
EXPORT void UpdateDebuggerInfo(int, intptr_t) {}
EXPORT void UpdateManagerInfo(int) {}
EXPORT int ExitInstance() { return 1; }
EXPORT void ExitDLL() { iodef::delete_module_object(); }
