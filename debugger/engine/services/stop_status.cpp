/*
 * Reads the target's status record, refines the cause of a stop against the break list, and turns
 * the record into display texts. stop_read_status fills the record, and the other functions then
 * work on its words without reading the status again. The names come from constant tables, where a
 * cause row's tail decides what its report line adds. Each text leaves through copy_cut, so a
 * short buffer shortens the text and is not overrun.
 */
#include "debugger/engine/services/stop_status.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/services/rtos.h"
#include "debugger/engine/services/session_hooks.h"
#include "debugger/engine/text/value_text.h"

namespace {

struct StateRow {
  int32_t state;
  int kind;  // -1 cannot run, 0 break, 1 ready or executing
  std::string_view name;
};
inline constexpr StateRow kStateRows[] = {
    {0, -1, "Reset"}, {1, -1, "Hardware standby"}, {2, 0, "Break"}, {3, -1, "Hold"}, {4, 1, "Ready"},
    {5, -1, "Sleep"}, {6, -1, "Stop"},             {7, -1, "Stop"},  {10, 1, "Execute"},
};
// Kind -1 makes a state that is in no table count as one that cannot run.
inline constexpr StateRow kUnknownState{-1, -1, "Unknown"};
// Searched before the common table, so state 7 reads "Timer" on model 336 and "Stop" on the
// others.
inline constexpr StateRow kStateRows336[] = {{7, -1, "Timer"}, {11, -1, "DMA Transfer"}};

// What status_cause_text appends after the cause's text. kNone drops the whole line, position
// included, so cause 0 gives an empty text.
enum class Tail : uint8_t { kNone, kPlain, kGuardedAccess, kSequential, kDataBreak, kDispatch, kSystemCall };
struct CauseRow {
  int32_t cause;
  Tail tail;
  std::string_view text;
};
inline constexpr CauseRow kCauseRows[] = {
    {0, Tail::kNone, ""},
    {1, Tail::kPlain, "command abort request"},
    {2, Tail::kGuardedAccess, "guarded access"},
    {3, Tail::kSequential, "sequential break"},
    {5, Tail::kPlain, "breakpoint"},
    {6, Tail::kPlain, "hardware breakpoint"},
    {7, Tail::kDataBreak, "databreak"},
    {8, Tail::kPlain, "trace buffer full"},
    {16, Tail::kPlain, "performance buffer full"},
    {11, Tail::kPlain, "step execution"},
    {22, Tail::kPlain, "register break"},
    {23, Tail::kPlain, "que flash break"},
    {15, Tail::kPlain, "output file overflow"},
    {17, Tail::kPlain, "stop abnormal action"},
    {18, Tail::kPlain, "invalid call termination"},
    {19, Tail::kPlain, "EIT"},
    {20, Tail::kDispatch, "dispatch task"},
    {21, Tail::kSystemCall, "system call"},
    {254, Tail::kPlain, "step command"},
    {253, Tail::kPlain, "call command"},
    {13, Tail::kPlain, "external trigger break"},
};
// Cause 255, which status_reset writes, has no row in the table and ends here like any unlisted
// number.
inline constexpr CauseRow kUnknownCause{255, Tail::kPlain, "unknown break factor"};

inline constexpr int32_t kModel328 = 328, kModel336 = 336;
inline constexpr int32_t kDataWatchFlag = 0x400;
inline constexpr int32_t kFpgaTraceBit = 1;
inline constexpr int32_t kLastStartStep = 2;

const CauseRow& cause_row(int32_t cause) {
  for (const CauseRow& r : kCauseRows)
    if (r.cause == cause) return r;
  return kUnknownCause;
}

void copy_cut(const std::string& text, char* buffer, size_t size) {
  if (!buffer || size == 0) return;
  // One byte is left for the terminator: a size of 8 takes at most seven characters.
  const size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
}

std::string hex6(uint32_t address) {
  char buf[8];
  // The mask keeps the text at six digits, which fit the buffer with their terminator.
  std::snprintf(buf, sizeof buf, "%06lX", static_cast<unsigned long>(address & 0xFFFFFF));
  return buf;
}

// The position of an address: its symbol with the address, or its
// source line, or the address alone.
std::string position_text(const deb_addr& a) {
  char value[kValueTextSize];
  addr_value_to_text(value, &a, 16, 1);
  // An empty symbol text counts as no symbol, so the search goes on to the source line and last to
  // the bare address.
  if (const char* symbol = addr_symbol_text(&a); symbol && *symbol) return std::string(symbol) + "(" + value + ")";
  const char* file = nullptr;
  uint32_t line = 0;
  if (line_of_addr(&a, &file, &line) && file) return std::string(file) + "$" + std::to_string(line) + "(" + value + ")";
  return hex6(a.address);
}

std::string task_text(uint32_t id) {
  // Id 0 stands for no task and gets dashes, while id 0x12 gives "task ID=<0012>".
  if (id == 0) return "task ID=<---->";
  char buf[24];
  std::snprintf(buf, sizeof buf, "task ID=<%04X>", id & 0xFFFF);
  return buf;
}

// Copies a whole deb_addr out of consecutive record words, so word must be the first of them, as
// kStatusStopAddress (3) and kStatusDataAddress (6) are.
deb_addr address_at(const StopStatus& s, int word) {
  deb_addr a;
  std::memcpy(&a, &s.record.word[word], sizeof a);
  return a;
}

}  // namespace

int32_t status_word(const StopStatus& s, int word) { return s.record.word[word]; }
void set_status_word(StopStatus& s, int word, int32_t value) { s.record.word[word] = value; }

int stop_read_status(StopStatus* s) {
  if (CallWvdiExecReadStatusMCU(&s->record) != 0) return -1;
  // Cleared before the early return, so that a target that is not stopped carries no kind over
  // from an earlier read.
  s->sub_kind = -1;
  if (s->record.word[kStatusState] != kStateBreak) return 0;
  // A reference into the record: the refined cause replaces the target's own, and later readers
  // see only the refined one.
  int32_t& cause = s->record.word[kStatusCause];
  const deb_addr stop = address_at(*s, kStatusStopAddress);
  // This test must come before the next one. A cause 11 that becomes 5 here is then looked up like
  // any breakpoint, and goes back to 11 if the break at the address is a step return.
  if (cause == kCauseStep && exec_last_start() == kLastStartStep) {
    if (brk_any_enabled_at(&stop)) cause = kCauseBreakpoint;
  }
  if (cause == kCauseBreakpoint || cause == kCauseHardwareBreak) {
    s->sub_kind = brk_kind_at(&stop);
    if (s->sub_kind == kBreakStepReturn) cause = kCauseStep;
  } else if (cause == kCauseDataBreak) {
    s->sub_kind = 0;
  }
  return 0;
}

int status_not_stopped(const StopStatus& s) { return s.record.word[kStatusState] != kStateBreak ? 1 : 0; }
int status_is_step(const StopStatus& s) { return s.record.word[kStatusCause] == kCauseStep ? 1 : 0; }
void status_mark_executing(StopStatus& s) { s.record.word[kStatusState] = kStateExecute; }

// Builds a status without asking the target: stopped, cause 255, level 1, and no break kind, as
// the fresh StopStatus sets sub_kind to -1.
void status_reset(StopStatus& s) {
  s = StopStatus{};
  s.record.word[kStatusState] = kStateBreak;
  s.record.word[kStatusCause] = kCauseReset;
  s.record.word[kStatusLevel] = 1;
}

int status_stop_addr(const StopStatus& s, deb_addr* out) {
  *out = address_at(s, kStatusStopAddress);
  // Only the address is cut to 24 bits; the rest of the deb_addr stays as the record holds it.
  out->address &= 0xFFFFFF;
  return 0;
}

deb_addr status_data_addr(const StopStatus& s) {
  deb_addr a = address_at(s, kStatusDataAddress);
  a.address &= 0xFFFFFF;
  return a;
}

int status_monitor_active(const StopStatus& s) {
  return s.record.word[kStatusPendingA] != 0 || s.record.word[kStatusPendingB] != 0 ? 1 : 0;
}

int status_state_differs(const StopStatus& a, const StopStatus& b) {
  return a.record.word[kStatusState] != b.record.word[kStatusState] ? 1 : 0;
}

int status_trace_differs(const StopStatus& a, const StopStatus& b) {
  // Only the four trace words and the level are compared, so a new cause or stop address alone is
  // no difference here.
  for (int w : {kStatusTraceFull, kStatusTraceData, kStatusTraceEnded, kStatusTracePaused, kStatusLevel})
    if (a.record.word[w] != b.record.word[w]) return 1;
  return 0;
}

namespace {

const StateRow& state_row(const StopStatus& s) {
  const int32_t state = s.record.word[kStatusState];
  if (CallWvdiEnvGetMonitorID() == kModel336)
    for (const StateRow& r : kStateRows336)
      if (r.state == state) return r;
  for (const StateRow& r : kStateRows)
    if (r.state == state) return r;
  return kUnknownState;
}

}  // namespace

void status_state_text(const StopStatus& s, char* buffer, size_t size) {
  copy_cut(std::string(state_row(s).name), buffer, size);
}

int status_state_kind(const StopStatus& s) { return state_row(s).kind; }

void status_cause_text(const StopStatus& s, char* buffer, size_t size) {
  const CauseRow& row = cause_row(s.record.word[kStatusCause]);
  if (row.tail == Tail::kNone) {
    copy_cut("", buffer, size);
    return;
  }
  const int32_t model = CallWvdiEnvGetMonitorID();
  std::string line = "Break at " + position_text(address_at(s, kStatusStopAddress)) + " by " + std::string(row.text);
  const int32_t access = s.record.word[kStatusAccessKind];
  switch (row.tail) {
    case Tail::kPlain:
      // The note needs three things together: model 328, cause 5 and the 0x400 bit of the flags
      // word. Any other plain cause ends after its text.
      if (model == kModel328 && row.cause == kCauseBreakpoint && (s.record.word[kStatusBreakFlags] & kDataWatchFlag))
        line += "(data watch)";
      break;
    case Tail::kDataBreak: {
      // On emulator 336 the data event that stopped the program knows the
      // address.
      deb_addr data = address_at(s, kStatusDataAddress);
      EventRecord e{};
      // When the event cannot be read, the data address from the record stays in use.
      if (model == kModel336 && evt_get_data(s.record.word[kStatusEventNumber], &e) == 0) data = e.address;
      line += " at " + position_text(data);
      break;
    }
    case Tail::kGuardedAccess:
      // On this model the access word only tells code from data, and the line ends without an
      // address.
      if (model == kModel336) {
        line += access ? "/code" : "/data";
        break;
      }
      // Only a single access bit has a name. A mix such as 3 adds no kind, but the address still
      // follows.
      switch (access & 7) {
        case 1: line += "/read"; break;
        case 2: line += "/write"; break;
        case 4: line += "/code"; break;
      }
      line += " at " + position_text(address_at(s, kStatusDataAddress));
      break;
    case Tail::kSequential:
      // The level is shown only when the trace bit is off, and a level of -1 is left out.
      if (!(CallWvdi16EnvReadFPGAInfo() & kFpgaTraceBit) && s.record.word[kStatusLevel] != -1)
        line += " (level = " + std::to_string(s.record.word[kStatusLevel]) + ")";
      break;
    case Tail::kDispatch:
      // The system-call word holds two halves: 0x00030012 means task 0003 was left, with code
      // 0012. The unsigned cast keeps a set top bit from spreading in the shift.
      line += " from " + task_text(static_cast<uint32_t>(s.record.word[kStatusSystemCall]) >> 16) + " to " +
              task_text(static_cast<uint32_t>(s.record.word[kStatusToTask]) & 0xFFFF);
      break;
    case Tail::kSystemCall: {
      const uint32_t code = static_cast<uint32_t>(s.record.word[kStatusSystemCall]) & 0xFFFF;
      const char* name = rtos_syscall_name(code);
      char unnamed[16];
      // A code without a name, such as 0x12, is shown as <FFFF0012>.
      std::snprintf(unnamed, sizeof unnamed, "FFFF%04X", code);
      line += std::string(" <") + (name ? name : unnamed) + "> on " +
              task_text(static_cast<uint32_t>(s.record.word[kStatusToTask]) & 0xFFFF);
      break;
    }
    case Tail::kNone: break;
  }
  copy_cut(line, buffer, size);
}

void status_trace_state_text(const StopStatus& s, bool running, char* buffer, size_t size) {
  if (!(CallWvdi16EnvReadFPGAInfo() & kFpgaTraceBit)) return copy_cut("", buffer, size);
  const char* text = "End";
  // A stopped program and a finished trace both read "End"; the pause word counts only while the
  // program runs and the trace has not ended.
  if (running && !s.record.word[kStatusTraceEnded]) text = s.record.word[kStatusTracePaused] ? "Pause" : "Tracing";
  copy_cut(text, buffer, size);
}

void status_trace_data_text(const StopStatus& s, char* buffer, size_t size) {
  if (!(CallWvdi16EnvReadFPGAInfo() & kFpgaTraceBit)) return copy_cut("", buffer, size);
  // The full word is tested first, so a full buffer is not reported as merely holding data.
  const char* text = s.record.word[kStatusTraceFull] ? "buffer full" : s.record.word[kStatusTraceData] ? "data exist" : "no data";
  copy_cut(text, buffer, size);
}
