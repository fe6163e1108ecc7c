// The saved trace settings of the single trace (event mode 0) and the
// multi-trace (event mode 1): the emulator forgets its trace set-up when
// the event mode changes, so the engine keeps both sets and sends the
// right one again. The control and buffer-full words and the second
// trace delay live with the trace access (trace/trace_access.h).
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

struct trc_area {
  deb_addr address;
  uint32_t mask_or_end;  // the end address on model 336, else a mask
  uint32_t access;       // bit 0 read, 1 write, 2 code (336), 7 passed through
  uint32_t trace_flags;  // bit 0 code trace, bit 1 data trace
};

// The record of Wvdi16TrcSetTraceFilter, one call an area.
struct trc_filter_record {
  int32_t area;
  int32_t read;
  int32_t write;
  int32_t code_trace;
  int32_t data_trace;
  int32_t flag7;
  deb_addr address;
  uint32_t mask_or_end;
};
static_assert(sizeof(trc_filter_record) == 40);

struct TraceSettingsState {
  bool present = false;
  trc_area areas[2] = {};
  int32_t full_trace[2] = {};  // single, multi
  int32_t event_mode_word = 0;
  int32_t delay_single = 0;
  int32_t delay_multi = 0;
  uint32_t block_size = 3;
  int32_t size_pending = 0;
};
TraceSettingsState& trace_settings_state();

int trc_settings_init(int create);
// The control and buffer-full words of the current event mode (none is
// kept in event mode 2 on an emulator that keeps two sets).
int trc_save_control(int v);
int trc_save_full_mode(int v);
// 1 = tracing on on the emulators that keep two sets, else the stored
// control word itself.
int trc_get_control(int* v);
int trc_get_saved_full_mode(int* v);
int trc_set_full_trace_mode(int v);
int trc_get_full_trace_mode(int* v);
int trc_get_saved_full_trace_mode(int* v);
int trc_set_event_mode(int v);
int trc_get_event_mode(int* v);
int trc_set_data_area(int n, const deb_addr* address, uint32_t mask_or_end, uint32_t access);
int trc_clear_data_area(int n);
int trc_get_data_area(int n, deb_addr* address, uint32_t* mask_or_end, uint32_t* access);
int trc_set_area_code(int on);
int trc_set_area_data(int on);
int trc_get_area_code_flag(int* v);
int trc_get_area_data_flag(int* v);
int trc_set_delay(int multi, int n);
int trc_get_delay(int multi, int* n);
int trc_set_delay2(int n);
int trc_set_multi_size(uint32_t n);
int trc_get_multi_size(uint32_t* n);
void trc_size_pending_set(int v);
int trc_size_pending_get();
int trc_apply_single();
int trc_apply_multi();
int trc_apply_off();
