// One loop's unrolling as the selection decides it and the replication
// carries it out.
#pragma once

#include <cstdint>
#include <vector>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/mp/unroll/unroll_factor.h"

namespace cc {

struct CcRun;

enum IvState : uint8_t { kIvBeforeUse = 1, kIvAfterUse = 2, kIvSeen = 3, kIvInvalid = 4 };

struct IncrementEntry {
  IvState state = kIvSeen;
  IrRecord* variable = nullptr;
  int64_t step = 0;  // signed: a sub's constant negated
  GenRec* operation = nullptr;
};

struct AddressUse {
  IvState state = kIvInvalid;
  IrRecord* variable = nullptr;
  MemRefRec* ref = nullptr;  // the descriptor of the memory operand
  GenRec* operation = nullptr;
  unsigned slot = 0;
};

// Refusals: a forbidden operation, an uncounted loop not allowed, and
// no usable factor ("too much").
inline constexpr int kRefuseOperation = 8203, kRefuseUncounted = 8204, kRefuseTooMuch = 8205;

struct UnrollPlan {
  UnrollKind kind = kUnrollNone;
  int32_t times = 0;
  uint32_t trip_count = 0;
  GenRec* counter_def = nullptr;
  OudRec* counter_def_block = nullptr;
  GenRec* closing_branch = nullptr;
  GenRec* tail_operation = nullptr;
  ScrRec* loop = nullptr;
  std::vector<OudRec*> body;  // header to latch in program order
  std::vector<IncrementEntry> increments;
  std::vector<AddressUse> address_uses;
  OudRec* header = nullptr;
  OudRec* latch = nullptr;
  OudRec* exit = nullptr;  // the block after the latch
  uint32_t size = 0;       // real operations of the body
  int refusal = 0;
  bool excluded = false;
};

// The induction scans over a counted loop's body: false when an adjusted
// displacement would leave the machine's range.
bool ScanInductions(CcRun& run, UnrollPlan& plan);
// The loop rewritten as planned; false when nothing was done.
bool ReplicateLoop(CcRun& run, PudRec* pud, UnrollPlan& plan);

}  // namespace cc
