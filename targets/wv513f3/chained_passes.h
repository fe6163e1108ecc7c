// The short way threaded through the executors: an entry on the short way
// dispatches to a chained form of its executor, which after the
// instruction does the run loop's work for the pass itself (its cycles
// into the count, the pass taken from the budget, which stands for the
// test of the attention word and the stop flags too) and then calls the next entry's dispatch word, so that a run of
// short passes costs no call and return of the loop's per instruction.
// The passes return to the loop only when they must end: attention or a
// stop raised, the budget (a chunk of it) used, or the next entry is
// take_long_way, which raises kAttendLongWay and returns.
//
// The chain's depth is bounded by the chunk the loop gives it
// (kChainChunk passes), not by tail calls, which an unoptimized build and
// an executor with a guard to destroy do not make.
#pragma once

#include <cstdint>

#include "targets/wv513f3/machine.h"

namespace wv513f3 {

// The most passes a chain runs before it returns to the run loop: enough
// that the loop's work for a chunk is a small share of its passes, few
// enough that a chain without tail calls (an unoptimized build, a run of
// guarded executors) keeps its frames within a thread's usual stack.
inline constexpr uint32_t kChainChunk = 256;

// The end of a chained pass whose instruction took the cycles and left
// next as the current cell: the work of the run loop's pass, then the
// next entry's dispatch. The chain's last instruction leaves its cycles
// in RunState::chain_cycles, so that the pass that goes on keeps no copy
// of them for an answer. An executor that has next in a register passes
// it, so that the current cell need not be read back after stores of
// bytes, which could have changed it for all the compiler knows.
// The cycles come as wide as the count: an executor that loads them
// widens them in the load, where g++ would otherwise keep the narrow
// value and copy it into a wide register, one move more a pass.
[[gnu::always_inline]] inline uint32_t chain_on_to(Machine* m, SimMemoryCell* next, uint64_t cycles) {
  RunState& r = m->run;
  r.cycles += cycles;
  // Whatever set the attention word or the stop flags cut the chunk to
  // this pass (end_chain_early), so that the budget's test is the only one.
  if (--r.left == 0) [[unlikely]] {
    r.chain_cycles = cycles;
    return 0;
  }
  DecodedInsn* const n = next->decoded;
  return n->dispatch(m, n);
}

// The same, the current cell read next to the executor's store of it, so
// that it need not be read back after the counts.
[[gnu::always_inline]] inline uint32_t chain_on(Machine* m, uint32_t cycles) {
  // Widened once for both stores, for the reason above.
  return chain_on_to(m, m->run.current_cell, uint64_t{cycles});
}

// The chained form of an executor that has none of its own: the executor
// called, then the chain's work.
uint32_t chain_through_executor(Machine* m, DecodedInsn* e);

// Lists the chained form of an executor (at load time, by ChainedForm).
bool list_chained_form(SimExecutor plain, SimExecutor chained);
// The chained form listed for the executor, or chain_through_executor.
SimExecutor chained_form_of(SimExecutor plain);

// Naming ChainedForm<P, C>::listed from P's body lists C as P's chained
// form when the module loads; it costs P nothing as it runs.
template <SimExecutor Plain, SimExecutor Chained>
struct ChainedForm {
  static inline const bool listed = list_chained_form(Plain, Chained);
};

}  // namespace wv513f3
