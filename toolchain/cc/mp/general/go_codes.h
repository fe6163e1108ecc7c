// The operation codes and small operand tests the general optimiser's
// sub-phases and services share.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/mp/dataflow/bvd.h"

namespace cc {

// The values index kOperations, and closing_code in the driver compares plain numbers: its range
// 152 to 174 runs from kGoGoto to kGoBct. Changing a value here means changing those too.
inline constexpr uint16_t kGoLoad = 1, kGoStore = 2, kGoAddr = 5, kGoAddrb = 7, kGoMove = 8, kGoAdd = 9,
                          kGoSub = 10, kGoMult = 11, kGoDiv = 12, kGoMod = 13, kGoMax = 21, kGoMin = 22,
                          kGoSqrt = 30, kGoShftll = 32, kGoShftrl = 33, kGoShftla = 35, kGoShftra = 36,
                          kGoConv = 43, kGoAnd = 48, kGoOr = 49, kGoExor = 50, kGoNot = 51, kGoLt = 56,
                          kGoNe = 61, kGoBload = 72, kGoCallpe = 96, kGoGoto = 152, kGoBlt = 160, kGoBne = 165,
                          kGoBct = 174, kGoSid = 176, kGoEfu = 177, kGoNoopt = 180, kGoCont = 181, kGoUmin = 218;

inline bool is_kind(const IrRecord* r, uint8_t k) { return r && r->kind == k; }
inline bool is_var_or_prg(const IrRecord* r) { return r && (r->kind == kKindVar || r->kind == kKindPrg); }
// Callers cast either kind to StdRec to reach its count, and test for kKindCtd before touching the
// parts.
inline bool is_temp(const IrRecord* r) { return r && (r->kind == kKindStd || r->kind == kKindCtd); }
inline bool is_memref(const IrRecord* r) {
  return r && (r->kind == kKindBxd || r->kind == kKindAxd || r->kind == kKindExd);
}
inline bool is_marker(const GenRec* g) { return g->h.code == kGoSid || g->h.code == kGoCont; }
// A range test, which holds only while the data kinds from kDkI1 to kDkU8 stay contiguous.
inline bool is_integer_kind(unsigned k) { return k >= kDkI1 && k <= kDkU8; }
inline bool is_small_signed(unsigned k) { return k == kDkI1 || k == kDkI2 || k == kDkI4; }
inline bool is_float_kind(unsigned k) { return k >= kDkR4 && k <= kDkR16; }

// The coordinate id of a variable, compiler variable or address
// descriptor; -1 for anything else.
inline int32_t operand_cid(const IrRecord* r) {
  // A descriptor yields its own id, not that of its base. Callers must test for -1 before using
  // the result as a bit number.
  if (!r) return -1;
  switch (r->kind) {
    case kKindVar: return reinterpret_cast<const VarRec*>(r)->cid;
    case kKindPrg: return reinterpret_cast<const PrgRec*>(r)->cid;
    case kKindBxd:
    case kKindAxd:
    case kKindExd: return reinterpret_cast<const MemRefRec*>(r)->cid;
    default: return -1;
  }
}

// A code beyond the table has no operands, so op_at gives null for it instead of reading past the
// table.
inline unsigned op_count(const GenRec* g) { return g->h.code < kOperationCodes ? kOperations[g->h.code].operands : 0; }
// Unchecked and writable: i has to be below op_count(g).
inline IrRecord*& op_slot(GenRec* g, unsigned i) { return g->operands()[i]; }
inline IrRecord* op_at(const GenRec* g, unsigned i) { return i < op_count(g) ? g->operands()[i] : nullptr; }

// A plain cast that does not test the record's kind; null stays null.
inline BvdRec* bvd(IrRecord* r) { return reinterpret_cast<BvdRec*>(r); }

}  // namespace cc
