// A fake of the peripheral plug-in host UxCmIO for the tests: it counts
// the simulator's calls, answers reads and writes of one window from a
// script, and at UXSS_End writes its counts to the file that
// FAKE_UXCMIO_COUNTS names. Variants: FAKE_UXCMIO_NO_INTERRUPT leaves out
// UXSS_Interrupt_Event, FAKE_UXCMIO_INIT_FAILS makes InitDLL answer -1.
#include "targets/wv513f3/tests/fake_uxcmio.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "targets/wv513f3/plugin_records.h"

namespace {

// Nothing in the fake clears this state, so counts add up over repeated calls until a caller
// resets them through the pointer from fake_uxcmio_state.
FakeUxcmioState g_state{};

// Both ends are inclusive: a window of 0x100 to 0x103 takes four addresses, and a start above the
// end takes none.
bool in_window(uint32_t address) { return address >= g_state.window_start && address <= g_state.window_end; }

}  // namespace

// C linkage keeps the names unmangled for lookup by plain name, and default visibility exports
// them even under -fvisibility=hidden.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

// Hands out the live object, so a test's writes to the window and the answers take effect at the
// next event.
FAKE_EXPORT FakeUxcmioState* fake_uxcmio_state() { return &g_state; }

FAKE_EXPORT int32_t InitDLL(void*, const char*, int32_t) {
  ++g_state.init_dll;
#ifdef FAKE_UXCMIO_INIT_FAILS
  return -1;
#else
  return 0;
#endif
}

FAKE_EXPORT int32_t InitCommonHandle(void*) {
  ++g_state.init_common_handle;
  return 0;
}

FAKE_EXPORT int32_t UXSS_Init() {
  ++g_state.init;
  return 0;
}

FAKE_EXPORT int32_t UXSS_Ready() {
  ++g_state.ready;
  return 0;
}

FAKE_EXPORT void UXSS_End() {
  ++g_state.end;
  // This call is already counted in end. Mode "w" truncates, so a second call replaces the file
  // with the running totals.
  const char* path = std::getenv("FAKE_UXCMIO_COUNTS");
  if (!path) return;
  if (std::FILE* f = std::fopen(path, "w")) {
    std::fprintf(f, "init=%d ready=%d end=%d reset=%d read=%d write=%d ins_start=%d ins_end=%d interrupt=%d\n",
                 g_state.init, g_state.ready, g_state.end, g_state.reset, g_state.read, g_state.write,
                 g_state.ins_start, g_state.ins_end, g_state.interrupt);
    std::fclose(f);
  }
}

FAKE_EXPORT void UXSS_Set_Info(const uxcmio::InterruptWindow* window, uint32_t, uint32_t, uint32_t) {
  ++g_state.set_info;
  g_state.set_info_first = window->first;
  g_state.set_info_count = window->count;
}

FAKE_EXPORT void UXSS_Reset_Event() {
  ++g_state.reset;
  // Only UXSS_Init counts as init here; a reset after InitDLL alone still adds one.
  if (g_state.init == 0) ++g_state.resets_before_init;
}

FAKE_EXPORT int32_t UXSS_Read_Event(uxcmio::ReadRecord* r) {
  ++g_state.read;
  // A miss is counted but leaves the caller's value and last_read_size as they were.
  if (!in_window(r->address)) return 1;
  g_state.last_read_size = r->size;
  *r->value = g_state.read_value;
  return 0;
}

FAKE_EXPORT int32_t UXSS_Write_Event(uxcmio::WriteRecord* r) {
  ++g_state.write;
  // Unlike the read, this records the value before the window check, so a refused write shows here
  // too.
  g_state.last_write_value = r->value;
  return in_window(r->address) ? 0 : 1;
}

FAKE_EXPORT int32_t UXSS_Ins_Start_Event(const uxcmio::InstructionRecord* r) {
  ++g_state.ins_start;
  g_state.last_ins_address = r->address;
  return 0;
}

FAKE_EXPORT int32_t UXSS_Ins_End_Event(uint32_t) {
  ++g_state.ins_end;
  return g_state.ins_end_answer;
}

#ifndef FAKE_UXCMIO_NO_INTERRUPT
FAKE_EXPORT int32_t UXSS_Interrupt_Event(uxcmio::InterruptRecord* r) {
  ++g_state.interrupt;
  g_state.last_interrupt = r->number;
  *r->extra = g_state.interrupt_extra;
  return 0;
}
#endif
