#include "debugger/core/bindings/callback_services.h"

#include <string>

#include "debugger/core/bindings/callback_record.h"
#include "debugger/core/exec/gui_calls.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/engine_services.h"
#include "debugger/core/object/state_guard.h"

namespace {

// A target prints from the execution thread while it runs: the text goes
// to the GUI thread, which prints it in order with the thread's other
// lines.
template <int (*Print)(const char*)>
int32_t print(const char* text) {
  if (!on_exec_thread()) return Print(text);
  post_to_gui_thread([copy = std::string(text)] {
    CDebStateGuard guard;
    Print(copy.c_str());
  });
  return 0;
}

int32_t monitor_load(int32_t count, int32_t wait, int32_t) {
  CDebCore* core = DebGetCore();
  return core && !on_exec_thread() ? core->StepMonitorLoad(count, wait, {}) : 0;
}

int32_t reapply_ports() {
  CDebCore* core = DebGetCore();
  return core ? core->io_port().ReloadAll() : 0;
}

constexpr dbg::CallbackRecordServices kServices{print<DebOutputMessage>, print<DebOutputLine>, monitor_load,
                                                reapply_ports};

}  // namespace

void install_core_callback_services(bool on) { dbg::set_callback_services(on ? &kServices : nullptr); }
