// What the local pass's files share: the statement being rewritten, the
// operand queries and the makers of statements, temporaries and
// constants.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_blocks.h"

namespace cc {

struct CcRun;

// IR operators the rules name.
enum LocalOp : uint16_t {
  kLoLoad = 1, kLoStore = 2, kLoAddr = 5, kLoAddrb = 7, kLoMove = 8, kLoAdd = 9, kLoMult = 11, kLoDiv = 12,
  kLoMod = 13, kLoShftll = 32, kLoShftrl = 33, kLoShftra = 36, kLoConv = 43, kLoAnd = 48, kLoOr = 49,
  kLoExor = 50, kLoNot = 51, kLoLt = 56, kLoLe = 57, kLoEq = 58, kLoGe = 59, kLoGt = 60, kLoNe = 61,
  kLoBload = 72, kLoBstore = 73, kLoBbtesteq = 77, kLoBbtestne = 78, kLoGoto = 152, kLoBlt = 160,
  kLoBle = 161, kLoBeq = 162, kLoBge = 163, kLoBgt = 164, kLoBne = 165, kLoSid = 176, kLoEfu = 177,
  kLoCont = 181,
};

struct LocalStatement {
  CcRun& run;
  PudRec* proc;
  OudRec* block;
  GenRec* op;
  bool optimised;
};

inline GenRec* as_gen(IrRecord* r) { return reinterpret_cast<GenRec*>(r); }
inline GenRec* next_statement(const GenRec* g) { return as_gen(g->h.link); }
inline IrRecord*& operand(GenRec* g, int i) { return g->operands()[i]; }

inline bool is_const(const IrRecord* r) { return r && r->kind == kKindCnt; }
inline bool is_memref(const IrRecord* r) {
  return r && (r->kind == kKindBxd || r->kind == kKindAxd || r->kind == kKindExd);
}
// Integers of 1, 2 and 4 bytes: the kinds held in registers.
inline bool register_type(unsigned k) {
  return k == kDkI1 || k == kDkI2 || k == kDkI4 || k == kDkU1 || k == kDkU2 || k == kDkU4;
}
inline unsigned width_of(unsigned k) { return 8u * kDataKinds[k].size; }
// The value of an integer constant, sign- or zero-extended by its kind.
int64_t const_value(const IrRecord* c);
// The exponent of a power of two, -1 for any other value.
int power_of_two(int64_t v);
// A read of the operand may not be dropped or repeated.
bool volatile_operand(const IrRecord* r);

// A new statement of the operator in front of the one being rewritten.
GenRec* statement_before(LocalStatement& s, unsigned code, unsigned type, IrRecord* result, IrRecord* a,
                         IrRecord* b);
StdRec* new_temporary(CcRun& run, unsigned type);
IrRecord* int_constant(CcRun& run, unsigned type, int64_t value);
// The statement turned into another operator in place.
void recode(GenRec* g, unsigned code, unsigned type);

// The rules, each true when it changed the statement.
bool rule_multiply(LocalStatement& s);
bool rule_divide(LocalStatement& s);
bool rule_remainder(LocalStatement& s);
bool rule_compare_constant(LocalStatement& s);
bool rule_compare_byte_result(LocalStatement& s);
bool rule_identity_conv(LocalStatement& s);
bool rule_shrink_field(LocalStatement& s);
bool rule_indexed_field_store(LocalStatement& s);

}  // namespace cc
