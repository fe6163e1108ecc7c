// The frames listed one by one: each frame's line with, in the
// instruction form and the source display, its source and label lines.
#include <cstdio>

#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/trace_common.h"
#include "debugger/engine/commands/trace_listing_forms.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/trace/trace_listing.h"

namespace trccmd {
namespace {

inline constexpr int kPageFrames = 12;

}  // namespace

int read_frame(int form, int32_t n, TraceFrame* f) {
  return form == kFormData ? trc_read_data(n, 1, f) : trc_read_instr(n, 1, f);
}

int header_of(int form, char* out) {
  return form == kFormData ? trc_data_header(out, kTraceLineRoom) : trc_instr_header(form, out, kTraceLineRoom);
}

bool aborted(const Sink& sink) {
  if (sink.file) DebProgressStep(1);
  return DebProgressCheckAbort() != 0;
}

int list_frames(const Listing& l) {
  char line[kTraceLineRoom];
  bool any = false;
  int shown = 0;
  int result = kCmdDone;
  int64_t n = l.from;
  for (; n <= l.to; ++n) {
    TraceFrame f{};
    if (int r = read_frame(l.form, int32_t(n), &f); r != 0) {
      result = r;
      break;
    }
    const int r = l.form == kFormData ? trc_data_line_text(line, sizeof line, int32_t(n), &f)
                                      : trc_format_line(l.form, line, sizeof line, int32_t(n), &f);
    if (r != 0) {
      result = kCmdFailed;
      break;
    }
    if (line[0]) {
      if (!any) {
        char header[kTraceLineRoom];
        if (header_of(l.form, header) == 0) l.sink.line(header);
        any = true;
      }
      if (l.form == kFormInstr && src_mode_get()) {
        char extra[kTraceLineRoom];
        if (trc_source_text(&f, extra, sizeof extra)) l.sink.line(extra);
        if (trc_addr_text(&f, extra, sizeof extra)) l.sink.line(extra);
      }
      l.sink.line(line);
      ++shown;
    }
    if ((l.paged && shown == kPageFrames) || l.one_frame) {
      ++n;
      break;
    }
    if (n < l.to && aborted(l.sink)) {
      ++n;
      result = kCmdStop;
      break;
    }
  }
  list_position().next_frame = int32_t(n);
  if (!any && result == kCmdDone) print_not_found();
  return result;
}

}  // namespace trccmd
