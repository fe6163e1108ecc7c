// SHOW TRACE: the status, the time between two frames, or the frames
// themselves a page at a time, from a frame on, over a range, or into a
// listing file.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/break_common.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/trace_common.h"
#include "debugger/engine/commands/trace_handlers.h"
#include "debugger/engine/commands/trace_list_file.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/text/paths.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/engine/trace/trace_listing.h"

using namespace trccmd;
using brkcmd::qual;
using brkcmd::qual_count;

namespace {

inline constexpr int kFormData = 0, kFormInstr = 1, kFormSource = 2, kFormRaw = 3;
inline constexpr int kPageFrames = 12;
inline constexpr int kPageLines336 = 12, kDataPageLines336 = 11;
inline constexpr int32_t kPositionEnd = int32_t(0x80000000u);
inline constexpr int kFrameSlots = 8;

// Where the lines go: the command window, or only the listing file.
struct Sink {
  bool file = false;
  void line(const char* text) const {
    if (file) DebListLine(text);
    else DebPrintText(text);
  }
};

struct Listing {
  int form = kFormInstr;
  int32_t from = 0, to = 0;
  bool paged = true;
  bool one_frame = false;
  bool continuing = false;  // no frame argument: the stored position goes on
  Sink sink;
};

int form_of(const cmd_args* args, int* form) {
  const bool m336 = model() == kModel336;
  const uint16_t q = qual(args, 1);
  if ((m336 && q == kQualCycle) || (!m336 && q == kQualRawData)) return err_push(kErrQualifier);
  *form = trc_available();
  if (qual_count(args) == 0) return 0;
  switch (q) {
    case kQualCycle: case kQualRawData: *form = kFormData; return 0;
    case kQualInstruction: *form = kFormInstr; return 0;
    case kQualSource: *form = kFormSource; return 0;
    case kQualMeridax:
      if (!known_model()) return err_push(kErrQualifier);
      if (qual(args, 4) != kQualFile || qual(args, 5) == kQualAppend) return err_push(kErrSyntax);
      *form = kFormRaw;
      return 0;
  }
  *form = m336 || run_is_normal() ? kFormInstr : kFormData;
  return 0;
}

int range_of(int form, int32_t* first, int32_t* last) {
  return form == kFormInstr || form == kFormSource ? trc_instr_range(first, last) : trc_data_range(first, last);
}

int read_frame(int form, int32_t n, TraceFrame* f) {
  return form == kFormData ? trc_read_data(n, 1, f) : trc_read_instr(n, 1, f);
}

int header_of(int form, char* out) {
  return form == kFormData ? trc_data_header(out, kTraceLineRoom) : trc_instr_header(form, out, kTraceLineRoom);
}

// Between frames: the progress of a file, the user's abort.
bool aborted(const Sink& sink) {
  if (sink.file) DebProgressStep(1);
  return DebProgressCheckAbort() != 0;
}

int list_classic(const Listing& l) {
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

// Model 336, data frames: a frame may span lines, so a page ends at the
// frame boundary after eleven lines.
int list_336_data(const Listing& l) {
  std::vector<char> slots(size_t(kFrameSlots) * (kTraceLineRoom + 1));
  bool any = false;
  int shown = 0;
  int result = kCmdDone;
  int64_t n = l.from;
  trc_frame_text_reset();
  for (; n <= l.to; ++n) {
    TraceFrame f{};
    if (read_frame(kFormData, int32_t(n), &f) != 0) break;
    int count = 0;
    if (trc_frame_text(slots.data(), kTraceLineRoom, kFrameSlots, &count, kFormData, int32_t(n), &f,
                       src_mode_get()) != 0) {
      err_clear();
      continue;
    }
    for (int i = 0; i < count; ++i) {
      if (!any) {
        char header[kTraceLineRoom];
        if (header_of(kFormData, header) == 0) l.sink.line(header);
        any = true;
      }
      l.sink.line(&slots[size_t(i) * (kTraceLineRoom + 1)]);
      ++shown;
    }
    if (l.paged && shown >= kDataPageLines336) {
      ++n;
      break;
    }
    if (n < l.to && aborted(l.sink)) {
      ++n;
      result = kCmdStop;
      break;
    }
  }
  list_position().next_frame = n > l.to ? kPositionEnd : int32_t(n);
  if (!any && result == kCmdDone) print_not_found();
  return result;
}

// Model 336, instruction forms: a code-run frame stands for the
// instructions of its run, rebuilt from target memory.
namespace run336 {

inline constexpr uint8_t kKindInstruction = 1, kKindCodeRun = 5;
inline constexpr int kKindByte = 41;
inline constexpr int kRunStartWord = 4, kRunLengthWord = 16, kIndexWord = 18, kRunWordA = 23, kRunWordB = 30;
inline constexpr uint32_t kRunLengthMax = 0x100000;

uint8_t kind_of(const TraceFrame& f) { return reinterpret_cast<const uint8_t*>(&f)[kKindByte]; }

bool is_code_run(const TraceFrame& f) {
  const uint8_t k = kind_of(f);
  return k == kKindCodeRun || (k == kKindInstruction && (f.word[kRunWordA] || f.word[kRunWordB]));
}

// The run's bytes up to the end of the start address's 64 KB bank.
std::vector<uint8_t> run_code(const TraceFrame& f) {
  uint32_t length = f.word[kRunLengthWord];
  if (length > kRunLengthMax) length = 0;
  const uint32_t start = f.word[kRunStartWord] & 0xFFFFFF;
  const uint32_t bank_room = 0x10000 - (start & 0xFFFF);
  std::vector<uint8_t> code(std::min(length, bank_room));
  // One read can carry at most a 16-bit count; a run is read in pieces.
  for (size_t done = 0; done < code.size();) {
    uint16_t count = uint16_t(std::min<size_t>(code.size() - done, 0x8000));
    deb_addr at{uint32_t(start + done), 0, 0};
    if (CallWvdiMemRead(&at, 0, &count, code.data() + done) != 0 || count == 0) {
      err_clear();
      code.resize(done);
      break;
    }
    done += count;
  }
  return code;
}

// The first line the formatter gives for the record, with its source and
// label lines in the instruction form.
void record_lines(int form, int32_t n, TraceFrame& f, std::vector<std::string>& out) {
  char line[kTraceLineRoom];
  if (form == kFormInstr && src_mode_get()) {
    if (trc_source_text(&f, line, sizeof line)) out.emplace_back(line);
    if (trc_addr_text(&f, line, sizeof line)) out.emplace_back(line);
  }
  std::vector<char> slots(size_t(kFrameSlots) * (kTraceLineRoom + 1));
  int count = 0;
  if (trc_frame_text(slots.data(), kTraceLineRoom, kFrameSlots, &count, form, n, &f, src_mode_get()) != 0) {
    err_clear();
    return;
  }
  if (count > 0) out.emplace_back(slots.data());
}

std::vector<std::string> frame_lines(int form, int32_t n, TraceFrame& f) {
  std::vector<std::string> out;
  if (!is_code_run(f)) return out;
  record_lines(form, n, f, out);
  const std::vector<uint8_t> code = run_code(f);
  uint8_t* window = reinterpret_cast<uint8_t*>(&f) + kTfCodeBytesOffset;
  size_t at = 0;
  for (uint32_t index = 1; at < code.size(); ++index) {
    uint8_t bytes[kT6CodeBytes] = {};
    std::memcpy(bytes, code.data() + at, std::min<size_t>(kT6CodeBytes, code.size() - at));
    std::memcpy(window, bytes, kT6CodeBytes);
    f.word[kT6Address] = (f.word[kRunStartWord] + uint32_t(at)) & 0xFFFFFF;
    f.word[kIndexWord] = index;
    record_lines(form, n, f, out);
    const int length = dasm_insn_length(bytes, kT6CodeBytes);
    if (length <= 0) break;
    at += size_t(length);
  }
  return out;
}

}  // namespace run336

int list_336_instr(const Listing& l) {
  ListPosition& pos = list_position();
  int skip = l.continuing && pos.lines_shown > 1 ? pos.lines_shown - 1 : 0;
  char header[kTraceLineRoom];
  if (header_of(l.form, header) == 0) l.sink.line(header);
  trc_frame_text_reset();
  int shown = 0;
  int result = kCmdDone;
  int64_t n = l.from;
  int32_t stop_frame = 0, stop_lines = 0;
  bool stopped = false;
  for (; n <= l.to && !stopped; ++n) {
    TraceFrame f{};
    if (read_frame(l.form, int32_t(n), &f) != 0) break;
    const std::vector<std::string> lines = run336::frame_lines(l.form, int32_t(n), f);
    size_t i = size_t(std::min<int>(skip, int(lines.size())));
    skip = 0;
    for (; i < lines.size(); ++i) {
      if (l.paged && shown == kPageLines336) {
        stop_frame = int32_t(n);
        stop_lines = int32_t(i) + 1;
        stopped = true;
        break;
      }
      l.sink.line(lines[i].c_str());
      ++shown;
    }
    if (stopped) break;
    if (l.paged && shown == kPageLines336) {
      stop_frame = int32_t(n) + 1;
      stop_lines = 1;
      stopped = true;
      break;
    }
    if (n < l.to && aborted(l.sink)) {
      stop_frame = int32_t(n) + 1;
      stop_lines = 1;
      stopped = true;
      result = kCmdStop;
    }
  }
  if (!stopped && n > l.to) {
    pos.next_frame = kPositionEnd;
    pos.lines_shown = 0;
  } else {
    pos.next_frame = stopped ? stop_frame : int32_t(n);
    pos.lines_shown = stopped ? stop_lines : 1;
  }
  if (shown == 0 && result == kCmdDone) print_not_found();
  return result;
}

// The first frame at or after the start that the level search finds; 4
// when there is none.
int next_level_frame(int form, int32_t* start, int32_t last) {
  WvdiTraceSearch c{};
  TraceSearchCondition cond{};
  cond.from = *start;
  cond.to = last;
  cond.level = 1;
  std::memcpy(&c, &cond, sizeof c);
  int32_t hit = 0;
  const int r = form == kFormData ? trc_search_data(&c, &hit) : trc_search_instr(&c, &hit);
  if (r == 0 || r == 2) *start = hit;
  return r;
}

int open_file(const cmd_args* args, int form, int32_t first) {
  const cmd_arg* item = args->count ? args->items[0] : nullptr;
  const char* given = item && item->kind == kind_string && item->cell ? cmd_arg_text(item) : "";
  const bool raw = form == kFormRaw;
  char path[kPathMax + 1];
  path_add_default_ext(*given ? given : raw ? "TRACE.STB" : "TRACE.LOG", path, raw ? ".stb" : ".log");
  path_make_absolute(path);
  DebProgressSetRange(0 - first);
  // The raw form writes the trace data whatever the name's extension.
  if (raw) return trace_raw_file_write(path, first, 0);
  return DebListOpen(path, qual(args, 5) == kQualAppend, first, 0);
}

}  // namespace

int show_trace_listing(const cmd_args* args) {
  Listing l;
  if (int r = form_of(args, &l.form); r != 0) return r;
  const bool m336 = model() == kModel336;
  if (!m336) {
    if (l.form != kFormData && !run_is_normal()) return err_push(kErrRunMode);
    if (l.form != kFormRaw && !trc_kind_available(l.form)) return err_push(kErrKindOfTarget);
  }
  l.one_frame = qual(args, 2) == kQualOneFrame && !m336;
  const bool next = qual(args, 3) == kQualNext;
  l.sink.file = qual(args, 4) == kQualFile;
  if (next && !(is_emulator() && !known_model())) return err_push(kErrQualifier);
  if (trc_refresh() != 0) return kCmdFailed;
  int32_t first = 0, last = -1;
  if (int r = range_of(l.form, &first, &last); r != 0) return r;
  if (first > last) {
    print_not_found();
    return kCmdDone;
  }
  ListPosition& pos = list_position();
  if (pos.next_frame < first || pos.next_frame > last) {
    pos.next_frame = first;
    pos.lines_shown = 0;
  }
  const cmd_arg* item = args->count ? args->items[0] : nullptr;
  const bool numbered = !l.sink.file && item && item->kind == kind_num && item->cell;
  l.from = pos.next_frame;
  l.to = last;
  l.continuing = !numbered;
  if (numbered) {
    int32_t a = 0, b = 0;
    bool range = false;
    if (cmd_arg_is_num_range(item)) {
      const cmd_num_range* n = cmd_arg_num_range(item);
      a = n->first;
      b = n->last;
      range = n->is_range != 0;
    } else {
      a = int32_t(cmd_arg_value(item)->value.low);
    }
    if (range && b < a) return err_push(kErrFrameOrder);
    l.from = std::max(a, first);
    if (range) {
      l.to = std::min(b, last);
      l.paged = false;
    }
  }
  if (l.one_frame) l.to = l.from;
  if (next) {
    const int r = next_level_frame(l.form, &l.from, l.to);
    if (r == -1) return r;
    if (r != 0 && r != 2) {
      print_not_found();
      return kCmdDone;
    }
  }
  if (l.sink.file) {
    l.from = first;
    l.to = std::min(0, last);
    l.paged = false;
    l.continuing = false;
    if (int r = open_file(args, l.form, first); r != 0) return r;
    if (l.form == kFormRaw) return kCmdDone;
  }
  int result = kCmdDone;
  if (l.from > l.to) {
    print_not_found();
  } else if (!m336) {
    result = list_classic(l);
  } else if (l.form == kFormData) {
    result = list_336_data(l);
  } else {
    result = list_336_instr(l);
  }
  src_close();
  if (l.sink.file)
    if (int r = DebListClose(); r != 0) return r;
  return result;
}

int cmd_show_trace(const cmd_args* args) {
  if (is_emulator() && evt_require_mode(0) != 0) return kCmdFailed;
  if (int r = running_test(); r != 0) return r;
  switch (qual(args, 0)) {
    case kQualStatus: return show_trace_status();
    case kQualTime: return show_trace_time(args);
  }
  return show_trace_listing(args);
}
