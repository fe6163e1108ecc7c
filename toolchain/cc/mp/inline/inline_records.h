// The inline stage's bookkeeping for one unit: a decision per callee of
// the procedure being searched (examined once, its verdict reused), a
// site per examined call, and the nesting stack of the bodies being
// searched, which keeps a callee out of its own copy.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace cc {

struct PudRec;
struct ErdRec;
struct IrRecord;
struct GenRec;
struct AadRec;
struct OudRec;

// The refusal codes a decision or a site keeps.
inline constexpr uint16_t kRefuseNotInlinable = 8100, kRefuseRecursive = 8102;

inline constexpr uint16_t kDecisionRejected = 0x01, kDecisionMapsPrepared = 0x02, kDecisionExamined = 0x04,
                          kDecisionCallsCollected = 0x08;
inline constexpr uint16_t kSiteRefused = 0x02;

struct InlineSite;

struct InlineDecision {
  PudRec* callee = nullptr;  // none for a call through a variable or out of the unit
  ErdRec* erd = nullptr;     // the reference the call goes through, none for a direct call
  IrRecord* key = nullptr;   // the callee's name record
  uint16_t flags = 0;
  uint16_t refusal = 0;
  std::vector<InlineSite*> sites;
  std::vector<PudRec*> calls;  // the procedures the callee calls directly
};

struct InlineSite {
  uint16_t flags = 0;
  uint16_t refusal = 0;
  InlineDecision* decision = nullptr;
  GenRec* call = nullptr;
  AadRec* args = nullptr;
  IrRecord* result = nullptr;  // the call's result operand, none when unused
};

// One group per unit key; a unit holds procedures of itself only, so the
// search of a procedure has one group.
struct InlineGroup {
  std::vector<InlineDecision*> decisions;
};

struct InlineStackEntry {
  PudRec* procedure;
  OudRec* last;  // the last block of its body as it lies in the caller
};

struct InlineUnit {
  std::vector<std::unique_ptr<InlineDecision>> decisions;
  std::vector<std::unique_ptr<InlineSite>> sites;  // in call order
  std::vector<InlineGroup> groups;
};

}  // namespace cc
