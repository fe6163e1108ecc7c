// What the move, stack and bit generators share: the operands of a
// statement, the move codes by type, and the accesses of memory with
// their volatile bit.
#pragma once

#include <cstdint>

#include "toolchain/cc/co/selection/s_generators.h"

namespace cc {

struct CcRun;
struct Mdt;

namespace mv {

// Value widths by type code.
bool is_byte(int type);
bool is_word(int type);
bool is_long(int type);  // 32-bit values: i4, u4 and r4
bool is_double(int type);

// A register operand of a reg, prg, arg or result node (part 0 whole,
// 1 low, 2 high); the accumulator of a type.
Mdt* reg(CcRun& run, const Mdt* node, int part = 0);
Mdt* acc(CcRun& run, int type);
bool is_acc(const Mdt* node);

// The register the matcher gave a value rule: the destination of the cut
// move that carries the rule. Stops with an internal error when the
// statement is not such a move.
struct Result {
  Mdt* dest;   // the register node
  Mdt* value;  // the node the rule matched
};
Result result_of(CcRun& run, Mdt* root);

// The memory operand of a content node for a value of its type; byte
// stores and stores of values that go through A never take the @A form.
Mdt* memory(CcRun& run, Mdt* content, bool through_a_store);
// A source in A that the forming of a memory operand may overwrite (bank
// loads go through A) is first moved to a fresh pseudo register, held in
// `hold` until the caller releases it.
const Mdt* off_a(CcRun& run, const Mdt* source, Mdt*& hold);

// Whether one of the flags forces the value through A.
bool flags_set(const CcRun& run);

// An instruction that reads or writes the memory of `content`: the
// volatile bit goes with it.
Mdt* access(CcRun& run, int code, Mdt* first, Mdt* second, const Mdt* content);

// code A, #v and the other small loads of A.
void load_a(CcRun& run, int code, int32_t v, int type);
// A 16-bit value into A by the shortest load: MOVN 0-15, MOV 16-255,
// MOVX -128..-1, MOVW otherwise.
void load_a_short(CcRun& run, int32_t v);

// The bits of a float constant node, or its integer value.
uint32_t constant_bits(const Mdt* constant, bool high_half);

// The internal error of a node no generator of the rule expects.
[[noreturn]] void bad_node(CcRun& run, const char* function, long line);

void register_stack_generators(GeneratorTable& table);
void register_bit_generators(GeneratorTable& table);

}  // namespace mv

}  // namespace cc
