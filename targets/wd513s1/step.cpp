// One step of the core: the instruction (or the in-RAM trap), the
// interrupt check, the counters and timers, low power, the next fetch and
// its code events; and the start operations the debugger's execution
// thread drives it with (the run-state query is in line, core.h).
#include <cstddef>
#include <cstring>

#include "targets/wd513s1/core.h"
#include "targets/wd513s1/handlers.h"
#include "targets/wd513s1/interrupt_checks.h"
#include "targets/wd513s1/port_calls.h"

namespace wd513s1 {
namespace {

void age(uint8_t& f, bool keep) {
  if (f == kJustSet)
    f = kActive;
  else if (f == kActive && !keep)
    f = kOff;
}

// Out of line, so that the step tests only that a stop is set.
[[gnu::noinline]] bool ends_step_at_once(int32_t stop) {
  return stop != kStopNone && stop != kStopCodeEvent && stop != kStopDataRead && stop != kStopDataWrite &&
         stop != kStopAborted && stop != kStopRefusedPrefix;
}

// What every step resets before its instruction but the interrupt check
// the instruction may run itself (dispatch).
[[gnu::always_inline]] inline void reset_step(Target& t) {
  t.r[kInterruptTaken] = 0;
  t.step_cycles = 0;
  t.flags.this_step_prefix = false;
  t.flags.idle = false;
  t.flags.io_written = false;
  t.flags.stopped = false;
  t.flags.spare = 0;
}

// What follows every instruction before its checks: the prefixes aged,
// the count, the trace's stop.
[[gnu::always_inline]] inline void count_instruction(Target& t, int32_t traced) {
  // Most steps run with no prefix in force, and an off prefix does not age.
  static_assert(kOff == 0 && offsetof(PrefixState, pending) == offsetof(PrefixState, bank) + 3);
  uint32_t ages;
  std::memcpy(&ages, &t.prefix.bank, sizeof ages);
  if (ages != 0) [[unlikely]] {
    const bool keep = t.flags.this_step_prefix;
    age(t.prefix.bank, keep);
    age(t.prefix.ncc, keep);
    age(t.prefix.cmr, keep);
    age(t.prefix.pending, keep);
  }
  ++t.counter.insns;
  if (traced != 0) set_stop(t, traced);
}

// The instruction's handler and what follows every instruction; in line
// in the long way's step, its one caller.
// (EaState::operand_offset needs no reset: its one user puts it back to 0.)
[[gnu::always_inline]] inline void dispatch(Target& t) {
  t.flags.check_done = false;
  pair_handler(t)(t);
  count_instruction(t, trace_hook(t));
}

// The marks an instruction may leave, the last four of the step's flags
// and the prefix ages, side by side in eight bytes: all 0 after most
// instructions (no stop, no check of its own, no prefix in force, no I/O
// write), so that the short way tests them with one load.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(StepFlags) == 6 && offsetof(StepFlags, io_written) == 2 && offsetof(StepFlags, spare) == 5 &&
              offsetof(Target, prefix) == offsetof(Target, flags) + 6 && offsetof(PrefixState, bank) == 0 &&
              offsetof(PrefixState, pending) == 3);
static_assert(offsetof(Target, step_cycles) == offsetof(Target, r) + 4 * kRegCount &&
              offsetof(Target, flags) == offsetof(Target, step_cycles) + 2);
#pragma GCC diagnostic pop
inline bool no_marks(const Target& t) {
  uint64_t marks;
  std::memcpy(&marks, &t.flags.io_written, sizeof marks);
  return marks == 0;
}

// The interrupt checks, the counters and timers and low power after the
// instruction, made for whether the instruction ran the interrupt check
// itself (Target::flags.check_done, which only an instruction sets), so
// that the step tests it once; 0, or the stop code the step ends with.
template <bool CheckDone>
[[gnu::always_inline]] inline int32_t checks_and_counts(Target& t, const DebPortCallbacks& port_slots) {
  if constexpr (!CheckDone) accept_interrupts(t, t.step_cycles, port_slots);
  check_delayed_interrupt(t, port_slots);
  t.counter.cycles += t.step_cycles;
  port::count_down_timers(t.step_cycles, port_slots);
  if (t.run.low_power != 0) [[unlikely]]
    if (int32_t r = low_power_step(t); r != 0) {
      set_stop(t, r);
      return r;
    }
  // A reset in the low-power step clears the flag.
  if (CheckDone && t.flags.check_done)
    t.flags.check_done = false;
  else
    accept_interrupts(t, 0, port_slots);
  return 0;
}

// What follows the instruction (or the in-RAM trap): the interrupt check,
// the counters and timers, low power, the next fetch and its code events;
// made for an instruction known to have left no mark (no stop, no check
// of its own) too.
template <bool Unmarked = false>
[[gnu::always_inline]] inline int32_t after_instruction(Target& t) {
  if (!Unmarked && t.run.stop != kStopNone) [[unlikely]]
    if (ends_step_at_once(t.run.stop)) return t.run.stop;
  if (t.step_duties & kDutyStackLimits) [[unlikely]]
    check_stack_limits(t);
  const DebPortCallbacks& port_slots = *t.port_slots;
  if (Unmarked || !t.flags.check_done) [[likely]] {
    if (int32_t r = checks_and_counts<false>(t, port_slots); r != 0) return r;
  } else {
    if (int32_t r = checks_and_counts<true>(t, port_slots); r != 0) return r;
  }
  if (int32_t r = fetch_instruction(t); r != 0) [[unlikely]]
    set_stop(t, r);
  if (t.run.stop == kStopNone) [[likely]]
    return check_code_events(t, t.insn_address);
  return t.run.stop;
}

// Where the DIR lies, when a plain byte of the internal RAM (image_byte's
// short case) holds it.
uint64_t plain_dir_address(const Target& t) {
  const uint32_t a = t.chip.dir_address[0], address = a & wvdi::kAddressMask;
  return address <= t.chip.in_ram[0] && address - t.chip.icr_start >= 16 && !is_standby_address(t, address)
             ? a
             : kNoPlainDir;
}

// The views up to date, what the accesses may take without a test and
// where the DIR lies: what the short way of a step takes as found.
void prepare_step(Target& t) {
  page_views(t);
  t.memory.views_checked = true;
  t.memory.fetch_pages = t.memory.views.plain_fetch.get();
  t.memory.plain = t.breaks ? 0 : t.memory.plain_base;
  t.chip.dir_plain_address = plain_dir_address(t);
  t.port_slots = &port::slots();
  t.step_duties &= static_cast<uint8_t>(~kDutyPrepare);
}

// The step the long way: prepared, and with the duties of the core kind.
int32_t step(Target& t) {
  prepare_step(t);
  reset_step(t);
  if (t.step_duties & kDutyStackLimits) {
    t.stack.ssp_before = t.r[kSSP];
    t.stack.usp_before = t.r[kUSP];
  }
  int32_t trapped = -1;
  if (t.step_duties & kDutyInRamTrap) trapped = check_in_ram_trap(t);
  if (trapped > 0) {
    set_stop(t, trapped);
    return trapped;
  }
  if (trapped < 0) dispatch(t);
  return after_instruction(t);
}

int32_t restart_fetch(Target& t) {
  t.run.abort = false;
  t.run.stop = kStopNone;
  t.counter.clear_run();
  const int32_t r = fetch_instruction(t);
  if (r != 0) set_stop(t, r);
  return r;
}

// The short way's step once its instruction left a mark.
[[gnu::noinline]] int32_t after_marked_instruction(Target& t, int32_t traced) {
  count_instruction(t, traced);
  return after_instruction(t);
}

[[gnu::noinline]] int32_t exec_one_long_way(Target& t) {
  if (t.run.stop != kStopNone) return t.run.stop;
  const int32_t r = t.run.low_power == kPowerSleep || t.run.low_power == kPowerStop ? low_power_step(t) : step(t);
  t.run.stop = r;
  t.run.running = false;
  return r;
}

}  // namespace

void count_cycles(Target& t, uint32_t n) { t.counter.cycles += n; }

void clear_counters(Target& t) { t.counter = Counters{}; }

namespace {
[[gnu::noinline]] int32_t fetch_long_way(Target& t, const PageViews& views, uint32_t address) {
  if (!view_executable(views, address) && !(map_kind_at(t, address) & 4)) {
    t.run.fault_address = address;
    return kStopFetch;
  }
  for (int i = 0; i < 2; ++i) {
    uint8_t b = 0xFF;
    const uint32_t a = bank_step(address, static_cast<uint32_t>(i));
    if (!view_read(views, a, &b))
      if (int32_t r = image_read(t, a, &b); r != 0) return r;
    t.fetch[i] = b;
  }
  return 0;
}
}  // namespace

int32_t fetch_instruction_long_way(Target& t) {
  const uint32_t address = t.insn_address;
  // Both bytes in one executable page with a view: no second page lookup.
  // Views out of date are rebuilt the long way.
  const uint32_t page = address >> kViewPageBits, offset = address & kViewOffsetMask;
  if (const PageViews* v = current_page_views(t)) [[likely]]
    if (const uint8_t* p = v->bytes[page];
        p && offset != kViewOffsetMask && (v->kind[page] & (kViewMixedKind | 4)) == 4) {
      t.fetch[0] = p[offset];
      t.fetch[1] = p[offset + 1];
      return 0;
    }
  return fetch_long_way(t, page_views(t), address);
}

// The usual step first: no stop, no abort, no low-power state and no duty
// (core kind 68 or 70, prepared since the last change), tested with two
// loads.
int32_t exec_one(Target& t) {
  static_assert(offsetof(RunControl, abort) == 2 && offsetof(RunControl, low_power) == 3 &&
                offsetof(RunControl, stop) == 4 && sizeof(t.run.stop) == 4);
  uint64_t run_word;
  std::memcpy(&run_word, &t.run, sizeof run_word);
  if ((run_word >> 16 | t.step_duties) != 0) [[unlikely]]
    return exec_one_long_way(t);
  reset_step(t);
  t.flags.check_done = false;
  pair_handler(t)(t);
  const int32_t traced = trace_hook(t);
  int32_t r;
  if (no_marks(t) && traced == 0) [[likely]] {
    ++t.counter.insns;
    r = after_instruction<true>(t);
  } else {
    r = after_marked_instruction(t, traced);
  }
  t.run.stop = r;
  t.run.running = false;
  return r;
}

int32_t start_run(Target& t) {
  const int32_t r = restart_fetch(t);
  if (r == 0) {
    t.run.mode = kRunGo;
    t.run.running = true;
  }
  return r;
}

int32_t start_step(Target& t, bool over) {
  const int32_t r = restart_fetch(t);
  if (r == 0) {
    t.run.step_over_pending = false;
    t.run.running = true;
    t.run.mode = over ? kRunStepOver : kRunStep;
  }
  return r;
}

void set_chip(Target& t, int32_t kind) {
  switch (kind) {
    case cpui::kChipCodeF: t.cycles = kCycleTables[kTable66].data(); break;
    case cpui::kChipCodeBase: t.cycles = kCycleTables[kTable68].data(); break;
    case cpui::kChipCodeL: t.cycles = kCycleTables[kTable64].data(); break;
    case cpui::kChipCodeLX:
    case cpui::kChipCodeFX: t.cycles = kCycleTables[kTable70].data(); break;
    default: return;
  }
  t.core_kind = kind;
  ports_changed(t);
  t.io_kind_66 = kind == cpui::kChipCodeF;
  t.step_duties = static_cast<uint8_t>((t.step_duties & kDutyPrepare) |
                                       (kind == cpui::kChipCodeF ? kDutyStackLimits | kDutyInRamTrap : 0) |
                                       (kind == cpui::kChipCodeL ? kDutyInRamTrap : 0));
}

void record_step_over(Target& t) {
  if (t.run.step_over_pending) return;
  t.run.step_over_return = full_pc(t);
  t.run.step_over_pending = true;
}

void abort_run(Target& t) { t.run.abort = true; }

}  // namespace wd513s1
