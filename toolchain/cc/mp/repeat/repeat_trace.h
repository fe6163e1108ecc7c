// What the repeated rounds write to standard error when traced, and the
// round lines of the stage snapshots on standard output.
#pragma once

#include <cstdint>

namespace cc {

// The unit's size as the rounds compare it.
struct UnitCounts {
  int is = 0;   // successor edges
  int oud = 0;  // blocks
  int lgh = 0;  // operations
  bool operator==(const UnitCounts&) const = default;
};

// The steps of a loop's or a procedure's round that the trace brackets.
enum class RepeatStep { kCommonExpressions, kStrengthReduction, kConstantBranches };

void trace_suppressed();
void trace_limit(int limit);
void trace_limit_default();
// The counts at input and after each finished round: at most four columns.
void trace_count_table(const UnitCounts* columns, int n);
void trace_recollect_start();
void trace_recollect_end();
void trace_round_start(int round);
void trace_round_end();
void trace_procedure(uint32_t id);
void trace_loop(uint32_t id);
void trace_step_start(RepeatStep step, const UnitCounts& c);
void trace_step_end(RepeatStep step, const UnitCounts& c);
void trace_sweep_start();
void trace_sweep_end();
void snapshot_before(int round);
void snapshot_after(int round);

}  // namespace cc
