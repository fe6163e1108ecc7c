// SET DATABREAK by the syntax of the target: the simulator's pass count
// and command block, the data condition of models 320 and 328, and the
// masks, sizes and bus masters of model 336.
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/commands/break_commands.h"
#include "debugger/engine/commands/break_common.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"

namespace brkcmd {
namespace {

inline constexpr int kSlotRead = 0, kSlotWrite = 1, kSlotSize = 2, kSlotStop = 3, kSlotCpu = 4, kSlotDma = 5;
inline constexpr int32_t kSizeByte = 0, kSizeWord = 1, kSizeFree = 3;

constexpr const uint32_t* kSyntax336 = desc<"maskaddr num~? {d= maskdata; !d= maskdata}">();
constexpr const uint32_t* kSyntax328 = desc<"addr {d= maskdata; braced}">();
constexpr const uint32_t* kSyntaxOtherEmulator = desc<"addr {braced}">();
constexpr const uint32_t* kSyntaxSimulator = desc<"addr num~? {braced}">();

int32_t access_of(const cmd_args* command) {
  const int32_t a = (qual(command, kSlotRead) ? 1 : 0) | (qual(command, kSlotWrite) ? 2 : 0);
  return a ? a : 3;
}

int32_t stop_of(const cmd_args* command) { return qual(command, kSlotStop) == kQualNoBreak ? 0 : 1; }

// The value after a "d" or "!d" keyword, its mask all ones when none was
// written; the keyword's code, or 0 without one.
uint16_t data_condition(const cmd_args* a, BreakRecord* r) {
  for (uint16_t i = 1; i + 1 < a->count; ++i) {
    const uint16_t k = a->items[i]->kind;
    if (k != kKeyData && k != kKeyNotData) continue;
    const auto* d = reinterpret_cast<const cmd_mask_data*>(*a->items[i + 1]->cell);
    r->value = d->value.value;
    r->mask = d->has_mask ? d->mask : i64_value{0, kAllOnes, 0};
    return k;
  }
  return 0;
}

int set_simulator(const cmd_args* command, const cmd_args* a) {
  if (!run_is_normal()) return err_push(kErrRunMode);
  if (qual(command, kSlotSize) || qual(command, kSlotCpu) || qual(command, kSlotDma)) return err_push(kErrQualifier);
  const bool emulator = is_emulator();
  BreakRecord r{};
  r.address = cmd_arg_expr(a->items[0])->start;
  r.access = access_of(command);
  r.stop = stop_of(command);
  r.count = 1;
  // No size is asked for: every size is watched. A size outside the
  // target's sizes would watch nothing and the break would never stop.
  r.compare_mode = kSizeFree;
  if (const cmd_arg* n = item_of_kind(a, kind_num); n && (brk_kind_flags() & 1)) {
    if (emulator) return err_push(kErrParameter);
    if (int e = pass_count_of(n, &r.count); e != 0) return e;
  }
  // Emulators of this group take a block by their syntax and ignore it.
  if (const cmd_arg* block = item_of_kind(a, kind_braced); block && !emulator) r.command = cmd_arg_text(block);
  return brk_set_data(&r);
}

int set_328(const cmd_args* command, const cmd_args* a) {
  if (!run_is_normal()) return err_push(kErrRunMode);
  if (qual(command, kSlotCpu) || qual(command, kSlotDma) || qual(command, kSlotSize) == kQualSizeFree)
    return err_push(kErrQualifier);
  BreakRecord r{};
  r.address = cmd_arg_expr(a->items[0])->start;
  r.access = access_of(command);
  r.stop = stop_of(command);
  r.count = 1;
  r.compare_mode = qual(command, kSlotSize) == 4097 ? kSizeWord : kSizeByte;
  if (a->count > 1) {
    r.compare = 1;
    if (a->items[1]->kind != kKeyData || data_condition(a, &r) == 0) r.value = r.mask = i64_value{};
  }
  return brk_set_data_ex(&r);
}

int set_336(const cmd_args* command, const cmd_args* a) {
  if (qual(command, kSlotStop)) return err_push(kErrQualifier);
  const auto* m = reinterpret_cast<const cmd_mask_addr*>(*a->items[0]->cell);
  BreakRecord r{};
  r.address = m->address;
  r.end_address = m->has_mask ? m->mask : kAllOnes;
  r.count = 1;
  if (a->count > 1 && a->items[1]->kind == kind_num)
    if (int e = pass_count_of(a->items[1], &r.count); e != 0) return e;
  r.access = access_of(command);
  r.word24 = (qual(command, kSlotCpu) ? 1 : 0) | (qual(command, kSlotDma) ? 2 : 0);
  if (r.word24 == 0) r.word24 = 1;
  const uint16_t size = qual(command, kSlotSize);
  if (size == 4097) {
    r.compare_mode = kSizeWord;
    if (eva_chip_is_new() && (r.address.address & 1)) return err_push(kErrOddWord);
  } else {
    r.compare_mode = size == 4096 ? kSizeByte : kSizeFree;
  }
  if (a->count >= 3) {
    r.compare = 1;
    r.word26 = data_condition(a, &r) == kKeyNotData ? 1 : 0;
  }
  r.stop = 1;
  return brk_set_data_ex(&r);
}

}  // namespace

int set_databreak(const cmd_args* command) {
  if (int e = refuse_empty_while_running(); e != 0) return e;
  const int32_t m = model();
  const bool emulator = is_emulator();
  const bool m336 = m == kModel336;
  const bool m328 = emulator && (m == kModel320 || m == kModel328);
  const uint32_t* syntax = m336 ? kSyntax336 : m328 ? kSyntax328 : emulator ? kSyntaxOtherEmulator : kSyntaxSimulator;
  Reparsed parsed;
  if (int e = parsed.parse(command, syntax); e != 0) return e;
  if (m336) return set_336(command, parsed.args());
  if (m328) return set_328(command, parsed.args());
  return set_simulator(command, parsed.args());
}

}  // namespace brkcmd
