// What the pair rules and the reassociation rules share: the operand
// tests, the test whether an earlier operation may be folded into a later
// one, and the rewrites both families make.
#pragma once

#include <cstdint>

#include "toolchain/cc/mp/general/go_codes.h"

namespace cc {

struct CcRun;

namespace local_rules {

StdRec* single_use_temp(IrRecord* r);
CntRec* as_cnt(IrRecord* r);
bool is_zero_int(const IrRecord* r);
unsigned type_bits(unsigned k);
// The operation before g, statement markers passed over.
GenRec* previous(GenRec* g);
bool defines_temp(const GenRec* p, const StdRec* t);
bool reassoc_type(unsigned k);

struct PairCtx {
  CcRun& run;
  OudRec* o;
  GenRec* g;
  GenRec* p;
  StdRec* t;  // the temporary p computes and g reads
};

// g becomes a move of v; p, whose temporary g no longer reads, goes.
bool move_and_drop(PairCtx& c, IrRecord* v);
bool shift_pair(PairCtx& c);
bool do_shift_pair(PairCtx& c);
bool with_complement(PairCtx& c);
bool do_and_complement(PairCtx& c);
bool or_complement(PairCtx& c);
bool do_or_complement(PairCtx& c);

// N's operands not set between N and G (constants and temporaries cannot
// be), and N's result read by G alone.
bool valid_for(CcRun& run, GenRec* n, GenRec* g);
// The operation computing r, when r is a single-use temporary computed
// earlier in g's block and valid to fold into g.
GenRec* foldable_source(CcRun& run, GenRec* g, IrRecord* r);
// The operation computing g's operand i when it is one of the two
// operations just before g and its result a single-use temporary that g
// alone reads.
GenRec* adjacent_source(GenRec* g, unsigned i);
// The operand a negation (0 - x or umin x) or a complement inverts.
IrRecord* inverted_operand(GenRec* g);
bool is_negation(GenRec* g);

// a*b ± a*c computed by the two operations before the add or sub g as
// (b ± c)*a: n1 computes g's operand 2, n2 its operand 3 (none found:
// n1 null). With same_kind each product's operands must be of one kind.
struct Factor {
  GenRec* n1 = nullptr;
  GenRec* n2 = nullptr;
  IrRecord* a = nullptr;
  IrRecord* b = nullptr;
  IrRecord* c = nullptr;
};
Factor find_factor(GenRec* g, bool same_kind);
void apply_factor(CcRun& run, OudRec* o, GenRec*& g, const Factor& f);
// A product of two values that lead, through chains of products, to
// negations: the negations bypassed.
bool bypass_negations(CcRun& run, OudRec* o, GenRec* g);

// g re-coded in place to code with the operands given (its result kept),
// the use counts following; the operation, which may be a new record
// when it needs more operand slots, is returned.
GenRec* recode_gen(CcRun& run, OudRec* o, GenRec* g, uint16_t code, IrRecord* a, IrRecord* b);

}  // namespace local_rules
}  // namespace cc
