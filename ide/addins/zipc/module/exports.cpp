// UxCmZipc.so's exports: the module interface over the one module object.
#include <cstdint>
#include <string_view>

#include "ide/addins/zipc/model/module.h"
#include "ide/addins/zipc/model/notices.h"
#include "ide/shared/host_records.h"

// Gives the IDE plain C entry points that pass each call to the single module object. InitDLL
// creates that object and ExitDLL deletes it; calls outside that span find no object and do
// nothing or return a neutral value. Debugger updates go past the module to its link, so they need
// both to exist. The visibility attribute keeps the names exported even when the library is built
// with hidden symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

using zipc::module_object;

#ifdef M513_HAVE_GUI_VIEWS
namespace zipc::qt {
// Declared here rather than included, so this source needs no Qt header and builds without the
// views.
void install();
void attach(CDllManage& module);
}  // namespace zipc::qt
#endif

namespace {
// The two registered messages, numbered as the IDE numbers them.
const uint32_t kVipMessage = ide::register_window_message("ZIPC-VIP INTERFACE");
// Registered while the library loads, so both numbers are known before the first message. Being
// run-time values they are compared with if, not used as case labels.
const uint32_t kProjectMessage = ide::register_window_message("ZIPC-Meridax Project");
}  // namespace

EXPORT void InitDLL(void* common, const char* series, uint16_t language) {
  zipc::create_module_object();
  module_object()->init_dll(common, series, language);
#ifdef M513_HAVE_GUI_VIEWS
  zipc::qt::install();
#endif
}
EXPORT void ReadyForInitInstance() {
  if (!module_object()) return;
  module_object()->ready_for_init_instance();
#ifdef M513_HAVE_GUI_VIEWS
  // The main window is found through the binder, which exists from now on.
  zipc::qt::attach(*module_object());
#endif
}
EXPORT int InitInstance() { return module_object() ? module_object()->init_instance() : 0; }
EXPORT void SetCustomizeMenu() {
  if (module_object()) module_object()->set_customize_menu();
}
EXPORT int OnCmdMsg(unsigned id, int code, void* extra, void*) {
  return module_object() ? module_object()->on_cmd_msg(id, code, extra) : 0;
}
EXPORT int PreTranslateMessage(const ide::HostMessage*) { return 0; }
// Without a module the caller still gets an ended, empty text, provided there is room for one
// byte.
EXPORT void GetMessageString(unsigned id, char* text, int size) {
  if (module_object())
    module_object()->message_string(id, text, size);
  else if (text && size > 0)
    text[0] = '\0';
}
EXPORT int OnCopyData(uintptr_t sender, const ide::CopyData* data) {
  // A record of size 0 may come without data and is passed on as an empty text; a size with no
  // data behind it is refused.
  if (!module_object() || !data || (data->size != 0 && !data->data)) return 0;
  const std::string_view bytes(static_cast<const char*>(data->data), data->size);
  return module_object()->on_copy_data(static_cast<zipc::Window>(sender), data->dwData, bytes);
}
EXPORT intptr_t UxCmZipcReceivedMessage(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  if (!module_object()) return 0;
  if (message == kVipMessage) return module_object()->on_vip_message(wparam, lparam);
  if (message == kProjectMessage) return module_object()->on_project_message(wparam, lparam);
  return 0;
}
EXPORT void UpdateDebuggerInfo(int event, intptr_t data) {
  // The module can exist without a link, so both are tested before the dereference.
  if (module_object() && module_object()->link())
    zipc::UpdateDebuggerInfo(*module_object()->link(), event, reinterpret_cast<const void*>(data));
}
EXPORT void UpdateMcuPort(int address, int direction, int size_code, intptr_t value) {
  if (module_object() && module_object()->link())
    zipc::UpdateMcuPort(*module_object()->link(), static_cast<uint32_t>(address), direction, size_code,
                        reinterpret_cast<uint32_t*>(value));
}
EXPORT void UpdateTimeout(int timer) {
  if (module_object() && module_object()->link()) zipc::UpdateTimeout(*module_object()->link(), timer);
}
EXPORT void UpdateManagerInfo(int) {}
EXPORT void OnClose() {
  if (module_object()) module_object()->on_close();
}
EXPORT int ExitInstance() { return 1; }
EXPORT void ExitDLL() { zipc::delete_module_object(); }
