#include "ide/addins/zipc/model/notices.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ide/addins/shared/break_info.h"
#include "ide/addins/zipc/model/parse.h"

namespace zipc {

namespace {

// A prototype value larger than this is not taken: the debugger reads at
// most a 32-bit word of it.
constexpr int kMostValueBytes = 1 << 20;

bool names_break(const DebBreakpointRecord* r) {
  return r != nullptr && (r->flags & (addins::kBrkNumber | addins::kBrkType)) != 0;
}

std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

void trace_cycles(Link& link, const char* format) {
  if (!link.tracing()) return;
  uint32_t low = 0, high = 0;
  link.api().GetTotalCycle(&low, &high);
  char line[96];
  std::snprintf(line, sizeof line, format, low, high);
  link.trace(line);
}

}  // namespace

void UpdateDebuggerInfo(Link& link, int event, const void* data) {
  const auto* record = static_cast<const DebBreakpointRecord*>(data);
  switch (event) {
    case kEventBreak: {
      if (!names_break(record)) return;
      static constexpr const char* kWords[] = {"Changed ", "Deleted ", "Enabled ", "Disabled "};
      if (record->operation < 0 || record->operation > 3) return;
      link.notice(kNfBrk, kWords[record->operation] + hex(handle_of(record->number, record->type)));
      return;
    }
    case kEventStop:
    case kEventStopped:
      link.notice(kNfRun, "Stop " + (names_break(record) ? hex(handle_of(record->number, record->type)) : ""));
      trace_cycles(link, "CmdExecuted = %u,%u\r\n");
      return;
    case kEventGo: link.notice(kNfRun, "Go"); return;
    case kEventStepOut: link.notice(kNfRun, "StepOut"); return;
    case kEventStepInto: link.notice(kNfRun, "StepInto"); return;
    case kEventStepOver: link.notice(kNfRun, "StepOver"); return;
    case kEventReset:
      link.notice(kNfRun, "Reset");
      link.api().VIPReset();
      return;
    case kEventDownload: {
      if (record == nullptr) return;
      const std::string file(record->text, ::strnlen(record->text, sizeof record->text));
      link.notice(kNfRun, "Download \"" + file + "\"");
      return;
    }
    case kEventSession: {
      LinkState& s = link.state();
      const auto& alive = link.hooks().window_alive;
      // An emulator whose window is gone cannot be told; it is forgotten.
      if (s.connected != 0) link.Disconnect(!alive || alive(s.connected));
      if (s.vip && link.api().GetDebugMode() == 0) link.StopVip();
      return;
    }
    default: return;
  }
}

void UpdateMcuPort(Link& link, uint32_t address, int direction, int size_code, uint32_t* value) {
  LinkState& s = link.state();
  if (!s.vip || value == nullptr) return;
  const VipPort* port = s.port_at(address);
  if (port == nullptr) return;
  if (direction != 1) {
    int size = 0;
    switch (size_code) {
      case 0: size = 8; break;
      case 1: size = 1; break;
      case 2: size = 2; break;
      case 4: size = 4; break;
      default: return;
    }
    const std::string name = port->name;
    link.api().SetVIPValue(name.c_str(), size, value, static_cast<uint16_t>(size));
    return;
  }
  int size = 0;
  if (link.api().GetVIPValueSize(port->index, &size) == 0 || size < 0 || size > kMostValueBytes) return;
  std::vector<unsigned char> buffer(static_cast<size_t>(size) + 1 < sizeof(uint32_t) ? sizeof(uint32_t)
                                                                                     : static_cast<size_t>(size) + 1);
  if (link.api().GetVIPValue(port->index, buffer.data()) == 0) return;
  std::memcpy(value, buffer.data(), sizeof(uint32_t));
}

void UpdateTimeout(Link& link, int timer) {
  link.api().SetTimeOut(timer);
  if (!link.tracing()) return;
  char line[48];
  std::snprintf(line, sizeof line, "Timeout ID = %d\r\n", timer);
  link.trace(line);
  trace_cycles(link, "Cycle at timeout = %u,%u\r\n");
}

}  // namespace zipc
