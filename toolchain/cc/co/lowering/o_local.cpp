#include "toolchain/cc/co/lowering/o_local.h"

#include <cstdio>

#include "toolchain/cc/co/lowering/o_local_internal.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Every rule makes the statement simpler or ends it in a form no rule
// takes again; the bound only stops a rewrite that would cycle.
constexpr int kMaxAttempts = 64;
constexpr int kTraceBit = 0;

unsigned operand_count(const GenRec* g) { return g->h.code < kOperationCodes ? kOperations[g->h.code].operands : 0; }

// A use is a temporary in an operand slot of a statement other than the
// one that defines it, as the front end counts them.
void count_uses(GenRec* g, int delta) {
  const unsigned n = operand_count(g);
  for (unsigned i = 0; i < n; ++i) {
    IrRecord* r = g->operands()[i];
    if (!r || r->kind != kKindStd) continue;
    auto* t = reinterpret_cast<StdRec*>(r);
    if (t->def == &g->h) continue;
    if (delta > 0)
      ++t->uses;
    else if (t->uses)
      --t->uses;
  }
}

bool is_compare(unsigned code) { return code >= kLoLt && code <= kLoNe; }
bool is_branch(unsigned code) { return code >= kLoBlt && code <= kLoBne; }

// lt and gt, le and ge (and their branches) trade places when the
// operands do.
unsigned swapped(unsigned code) {
  switch (code) {
    case kLoLt: return kLoGt;
    case kLoGt: return kLoLt;
    case kLoLe: return kLoGe;
    case kLoGe: return kLoLe;
    case kLoBlt: return kLoBgt;
    case kLoBgt: return kLoBlt;
    case kLoBle: return kLoBge;
    case kLoBge: return kLoBle;
    default: return code;
  }
}

// Rule 1: the constant goes second.
bool rule_canonical(LocalStatement& s) {
  IrRecord*& a = operand(s.op, 1);
  IrRecord*& b = operand(s.op, 2);
  if (!is_const(a) || !b || is_const(b)) return false;
  IrRecord* t = a;
  a = b;
  b = t;
  s.op->h.code = static_cast<uint16_t>(swapped(s.op->h.code));
  return true;
}

bool empty_block(const OudRec* b) {
  for (const IrRecord* r = b->first_op; r; r = r->link)
    if (r->code != kLoSid && r->code != kLoEfu && r->code != kLoCont) return false;
  return true;
}

// Rule 7: a jump to the block that follows (past blocks that do nothing)
// is the fall-through itself.
bool rule_jump_to_next(LocalStatement& s) {
  GenRec* g = s.op;
  const IrRecord* target = operand(g, 0);
  if (!target || target->kind != kKindOud) return false;
  if (is_branch(g->h.code)) {
    const GenRec* after = next_statement(g);
    if (!after || after->h.code != kLoEfu) return false;
    // The compared values are read for nothing then, unless a read matters.
    if (volatile_operand(operand(g, 1)) || volatile_operand(operand(g, 2))) return false;
  }
  for (const IrRecord* b = s.block->h.link; b && b->kind == kKindOud; b = b->link) {
    if (b == target) {
      recode(g, kLoCont, kDkNone);
      return true;
    }
    if (!empty_block(reinterpret_cast<const OudRec*>(b))) return false;
  }
  return false;
}

bool rewrite_once(LocalStatement& s) {
  const unsigned code = s.op->h.code;
  // A 64-bit statement goes to its run-time routine whole: only its
  // operand order and its jumps are rewritten.
  if (dk_is_long_long(s.op->h.data_kind)) {
    if (code == kLoAdd || code == kLoAnd || code == kLoOr || code == kLoExor || code == kLoMult || is_compare(code))
      return rule_canonical(s);
    if (is_branch(code)) return rule_canonical(s) || rule_jump_to_next(s);
    if (code == kLoConv) return rule_identity_conv(s);
    return false;
  }
  switch (code) {
    case kLoAdd: case kLoAnd: case kLoOr: case kLoExor: return rule_canonical(s);
    case kLoMult: return rule_canonical(s) || rule_multiply(s);
    case kLoDiv: return rule_divide(s);
    case kLoMod: return rule_remainder(s);
    case kLoConv: return rule_identity_conv(s);
    case kLoGoto: return rule_jump_to_next(s);
    case kLoBload: case kLoBbtesteq: case kLoBbtestne: return rule_shrink_field(s);
    case kLoBstore: return rule_shrink_field(s) || rule_indexed_field_store(s);
    default: break;
  }
  if (is_compare(code)) return rule_canonical(s) || rule_compare_constant(s) || rule_compare_byte_result(s);
  if (is_branch(code)) return rule_canonical(s) || rule_jump_to_next(s);
  return false;
}

void rewrite_statement(LocalStatement& s) {
  const bool trace = s.run.be.control_bit(1, kTraceBit);
  // The statements the rewrite puts in front of this one lie between the
  // one before it and it.
  GenRec* before = as_gen(s.op->prev);
  count_uses(s.op, -1);
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    if (trace) std::fputs(">>>>>\n-----\n", s.run.out);
    const bool changed = rewrite_once(s);
    if (trace) std::fputs("<<<<<\n", s.run.out);
    if (!changed) break;
  }
  for (GenRec* g = before ? next_statement(before) : as_gen(s.block->first_op); g && g != s.op; g = next_statement(g))
    count_uses(g, +1);
  count_uses(s.op, +1);
}

}  // namespace

bool procedure_optimised(const CcRun& run, const PudRec* proc) { return proc && run.opt.level != 0; }

int64_t const_value(const IrRecord* c) { return const_int_value(reinterpret_cast<const CntRec*>(c)); }

int power_of_two(int64_t v) {
  if (v <= 0 || (v & (v - 1)) != 0) return -1;
  int k = 0;
  while ((int64_t{1} << k) != v) ++k;
  return k;
}

bool volatile_operand(const IrRecord* r) {
  // A temporary is as volatile as the copy or conversion it was read by.
  for (int depth = 0; r && depth < 16; ++depth) {
    switch (r->kind) {
      case kKindVar: {
        const auto* v = reinterpret_cast<const VarRec*>(r);
        return (v->vflags & kVarVolatile) || v->volatile_mark;
      }
      case kKindBxd: case kKindAxd: case kKindExd: {
        const auto* m = reinterpret_cast<const MemRefRec*>(r);
        if (m->marks & kRefV) return true;
        return m->base && m->base->kind == kKindVar && volatile_operand(m->base);
      }
      case kKindStd: {
        const IrRecord* def = reinterpret_cast<const StdRec*>(r)->def;
        if (!def || def->kind != kKindLgh) return false;
        const unsigned code = def->code;
        if (code != kLoLoad && code != kLoMove && code != kLoConv && code != kLoBload) return false;
        r = reinterpret_cast<const GenRec*>(def)->operands()[1];
        break;
      }
      default: return false;
    }
  }
  return false;
}

GenRec* statement_before(LocalStatement& s, unsigned code, unsigned type, IrRecord* result, IrRecord* a,
                         IrRecord* b) {
  const unsigned slots = code < kOperationCodes ? kOperations[code].operands : 0;
  auto* g = reinterpret_cast<GenRec*>(ir_new_record(s.run.ir, kKindLgh, static_cast<uint8_t>(type),
                                                    sizeof(GenRec) + (slots < 3 ? 3 : slots) * sizeof(IrRecord*)));
  g->h.code = static_cast<uint16_t>(code);
  IrRecord* parts[3] = {result, a, b};
  for (unsigned i = 0; i < slots && i < 3; ++i) g->operands()[i] = parts[i];
  if (result && result->kind == kKindStd && !reinterpret_cast<StdRec*>(result)->def)
    reinterpret_cast<StdRec*>(result)->def = &g->h;
  GenRec* at = s.op;
  g->prev = at->prev;
  g->h.link = &at->h;
  if (at->prev)
    at->prev->link = &g->h;
  else
    s.block->first_op = &g->h;
  at->prev = &g->h;
  return g;
}

StdRec* new_temporary(CcRun& run, unsigned type) {
  return reinterpret_cast<StdRec*>(ir_new_record(run.ir, kKindStd, static_cast<uint8_t>(type), sizeof(StdRec)));
}

IrRecord* int_constant(CcRun& run, unsigned type, int64_t value) {
  return &int_const(run.ir, type, 0, static_cast<uint32_t>(value))->h;
}

void recode(GenRec* g, unsigned code, unsigned type) {
  const unsigned before = operand_count(g);
  g->h.code = static_cast<uint16_t>(code);
  g->h.data_kind = static_cast<uint8_t>(type);
  // Slots the new operator does not have are cleared, so that no stale
  // operand is read through them.
  for (unsigned i = operand_count(g); i < before; ++i) g->operands()[i] = nullptr;
}

void o_local_pass(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!proc) return;
  const bool optimised = procedure_optimised(run, proc);
  for (IrRecord* b = proc->first_block; b; b = b->link) {
    if (b->kind != kKindOud) break;
    auto* block = reinterpret_cast<OudRec*>(b);
    for (IrRecord* r = block->first_op; r; r = r->link) {
      if (r->kind != kKindLgh) continue;
      LocalStatement s{run, proc, block, as_gen(r), optimised};
      rewrite_statement(s);
    }
  }
}

}  // namespace cc
