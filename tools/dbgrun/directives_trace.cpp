// The trace: a view's header and one line per frame of a range.
#include <cstdio>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/engine/trace/trace_listing.h"
#include "debugger/engine/trace/trace_raw_file.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr size_t kTraceLineSize = 1024;
// The multi-trace, listed in its data form.
inline constexpr int32_t kTraceViewMulti = -1;
inline constexpr int kFrameSlots = 8;

bool model336() { return DebInfoGetDebugType() == kDebugEmulator && CallWvdiEnvGetMonitorID() == 336; }

int read_frame(int32_t view, int32_t frame, TraceFrame* f) {
  switch (view) {
    case kTraceViewData: return trc_read_data(frame, 1, f);
    case kTraceViewMulti: return trc_read_multi(frame, 1, f);
  }
  return trc_read_instr(frame, 1, f);
}

int range_of(int32_t view, int32_t* first, int32_t* last) {
  switch (view) {
    case kTraceViewData: return trc_data_range(first, last);
    case kTraceViewMulti: return trc_multi_range(first, last);
  }
  return trc_instr_range(first, last);
}

// The lines of one frame: the model-336 formatter's, or the classic line
// (the multi-trace form in the multi view) with the source line above it
// where asked.
bool say_frame(int32_t view, int32_t frame, TraceFrame& f, bool with_source) {
  char line[kTraceLineSize];
  if (view != kTraceViewMulti && model336()) {
    char slots[kFrameSlots][kTraceLineSize + 1];
    int count = 0;
    if (trc_frame_text(&slots[0][0], kTraceLineSize, kFrameSlots, &count, view, frame, &f, with_source) != 0)
      return false;
    for (int i = 0; i < count; ++i) say(slots[i]);
    return true;
  }
  if (with_source && trc_source_text(&f, line, sizeof line)) say(line);
  int r = 0;
  switch (view) {
    case kTraceViewData: r = trc_data_line_text(line, sizeof line, frame, &f); break;
    case kTraceViewMulti: r = trc_multi_line_text(kTraceViewData, line, sizeof line, frame, &f); break;
    default: r = trc_format_line(view, line, sizeof line, frame, &f); break;
  }
  if (r != 0) return false;
  if (line[0]) say(line);
  return true;
}

struct TraceView {
  const char* name;
  int32_t view;
};
inline constexpr TraceView kTraceViews[] = {
    {"instr", kTraceViewInstr},
    {"source", kTraceViewSource},
    {"data", kTraceViewData},
    {"multi", kTraceViewMulti},
};

// A signed decimal frame number.
bool frame_word(const std::string& w, int32_t& out) {
  if (w.empty() || w.size() > 11) return false;
  size_t used = 0;
  try {
    const long long v = std::stoll(w, &used, 10);
    if (used != w.size() || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
  } catch (...) {
    return false;
  }
  return true;
}

bool range_word(const std::string& w, int32_t& first, int32_t& last) {
  const size_t dots = w.find("..", 1);
  return dots != std::string::npos && frame_word(w.substr(0, dots), first) && frame_word(w.substr(dots + 2), last);
}

}  // namespace

// In the instruction view, with the source display on, a frame that
// starts a source line has that line above it.
Outcome trace_directive(const Words& w) {
  if (w.size() > 3) return usage_of(w);
  int32_t view = kTraceViewInstr;
  size_t next = 1;
  if (w.size() > 1 && w[1].find("..", 1) == std::string::npos) {
    const TraceView* found = nullptr;
    for (const TraceView& v : kTraceViews)
      if (w[1] == v.name) found = &v;
    if (!found) return usage_of(w);
    view = found->view;
    next = 2;
  }
  if (w.size() > next + 1) return usage_of(w);
  // The trace as the last run left it.
  if (trc_refresh() != 0) return done();
  int32_t first = 0, last = 0;
  if (w.size() > next) {
    if (!range_word(w[next], first, last)) return usage_of(w);
  } else if (range_of(view, &first, &last) != 0) {
    return done();
  }
  char line[kTraceLineSize];
  if ((view == kTraceViewMulti ? trc_multi_header(kTraceViewData, line, sizeof line)
                               : trc_instr_header(view, line, sizeof line)) != 0)
    return done();
  say(line);
  const bool with_source = view == kTraceViewInstr && src_mode_get() == 1;
  trc_frame_text_reset();
  for (int64_t n = first; n <= last; ++n) {
    const auto frame = static_cast<int32_t>(n);
    TraceFrame f{};
    if (read_frame(view, frame, &f) != 0 || !say_frame(view, frame, f, with_source)) break;
  }
  return done();
}

// The raw frames of a range of the data view, as the emulator gives them.
Outcome tracesave_directive(const Words& w) {
  int32_t first = 0, last = 0;
  if (w.size() != 4 || !frame_word(w[2], first) || !frame_word(w[3], last)) return usage_of(w);
  if (trc_save_raw(w[1].c_str(), first, last) == 0) say("tracesave " + w[1]);
  return done();
}

Outcome srcmode_directive(const Words& w) {
  uint32_t mode = 0;
  if (w.size() != 2 || !count_word(w[1], mode, 1)) return usage_of(w);
  if (src_mode_set(static_cast<int32_t>(mode)) == 0) say("srcmode " + w[1]);
  return done();
}

}  // namespace dbgrun
