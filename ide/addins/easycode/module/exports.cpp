// UxEc632.so's exports: the module interface over the one module object.
#include <cstdint>

#include "debugger/core/menu/run_menu.h"
#include "ide/addins/easycode/model/link.h"

// C linkage keeps the names unmangled for lookup by name, and default visibility exports them even
// from a build that hides its symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

using easycode::module_object;

#ifdef M513_HAVE_GUI_VIEWS
namespace easycode::qt {
void install();
void watch(CDllManage& module);
}  // namespace easycode::qt
#endif

// Must run first: it makes the object that the other exports test for before they use it.
EXPORT void InitDLL(void* common, const char* series, uint16_t language) {
  easycode::create_module_object();
  module_object()->init_dll(common, series, language);
#ifdef M513_HAVE_GUI_VIEWS
  easycode::qt::install();
#endif
}
EXPORT int InitInstance() {
  if (!module_object()) return 0;
  const int ok = module_object()->init_instance();
#ifdef M513_HAVE_GUI_VIEWS
  // Only a module that started is watched, since the watch reads its endpoint.
  if (ok) easycode::qt::watch(*module_object());
#endif
  return ok;
}
EXPORT void SetCustomizeMenu() {
  if (module_object()) module_object()->set_customize_menu();
}
EXPORT int OnCmdMsg(unsigned id, int code, void* extra, void*) {
  return module_object() ? module_object()->on_cmd_msg(id, code, extra) : 0;
}
// Without an object the text still comes back empty and terminated, provided the buffer has room
// for one byte.
EXPORT void GetMessageString(unsigned id, char* text, int size) {
  if (module_object())
    module_object()->message_string(id, text, size);
  else if (text && size > 0)
    text[0] = '\0';
}
EXPORT void OnClose() {
  if (module_object()) module_object()->on_close();
}
EXPORT void UpdateDebuggerInfo(int event, intptr_t record) {
  if (module_object()) module_object()->update_debugger_info(event, reinterpret_cast<const DebBreakpointRecord*>(record));
}
EXPORT int ExitInstance() { return 1; }
// The object ends here and not in ExitInstance, which only reports success.
EXPORT void ExitDLL() { easycode::delete_module_object(); }
