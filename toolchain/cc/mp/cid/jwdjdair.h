// The use-weight pass: which variables, descriptors and compiler
// variables can be tracked (-1 in the id field: never), how heavily each
// is used (the id field holds the weight until the ids are given: 1 a use
// outside loops, 2^L in a loop of level L), the accesses through address
// descriptors grouped by scope and base, the call counts and the chains
// of descriptors through pointers.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct GenRec;
struct IrRecord;
struct VarRec;
struct PudRec;

void aw_prepare(CcRun& run);
void aw_operand(CcRun& run, const GenRec* g, IrRecord* operand);
void aw_weigh_var(CcRun& run, VarRec* v);
// The loop weight of a block's region (0 outside the region tree).
uint16_t aw_loop_weight(const IrRecord* region);
// The id-field rule of a variable as the pass starts: 0, or -1 for one
// that is never tracked.
void aw_init_var(VarRec* v, IrRecord* scope);

}  // namespace cc
