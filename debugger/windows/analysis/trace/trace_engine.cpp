/*
 * Carries the trace window's questions to the engine, the target driver and the core, and turns
 * their character buffers and int flags into strings and bools. Callers reach it through
 * trace_engine(), which hands out the installed object or the built-in one behind the same virtual
 * methods. Calls that take a TraceList pick the engine's matching function, with the last case as
 * the default. Int results pass through as the engine gave them; error texts wait on the error
 * stack until output_errors or error_line takes them.
 */
#include "debugger/windows/analysis/trace/trace_engine.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "ide/shared/host_link.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/timer/timer_texts.h"
#include "debugger/engine/trace/trace_listing.h"

namespace {

inline constexpr size_t kLineMax = 2048;
inline constexpr int kFrameTextSlots = 3;

TraceEngine g_engine;
// Not owned: only the pointer is kept, so an installed object must stay alive until another one,
// or null, replaces it.
TraceEngine* g_installed = nullptr;
TraceTimeMark g_mark;

}  // namespace

// The choice is made on each call, so a reference held across DebSetTraceEngine still names the
// previous engine.
TraceEngine& trace_engine() { return g_installed ? *g_installed : g_engine; }
void DebSetTraceEngine(TraceEngine* engine) { g_installed = engine; }
TraceTimeMark& trace_time_mark() { return g_mark; }

int32_t TraceEngine::debug_type() { return DebInfoGetDebugType(); }
int32_t TraceEngine::model() { return CallWvdiEnvGetMonitorID(); }
// Only bit 0 of the info word decides; the other bits are ignored.
bool TraceEngine::fpga() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }
int TraceEngine::event_mode(int32_t* mode) { return evt_get_mode(mode); }
int TraceEngine::run_mode(int32_t* mode) { return run_get_mode(mode); }
bool TraceEngine::running() { return exec_is_running() != 0; }
int TraceEngine::refresh() { return trc_refresh(); }
int TraceEngine::clear() { return trc_clear(); }
int TraceEngine::available() { return trc_available(); }
int TraceEngine::multi_available() { return trc_multi_available(); }
int TraceEngine::kind_available(int32_t kind) { return trc_kind_available(kind); }
int TraceEngine::multi_instr_available(int32_t kind) { return trc_multi_instr_available(kind); }
bool TraceEngine::has_time_stamp() { return trc_has_time_stamp() != 0; }
bool TraceEngine::data_valid() { return CallWvdi16TrcReadTrcEffective() != 0; }
bool TraceEngine::full_trace_mode() {
  int on = 0;
  // A failed call and any value other than 1 both read as false.
  return trc_get_full_trace_mode(&on) == 0 && on == 1;
}
int TraceEngine::set_control(int32_t mode) { return CallWvdi16TrcSetTrcCtrlMode(mode); }

int TraceEngine::range(TraceList list, int32_t* first, int32_t* last) {
  switch (list) {
    case TraceList::kInstr: return trc_instr_range(first, last);
    case TraceList::kCycle: return trc_data_range(first, last);
    // kMulti and kMultiInstr share one range, so both land here, although read and search keep
    // them apart.
    default: return trc_multi_range(first, last);
  }
}

int TraceEngine::read(TraceList list, int32_t n, TraceFrame* out) {
  switch (list) {
    case TraceList::kInstr: return trc_read_instr(n, 1, out);
    case TraceList::kCycle: return trc_read_data(n, 1, out);
    case TraceList::kMulti: return trc_read_multi(n, 1, out);
    default: return trc_read_multi_instr(n, 1, out);
  }
}

int TraceEngine::search(TraceList list, WvdiTraceSearch& c, int32_t* found) {
  switch (list) {
    case TraceList::kInstr: return trc_search_instr(&c, found);
    case TraceList::kCycle: return trc_search_data(&c, found);
    case TraceList::kMulti: return trc_search_multi(&c, found);
    default: return trc_search_multi_instr(&c, found);
  }
}

int TraceEngine::header(int32_t kind, bool multi, std::string& out) {
  char b[kLineMax];
  // Terminated before the call, so a formatter that fails without writing yields an empty string,
  // not stray stack contents.
  b[0] = 0;
  const int r = multi ? trc_multi_header(kind, b, sizeof b) : trc_instr_header(kind, b, sizeof b);
  out = b;
  return r;
}

int TraceEngine::line(int32_t kind, bool multi, int32_t n, const TraceFrame& f, std::string& out) {
  char b[kLineMax];
  b[0] = 0;
  int r;
  // The multi test comes first: a multi trace uses its own formatter whatever the kind, and the
  // data kind has a separate one only in a single trace.
  if (multi)
    r = trc_multi_line_text(kind, b, sizeof b, n, &f);
  else if (kind == kTraceViewData)
    r = trc_data_line_text(b, sizeof b, n, &f);
  else
    r = trc_format_line(kind, b, sizeof b, n, &f);
  out = b;
  return r;
}

int TraceEngine::frame_text(int32_t kind, int32_t n, TraceFrame& f, std::vector<std::string>& out) {
  static char lines[kFrameTextSlots * (kLineMax + 1)];
  int count = 0;
  const int r = trc_frame_text(lines, kLineMax, kFrameTextSlots, &count, kind, n, &f, 0);
  out.clear();
  // The second bound keeps the copy inside the three slots even if count comes back larger.
  for (int i = 0; i < count && i < kFrameTextSlots; ++i) out.emplace_back(lines + static_cast<size_t>(i) * (kLineMax + 1));
  return r;
}

bool TraceEngine::source_line(const TraceFrame& f, std::string& out) {
  char b[kLineMax] = "";
  const bool r = trc_source_text(&f, b, sizeof b) != 0;
  out = b;
  // True needs both a successful call and some text, so callers can list the line without testing
  // for an empty one.
  return r && !out.empty();
}

bool TraceEngine::label_line(const TraceFrame& f, std::string& out) {
  char b[kLineMax] = "";
  const bool r = trc_addr_text(&f, b, sizeof b) != 0;
  out = b;
  return r && !out.empty();
}

int32_t TraceEngine::source_mode() { return src_mode_get(); }
void TraceEngine::close_sources() { src_close(); }

int TraceEngine::read_memory(uint32_t address, uint16_t count, uint8_t* out) {
  // Addresses are cut to 24 bits: 0x1000010 is read at 0x000010.
  const deb_addr at{address & 0xFFFFFF, 0, 0};
  // Goes in as the number of bytes wanted and is returned as the number read; a failed read counts
  // as 0 bytes.
  uint16_t done = count;
  if (CallWvdiMemRead(&at, 0, &done, out) != 0) return 0;
  return done;
}

int TraceEngine::insn_length(const uint8_t* bytes, int count) { return dasm_insn_length(bytes, count); }
int32_t TraceEngine::block_first(int32_t block) { return trc_multi_block_first(block); }
int32_t TraceEngine::frame_block(int32_t frame) { return trc_multi_frame_block(frame); }

std::string TraceEngine::block_text(int32_t frame) {
  char b[64] = "";
  trc_multi_frame_label(b, sizeof b, frame);
  return b;
}

std::string TraceEngine::timer_text(uint64_t count) {
  // A cycle is 25 timer units; the timer counts 48 bits, so the product is
  // cut there rather than at the 32 bits of the listing's cycle column.
  const uint64_t units = (count * 25) & 0xFFFF'FFFF'FFFFull;
  char b[64] = "";
  // The product is handed over as two 32-bit halves. A count of 200,000,000 gives 5,000,000,000
  // units, 0x12A05F200, so the high word is 1 and the low word 0x2A05F200. A failed format gives
  // an empty text.
  if (timer_time_format(i64_make(static_cast<int32_t>(units >> 32), static_cast<uint32_t>(units)), b, sizeof b) == 0)
    return {};
  return b;
}

void TraceEngine::output_errors() { DebShowPendingMessages(); }
std::string TraceEngine::error_line() { return CDebMessage{}.FormatEntry(0, nullptr, false); }
void TraceEngine::end_progress() {
  if (CDebCore* core = DebGetCore()) core->EndProgress();
}
bool TraceEngine::progress_aborted() {
  CDebCore* core = DebGetCore();
  // Without a core there is nobody to ask, so the scan runs on as if not aborted.
  return core && core->CheckProgressAbort(1) != 0;
}
void TraceEngine::status_text(const std::string& text) {
  if (ide::HostServicesLink* h = ide::host()) h->set_pane_text(0, text);
}
bool TraceEngine::command_enabled(int id) { return DebIsCommandEnabled(id) != 0; }
