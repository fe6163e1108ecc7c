// The texts of a stop: the MCU state's name, the report line of the
// cause, and the emulator's trace status.
#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/rtos/syscall_table.h"
#include "debugger/engine/services/session_hooks.h"
#include "debugger/engine/stop/stop_status.h"
#include "debugger/engine/stop/stop_tables.h"
#include "debugger/engine/text/text_sink.h"
#include "debugger/engine/text/value_text.h"

namespace {

inline constexpr int32_t kModel336 = 336;
inline constexpr int kClassWatch = 2, kClass336 = 3;
inline constexpr int32_t kDataWatchFlag = 0x400;
inline constexpr int32_t kFpgaBit = 1;
inline constexpr size_t kPositionRoom = 2048;

// Model 336 has its own table, looked up first; a code it lacks falls through to the common one.
// The last common row answers for unknown codes, so that row must stay last.
const McuStateRow& state_row(const stop_status* st) {
  const int32_t state = st->word[kStopState];
  if (CallWvdiEnvGetMonitorID() == kModel336)
    for (const McuStateRow& r : kMcuStates336)
      if (r.code == state) return r;
  for (const McuStateRow& r : kMcuStates)
    if (r.code == state) return r;
  return kMcuStates[std::size(kMcuStates) - 1];
}

// As with the states, the last row stands for a cause the table does not list.
const StopCauseRow& cause_row(int32_t cause) {
  for (const StopCauseRow& r : kStopCauses)
    if (r.code == cause) return r;
  return kStopCauses[std::size(kStopCauses) - 1];
}

// An unlisted code gets the text of the last row, so the order of the rows matters here too.
template <size_t N>
std::string_view trace_text(const TraceTextRow (&rows)[N], int32_t code) {
  for (const TraceTextRow& r : rows)
    if (r.code == code) return r.text;
  return rows[N - 1].text;
}

// Cuts to the room and terminates: with dst_len 4, "Break" becomes "Bre". Without a destination or
// room, nothing is written.
void copy_cut(std::string_view text, char* dst, int dst_len) {
  if (!dst || dst_len <= 0) return;
  const size_t n = std::min(text.size(), static_cast<size_t>(dst_len) - 1);
  std::memcpy(dst, text.data(), n);
  dst[n] = 0;
}

// The position of an address: its symbol with the address, or its source
// line with the address, or the six digits alone. Made apart from the line
// being composed, whose place in the text sink is kept.
std::string position(const deb_addr& a) {
  const TextSinkState kept = text_sink_state();
  char value[kValueTextSize];
  addr_value_to_text(value, &a, 16, 1);
  std::string text;
  char symbol[kPositionRoom];
  const char* file = nullptr;
  uint32_t line = 0;
  // The symbol has precedence over the source line; the bare digits are left for an address with
  // neither.
  if (program_symbol_text(&a, symbol, sizeof symbol)) {
    text = std::string(symbol) + "(" + value + ")";
  } else if (line_of_addr(&a, &file, &line) && file) {
    char buf[kPositionRoom + 64];
    std::snprintf(buf, sizeof buf, "%s$%lu(%s)", file, static_cast<unsigned long>(line), value);
    text = buf;
  } else {
    char buf[8];
    // The mask limits the number to six digits, which fit the buffer with their terminator:
    // 0x1000400 gives "000400".
    std::snprintf(buf, sizeof buf, "%06lX", static_cast<unsigned long>(a.address & 0xFFFFFF));
    text = buf;
  }
  // Without this, the text put after the position would not continue the caller's line.
  text_sink_state() = kept;
  return text;
}

// Id 0 is shown as no task; others show their low 16 bits, so 0x12 gives "task ID=<0012>".
std::string task(uint32_t id) {
  if (id == 0) return "task ID=<---->";
  char buf[24];
  std::snprintf(buf, sizeof buf, "task ID=<%04X>", id & 0xFFFF);
  return buf;
}

bool has_fpga_bit() { return (CallWvdi16EnvReadFPGAInfo() & kFpgaBit) != 0; }

}  // namespace

int stop_state_text(const stop_status* st, char* dst, int dst_len) {
  copy_cut(state_row(st).name, dst, dst_len);
  return 0;
}

// Uses the same row as stop_state_text, so the class and the name agree, also for an unknown
// state.
int stop_state_class(const stop_status* st) { return state_row(st).access_class; }

int stop_cause_format(const stop_status* st, char* dst, int dst_len) {
  if (!dst || dst_len <= 0) return 0;
  // One byte of dst is kept back from the sink; the tx_put calls below then append in order.
  tx_set_sink(dst, static_cast<size_t>(dst_len) - 1);
  const StopCauseRow& row = cause_row(st->word[kStopCause]);
  // A cause without a report ends here, before any part of the line is put.
  if (row.form == ReportForm::kNone) return 0;
  deb_addr stop{};
  stop_status_pc(st, &stop);
  tx_put("Break at ");
  tx_put(position(stop).c_str());
  tx_put(" by ");
  tx_put(std::string(row.text).c_str());
  const int model_class = stop_model_class();
  const int32_t access = st->word[kStopAccessKind];
  switch (row.form) {
    case ReportForm::kPlain:
      if (model_class == kClassWatch && row.code == kCauseBreakpoint && (st->word[kStopBreakFlags] & kDataWatchFlag))
        tx_put("(data watch)");
      break;
    case ReportForm::kDataBreak: {
      // On emulator 336 the data event that stopped the program knows the
      // address of the access.
      deb_addr data = stop_access_address(st);
      EventRecord e{};
      // If the event cannot be read, the access address from the status record is used.
      if (model_class == kClass336 && evt_get_data(st->word[kStopEventNumber], &e) == 0) data = e.address;
      tx_put(" at ");
      tx_put(position(data).c_str());
      break;
    }
    case ReportForm::kGuardedAccess:
      // On 336 the access word is a plain choice between code and data, and no address follows.
      // The other models use its low three bits, where a value such as 3 adds no kind but the
      // address is still given.
      if (CallWvdiEnvGetMonitorID() == kModel336) {
        tx_put(access ? "/code" : "/data");
        break;
      }
      switch (access & 7) {
        case 1: tx_put("/read"); break;
        case 2: tx_put("/write"); break;
        case 4: tx_put("/code"); break;
      }
      tx_put(" at ");
      tx_put(position(stop_access_address(st)).c_str());
      break;
    case ReportForm::kSequential:
      // The level is left out when the FPGA bit is set or the level is -1.
      if (!has_fpga_bit() && st->word[kStopLevel] != -1)
        tx_put((" (level = " + std::to_string(st->word[kStopLevel]) + ")").c_str());
      break;
    case ReportForm::kDispatch:
      tx_put(" from ");
      // The word holds two halves: 0x00030021 gives task 0003 here, from the upper one. The system
      // call form takes 0021 from the lower one.
      tx_put(task(static_cast<uint32_t>(st->word[kStopSyscallFrom]) >> 16).c_str());
      tx_put(" to ");
      tx_put(task(static_cast<uint32_t>(st->word[kStopToTask]) & 0xFFFF).c_str());
      break;
    case ReportForm::kSystemCall: {
      const auto code = static_cast<uint16_t>(static_cast<uint32_t>(st->word[kStopSyscallFrom]) & 0xFFFF);
      char unnamed[16];
      // Stands in for a call without a name, printed as a sign-extended negative: code 0xFFE0
      // gives "FFFFFFE0".
      std::snprintf(unnamed, sizeof unnamed, "FFFF%04X", code);
      const char* name = rtos_syscall_name(static_cast<int16_t>(code));
      tx_put(" <");
      tx_put(name ? name : unnamed);
      tx_put("> on ");
      tx_put(task(static_cast<uint32_t>(st->word[kStopToTask]) & 0xFFFF).c_str());
      break;
    }
    case ReportForm::kNone: break;
  }
  return 0;
}

int stop_trace_state_text(const stop_status* st, char* dst, int dst_len) {
  if (!has_fpga_bit()) {
    copy_cut("", dst, dst_len);
    return 0;
  }
  // Code 2 covers both a stopped program and a trace that has ended; the paused word counts only
  // while neither holds.
  int32_t code = 2;
  if (exec_is_running() && !st->word[kStopTraceEnded]) code = st->word[kStopTracePaused] ? 1 : 0;
  copy_cut(trace_text(kTraceStates, code), dst, dst_len);
  return 0;
}

int stop_trace_data_text(const stop_status* st, char* dst, int dst_len) {
  if (!has_fpga_bit()) {
    copy_cut("", dst, dst_len);
    return 0;
  }
  // Full is tested first, so a full trace shows as full even when the data word is set as well.
  const int32_t code = st->word[kStopTraceFull] ? 2 : st->word[kStopTraceData] ? 1 : 0;
  copy_cut(trace_text(kTraceData, code), dst, dst_len);
  return 0;
}
