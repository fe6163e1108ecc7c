// The values a loop's induction variable takes inside the loop's body,
// from its initial constant, its one increment and the loop's test, as
// the branch folding uses them.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "toolchain/cc/mp/branches/branch_relations.h"

namespace cc {

struct CcRun;
struct GenRec;
struct InvRec;
struct IrRecord;
struct OudRec;
struct ScrRec;

// The variable lies in lo (rel_lo) .. hi (rel_hi) everywhere in the body
// except where the increment has been passed in the current turn.
struct LoopRange {
  bool valid = false;
  unsigned type = 0;
  int64_t lo = 0, hi = 0;
  Relation rel_lo = kRelGe, rel_hi = kRelLe;
  OudRec* header = nullptr;
  bool header_unknown = false;  // the header tests the variable before the body runs
  OudRec* latch = nullptr;      // the increment's block
  GenRec* increment = nullptr;
};
using LoopRanges = std::unordered_map<const InvRec*, LoopRange>;

// The induction variable's record whose range the folding may use in
// the region, or none.
InvRec* RangeContext(CcRun& run, ScrRec* s, const IrRecord* v);
// 1 or 0 when the range of r's variable decides g (in block b), else 2;
// each record's range is worked out once.
int IvRangeVerdict(CcRun& run, GenRec* g, OudRec* b, InvRec* r, ScrRec* s, LoopRanges& ranges);

}  // namespace cc
