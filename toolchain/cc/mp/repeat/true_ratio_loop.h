// The equal-compare loop as level 4 finds it: what the reordering of its
// tests and the fast pre-loop both start from.
#pragma once

#include "toolchain/cc/common/ir/ir_blocks.h"

namespace cc {

struct CcRun;

// B1 to B6 as the rewrite names them, the latch X that closes the loop
// (B6 itself or its only successor), the compared variables a and b,
// the constant C they are tested against and the K that replaces it.
struct RatioLoop {
  ScrRec* loop = nullptr;
  OudRec* b[7] = {};  // b[1] .. b[6]
  OudRec* latch = nullptr;
  GenRec* test_a = nullptr;  // B1: bne B3, a, C
  GenRec* test_b = nullptr;  // B3: bne B5, b, C
  GenRec* equal = nullptr;   // B5: beq B6, a, b
  IrRecord* a = nullptr;
  IrRecord* bv = nullptr;
  IrRecord* c = nullptr;
  IrRecord* k = nullptr;
};

// Whether the innermost loop has the shape; the procedure's coordinate
// ids and data flow open.
bool MatchRatioLoop(ScrRec* r, RatioLoop& m);

// An empty block after `at`, in program order and in at's loop, with
// empty data-flow sets; its successor edges are made from its operations
// once they are in.
OudRec* RatioBlockAfter(CcRun& run, PudRec* pud, OudRec* at);

}  // namespace cc
