// SET BREAK: a code break by the syntax of the target's model, the
// default kind of model 336, and the data-watch event of model 328.
#include <cstring>

#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/commands/break_commands.h"
#include "debugger/engine/commands/break_common.h"
#include "debugger/engine/errors.h"

namespace brkcmd {
namespace {

// Slots of SET BREAK.
inline constexpr int kSlotKind = 0, kSlotSize = 1, kSlotRead = 2, kSlotWrite = 3, kSlotStop = 4, kSlotDefault = 5;

// Optional items keep their order; a list lets an earlier one be left out.
constexpr const uint32_t* kSyntax336 = desc<"maskaddr {num}">();
constexpr const uint32_t* kSyntaxDataWatch = desc<"addr maskaddr {d= maskdata; !d= maskdata; braced}">();
constexpr const uint32_t* kSyntaxPlain = desc<"addr num~? {braced}">();

deb_addr address_of(const cmd_args* a) { return cmd_arg_expr(a->items[0])->start; }

int set_336(const cmd_args* command, const cmd_args* a) {
  const uint16_t kind = qual(command, kSlotKind);
  if (kind == kQualDataWatch || qual(command, kSlotStop)) return err_push(kErrKindOfTarget);
  const auto* m = reinterpret_cast<const cmd_mask_addr*>(*a->items[0]->cell);
  BreakRecord r{};
  r.address = m->address;
  r.end_address = m->has_mask ? m->mask : kAllOnes;
  r.access = 4;
  r.hardware = kind == kQualHard ? 1 : kind == kQualSoft ? 0 : brk_get_soft_mode() == 1 ? 1 : 0;
  r.count = 1;
  r.stop = 1;
  if (const cmd_arg* n = item_of_kind(a, kind_num)) {
    if (brk_get_soft_mode() != 1) return err_push(kErrParameter);
    r.hardware = 1;
    if (int e = pass_count_of(n, &r.count); e != 0) return e;
  }
  return brk_set(&r);
}

// The data-watch event the data-watch listing of model 328 reads back.
int set_data_watch(const cmd_args* command, const cmd_args* a) {
  if (int e = event_mode_check(); e != 0) return e;
  if (item_of_kind(a, kind_braced)) return err_push(kErrParameter);
  evbrk_record r{};
  r.state = 1;
  r.code_address = address_of(a);
  const auto* m = reinterpret_cast<const cmd_mask_addr*>(*a->items[1]->cell);
  r.data_address = m->address;
  r.addr_mask = m->has_mask ? m->mask : kAllOnes;
  r.size = qual(command, kSlotSize) == 4097 ? 1 : 0;
  r.access = (qual(command, kSlotRead) ? 1 : 0) | (qual(command, kSlotWrite) ? 2 : 0);
  if (r.access == 0) r.access = 3;
  for (uint16_t i = 2; i + 1 < a->count; ++i) {
    const uint16_t k = a->items[i]->kind;
    if (k != kKeyData && k != kKeyNotData) continue;
    const auto* d = reinterpret_cast<const cmd_mask_data*>(*a->items[i + 1]->cell);
    r.data_cond = 1;
    r.negate = k == kKeyNotData;
    r.data = d->value.value;
    r.data_mask = d->has_mask ? d->mask : i64_value{0, kAllOnes, 0};
    break;
  }
  // Without event tables the slot service fails without a word: the set
  // must not look done.
  const int32_t pending = err_count();
  const int x = evt_set_kind1(&r);
  if (x != 0 && err_count() == pending) return err_push(kErrBreakNotSet);
  return x;
}

int set_plain(const cmd_args* command, const cmd_args* a) {
  const uint16_t kind = qual(command, kSlotKind);
  if (kind == kQualHard || kind == kQualSoft) return err_push(kErrQualifier);
  const bool emulator = is_emulator();
  const int32_t m = model();
  if (kind == kQualDataWatch) {
    if (emulator && m == kModel328) return set_data_watch(command, a);
    return err_push(kErrKindOfTarget);
  }
  BreakRecord r{};
  r.address = address_of(a);
  r.access = 4;
  r.hardware = emulator ? 1 : 0;
  r.count = 1;
  r.stop = qual(command, kSlotStop) == kQualNoBreak ? 0 : 1;
  const cmd_arg* count = item_of_kind(a, kind_num);
  const cmd_arg* block = item_of_kind(a, kind_braced);
  if (emulator && (m == kModel320 || m == kModel328)) {
    if (count || block) return err_push(kErrParameter);
    return brk_set(&r);
  }
  if (count && (brk_kind_flags() & 1)) {
    if (emulator) return err_push(kErrParameter);
    if (int e = pass_count_of(count, &r.count); e != 0) return e;
  }
  if (block) {
    if (emulator) return err_push(kErrParameter);
    r.command = cmd_arg_text(block);  // the list keeps its own copy
  }
  return brk_set(&r);
}

}  // namespace

int set_break(const cmd_args* command) {
  const bool m336 = model() == kModel336;
  if (qual(command, kSlotDefault)) {
    if (!m336) return err_push(kErrQualifier);
    brk_set_soft_mode(qual(command, kSlotKind) == kQualSoft ? 0 : 1);
    return 0;
  }
  if (int e = refuse_empty_while_running(); e != 0) return e;
  const bool data_watch = qual(command, kSlotKind) == kQualDataWatch;
  Reparsed parsed;
  if (int e = parsed.parse(command, m336 ? kSyntax336 : data_watch ? kSyntaxDataWatch : kSyntaxPlain); e != 0)
    return e;
  return m336 ? set_336(command, parsed.args()) : set_plain(command, parsed.args());
}

}  // namespace brkcmd
