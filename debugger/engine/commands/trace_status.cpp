// SHOW TRACE /STATUS and /TIME: the switches and ranges of the trace, and
// the time between two frames.
#include <algorithm>
#include <cstdio>
#include <string>

#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/trace_common.h"
#include "debugger/engine/commands/trace_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/stop/stop_status.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/engine/trace/trace_listing.h"

using namespace trccmd;

namespace {

inline constexpr uint32_t kAccessCode = 1u << 2, kAccessLoop = 1u << 7;

void say(const char* label, const char* value) { DebPrintText((std::string(label) + value).c_str()); }
const char* enabled_text(bool on) { return on ? "enable" : "disable"; }

// A range's two numbers; a negative one takes the minus sign in the place
// of the blank, so that the digits line up.
std::string range_text(int32_t first, int32_t last) {
  const bool stamps = trc_has_time_stamp() != 0;
  char text[64];
  int n = std::snprintf(text, sizeof text, first >= 0 ? (stamps ? " %09ld" : " %05ld") : (stamps ? "%010ld" : "%06ld"),
                        long(first));
  std::snprintf(text + n, sizeof text - size_t(n),
                last >= 0 ? (stamps ? " to  %09ld" : " to  %05ld") : (stamps ? " to %010ld" : " to %06ld"), long(last));
  return text;
}

int area0_access(uint32_t* access) {
  deb_addr address{};
  uint32_t end = 0;
  return trc_get_data_area(0, &address, &end, access);
}

int model_lines() {
  const int32_t m = model();
  int32_t code = 0;
  uint32_t access = 0;
  if (m == kModel336) {
    if (int r = area0_access(&access); r != 0) return r;
    code = (access & kAccessCode) != 0;
  } else if (int r = trc_get_area_code_flag(&code); r != 0) {
    return r;
  }
  say("code          = ", enabled_text(code));
  if (m == kModel336) {
    say("loop compress = ", enabled_text(access & kAccessLoop));
  } else {
    int32_t verbose = 0;
    if (int r = trc_get_area_data_flag(&verbose); r != 0) return r;
    say("verbose       = ", enabled_text(verbose));
  }
  if (m == kModel328 || m == kModel336) {
    int32_t start = 0;
    if (int r = trc_get_event_mode(&start); r != 0) return r;
    say("trace start   = ", start == 1 ? "trace full" : "trace trigger");
  }
  return 0;
}

}  // namespace

int show_trace_status() {
  int32_t on = 0;
  if (int r = trc_get_enabled(&on); r != 0) return r;
  say("en/dis        = ", enabled_text(on));
  int32_t full = 0;
  if (int r = trc_get_full_mode(&full); r != 0) return r;
  if (full == 1) {
    say("buffer full   = ", "break");
  } else if (known_model()) {
    int32_t stop = 0;
    if (int r = trc_get_full_trace_mode(&stop); r != 0) return r;
    say("buffer full   = ", stop == 1 ? "no break/trace stop" : "no break/trace no stop");
  } else {
    say("buffer full   = ", "nobreak");
  }
  if (known_model()) {
    if (int r = model_lines(); r != 0) return r;
  } else {
    int32_t sampling = 0;
    if (int r = stop_get_sampling(&sampling); r != 0) return r;
    say("sampling      = ", sampling ? "on" : "end");
  }

  if (trc_refresh() != 0) return kCmdFailed;
  int32_t first = 0, last = -1;
  if (trc_data_range(&first, &last) == 0 && first <= last)
    say("frame no.     = ", range_text(first, last).c_str());
  if (model() == kModel336 || !run_is_normal()) return kCmdDone;
  if (int r = trc_instr_range(&first, &last); r != 0) return r;
  if (first > last) print_not_found();
  else say("Step no.   = ", range_text(first, last).c_str());
  return kCmdDone;
}

int show_trace_time(const cmd_args* args) {
  if (!is_emulator()) return err_push(kErrQualifier);
  const cmd_arg* item = args->count ? args->items[0] : nullptr;
  if (!item || item->kind != kind_num || !item->cell) return err_push(kErrTooFew);
  if (trc_refresh() != 0) return kCmdFailed;
  int32_t first = 0, last = -1;
  if (int r = trc_data_range(&first, &last); r != 0) return r;
  if (first > last) {
    print_not_found();
    return kCmdDone;
  }
  int32_t from = 0, to = 0;
  if (cmd_arg_is_num_range(item)) {
    const cmd_num_range* n = cmd_arg_num_range(item);
    from = n->first;
    to = n->is_range ? n->last : n->first;
  } else {
    from = to = int32_t(cmd_arg_value(item)->value.low);
  }
  from = std::clamp(from, first, last);
  to = std::clamp(to, first, last);
  char text[kTraceLineRoom];
  text[0] = '\0';
  const int r = trc_time_between(0, from, to, text, sizeof text);
  if (r == 0) DebPrintText(text);
  return r;
}
