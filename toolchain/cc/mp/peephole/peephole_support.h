// What the rules of the first peephole stage share: the codes and
// switches they read, the arguments of a call, and the tests of whether
// an operand changes over a stretch of a block.
#pragma once

#include <cstdint>
#include <vector>

#include "toolchain/cc/mp/general/go_codes.h"

namespace cc {

struct CcRun;

inline constexpr uint16_t kPhAbs = 16, kPhCmove = 64, kPhCset = 71, kPhBstore = 73;

// The bits of option x that turn single rules off, and the one of X that
// turns increment sinking on.
inline constexpr int32_t kXNoStrcpy = 0x4000, kXNoMemcpy = 0x8000, kXNoMemset = 0x10000, kXNoStrcmp = 0x20000,
                         kXNoAbs = 0x80000, kXNoSqrtExp = 0x100000, kXNoCopyForward = 0x200000,
                         kXNoConvTrips = 0x400000, kXNoAddressFold = 0x800000, kXNoAddrProp = 0x1000000,
                         kXNoZeroCompare = 0x2000000;
inline constexpr int32_t kXUpSinkIncrement = 0x2;

// The library routines and intrinsics the stage knows by number.
inline constexpr uint16_t kLibMemcpy = 2003, kLibMemset = 2004, kLibStrcpy = 2007, kLibStrcmp = 2036;
inline constexpr uint16_t kIndAbsFirst = 21, kIndAbsLast = 23, kIndSqrtFirst = 138, kIndSqrtLast = 139,
                          kIndExpFirst = 111, kIndExpLast = 112;

inline bool is_call(const GenRec* g) { return g->h.code == kGoCallpe; }
// The number of the library routine (kind 8) or intrinsic (kind 7) a
// call names; -1 for any other callee.
int routine_number(const GenRec* call, uint8_t kind);
// The values of a call's arguments in order; empty when it has no list.
std::vector<IrRecord*> call_arguments(const GenRec* call);

inline StdRec* as_std(IrRecord* r) { return is_kind(r, kKindStd) ? reinterpret_cast<StdRec*>(r) : nullptr; }
// The operation that defines a temporary, when it is one of the block's.
GenRec* std_definer(IrRecord* r);
// Whether a call's result is read at all.
bool result_used(const GenRec* call);

// Whether an operation strictly between from and to may change the
// operand: a temporary or a constant never; a variable or compiler
// variable by its coordinate id (one without an id always may); anything
// else always may.
bool changed_between(CcRun& run, const GenRec* from, const GenRec* to, const IrRecord* operand);
// Whether the operation may change the operand (the rules above).
bool changes(CcRun& run, const GenRec* g, const IrRecord* operand);
// Whether the operation reads the operand (a temporary by naming it).
bool reads(CcRun& run, const GenRec* g, const IrRecord* operand);

}  // namespace cc
