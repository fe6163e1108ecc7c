// The generators of pushes and pops of call arguments and results, and of
// the copies into a double result's return area.
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/selection/s_cgcodes.h"
#include "toolchain/cc/co/selection/s_cgmove_internal.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace mv {

namespace {

constexpr uint32_t kSignBit = 0x80000000u;

bool far_data_model(const CcRun& run) { return run.opt.model == 'C' || run.opt.model == 'L'; }

void push(CcRun& run, int reg_number, int type) { s_emit_taken(run, Insn::kPushw, md_reg(run, reg_number, type), nullptr); }
void push_a(CcRun& run) { push(run, kRegA, kDkU2); }
void push_long_a(CcRun& run) {
  push(run, kRegAH, kDkU2);
  push_a(run);
}
void pop(CcRun& run, int reg_number) { s_emit_taken(run, Insn::kPopw, md_reg(run, reg_number, kDkU2), nullptr); }
void pop_long_a(CcRun& run) {
  pop(run, kRegA);
  pop(run, kRegAH);
}

// A 32-bit constant pushed: zero as two pushes of a zeroed A.
void push_long_constant(CcRun& run, uint32_t bits) {
  if (bits == 0) {
    load_a(run, Insn::kMovn, 0, kDkU1);
    push_a(run);
    push_a(run);
    return;
  }
  s_load_constant(run, static_cast<int32_t>(bits));
  push_long_a(run);
}

// Rule 101.
void s_push_reg(CcRun& run, Mdt* root) {
  const Mdt* r = root->right;
  if (!s_is_register_node(r) || !(is_byte(r->type) || is_word(r->type) || is_long(r->type)))
    bad_node(run, "s_push_reg", 200);
  if (is_long(r->type)) {
    if (!is_acc(r)) s_emit_taken(run, Insn::kMovl, acc(run, kDkU4), reg(run, r));
    push_long_a(run);
    return;
  }
  if (!is_acc(r)) s_emit_taken(run, Insn::kMovw, acc(run, kDkU2), reg(run, r));
  push_a(run);
}

// Rules 102 and 123: a constant, or a negated double constant.
void s_push_const(CcRun& run, Mdt* root) {
  const Mdt* c = root->right;
  const bool negate = c && c->op == kMdUmin;
  if (negate) c = c->left;
  if (!c || c->op != kMdConst) bad_node(run, "s_push_const", 210);
  const int type = root->type ? int{root->type} : int{c->type};
  if (is_double(type) || is_double(c->type)) {
    push_long_constant(run, constant_bits(c, true) ^ (negate ? kSignBit : 0));
    push_long_constant(run, constant_bits(c, false));
    return;
  }
  if (is_long(type) || is_long(c->type)) {
    uint32_t bits = constant_bits(c, false);
    if (negate) bits = c->type == kDkR4 ? bits ^ kSignBit : 0u - bits;
    push_long_constant(run, bits);
    return;
  }
  load_a_short(run, negate ? -c->value : c->value);
  push_a(run);
}

// A 32-bit half of memory pushed through A.
void push_long_memory(CcRun& run, Mdt* m, const Mdt* content, bool through_p) {
  access(run, through_p ? Insn::kMovpl : Insn::kMovl, acc(run, kDkU4), m, content);
  push_long_a(run);
}

// The bank a block copy reads from: the operand's prefix, SPB for the
// frame, DTB otherwise.
int source_bank(const Mdt* m) {
  if (m->op == kMdQualifier && m->left && m->left->op == kMdReg) return m->left->reg;
  const Mdt* a = m->op == kMdIndirect ? m->right : nullptr;
  while (a && a->op == kMdOffset) a = a->left;
  if (a && a->op == kMdReg && a->reg == kFrameRegister) return kRegSPB;
  return kRegDTB;
}

// Structure and union arguments are copied onto the stack by MOVSI.
void push_aggregate(CcRun& run, Mdt* root, Mdt* content) {
  int32_t size = root->value;
  if (size <= 0 && content->sym && content->sym->kind == kKindVar)
    size = static_cast<int32_t>(reinterpret_cast<const VarRec*>(content->sym)->object_size);
  if (size <= 0) bad_node(run, "s_push_memory", 221);
  Mdt* m = s_doing_memory(run, content->left);
  const int bank = source_bank(m);
  Mdt* address = m->op == kMdQualifier ? m->right : m;
  s_emit_taken(run, Insn::kAddsp, s_immediate(run, -((size + 1) & ~1)), nullptr);
  const bool count_through_a = size <= 15 && run.be.speed == 0 && (run.be.target_flags & kTargetEnh0032);
  // A short count goes through A before A takes the two addresses.
  if (count_through_a) {
    load_a(run, Insn::kMovn, size, kDkU1);
    s_emit_taken(run, Insn::kMovw, md_reg(run, kRW0, kDkU2), acc(run, kDkU2));
  }
  s_emit_taken(run, Insn::kMovw, acc(run, kDkU2), md_reg(run, kRegSP, kDkU2));
  Mdt* a = acc(run, kDkU2);
  s_load_address(run, a, address);
  md_release_tree(run, a);
  if (!count_through_a) s_emit_taken(run, Insn::kMovw, md_reg(run, kRW0, kDkU2), s_immediate(run, size));
  if (content->flags & kMdtVolatile) run.co.names.volatile_pending = true;
  s_emit_taken(run, Insn::kMovsi, md_reg(run, kRegSPB, kDkU1), md_reg(run, bank, kDkU1));
  md_release_tree(run, m);
}

// Rule 103.
void s_push_memory(CcRun& run, Mdt* root) {
  Mdt* content = root->right;
  if (!content || content->op != kMdCont) bad_node(run, "s_push_memory", 220);
  const int type = content->type;
  if (type == kDkStruct || type == kDkUnion) return push_aggregate(run, root, content);
  if (is_double(type)) {
    // Both halves need the address: never @A.
    Mdt* low = memory(run, content, true);
    Mdt* high = s_high_half(run, low);
    push_long_memory(run, high, content, false);
    push_long_memory(run, low, content, false);
    return;
  }
  Mdt* m = memory(run, content, false);
  const bool through_p = run.co.move.flags.accumulator_address;
  if (is_long(type)) return push_long_memory(run, m, content, through_p);
  const int code = s_load_code(type);
  access(run, through_p ? s_movp_code(code) : code, acc(run, type), m, content);
  push_a(run);
}

// Rule 122: a negated double from memory.
void s_push_negated(CcRun& run, Mdt* root) {
  Mdt* content = root->right ? root->right->left : nullptr;
  if (!content || content->op != kMdCont) bad_node(run, "s_push_negated", 230);
  Mdt* low = memory(run, content, true);
  Mdt* high = s_high_half(run, low);
  access(run, Insn::kMovl, acc(run, kDkU4), high, content);
  s_emit_taken(run, Insn::kSwapw, nullptr, nullptr);
  s_emit_taken(run, Insn::kXorw, acc(run, kDkU2), s_immediate(run, 32768));
  push_a(run);
  push(run, kRegAH, kDkU2);
  push_long_memory(run, low, content, false);
}

// Rule 104.
void s_pop_reg(CcRun& run, Mdt* root) {
  const Mdt* r = root->left;
  if (!s_is_register_node(r) || !(is_byte(r->type) || is_word(r->type) || is_long(r->type)))
    bad_node(run, "s_pop_reg", 240);
  if (is_long(r->type)) {
    pop_long_a(run);
    if (!is_acc(r)) s_emit_taken(run, Insn::kMovl, reg(run, r), acc(run, kDkU4));
    return;
  }
  pop(run, kRegA);
  if (!is_acc(r)) s_emit_taken(run, Insn::kMovw, reg(run, r), acc(run, kDkU2));
}

// Rule 105. (The frame-free copy of a double that is pushed again comes
// with the frame omission of the optimiser.)
void s_pop_memory(CcRun& run, Mdt* root) {
  Mdt* content = root->left;
  if (!content || content->op != kMdCont) bad_node(run, "s_pop_memory", 250);
  const int type = content->type;
  if (type == kDkStruct || type == kDkUnion) bad_node(run, "s_pop_memory", 251);
  Mdt* m = memory(run, content, true);
  if (is_double(type)) {
    Mdt* high = s_high_half(run, m);
    pop_long_a(run);
    access(run, Insn::kMovl, m, acc(run, kDkU4), content);
    pop_long_a(run);
    access(run, Insn::kMovl, high, acc(run, kDkU4), content);
    return;
  }
  if (is_long(type)) {
    pop_long_a(run);
    access(run, Insn::kMovl, m, acc(run, kDkU4), content);
    return;
  }
  pop(run, kRegA);
  access(run, s_store_code(type), m, acc(run, type), content);
}

// RW4 = the address of the return area, kept at the stack top (or `above`
// bytes above it).
void return_area_into_rw4(CcRun& run, int32_t above) {
  s_emit_taken(run, Insn::kMovw, acc(run, kDkU2), md_reg(run, kRegSP, kDkU2));
  if (above) {
    load_a(run, Insn::kMovn, above, kDkU1);
    s_emit_taken(run, Insn::kAddw, acc(run, kDkU2), nullptr);
  }
  Mdt* at = s_indirect(run, acc(run, kDkU2));
  if (far_data_model(run)) at = s_qualified(run, kRegSPB, at);
  s_emit_taken(run, Insn::kMovw, acc(run, kDkU2), at);
  s_emit_taken(run, Insn::kMovw, md_reg(run, kRW4, kDkU2), acc(run, kDkU2));
}

// The return area lies in the caller's frame: in the models whose data is
// far, DTB need not be its bank.
Mdt* rw4_at(CcRun& run, int32_t d) {
  Mdt* r = md_reg(run, kRW4, kDkU2);
  Mdt* at = s_indirect(run, d ? s_offset(run, r, d) : r);
  return far_data_model(run) ? s_qualified(run, kRegSPB, at) : at;
}

bool hidden_area(const Mdt* content) {
  return content && content->op == kMdCont && content->left && content->left->op == kMdHparam;
}

// Rule 110: a double from memory into the return area.
void s_return_double(CcRun& run, Mdt* root) {
  Mdt* content = root->right;
  if (!hidden_area(root->left) || !content || content->op != kMdCont) bad_node(run, "s_return_double", 260);
  return_area_into_rw4(run, 0);
  Mdt* low = memory(run, content, true);
  Mdt* high = s_high_half(run, low);
  access(run, Insn::kMovl, acc(run, kDkU4), high, content);
  s_emit_taken(run, Insn::kMovl, rw4_at(run, 4), acc(run, kDkU4));
  access(run, Insn::kMovl, acc(run, kDkU4), low, content);
  s_emit_taken(run, Insn::kMovl, rw4_at(run, 0), acc(run, kDkU4));
}

// Rule 124: a double constant into the return area.
void s_return_double_const(CcRun& run, Mdt* root) {
  const Mdt* c = root->right;
  if (!hidden_area(root->left) || !c || c->op != kMdConst) bad_node(run, "s_return_double_const", 270);
  return_area_into_rw4(run, 0);
  s_load_constant(run, static_cast<int32_t>(constant_bits(c, true)));
  s_emit_taken(run, Insn::kMovl, rw4_at(run, 4), acc(run, kDkU4));
  s_load_constant(run, static_cast<int32_t>(constant_bits(c, false)));
  s_emit_taken(run, Insn::kMovl, rw4_at(run, 0), acc(run, kDkU4));
}

// Rule 111: a double result popped into the return area, whose address
// lies under the 8 bytes of the result.
void s_pop_return_double(CcRun& run, Mdt* root) {
  if (!hidden_area(root->left)) bad_node(run, "s_pop_return_double", 280);
  return_area_into_rw4(run, 8);
  pop_long_a(run);
  s_emit_taken(run, Insn::kMovl, rw4_at(run, 0), acc(run, kDkU4));
  pop_long_a(run);
  s_emit_taken(run, Insn::kMovl, rw4_at(run, 4), acc(run, kDkU4));
}

}  // namespace

void register_stack_generators(GeneratorTable& table) {
  auto set = [&table](int rule, CodeGenerator g) { table[static_cast<size_t>(rule - 1)] = g; };
  set(101, s_push_reg);
  set(102, s_push_const);
  set(123, s_push_const);
  set(103, s_push_memory);
  set(122, s_push_negated);
  set(104, s_pop_reg);
  set(105, s_pop_memory);
  set(110, s_return_double);
  set(111, s_pop_return_double);
  set(124, s_return_double_const);
}

}  // namespace mv

}  // namespace cc
