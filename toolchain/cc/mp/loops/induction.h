// The loop's induction variables as the strength-reduction phase finds
// them and the later sub-phases (test exchange, branch folding, the
// count-down branch) read them: the INV records kept on each region, and
// the per-loop lists of the general optimiser's state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "toolchain/cc/common/ir/ir_blocks.h"

namespace cc {

struct CcRun;
struct BvdRec;

// One increment of a variable stepped several times a loop (kind byte 2).
struct IvStepItem {
  uint8_t kind = 2;
  IvStepItem* next = nullptr;
  OudRec* block = nullptr;
  GenRec* gen = nullptr;
  IrRecord* step = nullptr;
};

// How a variable starts and moves. The loop fields (initial constant,
// closing branch, increment, unusable) belong to the branch folding,
// which clears them for each region.
struct IvInitRecord {
  uint8_t kind = 1;
  IvStepItem* steps = nullptr;  // class 3
  IrRecord* step = nullptr;     // classes 1, 2 and 4
  uint32_t cleared = 0;
  IrRecord* initial_constant = nullptr;
  GenRec* closing_branch = nullptr;
  uint8_t subtract = 0;         // the single increment is a sub
  GenRec* increment = nullptr;
  uint8_t unusable = 0;
  uint8_t flags = 0;            // kInitNoAddressFlag
  struct InvRec* derived_from = nullptr;  // a strength reduction's: the INV record of its variable
};
inline constexpr uint8_t kInitNoAddressFlag = 0x02;  // set unless the variable's flag 0x2000 is

enum InvRecordClass : uint8_t {
  kInvSingleStepFirstBlock = 1,  // one invariant step, in a block with flag word B bit 0x01
  kInvSingleStep = 2,
  kInvSeveralSteps = 3,
  kInvStepIsInduction = 4,
};
inline constexpr uint8_t kInvEliminated = 0x01;

// The region's record of one induction variable (kind 77), from the
// permanent pool since it stays on the region (ScrRec::invs).
struct InvRec {
  IrRecord h;
  IrRecord* variable;
  IvInitRecord* init;
  uint8_t cls;
  uint8_t flags;
};
static_assert(offsetof(InvRec, h) == 0);

inline InvRec* next_inv(const InvRec* v) { return reinterpret_cast<InvRec*>(v->h.link); }
inline InvRec* first_inv(const ScrRec* r) { return reinterpret_cast<InvRec*>(r->invs); }

// A GEN strength reduction may rewrite.
enum ReductionForm : uint8_t {
  kFormInvariantSecond = 1,  // add/sub/mult, operand 3 invariant, operand 2 a VAR/PRG/STD
  kFormInvariantFirst = 2,   // the same with operands 2 and 3 exchanged
  kFormTwoVariables = 3,     // add/sub of two varying VAR/PRG/STD
  kFormConversion = 4,       // conv of a VAR/PRG/STD to a floating type
};
struct ReductionCandidate {
  GenRec* gen;
  OudRec* block;
  ReductionForm form;
};

enum IvDerivedKind : uint8_t {
  kDerivedNone = 0,
  kDerivedAddSub = 1,
  kDerivedSubtractFrom = 2,
  kDerivedSumOfTwo = 3,
  kDerivedMultPositive = 4,
  kDerivedMultNegative = 5,
  kDerivedMultOther = 6,     // by zero or a variable
  kDerivedCall = 7,
  kDerivedConversion = 8,
};
inline constexpr uint8_t kIvMadeBySrcc = 0x01, kIvEliminated = 0x02;

// One induction variable of the loop (or one strength reduction made).
struct IvRecord {
  GenRec* increment = nullptr;
  OudRec* block = nullptr;
  uint8_t side = 0;            // 1: v = v op s, 2: v = s op v
  int32_t cid = -1;            // the variable's coordinate id
  InvRec* inv = nullptr;
  IvDerivedKind derived = kDerivedNone;
  IvRecord* derived_from_this = nullptr;
  GenRec* derived_gen = nullptr;
  uint8_t candidate_form = 0;
  uint8_t flags = 0;           // kIvMadeBySrcc, kIvEliminated
};

struct MultipleIncrement {
  bool disqualified = false;
  std::vector<IvStepItem> items;  // step, gen, block
  IrRecord* variable = nullptr;
  OudRec* first_block = nullptr;
  bool first_block_flag = false;  // flag word B bit 0x01 of first_block
};

struct VaryingStep {
  IrRecord* variable;
  IrRecord* step;
};

// The four lists, cleared before each loop. A deque keeps the links
// between IvRecords valid while the list grows at its tail.
struct MpsInduction {
  std::vector<ReductionCandidate> candidates;
  std::deque<IvRecord> ivs;
  std::vector<MultipleIncrement> multiple;
  std::vector<VaryingStep> varying;
  // The induction records by coordinate id (the first one of an id), so
  // that thousands of candidates find theirs without a scan.
  std::unordered_map<int32_t, IvRecord*> by_cid;
  void clear() {
    candidates.clear();
    ivs.clear();
    multiple.clear();
    varying.clear();
    by_cid.clear();
  }
};

}  // namespace cc
