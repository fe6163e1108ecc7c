// UxCmIO.so's exports: the simulator's twelve entries and the fourteen
// services a peripheral finds on the handle MSDI_Entry receives.
#include <dlfcn.h>

#include "ide/addins/uxcmio/model/host.h"
#include "ide/shared/host_link.h"
#include "platform/shared_library.h"

// C linkage leaves the names unmangled, so the strings the simulator and msdi_bind() pass to dlsym
// match them exactly.
#define EXPORT extern "C" __attribute__((visibility("default")))

using uxcmio::host;

namespace {

// The host's own handle: the peripheral looks the services up on it.
void* own_handle() {
  // The function's own address names the module it sits in. RTLD_NOLOAD then yields a handle on
  // the copy already loaded and answers null instead of loading one.
  const std::string path = plat::module_path_of(reinterpret_cast<const void*>(&own_handle));
  return path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
}

// A go from inside a run waits on the main window's queue, where the GUI
// thread takes it once the run has let go.
bool post_go(void (*go)()) {
  // With no main window the answer is false and nothing is queued. The lambda holds a copy of the
  // function pointer, so it can run long after this call has returned.
  ide::MainWindowSink* main = ide::main_window();
  return main && main->post_call([go] { go(); });
}

}  // namespace

EXPORT int32_t InitCommonHandle(void* common) { return host().InitCommonHandle(common); }
EXPORT int32_t InitDLL(void* simulator, const char*, int32_t) {
  // Kept after the first success, because each successful dlopen adds a reference to the module. A
  // null result is tried again at the next InitDLL.
  if (!host().self) host().self = own_handle();
  // Set before the host's own InitDLL runs, so a go can be posted from the session's start on.
  host().post_go = post_go;
  return host().InitDLL(simulator);
}
// The host takes just the window; the three words after it are dropped.
EXPORT void UXSS_Set_Info(const uxcmio::InterruptWindow* window, uint32_t, uint32_t, uint32_t) {
  host().SetInfo(window);
}
EXPORT int32_t UXSS_Init() { return host().Init(); }
EXPORT int32_t UXSS_Ready() { return host().Ready(); }
EXPORT void UXSS_Reset_Event() { host().ResetEvent(); }
EXPORT int32_t UXSS_Ins_Start_Event(const uxcmio::InstructionRecord* r) { return host().InsStartEvent(r); }
EXPORT int32_t UXSS_Read_Event(uxcmio::ReadRecord* r) { return host().ReadEvent(r); }
EXPORT int32_t UXSS_Write_Event(uxcmio::WriteRecord* r) { return host().WriteEvent(r); }
EXPORT int32_t UXSS_Ins_End_Event(uint32_t cycles) { return host().InsEndEvent(cycles); }
EXPORT int32_t UXSS_Interrupt_Event(uxcmio::InterruptRecord* r) { return host().InterruptEvent(r); }
EXPORT void UXSS_End() { host().End(); }

// From here on the names have to match the table in msdi_bind() letter for letter. A renamed
// export still builds, but its slot stays null and the peripheral counts it as missing.
EXPORT int32_t MSDI_Read_Memory(uint32_t a, int32_t size, uint16_t n, void* b) { return host().ReadMemory(a, size, n, b); }
EXPORT int32_t MSDI_Write_Memory(uint32_t a, int32_t size, uint16_t n, const void* b) {
  return host().WriteMemory(a, size, n, b);
}
EXPORT int32_t MSDI_Read_Register(int32_t number, uint32_t* v) { return host().ReadRegister(number, v); }
EXPORT int32_t MSDI_Write_Register(int32_t number, uint32_t v) { return host().WriteRegister(number, v); }
EXPORT int32_t MSDI_Set_Interrupt(int32_t number, int32_t request) { return host().SetInterrupt(number, request); }
EXPORT int32_t MSDI_Set_Timer(int32_t index, int32_t period, int32_t one_shot, int32_t user) {
  return host().SetTimer(index, period, one_shot, user);
}
EXPORT int32_t MSDI_Set_TimerCount(int32_t count) { return host().SetTimerCount(count); }
EXPORT int32_t MSDI_Set_Area(int32_t index, uint32_t start, uint32_t size, int32_t kinds, int32_t user) {
  return host().SetArea(index, start, size, kinds, user);
}
EXPORT int32_t MSDI_Request_Abort(int32_t code) { return host().RequestAbort(code); }
EXPORT int32_t MSDI_Execute_MCU() { return host().ExecuteMcu(); }
EXPORT int32_t MSDI_Clear_Cycle() { return host().ClearCycle(); }
EXPORT int32_t MSDI_Reset_MCU(int32_t mode) { return host().ResetMcu(mode); }
EXPORT int32_t MSDI_SymbolToAddress(uint32_t* address, const char* name) { return host().SymbolToAddress(address, name); }
EXPORT uint32_t MSDI_GetCurrentExecuteAddr() { return host().CurrentExecuteAddress(); }
