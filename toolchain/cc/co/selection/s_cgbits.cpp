// The generators of single bits: AND and OR of masks into memory, and the
// loads and stores of one-bit fields, by bit addressing where the byte
// has a direct address and through shifts where it is reached by a
// register.
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/selection/s_cgcodes.h"
#include "toolchain/cc/co/selection/s_cgmove_internal.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace mv {

namespace {

// A single bit of a mask, or -1.
int single_bit(uint32_t mask) {
  if (mask == 0 || (mask & (mask - 1))) return -1;
  int b = 0;
  while (!(mask & 1)) mask >>= 1, ++b;
  return b;
}

// A symbol operand with a direct address: a name, alone or with an offset.
bool direct_symbol(const Mdt* m) {
  while (m && m->op == kMdOffset) m = m->left;
  return m && m->op == kMdName;
}

unsigned width_bits(int type) { return is_byte(type) ? 8 : is_word(type) ? 16 : 32; }

// Where a bit of a container lies: the byte from the container's address
// and the bit in it. The bit numbers of the trees count from the
// container's top bit; under big-endian bit numbering the address is
// already that of the byte.
struct BitPlace {
  int32_t byte;
  int bit;
};
BitPlace place_of(const CcRun& run, const Mdt* bcont) {
  const int32_t n = bcont->right ? bcont->right->value : 0;
  const unsigned bits = (run.be.code_flags & kCodeBigEndianBits) ? 8 : width_bits(bcont->left ? bcont->left->type : 5);
  const int32_t from_bottom = static_cast<int32_t>(bits) - 1 - n;
  if (from_bottom < 0 || from_bottom >= static_cast<int32_t>(bits)) return {0, -1};
  return {from_bottom / 8, from_bottom % 8};
}

// The byte of the bit node's container that holds the bit.
struct BitOperand {
  Mdt* memory;  // the byte
  int bit;
  const Mdt* content;
};
BitOperand bit_operand(CcRun& run, Mdt* bcont, const char* function, long line) {
  if (!bcont || bcont->op != kMdBcont || !bcont->left || bcont->left->op != kMdCont || !bcont->right)
    bad_node(run, function, line);
  const BitPlace p = place_of(run, bcont);
  if (p.bit < 0) bad_node(run, function, line + 1);
  Mdt* content = bcont->left;
  // The byte is addressed alone: no @A form and no wider access.
  run.co.move.flags.byte_store = true;
  Mdt* m = s_doing_ldst(run, content->left, kDkU1);
  run.co.move.flags.byte_store = false;
  if (p.byte) {
    Mdt* moved = s_operand_plus(run, m, p.byte);
    md_release_tree(run, m);
    m = moved;
  }
  return {m, p.bit, content};
}

// memory:bit
Mdt* bit_of(CcRun& run, Mdt* memory, int bit) {
  return md_node(run, kMdQualifier, memory->type, memory->type, memory, s_number(run, bit));
}

// Rules 108 and 109: a mask ANDed or ORed into memory.
void s_mask_memory(CcRun& run, Mdt* root, bool clear) {
  Mdt* content = root->left;
  const Mdt* c = root->right;
  if (!content || content->op != kMdCont || !c || c->op != kMdConst) bad_node(run, "s_mask_memory", 300);
  const int type = content->type;
  const uint32_t all = width_bits(type) >= 32 ? 0xFFFFFFFFu : (1u << width_bits(type)) - 1;
  const uint32_t mask = static_cast<uint32_t>(c->value) & all;
  Mdt* m = memory(run, content, true);
  const int bit = single_bit(clear ? ~mask & all : mask);
  if (bit >= 0 && direct_symbol(m)) {
    Mdt* at = bit >= 8 ? s_operand_plus(run, m, bit / 8) : m;
    if (at != m) md_release_tree(run, m);
    access(run, clear ? Insn::kClrb : Insn::kSetb, bit_of(run, at, bit % 8), nullptr, content);
    return;
  }
  if (is_byte(type)) {
    load_a(run, mask <= 15 ? Insn::kMovn : Insn::kMov, static_cast<int32_t>(mask), kDkU1);
    access(run, clear ? Insn::kAnd : Insn::kOr, m, acc(run, kDkU1), content);
  } else {
    load_a(run, Insn::kMovw, static_cast<int32_t>(mask), kDkU2);
    access(run, clear ? Insn::kAndw : Insn::kOrw, m, acc(run, kDkU2), content);
  }
}
void s_band(CcRun& run, Mdt* root) { s_mask_memory(run, root, true); }
void s_bor(CcRun& run, Mdt* root) { s_mask_memory(run, root, false); }

bool is_signed(int type) { return type == kDkI1 || type == kDkI2 || type == kDkI4; }

void value_into(CcRun& run, const Mdt* dest, int type) {
  if (is_acc(dest)) return;
  const bool wide = is_long(type);
  s_emit_taken(run, wide ? Insn::kMovl : Insn::kMovw, reg(run, dest), acc(run, wide ? kDkU4 : kDkU2));
}

// Rules 116 and 117: a bit loaded by bit addressing.
void s_bit_load(CcRun& run, Mdt* root) {
  const Result r = result_of(run, root);
  const BitOperand b = bit_operand(run, r.value, "s_bit_load", 310);
  const int type = r.value->type;
  access(run, Insn::kMovb, acc(run, kDkU1), bit_of(run, b.memory, b.bit), b.content);
  if (is_signed(type)) {
    s_emit_taken(run, Insn::kExt, nullptr, nullptr);
    if (is_long(type)) s_emit_taken(run, Insn::kExtw, nullptr, nullptr);
  } else {
    s_emit_taken(run, Insn::kNeg, acc(run, kDkU1), nullptr);
    if (is_long(type)) s_emit_taken(run, Insn::kZextw, nullptr, nullptr);
  }
  value_into(run, r.dest, type);
}

// Rules 118 and 119: the low bit of a register stored into a bit.
void s_bit_store(CcRun& run, Mdt* root) {
  const Mdt* src = root->right;
  if (!s_is_register_node(src)) bad_node(run, "s_bit_store", 320);
  Mdt* hold = nullptr;
  src = off_a(run, src, hold);
  const BitOperand b = bit_operand(run, root->left, "s_bit_store", 321);
  s_emit_taken(run, Insn::kMovw, acc(run, kDkU2), reg(run, src, is_long(src->type) ? 1 : 0));
  s_emit_taken(run, Insn::kAnd, acc(run, kDkU1), s_immediate(run, 1));
  access(run, Insn::kMovb, bit_of(run, b.memory, b.bit), acc(run, kDkU1), b.content);
  if (hold) md_release_tree(run, hold);
}

// Rules 120 and 121: a constant bit.
void s_bit_set(CcRun& run, Mdt* root) {
  const Mdt* c = root->right;
  if (!c || c->op != kMdConst) bad_node(run, "s_bit_set", 330);
  const BitOperand b = bit_operand(run, root->left, "s_bit_set", 331);
  access(run, (c->value & 1) ? Insn::kSetb : Insn::kClrb, bit_of(run, b.memory, b.bit), nullptr, b.content);
}

// A shift of A by n: by single shifts up to 3, else by R0.
void shift_a(CcRun& run, int n, bool left) {
  if (n <= 0) return;
  if (n <= 3) {
    for (int i = 0; i < n; ++i) s_emit_taken(run, left ? Insn::kLslw : Insn::kLsrw, acc(run, kDkU2), nullptr);
    return;
  }
  s_emit_taken(run, Insn::kMov, md_reg(run, kR0, kDkU1), s_immediate(run, n));
  s_emit_taken(run, left ? Insn::kLsl : Insn::kLsr, acc(run, kDkU1), md_reg(run, kR0, kDkU1));
}

// Rules 130 and 131: a bit of a byte reached through a register.
void s_bit_load_shifted(CcRun& run, Mdt* root) {
  const Result r = result_of(run, root);
  const BitOperand b = bit_operand(run, r.value, "s_bit_load_shifted", 340);
  const int type = r.value->type;
  access(run, Insn::kMov, acc(run, kDkU1), b.memory, b.content);
  shift_a(run, b.bit, false);
  if (is_signed(type)) {
    s_emit_taken(run, Insn::kAnd, acc(run, kDkU1), s_immediate(run, 1));
    s_emit_taken(run, Insn::kNeg, acc(run, kDkU1), nullptr);
    if (is_long(type)) s_emit_taken(run, Insn::kExtw, nullptr, nullptr);
  } else {
    load_a(run, Insn::kMovn, 1, kDkU1);
    s_emit_taken(run, Insn::kAndw, acc(run, kDkU2), nullptr);
    if (is_long(type)) s_emit_taken(run, Insn::kZextw, nullptr, nullptr);
  }
  value_into(run, r.dest, type);
}

// Rules 132 and 133: the low bit of a register into such a bit.
void s_bit_store_shifted(CcRun& run, Mdt* root) {
  const Mdt* src = root->right;
  if (!s_is_register_node(src)) bad_node(run, "s_bit_store_shifted", 350);
  Mdt* hold = nullptr;
  src = off_a(run, src, hold);
  const BitOperand b = bit_operand(run, root->left, "s_bit_store_shifted", 351);
  Mdt* again = s_operand_plus(run, b.memory, 0);
  s_emit_taken(run, Insn::kMovw, acc(run, kDkU2), reg(run, src, is_long(src->type) ? 1 : 0));
  s_emit_taken(run, Insn::kAnd, acc(run, kDkU1), s_immediate(run, 1));
  shift_a(run, b.bit, true);
  s_emit_taken(run, Insn::kMov, md_reg(run, kR0, kDkU1), acc(run, kDkU1));
  access(run, Insn::kMov, acc(run, kDkU1), b.memory, b.content);
  s_emit_taken(run, Insn::kAnd, acc(run, kDkU1), s_immediate(run, 255 - (1 << b.bit)));
  s_emit_taken(run, Insn::kOr, acc(run, kDkU1), md_reg(run, kR0, kDkU1));
  access(run, Insn::kMov, again, acc(run, kDkU1), b.content);
  if (hold) md_release_tree(run, hold);
}

// Rules 134 and 135: a constant into such a bit.
void s_bit_set_shifted(CcRun& run, Mdt* root) {
  const Mdt* c = root->right;
  if (!c || c->op != kMdConst) bad_node(run, "s_bit_set_shifted", 360);
  const BitOperand b = bit_operand(run, root->left, "s_bit_set_shifted", 361);
  const int32_t x = 1 << b.bit;
  if (c->value != 0) {
    load_a(run, x <= 15 ? Insn::kMovn : Insn::kMov, x, kDkU1);
    access(run, Insn::kOr, b.memory, acc(run, kDkU1), b.content);
  } else {
    load_a(run, Insn::kMov, 255 - x, kDkU1);
    access(run, Insn::kAnd, b.memory, acc(run, kDkU1), b.content);
  }
}

}  // namespace

void register_bit_generators(GeneratorTable& table) {
  auto set = [&table](int rule, CodeGenerator g) { table[static_cast<size_t>(rule - 1)] = g; };
  set(108, s_band);
  set(109, s_bor);
  set(116, s_bit_load);
  set(117, s_bit_load);
  set(118, s_bit_store);
  set(119, s_bit_store);
  set(120, s_bit_set);
  set(121, s_bit_set);
  set(130, s_bit_load_shifted);
  set(131, s_bit_load_shifted);
  set(132, s_bit_store_shifted);
  set(133, s_bit_store_shifted);
  set(134, s_bit_set_shifted);
  set(135, s_bit_set_shifted);
}

}  // namespace mv

}  // namespace cc
