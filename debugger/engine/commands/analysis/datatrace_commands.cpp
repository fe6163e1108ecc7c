// SET, SHOW and CANCEL DATATRACEAREA: the bus accesses the single trace
// records, two masked areas on models 320 and 328, one address range on
// model 336.
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/commands/analysis/analysis_common.h"
#include "debugger/engine/commands/analysis/analysis_handlers.h"
#include "debugger/engine/commands/trace_common.h"
#include "debugger/engine/errors.h"

namespace anlcmd {
namespace {

inline constexpr int kAreas = 2;
// Bit 0 is read and bit 1 is write. The value also serves as the mask that separates these two
// bits from the rest of the access word.
inline constexpr uint32_t kReadWrite = 3;

constexpr const uint32_t* kSyntaxMasked = desc<"num maskaddr">();
constexpr const uint32_t* kSyntaxRange = desc<"addrR!">();

// With neither qualifier the area records both directions, because an access of 0 would be listed
// as "none". A write qualifier alone gives 2.
uint32_t access_of(const cmd_args* args) {
  const uint32_t access = (qual(args, 0) ? 1u : 0u) | (qual(args, 1) ? 2u : 0u);
  return access ? access : kReadWrite;
}

int require_trace_mode() { return evt_require_mode(0) != 0 ? kCmdFailed : 0; }

// An empty result means the area could not be read; an unset area still gives text, such as "data1
// = none".
std::string area_line(int i, bool range) {
  deb_addr address{};
  uint32_t mask = 0, access = 0;
  std::string line = format("data%d  = ", i + 1);
  if (trc_get_data_area(i, &address, &mask, &access) != 0) return {};
  if (!(access & kReadWrite)) return line + "none";
  // Addresses are shown as 24 bits, so a mask of FFFFFFFF prints as FFFFFF. In range form the mask
  // field carries the end address.
  const unsigned long a = address.address & 0xFFFFFF, m = mask & 0xFFFFFF;
  append(line, range ? "%06lX..%06lX " : "%06lX   %06lX   ", a, m);
  line += (access & kReadWrite) == kReadWrite ? "read/write" : access & 1 ? "read" : "write";
  return line;
}

}  // namespace

int set_datatracearea(const cmd_args* args) {
  const int32_t m = model();
  if (m == kModel336) {
    if (running()) return err_push(kErrRunning);
    deb_addr address{};
    uint32_t end = 0, access = 0;
    // The current access word is read first because only its two low bits are replaced below.
    if (int e = trc_get_data_area(0, &address, &end, &access); e != 0) return e;
    Reparsed parsed;
    if (int e = parsed.parse(args, kSyntaxRange); e != 0) return e;
    const cmd_expr_arg* range = cmd_arg_expr(parsed.args()->items[0]);
    // Code tracing and loop compression, which ENABLE TRACE sets, stay.
    access = (access & ~kReadWrite) | access_of(args);
    return trc_set_data_area(0, &range->start, range->end, access);
  }
  // The base family is refused here; model 336 has already returned above.
  if (m != kModel320 && m != kModel328) return err_push(kErrCommandName);
  if (int e = require_trace_mode(); e != 0) return e;
  if (int e = trccmd::running_test(); e != 0) return e;
  Reparsed parsed;
  if (int e = parsed.parse(args, kSyntaxMasked); e != 0) return e;
  const cmd_args* a = parsed.args();
  const int32_t n = static_cast<int32_t>(num_of(a->items[0]));
  if (n < 1 || n > kAreas) return err_push(kErrParameter);
  // The pointer leads into the parsed item, so it may be used only while parsed is in scope.
  const auto* masked = reinterpret_cast<const cmd_mask_addr*>(*a->items[1]->cell);
  // Areas are numbered from 1 for the user and from 0 in the service. Without a mask every address
  // bit is compared.
  return trc_set_data_area(n - 1, &masked->address, masked->has_mask ? masked->mask : kAllOnes, access_of(args));
}

int show_datatracearea(const cmd_args*) {
  if (!known_model()) return err_push(kErrCommandName);
  if (int e = require_trace_mode(); e != 0) return e;
  const bool range = model() == kModel336;
  print(range ? "         area           access" : "         address  mask     access");
  // Model 336 has a single area, so one row is listed instead of two.
  for (int i = 0; i < (range ? 1 : kAreas); ++i) {
    const std::string line = area_line(i, range);
    if (line.empty()) return kCmdFailed;
    print(line);
  }
  return 0;
}

int cancel_datatracearea(const cmd_args* args) {
  if (!known_model()) return err_push(kErrCommandName);
  const std::vector<int32_t> n = numbers_of(args);
  if (model() == kModel336) {
    // A running target blocks the cancel on model 336 only while the trace-effective reading is 0,
    // whereas SET refuses whenever the target runs.
    if (running() && CallWvdi16TrcReadTrcEffective() == 0) return err_push(kErrRunning);
    if (!n.empty() && n[0] != 1) return err_push(kErrParameter);
    return trc_clear_data_area(0) != 0 ? kCmdFailed : 0;
  }
  if (int e = require_trace_mode(); e != 0) return e;
  if (int e = trccmd::running_test(); e != 0) return e;
  if (has_qual(args, kQualAll) && !n.empty()) return err_push(kErrTooMany);
  // All numbers are checked before the first area is cleared, so "1 3" is refused with area 1
  // still intact.
  for (int32_t i : n)
    if (i < 1 || i > kAreas) return err_push(kErrParameter);
  // No number means both areas, with or without ALL.
  if (n.empty()) {
    for (int i = 0; i < kAreas; ++i)
      if (trc_clear_data_area(i) != 0) return kCmdFailed;
    return 0;
  }
  for (int32_t i : n)
    if (trc_clear_data_area(i - 1) != 0) return kCmdFailed;
  return 0;
}

}  // namespace anlcmd
