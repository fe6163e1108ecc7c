// The plug-in host's test peripherals: one source built as a complete
// peripheral, one without MSDI_Init and one whose MSDI_Init answers 5.
#include "ide/addins/uxcmio/tests/test_periph.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// Each build of this source is its own shared object with its own state, so the variants do not
// share counters.
PeriphState g;
}

EXPORT PeriphState* periph_state() { return &g; }

EXPORT int32_t MSDI_Entry(int32_t, void* host) {
  ++g.entries;
  // Binding comes first, since MSDI_Init and the timer event call through these services.
  g.bound_missing = msdi_bind(host, &g.services);
  return 0;
}
#ifndef PERIPH_NO_INIT
EXPORT int32_t MSDI_Init() {
  ++g.inits;
  // The count can be changed here but not once the session has started, so the result is kept for
  // the test.
  if (g.timer_count_in_init != 0) g.timer_count_result = g.services.set_timer_count(g.timer_count_in_init);
#ifdef PERIPH_INIT_5
  return 5;
#else
  return 0;
#endif
}
#endif
// 3 here and 4 from the interrupt event are distinct answers that show the host passes them on.
EXPORT int32_t MSDI_Ready() { return ++g.readies, 3; }
EXPORT void MSDI_End() { ++g.ends; }
EXPORT void MSDI_Reset_Event() { ++g.resets; }
EXPORT int32_t UxoDebugger_Entry(void* debugger) { return g.debugger = debugger, 0; }
EXPORT int32_t MSDI_Read_Event(MsdiReadEvent* e) {
  ++g.reads;
  g.last_read = e->address;
  *e->value = g.read_value;
  return 0;
}
EXPORT int32_t MSDI_Write_Event(MsdiWriteEvent* e) { return ++g.writes, g.last_write_value = e->value, 0; }
EXPORT int32_t MSDI_Execute_Event(const MsdiExecuteEvent* e) { return ++g.executes, g.last_execute = e->address, 0; }
EXPORT int32_t MSDI_Interrupt_Event(MsdiInterruptEvent* e) { return ++g.interrupts, g.last_interrupt = e->number, 4; }
EXPORT int32_t MSDI_Timer_Event(MsdiTimerEvent* e) {
  ++g.timers;
  g.last_timer = *e;
  // A timer with index 4 or above has no entry in the array and leaves its extra cycles as they
  // came.
  if (e->index < 4) *e->extra = g.extra[e->index];
  switch (g.action) {
    case PeriphState::kStopSelf: g.services.set_timer(static_cast<int32_t>(e->index), MSDI_STOP, 0, 0); break;
    case PeriphState::kAddTimer: g.added = g.services.set_timer(MSDI_NEW, 10, 0, 0); break;
    case PeriphState::kGo: g.go_result = g.services.execute_mcu(); break;
    default: break;
  }
  return 0;
}
