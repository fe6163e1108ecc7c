// SEARCH TRACE: the frames whose address, data and access match, each
// listed as the form shows it.
#include <algorithm>
#include <cstring>
#include <vector>

#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/break_common.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/trace_common.h"
#include "debugger/engine/commands/trace_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/engine/trace/trace_listing.h"

using namespace trccmd;
using brkcmd::qual;

namespace {

inline constexpr uint16_t kKeyData = 0x4400, kKeyFrame = 0x4700;
inline constexpr int32_t kRunModeInternalRom = 1;
inline constexpr int kFrameSlots = 8;

struct Search {
  int form = 1;
  bool one_frame = false;
  uint16_t size = 0;
  TraceSearchCondition cond;
};

// The qualifiers: 0 with the search's form and access, or the refusal.
int qualifiers(const cmd_args* args, Search* s) {
  const bool emu = is_emulator(), m336 = model() == kModel336;
  const bool reads = qual(args, 0) == kQualRead, writes = qual(args, 1) == kQualWrite, fetches = qual(args, 2) == kQualCode;
  const bool level = qual(args, 6) == kQualLevel;
  const uint16_t form = qual(args, 5);
  s->size = qual(args, 4);
  s->one_frame = qual(args, 3) == kQualOneFrame;
  const bool narrowed = reads || writes || fetches || s->size || level;
  int32_t run_mode = 0;
  if (emu) {
    if (m336 && narrowed) return err_push(kErrKindOfTarget);
    if (m336 && form == kQualCycle) return err_push(kErrQualifier);
    if (!m336 && form == kQualRawData) return err_push(kErrQualifier);
    if (int r = run_get_mode(&run_mode); r != 0) return r;
  } else if (narrowed) {
    return err_push(kErrKindOfTarget);
  }
  if (writes && fetches) return err_push(kErrSyntax);
  if (level && s->size) return err_push(kErrQualifier);
  s->cond.access = uint8_t((reads ? 1 : 0) | (writes ? 2 : 0) | (fetches ? 4 : 0));
  if (emu && s->cond.access == 0) s->cond.access = 7;
  s->cond.level = level ? 1 : 0;
  if (!form) {
    s->form = emu ? 0 : 1;
    return 0;
  }
  if (!emu) return err_push(kErrKindOfTarget);
  if (form == kQualInstruction) {
    if (run_mode == kRunModeInternalRom && !m336) return err_push(kErrRunMode);
    s->form = 1;
  } else {
    s->form = 0;
  }
  return 0;
}

// The address, d= and f= items in the order given.
int items(const cmd_args* args, Search* s, int32_t first) {
  TraceSearchCondition& c = s->cond;
  for (uint16_t i = 0; i < args->count; ++i) {
    const cmd_arg* item = args->items[i];
    if (item->kind == kind_maskaddr && item->cell) {
      const auto* m = reinterpret_cast<const cmd_mask_addr*>(*item->cell);
      c.address = m->address;
      c.address_mask = m->has_mask ? m->mask : 0xFFFFFF;
      // The emulator's bus is 16 bits wide: an odd address is its high byte.
      if (is_emulator() && (c.address.address & 1)) {
        if (s->size == kQualWordUnit) return err_push(kErrParameter);
        if (!s->size) s->size = kQualByteUnit;
      }
    } else if (item->kind == kKeyData && i + 1 < args->count && args->items[i + 1]->cell) {
      const auto* m = reinterpret_cast<const cmd_mask_data*>(*args->items[++i]->cell);
      uint32_t data = m->value.value.low, mask = m->has_mask ? m->mask.low : 0xFFFF;
      if (s->size == kQualByteUnit) {
        data &= 0xFF;
        mask &= 0xFF;
        if (c.address.address & 1) {
          data <<= 8;
          mask <<= 8;
        }
      }
      c.data = i64_make(0, data);
      c.data_mask = i64_make(0, mask);
    } else if (item->kind == kKeyFrame && i + 1 < args->count && args->items[i + 1]->cell) {
      c.from = std::max(int32_t(cmd_arg_value(args->items[++i])->value.low), first);
    }
  }
  return 0;
}

// The hit's line: 0 with it printed, or the reader's result.
int print_hit(int form, int32_t n) {
  TraceFrame f{};
  if (int r = form == 0 ? trc_read_data(n, 1, &f) : trc_read_instr(n, 1, &f); r != 0) return r;
  if (model() == kModel336) {
    std::vector<char> slots(size_t(kFrameSlots) * (kTraceLineRoom + 1));
    int count = 0;
    if (int r = trc_frame_text(slots.data(), kTraceLineRoom, kFrameSlots, &count, form, n, &f, src_mode_get()); r != 0)
      return r;
    if (count > 0) DebPrintText(slots.data());
    return 0;
  }
  char line[kTraceLineRoom];
  const int r = form == 0 ? trc_data_line_text(line, sizeof line, n, &f) : trc_format_line(form, line, sizeof line, n, &f);
  if (r != 0) return kCmdFailed;
  if (line[0]) DebPrintText(line);
  return 0;
}

int run_search(Search& s) {
  int32_t from = s.cond.from;
  const int32_t to = s.cond.to;
  bool any = false;
  int result = kCmdDone;
  for (;;) {
    // The search rewrites the record's frame numbers as the target counts.
    TraceSearchCondition cond = s.cond;
    cond.from = from;
    WvdiTraceSearch c{};
    std::memcpy(&c, &cond, sizeof c);
    int32_t hit = 0;
    const int r = s.form == 0 ? trc_search_data(&c, &hit) : trc_search_instr(&c, &hit);
    if (r != 0 && r != 2) {
      if (r != 4) result = r;
      break;
    }
    if (!any) {
      char header[kTraceLineRoom];
      if ((s.form == 0 ? trc_data_header(header, sizeof header) : trc_instr_header(1, header, sizeof header)) == 0)
        DebPrintText(header);
    } else if (DebProgressCheckAbort()) {
      result = kCmdStop;
      break;
    }
    any = true;
    if (int p = print_hit(s.form, hit); p != 0) {
      result = p;
      break;
    }
    if (hit >= to || s.one_frame || r == 0) break;
    from = hit + 1;
  }
  if (!any && result == kCmdDone) print_not_found();
  return result;
}

}  // namespace

int cmd_search_trace(const cmd_args* args) {
  if (is_emulator() && evt_require_mode(0) != 0) return kCmdFailed;
  if (int r = running_test(); r != 0) return r;
  Search s;
  if (int r = qualifiers(args, &s); r != 0) return r;
  if (trc_refresh() != 0) return kCmdFailed;
  int32_t first = 0, last = -1;
  if (int r = s.form == 0 ? trc_data_range(&first, &last) : trc_instr_range(&first, &last); r != 0) return r;
  s.cond.from = first;
  s.cond.to = last;
  if (int r = items(args, &s, first); r != 0) return r;
  int result = kCmdDone;
  if (s.cond.to < s.cond.from) print_not_found();
  else result = run_search(s);
  src_close();
  return result;
}
