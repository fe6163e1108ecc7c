/*
 * Holds the trace settings in one g_settings object and turns them into Wvdi16 trace calls.
 * Setters send a value and store it, the area setters only once the emulator has accepted it,
 * while the saved getters answer from the stored copy alone. trc_settings_init has to run with a
 * nonzero create first, because trc_set_data_area and the trc_apply functions refuse while present
 * is false. After a change of event mode the matching trc_apply function sends a whole set again.
 * Event mode, model and the FPGA bit decide which filters and delays go out.
 */
#include "debugger/engine/analysis/trace_settings.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/trace/trace_access.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr int32_t kModel320 = 320, kModel336 = 336;
inline constexpr int32_t kDelaySingle = 0, kDelaySecond = 16;
inline constexpr uint32_t kNoMask = 0xFFFFFFFFu;

TraceSettingsState g_settings;

int32_t model() { return CallWvdiEnvGetMonitorID(); }
bool one_area() { return model() == kModel336; }
bool fpga() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }

// Model 328 as an emulator passes this test; on models 320 and 336 and on targets that are no
// emulator, word_slot answers slot 0 in every event mode.
bool keeps_two_sets() {
  return DebInfoGetDebugType() == kDebugEmulator && model() != kModel320 && model() != kModel336;
}

// The slot of a word kept twice: the multi-trace one only on an emulator
// that keeps two sets, in event mode 1; -1 there in event mode 2, which
// keeps none.
int word_slot(int* slot) {
  *slot = 0;
  if (!keeps_two_sets()) return 0;
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) return -1;
  *slot = mode == kEventModeMulti ? 1 : mode == kEventModePerformance ? -1 : 0;
  return 0;
}

// The record goes out as plain words, so the order of its fields is the layout the call reads and
// must stay as declared.
int send(const trc_filter_record& f) { return CallWvdi16TrcSetTraceFilter(reinterpret_cast<const uint32_t*>(&f)); }

// Unpacks the stored bits into one field each: access 0x81 gives read 1, write 0, flag7 1, and
// trace_flags 2 gives code_trace 0, data_trace 1.
trc_filter_record from_area(int n, const trc_area& a) {
  return {n, static_cast<int32_t>(a.access & 1), static_cast<int32_t>((a.access >> 1) & 1),
          static_cast<int32_t>(a.trace_flags & 1), static_cast<int32_t>((a.trace_flags >> 1) & 1),
          static_cast<int32_t>((a.access >> 7) & 1), a.address, a.mask_or_end};
}

trc_filter_record neutral(int n, int code_trace) { return {n, 0, 0, code_trace, 0, 0, {}, kNoMask}; }

int areas() { return one_area() ? 1 : 2; }

}  // namespace

TraceSettingsState& trace_settings_state() { return g_settings; }

int trc_settings_init(int create) {
  g_settings.present = false;
  for (trc_area& a : g_settings.areas) a = trc_area{};
  if (!create) return 0;
  // Must be set before the calls below, since trc_set_data_area returns -1 without it. With create
  // 0 the function ends above, leaving the settings cleared and absent.
  g_settings.present = true;
  const deb_addr zero{};
  // Area 0 starts out covering everything. Model 336 takes an end address, so the range is 0 to
  // 0xFFFFFFFF with read, write and code (7); elsewhere a mask of 0 goes with read and write (3).
  if (one_area())
    trc_set_data_area(0, &zero, kNoMask, 7);
  else
    trc_set_data_area(0, &zero, 0, 3);
  trc_clear_data_area(1);
  g_settings.full_trace[0] = g_settings.full_trace[1] = 0;
  trc_set_full_trace_mode(0);
  trc_set_event_mode(1);
  trc_set_area_code(1);
  if (!one_area()) trc_set_area_data(0);
  // The delays and the multi-trace size are sent only when the FPGA bit is set; without it the
  // set-up is complete here.
  if (!fpga()) return 0;
  g_settings.delay_single = g_settings.delay_multi = 0;
  trc_state().delay2 = 1;
  g_settings.block_size = 3;
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) return -1;
  // Only the values of the current event mode are sent. The other set stays stored until its
  // trc_apply function runs.
  if (mode == kEventModeTrace) return CallWvdi16TrcSetTrcDelay(kDelaySingle, g_settings.delay_single) ? -1 : 0;
  if (mode == kEventModeMulti) {
    if (CallWvdi16TrcSetTrcDelay(kDelaySingle, g_settings.delay_multi) != 0 ||
        CallWvdi16TrcSetTrcDelay(kDelaySecond, trc_state().delay2) != 0 ||
        CallWvdi16TrcSetMultiTraceSize(static_cast<int32_t>(g_settings.block_size)) != 0)
      return -1;
  }
  return 0;
}

int trc_save_control(int v) { return trc_note_control(v); }
int trc_save_full_mode(int v) { return trc_note_full_mode(v); }

int trc_get_control(int* v) {
  int slot = 0;
  // word_slot can succeed and still give slot -1 (event mode 2), so the slot needs its own test
  // before it is used as an index.
  if (word_slot(&slot) != 0 || slot < 0) return -1;
  const int32_t word = trc_state().noted_control[slot];
  // The control word stops tracing when set; the two-set emulators answer
  // whether tracing is on.
  *v = keeps_two_sets() ? (word == 0 ? 1 : 0) : word;
  return 0;
}

int trc_get_saved_full_mode(int* v) {
  int slot = 0;
  if (word_slot(&slot) != 0 || slot < 0) return -1;
  *v = trc_state().noted_full_mode[slot];
  return 0;
}

int trc_set_full_trace_mode(int v) {
  int slot = 0;
  // With no slot for the current event mode, or when the mode can't be read, the value is not
  // stored but still goes to the emulator.
  if (word_slot(&slot) == 0 && slot >= 0) g_settings.full_trace[slot] = v;
  return CallWvdi16TrcSetBufferFullTraceMode(v != 0);
}

int trc_get_full_trace_mode(int* v) {
  int32_t answer = 0;
  const int32_t r = CallWvdi16TrcReadBufferFullTraceMode(&answer);
  *v = answer == 1 ? 1 : 0;
  return r;
}

int trc_get_saved_full_trace_mode(int* v) {
  int slot = 0;
  if (word_slot(&slot) != 0 || slot < 0) return -1;
  *v = g_settings.full_trace[slot];
  return 0;
}

// The call takes the opposite sense of the stored word: v 0 is sent as 1, any other v as 0.
// trc_get_event_mode inverts the answer back, and trc_apply_single repeats the same conversion.
int trc_set_event_mode(int v) {
  g_settings.event_mode_word = v;
  return CallWvdi16TrcSetTraceEventMode(v == 0);
}

int trc_get_event_mode(int* v) {
  int32_t answer = 0;
  const int32_t r = CallWvdi16TrcReadTraceEventMode(&answer);
  *v = !answer;
  return r;
}

int trc_set_data_area(int n, const deb_addr* address, uint32_t mask_or_end, uint32_t access) {
  if (!g_settings.present || !address) return -1;
  if (n < 0 || n > 1) return err_push(kErrParameter);
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) return -1;
  trc_area& a = g_settings.areas[n];
  trc_filter_record f{};
  // A caller's range is used in single trace, and in multi-trace only without the FPGA bit. Access
  // 0x83 then becomes read 1, write 1 and flag7 1; the code flag comes from access bit 2 on model
  // 336 and from the area's stored trace_flags elsewhere.
  if (mode == kEventModeTrace || (mode == kEventModeMulti && !fpga())) {
    const int32_t code = one_area() ? static_cast<int32_t>((access >> 2) & 1) : static_cast<int32_t>(a.trace_flags & 1);
    f = {n, static_cast<int32_t>(access & 1), static_cast<int32_t>((access >> 1) & 1), code,
         static_cast<int32_t>((a.trace_flags >> 1) & 1), static_cast<int32_t>((access >> 7) & 1), *address,
         mask_or_end};
  } else {
    f = {n, 0, 0, mode == kEventModeMulti ? 1 : 0, 0, 0, {}, 0};
    // Zeroed so that the stored area matches the empty filter just built; only the address is kept
    // as given.
    access = mask_or_end = 0;
  }
  // The area is stored after the send, so a refused filter leaves the previous settings in place.
  if (int32_t r = send(f); r != 0) return r;
  a.address = *address;
  a.mask_or_end = mask_or_end;
  a.access = access;
  return 0;
}

int trc_clear_data_area(int n) {
  if (n < 0 || n > 1) return err_push(kErrParameter);
  trc_area& a = g_settings.areas[n];
  // Clearing drops the range and access but keeps the area's code and data trace flags, both in
  // the filter sent and in the stored area.
  trc_filter_record f = neutral(n, static_cast<int32_t>(a.trace_flags & 1));
  f.data_trace = static_cast<int32_t>((a.trace_flags >> 1) & 1);
  if (int32_t r = send(f); r != 0) return r;
  a.address = {};
  a.mask_or_end = kNoMask;
  a.access = 0;
  return 0;
}

int trc_get_data_area(int n, deb_addr* address, uint32_t* mask_or_end, uint32_t* access) {
  if (n < 0 || n > 1) return err_push(kErrParameter);
  const trc_area& a = g_settings.areas[n];
  *address = a.address;
  *mask_or_end = a.mask_or_end;
  *access = a.access;
  return 0;
}

namespace {

// Changes one trace flag in both areas, resending each filter with its stored range. When the
// event mode calls for neutral filters the new flag is not sent, only stored, and trc_apply_single
// can send it later.
int set_area_flag(int on, uint32_t bit) {
  int32_t mode = 0;
  evt_get_mode(&mode);
  for (int n = 0; n < 2; ++n) {
    trc_area& a = g_settings.areas[n];
    trc_filter_record f{};
    if (mode == kEventModeTrace || (mode == kEventModeMulti && !fpga())) {
      f = from_area(n, a);
      if (bit == 1)
        f.code_trace = on;
      else
        f.data_trace = on;
    } else {
      f = neutral(n, mode == kEventModeMulti ? 1 : 0);
    }
    if (int32_t r = send(f); r != 0) return r;
  }
  // Reached only when both sends succeeded. With bit 2, flags 1 become 3 for on 1, and flags 3
  // become 1 for on 0.
  for (trc_area& a : g_settings.areas) a.trace_flags = (a.trace_flags & ~bit) | ((on & 1) ? bit : 0);
  return 0;
}

}  // namespace

int trc_set_area_code(int on) { return set_area_flag(on, 1); }
int trc_set_area_data(int on) { return set_area_flag(on, 2); }
// Area 0 can answer for both, because set_area_flag and the reset in trc_settings_init give the
// two areas the same flags.
int trc_get_area_code_flag(int* v) {
  *v = static_cast<int>(g_settings.areas[0].trace_flags & 1);
  return 0;
}
int trc_get_area_data_flag(int* v) {
  *v = static_cast<int>((g_settings.areas[0].trace_flags >> 1) & 1);
  return 0;
}

int trc_set_delay(int multi, int n) {
  (multi ? g_settings.delay_multi : g_settings.delay_single) = n;
  return CallWvdi16TrcSetTrcDelay(kDelaySingle, n);
}
int trc_get_delay(int multi, int* n) {
  *n = multi ? g_settings.delay_multi : g_settings.delay_single;
  return 0;
}
int trc_set_delay2(int n) {
  trc_state().delay2 = n;
  return CallWvdi16TrcSetTrcDelay(kDelaySecond, n);
}
int trc_set_multi_size(uint32_t n) {
  g_settings.block_size = n;
  return CallWvdi16TrcSetMultiTraceSize(static_cast<int32_t>(n));
}
int trc_get_multi_size(uint32_t* n) {
  *n = g_settings.block_size;
  return 0;
}
void trc_size_pending_set(int v) { g_settings.size_pending = v; }
int trc_size_pending_get() { return g_settings.size_pending; }

// Sends slot 0 of each word kept twice, then the stored areas. The first failure ends it, with the
// settings before it already sent; a refused filter returns the emulator's own code, other
// failures -1.
int trc_apply_single() {
  if (!g_settings.present) return -1;
  const TraceState& t = trc_state();
  if (CallWvdi16TrcSetControl(t.noted_control[0]) != 0 || CallWvdi16TrcSetBufferFullMode(t.noted_full_mode[0]) != 0 ||
      CallWvdi16TrcSetBufferFullTraceMode(g_settings.full_trace[0] != 0) != 0 ||
      CallWvdi16TrcSetTraceEventMode(g_settings.event_mode_word == 0) != 0)
    return -1;
  for (int n = 0; n < areas(); ++n)
    if (int32_t r = send(from_area(n, g_settings.areas[n])); r != 0) return r;
  if (fpga() && CallWvdi16TrcSetTrcDelay(kDelaySingle, g_settings.delay_single) != 0) return -1;
  return 0;
}

int trc_apply_multi() {
  if (!g_settings.present) return -1;
  const TraceState& t = trc_state();
  if (CallWvdi16TrcSetControl(t.noted_control[1]) != 0 || CallWvdi16TrcSetBufferFullMode(t.noted_full_mode[1]) != 0 ||
      CallWvdi16TrcSetBufferFullTraceMode(g_settings.full_trace[1] != 0) != 0)
    return -1;
  // Multi-trace ignores the stored areas and opens reads, writes and code trace everywhere. The
  // areas themselves are untouched, so trc_apply_single can bring them back.
  for (int n = 0; n < areas(); ++n)
    if (int32_t r = send({n, 1, 1, 1, 0, 0, {}, kNoMask}); r != 0) return r;
  if (fpga() && (CallWvdi16TrcSetTrcDelay(kDelaySingle, g_settings.delay_multi) != 0 ||
                 CallWvdi16TrcSetTrcDelay(kDelaySecond, t.delay2) != 0 ||
                 CallWvdi16TrcSetMultiTraceSize(static_cast<int32_t>(g_settings.block_size)) != 0))
    return -1;
  return 0;
}

// Sends zeros and empty filters without changing the stored settings, so either set can be applied
// again afterwards.
int trc_apply_off() {
  if (!g_settings.present) return -1;
  if (CallWvdi16TrcSetControl(0) != 0 || CallWvdi16TrcSetBufferFullMode(0) != 0 ||
      CallWvdi16TrcSetBufferFullTraceMode(0) != 0 || CallWvdi16TrcSetTraceEventMode(0) != 0)
    return -1;
  for (int n = 0; n < areas(); ++n)
    if (int32_t r = send({n, 0, 0, 0, 0, 0, {}, kNoMask}); r != 0) return r;
  return 0;
}
