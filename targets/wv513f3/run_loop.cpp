#include "targets/wv513f3/run_loop.h"

#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/chained_passes.h"
#include "targets/wv513f3/instruction_duties.h"
#include "targets/wv513f3/sim.h"
#include "targets/wv513f3/step.h"

namespace wv513f3 {
namespace {

inline constexpr uint32_t kRegisterBankBase = 0x180;
inline constexpr uint32_t kRegisterBankSize = 16;

// The inside-a-run flag, which turns a reset into a request, for as long
// as the loop runs.
struct InsideRun {
  explicit InsideRun(Machine& m) : m_(m) { m.run.in_run = true; }
  ~InsideRun() { m_.run.in_run = false; }
  InsideRun(const InsideRun&) = delete;
  InsideRun& operator=(const InsideRun&) = delete;

 private:
  Machine& m_;
};

// The budget of a run that a call-back started inside another, kept for
// the outer run, whose passes go on with their own when the inner ends;
// the outer's short passes counted so far, and counted on from there.
struct OuterBudget {
  explicit OuterBudget(RunState& r)
      : r_(r), left_(r.left), streak_left_(r.streak_left ? r.left : 0), aside_(r.left_aside) {
    if (r.streak_left) end_streak(r, 0);
    r.left_aside = 0;
  }
  ~OuterBudget() {
    r_.left = left_;
    r_.streak_left = streak_left_;
    r_.left_aside = aside_;
    // What the inner run left set ends the outer's chain as it would have
    // had it been set there.
    if (attention_and_stop_flags(r_)) end_chain_early(r_);
  }
  OuterBudget(const OuterBudget&) = delete;
  OuterBudget& operator=(const OuterBudget&) = delete;

 private:
  RunState& r_;
  uint32_t left_, streak_left_, aside_;
};

// A pass of the CPU in a low-power state: no instruction, no count; the
// events advance by one cycle, which is how a request wakes the CPU.
[[gnu::noinline]] void low_power_pass(Machine& m) {
  if (m.events.processing) SimAdvanceEvents(m, 1);
}

[[gnu::noinline]] void plugin_start(Machine& m) {
  const uint32_t record[2] = {m.run.current_cell->address, static_cast<uint32_t>(m.run.cycles)};
  m.run.plugin->start(record);
}

[[gnu::noinline]] void plugin_end(Machine& m) { plugin_step(m); }

// After an instruction that took cycles: the events, then the interval
// source; either may take an interrupt.
[[gnu::noinline]] void advance_time(Machine& m, uint32_t cycles) {
  if (m.run.attention & kAttendEvents) SimAdvanceEvents(m, cycles);
  if (m.events.interval_counter) SimTickIntervalInterrupt(m);
}

// The other cores' reset during a run: the reset vector read as an
// interrupt's vector is (its hook, read break, mark, data trace and wait
// cycles; a refused read stops the run with 9), the branch into the trace,
// and the register reset at the vector's address. False when the run
// stops: no code at that address (12), or a read break on the vector,
// which is taken all the same.
bool reset_through_vector(Machine& m) {
  RunState& r = m.run;
  constexpr uint32_t kBank = kResetVectorAddress >> 16;
  uint32_t vector = 0;
  r.cycles += SimReadVectorAt(m, kBank, m.banks.data[kBank], m.banks.cells[kBank], kResetVectorAddress & 0xFFFF,
                              &vector);
  const uint32_t target = vector & kAddressMask;
  trace_branch_from(m, r.reset_from, target);
  m.cpu.pcb = static_cast<uint8_t>(target >> 16);
  m.cpu.pc = static_cast<uint16_t>(target);
  refresh_bank_cache(m);
  if (!r.program.cells) {
    r.stop_flags = kStopNoCode;
    r.stop_address = target;
    return false;
  }
  reset_registers(m, target);
  r.current_cell = &r.program.cells[m.cpu.pc];
  return r.stop_flags == 0;
}

// The reset a program requested during the instruction, carried out now;
// the run goes on at the reset address. False when that address has no
// cells, the stop flags then saying 12.
[[gnu::noinline]] bool carry_out_reset(Machine& m) {
  RunState& r = m.run;
  r.stop_flags = 0;
  r.stop_address = 0;
  if (!m.profile->tbr_vectors) return reset_through_vector(m);
  if (!reset_cpu_in_place(m)) return true;
  // The trace sees the reset as a branch from the instruction that asked
  // for it, so that the instruction trace does not run on across it.
  trace_branch_from(m, r.reset_from, uint32_t{m.cpu.pcb} << 16 | m.cpu.pc);
  if (!r.program.cells) {
    r.stop_flags = kStopNoCode;
    r.stop_address = uint32_t{m.cpu.pcb} << 16 | m.cpu.pc;
    return false;
  }
  r.current_cell = &r.program.cells[m.cpu.pc];
  return true;
}

[[gnu::noinline]] void stop_without_code(Machine& m, const SimMemoryCell* c) {
  m.run.stop_flags = kStopNoCode;
  m.run.stop_address = c->address;
}

// The code break of the instruction the run arrives at: counted, its
// call-back told when the count reaches the limit, the run stopped then
// when the break stops; true when it does.
[[gnu::noinline]] bool code_break_stops(Machine& m, const SimMemoryCell* c, DecodedInsn* e) {
  RunState& r = m.run;
  const auto before = static_cast<uint32_t>(e->hit_count);
  e->hit_count = static_cast<int32_t>(before + 1);
  if (before != e->limit) {
    r.code_hit = e;
    r.code_hit_address = c->address;
    return false;
  }
  if (e->on_hit) e->on_hit(0, c->address);
  if (!(e->break_flags & kBreakStops)) return false;
  r.stop_address = c->address;
  r.code_hit = e;
  r.code_hit_address = c->address;
  r.stop_flags |= kStopCodeBreak;
  return true;
}

inline constexpr uint64_t kStopOrTime = uint64_t{0xFFFFFFFFu} << 32 | kAttendEvents | kAttendInterval;

}  // namespace

uint32_t take_long_way(Machine* m, DecodedInsn*) {
  m->run.attention |= kAttendLongWay;
  return 0;
}

namespace {

// A pass with the plug-in's instruction events around the instruction.
[[gnu::noinline]] uint32_t step_with_plugin(Machine& m) {
  plugin_start(m);
  const uint32_t cycles = step_instruction(m);
  plugin_end(m);
  return cycles;
}

// The duties of a pass before its instruction, in the attention word.
inline constexpr uint32_t kAttendBefore = kAttendLowPower | kAttendPlugin;
// Whatever sends a pass off the common path after its instruction: a
// stop, time to advance, a duty before the next instruction, or an entry
// that stood in for its instruction.
inline constexpr uint64_t kAnyDuty = kStopOrTime | kAttendBefore | kAttendLongWay;
// Every attention bit is a duty, so that the inner loop tests the word
// whole.
static_assert(kAnyDuty == (uint64_t{0xFFFFFFFFu} << 32 | kAttendLowPower | kAttendPlugin | kAttendEvents |
                           kAttendInterval | kAttendLongWay));

enum class Arrival : uint8_t { kGoOn, kStopped, kBudgetUsed };

// The end of a pass: the current cell and its entry read for the next
// pass, the code break of the instruction arrived at, the pass taken from
// the budget. The budget is taken when a pass ends, so that a stop leaves
// it with the stopping pass still in it.
[[gnu::always_inline]] inline Arrival arrive(Machine& m, SimMemoryCell*& c, DecodedInsn*& e, uint32_t& left) {
  RunState& r = m.run;
  c = r.current_cell;
  e = c->decoded;
  if (!has_entry(*c)) [[unlikely]] {
    // A code cell of a bank whose entries are not made yet has no break;
    // its entry (kNoEntry) is not decoded, so that the step decodes.
    if (!(c->flags & kCellCode)) {
      stop_without_code(m, c);
      return Arrival::kStopped;
    }
  } else if (e->break_flags & kBreakArmed) [[unlikely]] {
    if (code_break_stops(m, c, e)) return Arrival::kStopped;
    c = r.current_cell;
    e = c->decoded;
  }
  return --left == 0 ? Arrival::kBudgetUsed : Arrival::kGoOn;
}

// What a pass off the common path answers: the cycles of the instruction
// it stepped, or how the passes end; kDutyBefore sends the next pass to
// the duties before its instruction.
enum class PassEnd : uint32_t { kStepped, kStopped, kBudgetUsed, kDutyBefore };
struct Pass {
  uint32_t cycles;
  PassEnd end;
};

Pass ended(Arrival a) { return {0, a == Arrival::kStopped ? PassEnd::kStopped : PassEnd::kBudgetUsed}; }

// The arrival in full and the step of the instruction arrived at. After
// an arrival the current cell is the one to step and its entry the one
// the cell points at.
Pass arrive_and_step(Machine& m, uint32_t& left) {
  SimMemoryCell* c;
  DecodedInsn* e;
  if (const Arrival a = arrive(m, c, e, left); a != Arrival::kGoOn) return ended(a);
  return {step_entry(m, c, e), PassEnd::kStepped};
}

// The duties after an instruction that took the cycles (a stop, the reset
// it asked for, time to advance), then the arrival, and the step when no
// duty comes before it.
Pass duties_then_step(Machine& m, uint32_t cycles, uint32_t& left) {
  RunState& r = m.run;
  uint32_t attention = r.attention;
  if (r.stop_flags) {
    if (!(r.stop_flags & kStopReset) || !carry_out_reset(m)) return {0, PassEnd::kStopped};
    attention = r.attention;
  }
  if ((attention & (kAttendEvents | kAttendInterval)) && cycles) {
    advance_time(m, cycles);
    attention = r.attention;
  }
  SimMemoryCell* c;
  DecodedInsn* e;
  if (const Arrival a = arrive(m, c, e, left); a != Arrival::kGoOn) return ended(a);
  if (attention & kAttendBefore) return {0, PassEnd::kDutyBefore};
  return {step_entry(m, c, e), PassEnd::kStepped};
}

// The pass after the inner loop's that found the attention word or the
// stop flags set, or took the last of the budget (leaving it at 0): the
// duties after the instruction and the
// arrival in full, with the budget's last pass given back; or, when the
// entry called stood in for its instruction (take_long_way: nothing ran,
// its pass was taken and counted, and the duties were done before it),
// the arrival in full again.
[[gnu::noinline]] Pass long_pass(Machine& m, uint32_t cycles) {
  RunState& r = m.run;
  if (r.left == 0) r.left = 1;
  if (r.attention & kAttendLongWay) {
    r.attention &= ~kAttendLongWay;
    ++r.left;
    --r.instructions;
    return arrive_and_step(m, r.left);
  }
  return duties_then_step(m, cycles, r.left);
}

// The passes on the short way from the entry e, whose pass is taken from
// the budget: each entry's dispatch called, which on the short way runs
// its instruction and the passes after it itself (chained_passes.h), its
// instructions counted, until the attention word or the stop flags are
// set or the budget is used (left at 0); answers the cycles of the last
// instruction. A cell without an entry has kNoEntry, which stands in like
// any entry that may not run. The budget stays in memory, where an
// abandoning stop finds it.
// The instructions are counted by the budget taken (RunState::streak_left)
// and added to the count when the passes end, out of line, so that the
// passes keep no copy of the budget.
// When the attention word or the stop flags ended them the last
// instruction's pass is not taken yet; when the budget did, it is and
// none is left.
// A chain is given at most kChainChunk passes of the budget, the rest set
// aside (RunState::left_aside) with the streak's start lowered by as
// much, so that the count of the passes taken reads the same while it
// runs; a chain that used its chunk goes on with the next.
// (The barrier makes the count read the budget afresh, so that the chain
// decrements it in memory without keeping a copy.)
inline void passes_end(RunState& r) {
  asm volatile("" ::: "memory");
  end_streak(r, r.left != 0);
}

[[gnu::noinline]] uint32_t short_passes(Machine& m, DecodedInsn* e) {
  RunState& r = m.run;
  r.streak_left = r.left;
  for (;;) {
    const uint32_t aside = r.left > kChainChunk ? r.left - kChainChunk : 0;
    r.left -= aside;
    r.streak_left -= aside;
    r.left_aside = aside;
    // A chain that take_long_way ended leaves cycles that the long way's
    // pass does not use.
    e->dispatch(&m, e);
    const auto cycles = static_cast<uint32_t>(r.chain_cycles);
    take_back_aside(r);
    if (attention_and_stop_flags(r)) [[unlikely]] {
      // The pass that set them is not taken from the budget, but counted;
      // the one take_long_way stood in for was taken before it was called.
      if (r.attention & kAttendLongWay) {
        passes_end(r);
      } else {
        end_streak(r, 0);
        ++r.left;
      }
      return cycles;
    }
    if (r.left == 0) [[unlikely]] {
      passes_end(r);
      return cycles;
    }
    e = r.current_cell->decoded;
  }
}

// The passes of a run, the budget in RunState::left; true when a stop
// ended them, false when the budget ran out. An abandoning stop leaves by
// RunExit instead. The one test of the attention word and the stop flags
// after an instruction also covers the duties before the next one, so
// that the passes without a duty run on the short way and test the word
// once. There the call of the entry arrived at stands for the arrival's
// tests and the step's: an entry that is not decoded, has a hook to tell,
// an armed break or an old stamp calls take_long_way, which sends the
// pass the long way (DecodedInsn::dispatch). The pass that takes the last
// of the budget goes the long way too, out of line.
bool run_passes(Machine& m) {
  RunState& r = m.run;
  if (r.left == 0) return false;
  uint32_t attention = r.attention;
  for (;;) {
    // A pass that may have a duty before its instruction; its cell and
    // entry read afresh, as whatever ran before may have moved them.
    if (attention & kAttendLowPower) [[unlikely]] {
      low_power_pass(m);
      attention = r.attention;
      if (--r.left == 0) return false;
      continue;
    }
    uint32_t cycles = (attention & kAttendPlugin)
                          ? step_with_plugin(m)
                          : step_entry(m, r.current_cell, r.current_cell->decoded);
    for (;;) {
      // The attention word and the stop flags with one load.
      if (attention_and_stop_flags(r) == 0 && --r.left != 0) [[likely]]
        cycles = short_passes(m, r.current_cell->decoded);
      const Pass next = long_pass(m, cycles);
      if (next.end == PassEnd::kStepped) {
        cycles = next.cycles;
        continue;
      }
      if (next.end != PassEnd::kDutyBefore) return next.end == PassEnd::kStopped;
      attention = r.attention;
      break;
    }
  }
}

}  // namespace

uint32_t RunLoop(Machine& m, uint32_t& budget) {
  RunState& r = m.run;
  Cpu& cpu = m.cpu;
  refresh_bank_cache(m);
  SimMemoryCell* const cells = r.program.cells;
  if (!cells || !(cells[cpu.pc].flags & kCellCode)) {
    r.stop_flags = kStopNoCode;
    r.stop_address = uint32_t{cpu.pcb} << 16 | cpu.pc;
    return kRunNoCode | cpu.low_power;
  }
  // The executors reach the general registers through the register-bank
  // pointer, which bank 0 without memory leaves null.
  if (!cpu.register_bank) {
    r.stop_flags = kStopReadRefused;
    r.stop_address = kRegisterBankBase + (cpu.rp & 0x1F) * kRegisterBankSize;
    return kRunBadRead | cpu.low_power;
  }
  reset_remembered_breaks(m);
  r.stop_flags = 0;
  r.stop_address = 0;
  clear_decode_state(m);
  r.current_cell = &cells[cpu.pc];
  refresh_attention(m);

  const OuterBudget outer(r);
  r.left = budget;
  bool stopped = false;
  {
    const InsideRun inside(m);
    try {
      stopped = run_passes(m);
    } catch (const RunExit&) {
      // The instruction that stopped is not counted.
      if (r.streak_left) end_streak(r, 0);
      take_back_aside(r);
      stopped = true;
    }
  }
  // What the last instructions wrote into code in the register banks is
  // dropped before anyone looks at the entries.
  if (cpu.code_in_register_banks) settle_register_writes(m);
  budget = stopped ? r.left : 0;
  // A transfer that failed for want of its bank leaves PCB:PC at its target
  // and the current cell behind.
  if (const SimMemoryCell* c = r.current_cell; c && (c->address >> 16) == cpu.pcb) cpu.pc = c->address & 0xFFFF;
  return run_status_of(r.stop_flags) | cpu.low_power;
}

}  // namespace wv513f3
