// Simplification of one operation with constant or neutral operands, the
// fold of one operator over two operands, and the rewrite of an
// operation in place into the simpler form.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;
struct IrRecord;
struct CntRec;

// The simpler form found: a move of `value`, or (negate) 0 - `value`.
struct Simplified {
  bool changed = false;
  bool negate = false;
  IrRecord* value = nullptr;
};
Simplified SimplifyGen(CcRun& run, const GenRec* g);
// g rewritten into the form, operand 1 kept, the counts adjusted; the
// rewritten operation is returned.
GenRec* RewriteSimplified(CcRun& run, OudRec* block, GenRec* g, const Simplified& s);
// SimplifyGen and the rewrite in one step, for the codes of the fold
// class; the operation (rewritten or not) is returned.
GenRec* FoldGen(CcRun& run, OudRec* block, GenRec* g);
bool in_fold_class(unsigned code);

// The fold operations 5 add, 6 sub, 7 mult, 8 div and 24; ok is false
// when nothing came of it.
struct Folded {
  bool ok = false;
  IrRecord* result = nullptr;
};
Folded FoldOperator(CcRun& run, IrRecord* a, IrRecord* b, unsigned fold_op, unsigned type);

// The operation re-coded to the model's code with the model's type,
// flags and operands; with adjust the use counts follow.
GenRec* RewriteGen(CcRun& run, OudRec* block, const GenRec* model, GenRec* target, bool adjust);

}  // namespace cc
