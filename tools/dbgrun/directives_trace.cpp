// The trace: a view's header and one line per frame of a range.
#include <cstdio>
#include <string>

#include "debugger/engine/target/target_env.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/engine/trace/trace_listing.h"
#include "debugger/engine/trace/trace_raw_file.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr size_t kTraceLineSize = 1024;

struct TraceView {
  const char* name;
  int32_t view;
};
inline constexpr TraceView kTraceViews[] = {
    {"instr", kTraceViewInstr},
    {"source", kTraceViewSource},
    {"data", kTraceViewData},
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
  } else if ((view == kTraceViewData ? trc_data_range(&first, &last) : trc_instr_range(&first, &last)) != 0) {
    return done();
  }
  char line[kTraceLineSize];
  trc_instr_header(view, line, sizeof line);
  say(line);
  const bool with_source = view == kTraceViewInstr && src_mode_get() == 1;
  for (int64_t n = first; n <= last; ++n) {
    const auto frame = static_cast<int32_t>(n);
    TraceFrame f{};
    if ((view == kTraceViewData ? trc_read_data(frame, 1, &f) : trc_read_instr(frame, 1, &f)) != 0) break;
    if (with_source && trc_source_text(&f, line, sizeof line)) say(line);
    const int r = view == kTraceViewData ? trc_data_line_text(line, sizeof line, frame, &f)
                                         : trc_format_line(view, line, sizeof line, frame, &f);
    if (r != 0) break;
    if (line[0]) say(line);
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
