// SET, ENABLE, DISABLE, CLEAR, SHOW and SEARCH MULTITRACE: the short
// blocks of frames the emulator records around each trigger hit in event
// mode 1, listed block by block, into a file, timed and searched.
#include <algorithm>
#include <cstring>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/commands/analysis/analysis_common.h"
#include "debugger/engine/commands/analysis/analysis_handlers.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/trace_common.h"
#include "debugger/engine/commands/trace_list_file.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/stop/stop_status.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/text/paths.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/engine/trace/trace_listing.h"

namespace anlcmd {
namespace {

// Slots of SHOW MULTITRACE.
inline constexpr int kSlotKind = 0, kSlotOneFrame = 1, kSlotNext = 2, kSlotFile = 3, kSlotAppend = 4, kSlotSize = 5,
                     kSlotForm = 6;
// Slots of SEARCH MULTITRACE.
inline constexpr int kSlotRead = 0, kSlotWrite = 1, kSlotCode = 2, kSlotOne = 3, kSlotUnit = 4, kSlotSearchForm = 5;
inline constexpr int32_t kCentre = 7, kRelativeLow = -7, kRelativeHigh = 8;
inline constexpr int kRoom = trccmd::kTraceLineRoom;

// The multi-trace sizes by the emulator's size setting.
struct MultiSize {
  uint32_t value;
  int32_t frames;
  int32_t blocks;
};
inline constexpr MultiSize kSizes[] = {{0, 128, 512}, {1, 256, 256}, {2, 512, 128}, {3, 1024, 64}};

constexpr const uint32_t* kSyntaxSize = desc<"num">();

int32_t g_list_next_frame = 1;

int feature_test() { return known_model() && !has_fpga_bit() ? feature_refusal() : 0; }
int require_multi() { return evt_require_mode(1) != 0 ? kCmdFailed : 0; }

// The trace must be readable while the program runs.
int readable_test() {
  if (!running() || CallWvdi16TrcReadTrcEffective() != 0) return 0;
  return err_push(model() == kModel328 ? kErrTraceRunning : kErrRunning);
}

int32_t block_size() { return has_fpga_bit() ? trc_multi_shifted_block_size() : trc_multi_block_size(); }

int range(int32_t* first, int32_t* last) {
  if (trc_refresh() != 0 || trc_multi_range(first, last) != 0) return kCmdFailed;
  return 0;
}

int show_status() {
  int32_t enabled = 0, full = 0, sampling = 0;
  if (int e = trc_get_enabled(&enabled); e != 0) return e;
  print(std::string("en/dis      = ") + (enabled ? "enable" : "disable"));
  if (int e = trc_get_full_mode(&full); e != 0) return e;
  std::string buffer = "buffer full = ";
  if (full == 1) {
    buffer += "break";
  } else if (known_model()) {
    int stop = 0;
    if (int e = trc_get_full_trace_mode(&stop); e != 0) return e;
    buffer += stop == 1 ? "no break/trace stop" : "no break/trace no stop";
  } else {
    buffer += "no break";
  }
  print(buffer);
  int on = 0;
  if (int e = stop_get_sampling(&on); e != 0) return e;
  sampling = on;
  print(std::string("sampling    = ") + (sampling ? "on" : "end"));
  if (sampling) return 0;
  int32_t first = 0, last = 0;
  if (range(&first, &last) != 0) return kCmdFailed;
  if (last < first) {
    print_not_found();
    return 0;
  }
  const int32_t per_block = trc_multi_block_size();
  const long block_first = has_fpga_bit() ? trc_multi_frame_block(first) : 1;
  const long block_last = has_fpga_bit() ? trc_multi_frame_block(last) : last / per_block;
  print(format("block no.   =  %5ld to %5ld", block_first, block_last));
  print(format("frame no.   =  %5ld to %5ld", static_cast<long>(first), static_cast<long>(last)));
  return 0;
}

int show_size() {
  if (!has_fpga_bit()) return err_push(kErrQualifier);
  uint32_t value = 0;
  if (trc_get_multi_size(&value) != 0) return kCmdFailed;
  for (const MultiSize& s : kSizes)
    if (s.value == value) {
      print(format("frame size : %d", s.frames));
      print(format("block number : %d", s.blocks));
      return 0;
    }
  return kCmdFailed;
}

int show_time(const cmd_args* args) {
  if (!has_fpga_bit()) return err_push(kErrQualifier);
  const cmd_arg* item = args->count ? args->items[0] : nullptr;
  if (!item || item->kind != kind_num || !cmd_arg_is_num_range(item)) return err_push(kErrTooFew);
  const cmd_num_range* r = cmd_arg_num_range(item);
  int32_t first = 0, last = 0;
  if (int e = range(&first, &last); e != 0) return e;
  if (last < first) {
    print_not_found();
    return 0;
  }
  const int32_t from = std::clamp(r->first, first, last), to = std::clamp(r->last, first, last);
  char text[kRoom] = {};
  if (int e = trc_time_between(0, from, to, text, sizeof text); e != 0) return e;
  print(text);
  return 0;
}

int read_frame(int form, int32_t n, TraceFrame* f) {
  return form == 0 ? trc_read_multi(n, 1, f) : trc_read_multi_instr(n, 1, f);
}

int search(int form, trccmd::TraceSearchCondition* c, int32_t* hit) {
  WvdiTraceSearch s{};
  std::memcpy(&s, c, sizeof s);
  return form == 0 ? trc_search_multi(&s, hit) : trc_search_multi_instr(&s, hit);
}

// Where the listing's lines go.
struct Out {
  bool file = false;
  void line(const char* text) const {
    if (file) DebListLine(text);
    else DebPrintText(text);
  }
};

int list_frames(int form, int32_t start, int32_t end, const Out& out) {
  bool any = false;
  int result = 0;
  int32_t n = start;
  char line[kRoom] = {};
  for (; n <= end; ++n) {
    TraceFrame f{};
    if (read_frame(form, n, &f) != 0 || trc_multi_line_text(form, line, sizeof line, n, &f) != 0) {
      result = kCmdFailed;
      break;
    }
    if (line[0]) {
      if (!any) {
        char header[kRoom] = {};
        if (trc_multi_header(form, header, sizeof header) != 0) {
          result = kCmdFailed;
          break;
        }
        out.line(header);
        any = true;
      }
      if (form == 1 && src_mode_get()) {
        char extra[kRoom];
        if (trc_source_text(&f, extra, sizeof extra)) out.line(extra);
        if (trc_addr_text(&f, extra, sizeof extra)) out.line(extra);
      }
      out.line(line);
    }
    const bool stop = out.file ? DebProgressStep(1) != 0 : DebProgressCheckAbort() != 0;
    if (stop && n < end) {
      ++n;
      result = kCmdStop;
      break;
    }
  }
  g_list_next_frame = n;
  if (!any && result == 0) print_not_found();
  return result;
}

int show_listing(const cmd_args* args) {
  int form = 0;
  const uint16_t f = qual(args, kSlotForm);
  if (has_fpga_bit()) {
    form = f == kQualInstruction ? 1 : f == kQualSource ? 2 : 0;
  } else if (f) {
    return err_push(kErrKindOfTarget);
  }
  if (!trc_multi_instr_available(form)) return err_push(kErrKindOfTarget);
  int32_t first = 0, last = 0;
  if (range(&first, &last) != 0) return kCmdFailed;
  if (g_list_next_frame < first || g_list_next_frame > last) g_list_next_frame = first;
  int32_t start = g_list_next_frame, end = 0;
  bool end_set = false;
  const int32_t per_block = block_size();
  const bool file = qual(args, kSlotFile);
  const uint16_t kind = qual(args, kSlotKind);
  const std::vector<int32_t> given = file ? std::vector<int32_t>{} : numbers_of(args);
  if (file) {
    const cmd_arg* item = args->count ? args->items[0] : nullptr;
    const char* name = item && item->kind == kind_string && item->cell ? cmd_arg_text(item) : "";
    char path[kPathMax + 1];
    path_add_default_ext(*name ? name : "MULTITRACE.LOG", path, ".log");
    path_make_absolute(path);
    if (int e = DebListOpen(path, qual(args, kSlotAppend) ? 1 : 0, first, last); e != 0) return e;
    DebProgressSetRange(last);
    start = first;
    end = last;
    end_set = true;
  } else if (qual(args, kSlotNext)) {
    trccmd::TraceSearchCondition c{};
    c.from = start;
    c.to = last;
    c.level = 1;
    int32_t hit = 0;
    const int r = search(form, &c, &hit);
    if (r == -1) return kCmdFailed;
    if (r != 0 && r != 2) {
      print_not_found();
      return 0;
    }
    start = hit;
  } else if (kind == kQualGlobal && args->count && args->items[0]->kind == kind_num) {
    const cmd_arg* a = args->items[0];
    const int32_t from = static_cast<int32_t>(num_of(a));
    start = from > 0 ? from : 1;
    if (cmd_arg_is_num_range(a) && cmd_arg_num_range(a)->is_range) {
      const int32_t to = cmd_arg_num_range(a)->last;
      if (to <= 0) return err_push(kErrParameter);
      end = std::min(to, last);
      if (end < start) return err_push(kErrParameter);
      end_set = true;
    }
  } else if (kind != kQualGlobal && !given.empty()) {
    const int32_t b = given[0];
    start = has_fpga_bit() ? trc_multi_block_first(b) : b <= 0 ? 1 : (b - 1) * trc_multi_block_size() + 1;
    if (args->count > 1 && args->items[1]->kind == kind_num) {
      const cmd_arg* p = args->items[1];
      const int32_t centre = start + kCentre;
      const int32_t low = cmd_arg_is_num_range(p) ? cmd_arg_num_range(p)->first : static_cast<int32_t>(num_of(p));
      if (low < kRelativeLow || low > kRelativeHigh) return err_push(kErrParameter);
      start = centre + low;
      if (cmd_arg_is_num_range(p) && cmd_arg_num_range(p)->is_range) {
        const int32_t high = cmd_arg_num_range(p)->last;
        if (high < kRelativeLow || high > kRelativeHigh || centre + high < start) return err_push(kErrParameter);
        end = centre + high;
        end_set = true;
      }
    }
  }
  if (!file && qual(args, kSlotOneFrame)) {
    end = start;
    end_set = true;
  }
  if (!end_set) end = ((start - 1) / per_block + 1) * per_block;
  int result = 0;
  if (last < start || end < first) {
    print_not_found();
  } else {
    result = list_frames(form, std::max(start, first), std::min(end, last), Out{file});
  }
  src_close();
  if (file) {
    if (int e = DebListClose(); e != 0 && result == 0) return e;
  }
  return result;
}

// The size value of a block's frame count; 6 for any other count.
int32_t size_value_of(int32_t frames, uint32_t* value) {
  for (const MultiSize& s : kSizes)
    if (s.frames == frames) {
      *value = s.value;
      return 0;
    }
  return err_push(kErrParameter);
}

}  // namespace

int set_multitrace(const cmd_args* args) {
  if (int e = feature_test(); e != 0) return e;
  if (int e = require_multi(); e != 0) return e;
  const char* text = rest_text(args);
  if (const uint16_t mode = qual(args, 0)) {
    int32_t brk = 0, stop = 0;
    const bool known = known_model();
    if (mode == kQualBreak || mode == kQualNoBreak) {
      if (*text) return err_push(kErrSyntax);
      brk = mode == kQualBreak ? 1 : 0;
      if (known) {
        int current = 0;
        if (int e = trc_get_full_trace_mode(&current); e != 0) return e;
        stop = current;
      }
    } else {
      if (!known) return err_push(kErrQualifier);
      stop = mode == kQualStop ? 1 : 0;
    }
    if (int e = trc_set_full_mode(brk); e != 0) return e;
    if (known) {
      if (int e = trc_set_full_trace_mode(stop); e != 0) return e;
    }
  }
  if (qual(args, 1) == kQualSize) {
    if (!has_fpga_bit()) return err_push(kErrQualifier);
    if (!*text) return err_push(kErrTooFew);
    Reparsed parsed;
    if (int e = parsed.parse(args, kSyntaxSize); e != 0) return e;
    const std::vector<int32_t> n = numbers_of(parsed.args());
    if (n.empty()) return err_push(kErrTooFew);
    uint32_t value = 0;
    if (int e = size_value_of(n[0], &value); e != 0) return e;
    if (trc_set_multi_size(value) != 0 || trc_set_delay2(1) != 0 || trc_set_delay(1, 0) != 0) return kCmdFailed;
  }
  return 0;
}

int enable_multitrace(const cmd_args*) {
  if (int e = feature_test(); e != 0) return e;
  if (int e = require_multi(); e != 0) return e;
  return trc_set_enabled(1);
}

int disable_multitrace(const cmd_args*) {
  if (int e = feature_test(); e != 0) return e;
  if (int e = require_multi(); e != 0) return e;
  return trc_set_enabled(0);
}

int clear_multitrace(const cmd_args*) {
  if (int e = feature_test(); e != 0) return e;
  if (int e = require_multi(); e != 0) return e;
  if (int e = readable_test(); e != 0) return e;
  return trc_clear();
}

// The listing forms decide the capability themselves, so that a model-328
// emulator without the bit still lists its data frames block by block.
int show_multitrace(const cmd_args* args) {
  if (int e = require_multi(); e != 0) return e;
  const uint16_t kind = qual(args, kSlotKind);
  if (qual(args, kSlotSize) && kind != kQualStatus && kind != kQualTime) return show_size();
  if (int e = readable_test(); e != 0) return e;
  if (kind == kQualStatus) return show_status();
  if (kind == kQualTime) return show_time(args);
  return show_listing(args);
}

int search_multitrace(const cmd_args* args) {
  if (int e = feature_test(); e != 0) return e;
  if (int e = require_multi(); e != 0) return e;
  if (int e = readable_test(); e != 0) return e;
  int32_t run_mode = 0;
  if (int e = run_get_mode(&run_mode); e != 0) return e;
  trccmd::TraceSearchCondition c{};
  uint8_t access = (qual(args, kSlotRead) ? 1 : 0) | (qual(args, kSlotWrite) ? 2 : 0) | (qual(args, kSlotCode) ? 4 : 0);
  if ((access & 6) == 6) return err_push(kErrSyntax);
  c.access = access ? access : 7;
  const bool one = qual(args, kSlotOne) == kQualOneFrame;
  const uint16_t f = qual(args, kSlotSearchForm);
  int form = 0;
  if ((f == kQualInstruction || f == kQualSource) && (run_mode == 1 || !has_fpga_bit())) return err_push(kErrRunMode);
  if (has_fpga_bit()) form = f == kQualInstruction ? 1 : f == kQualSource ? 2 : 0;
  int32_t first = 0, last = 0;
  if (range(&first, &last) != 0) return kCmdFailed;
  c.from = first;
  c.reserved0 = 1;
  c.to = last;
  bool byte = false;
  bool odd = false;
  for (uint16_t i = 0; i < args->count; ++i) {
    const cmd_arg* a = args->items[i];
    if (a->kind == kind_maskaddr) {
      const auto* m = reinterpret_cast<const cmd_mask_addr*>(*a->cell);
      c.address = m->address;
      c.address_mask = m->has_mask ? m->mask : 0xFFFFFFu;
      odd = m->address.address & 1;
      if (odd && qual(args, kSlotUnit) == kQualWordUnit) return err_push(kErrParameter);
      byte = odd || qual(args, kSlotUnit) == kQualByteUnit;
    }
  }
  if (const cmd_arg* d = keyword_value(args, kKeyD)) {
    const auto* v = reinterpret_cast<const cmd_mask_data*>(*d->cell);
    uint32_t data = v->value.value.low, mask = v->has_mask ? v->mask.low : 0xFFFFu;
    if (byte) {
      data &= 0xFF;
      mask &= 0xFF;
      if (odd) data <<= 8, mask <<= 8;
    }
    c.data = {0, data, 0};
    c.data_mask = {0, mask, 0};
  }
  if (const cmd_arg* fr = keyword_value(args, kKeyF)) c.from = std::max(static_cast<int32_t>(num_of(fr)), first);
  if (c.to < c.from || !has_fpga_bit()) {
    print_not_found();
    return 0;
  }
  bool any = false;
  for (;;) {
    int32_t hit = 0;
    const int r = search(form, &c, &hit);
    if (r == -1) return kCmdFailed;
    if (r == 4) break;
    if (!any) {
      char header[kRoom] = {};
      if (trc_multi_header(form, header, sizeof header) != 0) return kCmdFailed;
      print(header);
    } else if (DebProgressCheckAbort()) {
      return kCmdStop;
    }
    any = true;
    TraceFrame frame{};
    if (int e = read_frame(form, hit, &frame); e != 0) return e;
    char line[kRoom] = {};
    if (trc_multi_line_text(form, line, sizeof line, hit, &frame) != 0) return kCmdFailed;
    print(line);
    if (hit >= last || one || r == 0) break;
    c.from = hit + 1;
    c.reserved0 = 1;
  }
  if (!any) print_not_found();
  return 0;
}

}  // namespace anlcmd
