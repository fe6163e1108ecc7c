// The code generators of the selection rules, grouped by the module that
// holds them. Each module enters its generators into the table the code
// walk calls (rule n at n - 1).
#pragma once

#include "toolchain/cc/co/selection/s_dpmain.h"

namespace cc {

struct CcRun;
struct Mdt;

// Loads, stores, moves, pushes, pops and the bit and bit-field accesses
// (s_cgmove).
void register_move_generators(GeneratorTable& table);
// Arithmetic, shifts, conversions, addresses, compares, branches, jump
// tables, calls and library calls (s_cgop, s_cgbra, s_cgcall).
void register_operation_generators(GeneratorTable& table);
// Inline routines and real-time service calls (s_cgilfc).
void register_inline_generators(GeneratorTable& table);

// The inline block copy (inline routine 14) that the move and negation
// generators hand their copies to: `count` bytes from the address
// `source` to the address `destination`; `result`, when given, is the
// statement's destination register that receives the destination address.
void s_inline_block_copy(CcRun& run, Mdt* destination, Mdt* source, Mdt* count, Mdt* result);

}  // namespace cc
