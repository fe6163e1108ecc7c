// The generators of register moves, constant and address loads, memory
// loads and stores; the helpers the stack and bit generators share.
#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/selection/s_cgcodes.h"
#include "toolchain/cc/co/selection/s_cgmove_internal.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace mv {

// Turns register, constant, address, load and store moves into machine instructions. A generator
// checks the shape of its statement and stops with an internal error on a mismatch, forms the
// memory operand if there is one, then emits the instructions, with A as the staging register
// where a direct form does not serve. The state they share is run.co.move.flags: byte_store is set
// before s_doing_ldst runs, and the other flags are read after it to choose the instruction. The
// last function enters the generators in the table that s_code_mdt indexes by rule number.
bool is_byte(int t) { return t == kDkI1 || t == kDkU1; }
bool is_word(int t) { return t == kDkI2 || t == kDkU2; }
bool is_long(int t) { return t == kDkI4 || t == kDkU4 || t == kDkR4; }
bool is_double(int t) { return dk_is_eight_byte(static_cast<unsigned>(t)); }

Mdt* reg(CcRun& run, const Mdt* node, int part) { return s_reg_part(run, node, part); }
Mdt* acc(CcRun& run, int type) { return md_reg(run, kRegA, type); }
bool is_acc(const Mdt* n) { return n && (n->op == kMdReg || n->op == kMdAcc) && n->reg == kRegA && n->part == 0; }

void bad_node(CcRun& run, const char* function, long line) {
  co_internal_error(run, kBe5b, "s_cgmove", function, line, "Bad NODE");
}

Result result_of(CcRun& run, Mdt* root) {
  if (!root || root->op != kMdMove || !s_is_register_node(root->left) || !root->right) bad_node(run, "s_cgmove", 101);
  return {root->left, root->right};
}

// The flag has to be set before s_doing_ldst runs and is cleared straight after, so that it holds
// for this one operand. A caller that loads the value into A after this call must pass true, or
// the address could sit in the register that the value is about to overwrite.
Mdt* memory(CcRun& run, Mdt* content, bool through_a_store) {
  OperandFlags& flags = run.co.move.flags;
  if (!content || content->op != kMdCont) bad_node(run, "s_cgmove", 102);
  // A value that goes through A cannot be stored through an address in A.
  flags.byte_store = through_a_store || is_byte(content->type);
  Mdt* m = s_doing_ldst(run, content->left, content->type);
  flags.byte_store = false;
  return m;
}

// A load reads through its address before A receives the value, so here the address may sit in A
// and the flag is cleared.
Mdt* load_memory(CcRun& run, Mdt* content) {
  if (!content || content->op != kMdCont) bad_node(run, "s_cgmove", 103);
  run.co.move.flags.byte_store = false;
  return s_doing_ldst(run, content->left, content->type);
}

// When the value is not in A the source itself comes back and `hold` is left as it was, so the
// caller starts with a null `hold` and releases it if it has been set. The pseudo register keeps
// the source's type, which lets the caller go on choosing halves by that type.
const Mdt* off_a(CcRun& run, const Mdt* source, Mdt*& hold) {
  if (!is_acc(source)) return source;
  const bool wide = is_long(source->type);
  hold = md_reg(run, ++run.co.pseudo_counter, source->type);
  s_emit_taken(run, wide ? Insn::kMovl : Insn::kMovw, reg(run, hold), acc(run, wide ? kDkU4 : kDkU2));
  return hold;
}

// The answer concerns the operand formed last, so ask after memory or load_memory and before
// another operand is formed.
bool flags_set(const CcRun& run) {
  const OperandFlags& f = run.co.move.flags;
  return f.short_form || f.accumulator_address || f.io_bank;
}

Mdt* access(CcRun& run, int code, Mdt* first, Mdt* second, const Mdt* content) {
  // The mark is set directly before the emission; an instruction emitted in between would come
  // ahead of the one that touches the memory.
  if (content && (content->flags & kMdtVolatile)) run.co.names.volatile_pending = true;
  return s_emit_taken(run, code, first, second);
}

void load_a(CcRun& run, int code, int32_t v, int type) { s_emit_taken(run, code, acc(run, type), s_immediate(run, v)); }

// The tests compare the full 32-bit value: 65535 takes MOVW while -1 takes MOVX, though both leave
// 0xFFFF in the low word of A.
void load_a_short(CcRun& run, int32_t v) {
  if (v >= 0 && v <= 15) load_a(run, Insn::kMovn, v, kDkU1);
  else if (v >= 16 && v <= 255) load_a(run, Insn::kMov, v, kDkU1);
  else if (v >= -128 && v <= -1) load_a(run, Insn::kMovx, v, kDkI1);
  else load_a(run, Insn::kMovw, v, kDkU2);
}

// Float constants keep their low word in w[0]. A node without a float or 64-bit record gives its
// plain value, with the sign spread over the high half: -2 yields 0xFFFFFFFE below and 0xFFFFFFFF
// above.
uint32_t constant_bits(const Mdt* c, bool high_half) {
  if (c->sym && c->sym->kind == kKindCnt) {
    const auto* k = reinterpret_cast<const CntRec*>(c->sym);
    if (k->h.data_kind == kDkR4 || k->h.data_kind == kDkR8 || k->h.data_kind == kDkR16) return k->w[high_half ? 1 : 0];
    // A 64-bit integer constant holds its high half first.
    if (dk_is_long_long(k->h.data_kind)) return k->w[high_half ? 0 : 1];
  }
  if (high_half) return c->value < 0 ? 0xFFFFFFFFu : 0;
  return static_cast<uint32_t>(c->value);
}

}  // namespace mv

namespace {

using namespace mv;

constexpr uint32_t kSignBit = 0x80000000u;

// Rule 1: a register to a register; 32-bit values through A.
void s_move_reg(CcRun& run, Mdt* root) {
  Mdt* dest = root->left;
  Mdt* src = root->right;
  if (!s_is_register_node(dest) || !s_is_register_node(src)) bad_node(run, "s_move_reg", 110);
  if (is_long(dest->type)) {
    if (!is_long(src->type)) {
      // A shorter source is widened by its signedness.
      if (!is_acc(src)) s_emit_taken(run, Insn::kMovw, acc(run, kDkU2), reg(run, src));
      // The extension starts from the 16-bit word, so 0xFFFE becomes 0xFFFFFFFE from an i2 and
      // 0x0000FFFE from a u2.
      const bool is_signed = src->type == kDkI1 || src->type == kDkI2;
      s_emit_taken(run, is_signed ? Insn::kExtw : Insn::kZextw, nullptr, nullptr);
    } else if (!is_acc(src)) {
      s_emit_taken(run, Insn::kMovl, acc(run, kDkU4), reg(run, src));
    }
    if (!is_acc(dest)) s_emit_taken(run, Insn::kMovl, reg(run, dest), acc(run, kDkU4));
    return;
  }
  // For a 16-bit destination a 32-bit source gives part 1, its low word; the high word is dropped.
  s_emit_taken(run, Insn::kMovw, reg(run, dest), reg(run, src, is_long(src->type) ? 1 : 0));
}

// A 32-bit value from A into the register.
void long_from_a(CcRun& run, const Mdt* dest) {
  // Emits nothing when the destination is A itself, as the value is already there.
  if (!is_acc(dest)) s_emit_taken(run, Insn::kMovl, reg(run, dest), acc(run, kDkU4));
}

// Rules 2 and 3: a displacement or a constant into a register.
void s_load_value(CcRun& run, Mdt* root) {
  const Result r = result_of(run, root);
  const Mdt* c = r.value;
  if (c->op != kMdConst && c->op != kMdDisp) bad_node(run, "s_load_value", 120);
  const int type = c->type;
  // Doubles live in memory: the library routines take and give them there.
  if (is_double(type)) bad_node(run, "s_load_value", 121);
  const int32_t v = c->op == kMdDisp ? s_displacement(c) : static_cast<int32_t>(constant_bits(c, false));
  // Either side being 32-bit is enough: a short constant meant for a long register must fill both
  // halves.
  if (is_long(type) || is_long(r.dest->type)) {
    s_load_constant(run, v);
    long_from_a(run, r.dest);
    return;
  }
  if (is_acc(r.dest)) {
    load_a_short(run, v);
    return;
  }
  // Small values take the short load of A and then a register move, which overwrites A; others go
  // straight into the register. So 100 becomes MOV A and MOVW, while 1000 is one MOVW with an
  // immediate.
  if (v >= -128 && v <= 255) {
    load_a_short(run, v);
    s_emit_taken(run, Insn::kMovw, reg(run, r.dest), acc(run, kDkU2));
  } else {
    s_emit_taken(run, Insn::kMovw, reg(run, r.dest), s_immediate(run, v));
  }
}

// Symbols whose kind lies in the range from kKindPud to kKindLbd are judged by the code flag, and
// the rest, a null symbol included, by the data flag.
bool small_bank(const CcRun& run, const IrRecord* sym) {
  const bool procedure = sym && sym->kind >= kKindPud && sym->kind <= kKindLbd;
  return procedure ? (run.be.code_flags & kCodeSac) != 0 : (run.be.code_flags & kCodeSad) != 0;
}

// Rule 4: a link-time address into a register.
void s_load_address_of(CcRun& run, Mdt* root) {
  const Result r = result_of(run, root);
  const Mdt* riraz = r.value;
  if (riraz->op != kMdRiraz || !riraz->sym) bad_node(run, "s_load_address_of", 130);
  const std::string name = s_symbol_name(run, riraz->sym);
  if (riraz->type == kDkU4 || riraz->type == kDkI4) {
    if (small_bank(run, riraz->sym)) {
      // The bank is loaded first on purpose: the word load that follows pushes the old low word of
      // A into the high word, which leaves bank and offset together as one 32-bit address. In the
      // other order the halves would be exchanged.
      s_emit_taken(run, Insn::kMovn, acc(run, kDkU1),
                   s_immediate_of(run, md_node(run, kMdBnksym, kDkNone, kDkNone, nullptr, s_name(run, name))));
      s_emit_taken(run, Insn::kMovw, acc(run, kDkU2), s_immediate_of(run, s_name(run, name)));
    } else {
      s_emit_taken(run, Insn::kMovl, acc(run, kDkU4), s_immediate_of(run, s_name(run, name)));
    }
    long_from_a(run, r.dest);
    return;
  }
  s_emit_taken(run, Insn::kMovw, reg(run, r.dest), s_immediate_of(run, s_name(run, name)));
}

// Rules 7-11: a memory load into a register.
void s_load_memory(CcRun& run, Mdt* root) {
  const Result r = result_of(run, root);
  Mdt* content = r.value;
  const int type = content ? int{content->type} : 0;
  if (is_double(type)) bad_node(run, "s_load_memory", 122);  // see s_load_value
  Mdt* m = load_memory(run, content);
  // Read the flag now, while it still describes the operand just formed.
  const bool through_p = run.co.move.flags.accumulator_address;
  // A word with no flag set goes from memory to the register in one instruction. Bytes, 32-bit
  // values and flagged operands pass through A.
  if (is_word(type) && !flags_set(run)) {
    access(run, Insn::kMovw, reg(run, r.dest), m, content);
    return;
  }
  int code = s_load_code(type);
  if (through_p) code = s_movp_code(code);
  access(run, code, acc(run, is_long(type) ? kDkU4 : type), m, content);
  if (is_acc(r.dest)) return;
  s_emit_taken(run, is_long(type) ? Insn::kMovl : Insn::kMovw, reg(run, r.dest), acc(run, is_long(type) ? kDkU4 : kDkU2));
}

// Rule 12: a double copied between two addresses in registers.
void s_copy_double(CcRun& run, Mdt* root) {
  Mdt* to = root->left;
  Mdt* from = root->right;
  if (!to || to->op != kMdCont || !from || from->op != kMdCont || !to->left || !from->left)
    bad_node(run, "s_copy_double", 140);
  // The count node belongs to this function, which releases it once the copy has been emitted.
  Mdt* count = md_const(run, 8, kDkU2);
  if ((to->flags | from->flags) & kMdtVolatile) run.co.names.volatile_pending = true;
  // Rule 12 is not among the rules after which s_code_mdt clears the bank cache, so the clearing
  // has to be done here.
  s_inline_block_copy(run, to->left, from->left, count, nullptr);
  md_release_tree(run, count);
  // The copy may have loaded ADB for a far address.
  s_clear_bank_cache(run);
}

// Rules 13-18: a register stored into memory; a conversion on the
// source is left to the store's width.
void s_store_reg(CcRun& run, Mdt* root) {
  Mdt* content = root->left;
  const Mdt* src = root->right;
  if (src && src->op == kMdConv) src = src->left;
  if (!s_is_register_node(src)) bad_node(run, "s_store_reg", 150);
  const int type = content ? int{content->type} : 0;
  if (is_double(type)) bad_node(run, "s_store_reg", 151);  // see s_load_value
  Mdt* hold = nullptr;
  // This must come before the memory operand is formed, because forming it may load A and destroy
  // the value.
  src = off_a(run, src, hold);
  // A 32-bit source stored into a narrower place gives its low word, so a u4 register stored as u2
  // uses part 1.
  const int part = is_long(src->type) && !is_long(type) ? 1 : 0;
  Mdt* m = memory(run, content, false);
  const OperandFlags& f = run.co.move.flags;
  const bool wide = is_long(type);
  // With the address in A the value cannot pass through A as well, so it is stored straight from
  // its register.
  if (f.accumulator_address && !f.io_bank)
    access(run, s_movp_code(s_store_code(type)), m, reg(run, src, part), content);
  else {
    s_emit_taken(run, wide ? Insn::kMovl : Insn::kMovw, acc(run, wide ? kDkU4 : kDkU2), reg(run, src, part));
    access(run, s_store_code(type), m, acc(run, wide ? kDkU4 : type), content);
  }
  // `src` may point to the same node as `hold`, so the release waits until the last operand has
  // been built from it.
  if (hold) md_release_tree(run, hold);
}

// The SPB prefix of a frame temporary in the models whose data is far.
Mdt* stack_bank(CcRun& run, const Mdt* content, Mdt* m) {
  // An operand that is already qualified is left alone, so it never gets a second prefix here.
  if ((run.opt.model == 'C' || run.opt.model == 'L') && !content->sym && m->op != kMdQualifier)
    return s_qualified(run, kRegSPB, m);
  return m;
}

// A 32-bit value into memory through A.
void store_long(CcRun& run, uint32_t bits, Mdt* m, const Mdt* content) {
  // A is overwritten before the store, so `m` must not be an address held in A; s_store_const sees
  // to that by passing true to memory.
  s_load_constant(run, static_cast<int32_t>(bits));
  access(run, Insn::kMovl, m, acc(run, kDkU4), content);
}

// Rules 19 and 20: a constant, or its negation, into memory.
void s_store_const(CcRun& run, Mdt* root) {
  Mdt* content = root->left;
  const Mdt* c = root->right;
  const bool negate = c && c->op == kMdUmin;
  if (negate) c = c->left;
  if (!c || c->op != kMdConst || !content) bad_node(run, "s_store_const", 160);
  const int type = content->type;
  Mdt* m = stack_bank(run, content, memory(run, content, true));
  if (is_double(type)) {
    // Negating a double flips the top bit of its high word and leaves the low word alone.
    const uint32_t high = constant_bits(c, true) ^ (negate ? kSignBit : 0);
    // The address of the upper half is derived before `m` is handed to the first store.
    Mdt* upper = s_high_half(run, m);
    store_long(run, constant_bits(c, false), m, content);
    store_long(run, high, upper, content);
    return;
  }
  if (is_long(type)) {
    uint32_t bits = constant_bits(c, false);
    // A float changes its sign bit, so 0.0 gives 0x80000000. An integer is subtracted from zero
    // with unsigned wrap, so 1 gives 0xFFFFFFFF and 0x80000000 stays itself.
    if (negate) bits = type == kDkR4 ? bits ^ kSignBit : 0u - bits;
    store_long(run, bits, m, content);
    return;
  }
  int32_t v = negate ? -c->value : c->value;
  const bool flags = flags_set(run);
  if (is_byte(type)) {
    // The mask keeps the stored byte and makes the tests below work on 0 to 255: -1 becomes 255
    // and is stored as an immediate unless a flag is set.
    v &= 0xFF;
    if (v <= 15) {
      load_a(run, Insn::kMovn, v, kDkU1);
    } else if (!flags) {
      access(run, Insn::kMov, m, s_immediate(run, v), content);
      return;
    } else {
      load_a(run, Insn::kMov, v, kDkU1);
    }
    access(run, Insn::kMov, m, acc(run, kDkU1), content);
    return;
  }
  // Values up to 255 take a short load of A even when an immediate store is possible. A negative
  // word such as -1 is stored as an immediate, or through A when a flag is set.
  if (v >= 0 && v <= 255) {
    load_a(run, v <= 15 ? Insn::kMovn : Insn::kMov, v, kDkU1);
  } else if (!flags) {
    access(run, Insn::kMovw, m, s_immediate(run, v), content);
    return;
  } else {
    load_a_short(run, v);
  }
  access(run, Insn::kMovw, m, acc(run, kDkU2), content);
}

}  // namespace

void register_move_generators(GeneratorTable& table) {
  // Rules count from 1 and table slots from 0. A slot that stays empty makes s_code_mdt stop with
  // an internal error when its rule turns up.
  auto set = [&table](int rule, CodeGenerator g) { table[static_cast<size_t>(rule - 1)] = g; };
  set(1, s_move_reg);
  set(2, s_load_value);
  set(3, s_load_value);
  set(4, s_load_address_of);
  for (int r = 7; r <= 11; ++r) set(r, s_load_memory);
  set(12, s_copy_double);
  for (int r = 13; r <= 18; ++r) set(r, s_store_reg);
  set(19, s_store_const);
  set(20, s_store_const);
  register_stack_generators(table);
  register_bit_generators(table);
}

}  // namespace cc
