// SHOW TRACE: the status, the time between two frames, or the frames
// themselves a page at a time, from a frame on, over a range, or into a
// listing file.
#include <algorithm>
#include <cstring>

#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/break_common.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/trace_common.h"
#include "debugger/engine/commands/trace_handlers.h"
#include "debugger/engine/commands/trace_list_file.h"
#include "debugger/engine/commands/trace_listing_forms.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/text/paths.h"
#include "debugger/engine/trace/trace_access.h"

using namespace trccmd;
using brkcmd::qual;
using brkcmd::qual_count;

namespace {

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
    result = list_frames(l);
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
