// t_main's rules on arithmetic, logic, compares, extensions and bits:
// an operation whose operand went through a pseudo register takes it
// directly, read-modify-write sequences on one operand become one
// instruction, and bit sequences pack.
#include <string>

#include "toolchain/cc/co/driver/be_option.h"
#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/regalloc/r_table.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_common.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/co/peephole/t_rule_kit.h"
#include "toolchain/cc/co/peephole/t_rules.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

using namespace tk;

namespace {

// The folds below check for these two because they refuse to give a multiply an immediate source.
bool is_multiply(int32_t c) { return c == Ins::kMuluw || c == Ins::kMulw; }

// An operand the one-instruction forms cannot take in place of A's.
bool awkward_operand(CcRun& run, const Mdt* n) {
  return t_indirect_long_register(n) || t_direct_page_symbol(run, n);
}

// A name or name plus offset as an immediate's value.
bool symbolic(const Mdt* value) { return value && (value->op == kMdName || value->op == kMdOffset); }

// The value plus n: a name becomes name + n, an offset form gets n added
// to its displacement.
Mdt* plus_number(CcRun& run, const Mdt* value, int32_t n) {
  // The number is added on a copy, so the tree still held by the statement stays as it was. Name +
  // 4 plus 3 gives name + 7 in one node; a bare name, or an offset whose right side is not a
  // number, is wrapped in a new offset node instead.
  if (value->op == kMdOffset && value->right && value->right->op == kMdNumber) {
    Mdt* c = copy(run, value);
    c->right->value += n;
    return c;
  }
  return md_node(run, kMdOffset, kDkNone, kDkNone, copy(run, value), s_number(run, n));
}

// The statement after a read-modify-write that now leaves something
// else in A reads A: the rules that keep A's value reload it, the others
// stay away.
bool reads_a_after_store(const Mdtc* s);
// Looks only at the one statement behind the store and answers false when there is none. Its
// answer depends on next(store) alone, so a rule may ask before or after it rewrites the store
// itself.
bool a_read_next(const Mdtc* store) {
  const Mdtc* n = next(store);
  if (!n || !n->tree) return false;
  return reads_a_after_store(n) || t_registers_overlap(reg(src(n)), kRegA) || t_reads_a_implicitly(n);
}

// MOVW T,A ; MOVx A,Y ; opW A,T or opW A,@T: the shapes of
// t_opt_DelPseudoOP and t_opt_DelPseudoAtOP.
struct PseudoOperand {
  Mdtc* save;    // MOVW T,A
  Mdtc* middle;  // MOVx A,Y
};
// Matches backwards from s, and out is filled only when the whole shape fits. With through set,
// the register is taken out of the indirect source @T; otherwise the source itself must be T.
bool pseudo_operand_shape(CcRun& run, Mdtc* s, bool through, PseudoOperand* out) {
  const Mdt* t = through ? indirect_register(src(s)) : src(s);
  // T may have no other use, because the callers delete the save or turn it into something else,
  // and T is then no longer written.
  if (!is_a(dest(s)) || !used_once(run, t)) return false;
  Mdtc* middle = prev(s);
  Mdtc* save = prev(middle);
  if (!t_is_move(code(middle)) || is_any(middle, {Ins::kMovl, Ins::kMovpl}) || !is_a(dest(middle)) || !src(middle))
    return false;
  if (is_multiply(code(s)) && is_immediate(src(middle))) return false;
  // The save has to write the very register that s reads, and from A. That is what makes A, as it
  // stood before the middle load, the other operand.
  if (!is(save, Ins::kMovw) || !is_a(src(save)) || !is_reg(dest(save), reg(t))) return false;
  out->save = save;
  out->middle = middle;
  return true;
}

// The operation loses its source, or takes Y when a word load could go.
void fold_middle(CcRun& run, Mdtc* s, Mdtc* middle) {
  // MOVW T,A ; MOVW A,Y ; ADDW A,T becomes ADDW A,Y. The two operands change sides in this, so a
  // compare needs its branch condition swapped as well. When the middle load has to stay, s keeps
  // no source and works on the two halves of A.
  if (is(middle, Ins::kMovw) && !awkward_operand(run, src(middle))) {
    set_src(run, s, copy(run, src(middle)));
    // The pattern throughout these rules: table_change gets the statement that gives an operand up
    // and then the one that takes it over, and runs before the former is deleted or rewritten.
    table_change(run, middle, s);
    t_delete_instruction(run, middle);
  } else {
    set_src(run, s, nullptr);
  }
}

// The middle load is folded first and the save deleted last. Nothing is modified until the shape
// has matched, so a false return leaves the block untouched and the caller can rely on that.
bool del_pseudo_op(CcRun& run, Mdtc* s, const char* name) {
  PseudoOperand p;
  if (!pseudo_operand_shape(run, s, false, &p)) return false;
  t_rule_fired(run, name);
  fold_middle(run, s, p.middle);
  t_delete_instruction(run, p.save);
  return true;
}

// Here the pseudo register was loaded from some operand Y, possibly many statements earlier: MOVW
// T,Y ; ... ; ADDW A,T becomes ADDW A,Y and the MOVW goes. The operands keep their sides, unlike
// in del_pseudo_op.
bool move_pseudo_op(CcRun& run, Mdtc* s, const char* name) {
  const Mdt* t = src(s);
  if (!is_a(dest(s)) || !used_once(run, t)) return false;
  Mdtc* d = definition(run, t);
  // A pseudo register that was saved from A is the shape of del_pseudo_op, not of this one. A
  // volatile definition keeps its place, and the definition has to lie before s.
  if (!is(d, Ins::kMovw) || is_volatile(d) || !src(d) || is_a(src(d)) || !before(d, s)) return false;
  if (is_multiply(code(s)) && is_immediate(src(d))) return false;
  // Y is now read at s instead of at d, so nothing from the statement after d up to s may change
  // it.
  if (!t_source_unchanged(src(d), next(d), s)) return false;
  t_rule_fired(run, name);
  set_src(run, s, copy(run, src(d)));
  table_change(run, d, s);
  t_delete_instruction(run, d);
  return true;
}

// Long form of the same idea, done by exchanging two sources. MOVL T,A ; MOVL A,Y ; opL A,T first
// becomes MOVL T,A ; MOVL A,T ; opL A,Y. With no other use of T, the first two only carry A
// through T and back, and both go.
bool del_pseudo_opl(CcRun& run, Mdtc* s, const char* name) {
  const Mdt* t = src(s);
  if (!is_a(dest(s)) || !is_pseudo(t)) return false;
  Mdtc* middle = prev(s);
  Mdtc* save = prev(middle);
  if (!is(middle, Ins::kMovl) || !is_a(dest(middle)) || !is(save, Ins::kMovl) || !is_a(src(save)) ||
      !is_reg(dest(save), reg(t)))
    return false;
  const Mdt* b = src(middle);
  // An immediate Y is accepted for ADDL alone; other long operations keep it in the MOVL.
  if (!b || t_indirect_long_register(b) || (is_immediate(b) && !is(s, Ins::kAddl))) return false;
  // A Y that is addressed through T itself is not exchanged with T.
  if (t_operand_register(b) == reg(t)) return false;
  t_rule_fired(run, name);
  // Both copies are made before either source is replaced, because each set_src overwrites the
  // operand that the other statement needs.
  Mdt* b_copy = copy(run, b);
  Mdt* t_copy = copy(run, t);
  set_src(run, s, b_copy);
  set_src(run, middle, t_copy);
  table_change(run, s, middle);
  // Y may be no register at all or a fixed one; the table is told of its move only when its
  // register number is kRegisterCount or higher.
  if (t_operand_register(b_copy) >= kRegisterCount) table_change(run, middle, s);
  // With further uses of T the save must stay, and the middle statement then reloads A from T. The
  // operands of s have been exchanged in either case, so the function returns true for both.
  if (used_once(run, t)) {
    t_delete_instruction(run, save);
    t_delete_instruction(run, middle);
  }
  return true;
}

// The branch after a compare whose operands were exchanged.
Mdtc* following_branch(const Mdtc* s) {
  // Only the statement directly behind the compare counts. A null result makes the compare rules
  // give up, since they would have no condition to swap.
  Mdtc* n = next(s);
  return t_is_short_list_branch(code(n)) ? n : nullptr;
}

// Used when the result is stored by a byte MOV: the low byte of these results depends only on the
// low bytes of the operands, so ADDW can become ADD. A code not listed comes back unchanged.
int32_t byte_form(int32_t c) {
  switch (c) {
    case Ins::kAddw: return Ins::kAdd;
    case Ins::kAndw: return Ins::kAnd;
    case Ins::kOrw: return Ins::kOr;
    case Ins::kSubw: return Ins::kSub;
    case Ins::kXorw: return Ins::kXor;
    case Ins::kNegw: return Ins::kNeg;
    case Ins::kNotw: return Ins::kNot;
    default: return c;
  }
}

// Load and store of the read-modify-write forms: both MOVW, or a MOV
// store after a MOV or MOVX load. Byte forms: the store is MOV.
bool load_store_pair(CcRun& run, const Mdtc* load, const Mdtc* store) {
  const bool word = is(load, Ins::kMovw) && is(store, Ins::kMovw);
  // A MOVX load is as good as MOV here, because the byte store drops the upper half that the
  // extension filled.
  const bool byte = is_any(load, {Ins::kMov, Ins::kMovx}) && is(store, Ins::kMov);
  if (!word && !byte) return false;
  if (!is_a(dest(load)) || !is_a(src(store))) return false;
  const Mdt* x = src(load);
  // Load and store must name the same operand, and it must be one that the one-instruction forms
  // accept in place of A.
  return x && t_same_operand(x, dest(store)) && !is_a(x) && !awkward_operand(run, x);
}

// Both ends are included. The callers depend on the numeric order of the Ins codes, so a code
// inserted inside one of their ranges is silently counted as part of it.
bool in_code_range(int32_t c, int32_t first, int32_t last) { return c >= first && c <= last; }

// What t_opt_INCW_DECW2 counts as reading the A it left (the stored
// value): an operation on A, an extension or string instruction, or a
// load into A whose following instruction works on both halves of A.
}  // namespace

namespace {

// Goes from certain to indirect readers: operations whose destination is A, then codes that count
// whatever their destination, and last a load into A, where the old value matters only if the
// statement after the load uses it.
bool reads_a_after_store(const Mdtc* s) {
  const int32_t c = code(s);
  const bool on_a = is_a(dest(s));
  if (on_a && (in_code_range(c, Ins::kAdd, Ins::kAddl) || in_code_range(c, Ins::kAddw, Ins::kAsrw) ||
               any_of(c, {Ins::kCmp, Ins::kCmpl, Ins::kCmpw, Ins::kDivu, Ins::kDivuw}) ||
               in_code_range(c, Ins::kLsl, Ins::kLsrw) ||
               any_of(c, {Ins::kMulu, Ins::kMuluw, Ins::kNeg, Ins::kNegw}) || in_code_range(c, Ins::kNot, Ins::kOrw) ||
               any_of(c, {Ins::kPushw, Ins::kRolc, Ins::kRorc}) || in_code_range(c, Ins::kSub, Ins::kSubw) ||
               in_code_range(c, Ins::kXor, Ins::kXorw) || in_code_range(c, Ins::kAbs, Ins::kBtscnd) ||
               any_of(c, {Ins::kDiv, Ins::kDivw, Ins::kMul, Ins::kMulw})))
    return true;
  if (any_of(c, {Ins::kExt, Ins::kExtw, Ins::kFilsi, Ins::kFilswi, Ins::kSwap, Ins::kSwapw, Ins::kZext, Ins::kZextw}) ||
      in_code_range(c, Ins::kMovsd, Ins::kMovswi) || in_code_range(c, Ins::kSceqd, Ins::kScweqi))
    return true;
  // Any other statement does not count as a reader. From here on s is a load into A, and the next
  // statement decides.
  if (!any_of(c, {Ins::kMov, Ins::kMovn, Ins::kMovw, Ins::kMovx}) || !on_a) return false;
  const Mdtc* n = next(s);
  const int32_t f = code(n);
  const bool f_on_a = is_a(dest(n));
  // An operation without a source takes its second operand from the other half of A, where the
  // value from before the load is expected.
  if (f_on_a && !src(n) &&
      any_of(f, {Ins::kAddc, Ins::kAdddc, Ins::kAddw, Ins::kAndw, Ins::kCmp, Ins::kCmpw, Ins::kDivu, Ins::kMulu,
                 Ins::kMuluw, Ins::kOrw, Ins::kSubc, Ins::kSubdc, Ins::kSubw, Ins::kXorw, Ins::kAbsl, Ins::kDiv,
                 Ins::kMul, Ins::kMulw}))
    return true;
  // The long operations count with or without a source, since they use the whole of A.
  if (f_on_a && any_of(f, {Ins::kAddl, Ins::kAndl, Ins::kAsrl, Ins::kCmpl, Ins::kLsll, Ins::kLsrl, Ins::kNrml,
                           Ins::kOrl, Ins::kSubl, Ins::kXorl}))
    return true;
  return any_of(f, {Ins::kFilsi, Ins::kFilswi, Ins::kSwapw}) || in_code_range(f, Ins::kMovsd, Ins::kMovswi) ||
         in_code_range(f, Ins::kSceqd, Ins::kScweqi);
}

int32_t signed_to_unsigned(int32_t c) {
  // The mapping is written for short branches only: a long branch is shortened, mapped and
  // lengthened again. Conditions without a signed sense, such as equality, fall to the default and
  // return the code as it came in.
  const bool long_form = t_is_long_branch(c);
  int32_t s = t_short_branch(c);
  switch (s) {
    case Ins::kBge: s = Ins::kBnc; break;
    case Ins::kBgt: s = Ins::kBhi; break;
    case Ins::kBle: s = Ins::kBls; break;
    case Ins::kBlt: s = Ins::kBc; break;
    default: return c;
  }
  return long_form ? t_long_branch(s) : s;
}

// The bit operand X:b: its address and bit.
struct BitOperand {
  const Mdt* address;
  int32_t bit;
};
// The bit number must be a constant. out is written only on success, and the range of the bit is
// left to the caller.
bool bit_operand(const Mdt* n, BitOperand* out) {
  if (!n || n->op != kMdQualifier || !n->right || n->right->op != kMdNumber || !n->left) return false;
  out->address = n->left;
  out->bit = n->right->value;
  return true;
}

// A run of SETB (or CLRB) on one address becomes a load of the mask and
// one OR (AND).
void pack_bits(CcRun& run, Mdtc* s, int bit, int32_t op, const char* name) {
  if (!on(run, bit) || !optimised(run)) return;
  BitOperand first;
  // Accepts the same code as s on a constant bit 0 to 7 of a byte that is not a direct page
  // symbol. Volatile statements are left alone, since packing would merge their separate accesses.
  auto packable = [&](const Mdtc* t, BitOperand* b) {
    return is(t, code(s)) && !is_volatile(t) && bit_operand(dest(t), b) && b->bit >= 0 && b->bit < 8 &&
           !t_direct_page_symbol(run, b->address);
  };
  if (!packable(s, &first)) return;
  Mdtc* last = nullptr;
  int32_t mask = 1 << first.bit;
  // The run ends at the first statement that does not fit or that names another address. A bit set
  // twice simply appears once in the mask.
  for (Mdtc* t = next_skipping_sid(s); t; t = next_skipping_sid(t)) {
    BitOperand b;
    if (!packable(t, &b) || !t_same_operand(b.address, first.address)) break;
    mask |= 1 << b.bit;
    last = t;
  }
  // A single bit instruction stays as it is; packing starts with two.
  if (!last) return;
  t_rule_fired(run, name);
  // The first and last statements of the run are kept to be rewritten and those between them go.
  // The successor is fetched before the deletion, as t is gone afterwards.
  for (Mdtc* t = next_skipping_sid(s); t && t != last;) {
    Mdtc* after = next_skipping_sid(t);
    t_delete_instruction(run, t);
    t = after;
  }
  // Bits 0 and 3 give the mask 9. SETB then becomes MOV A,#9 ; OR X,A, while CLRB needs the
  // inverse, 0xF6, with AND.
  if (op == Ins::kAnd) mask = 0xFF & ~mask;
  // The address belongs to the destination of s, so it is copied before s is turned into the mask
  // load.
  Mdt* address = copy(run, first.address);
  rewrite(run, s, Ins::kMov, acc(run), imm(run, mask));
  rewrite(run, last, op, address, acc(run));
}

// Gives 0 to 7 for a value with exactly one bit set in the low byte, such as 4 for 0x10. Zero,
// several bits or a larger value give -1.
int log2_exact(int32_t m) {
  for (int l = 0; l < 8; ++l)
    if (m == (1 << l)) return l;
  return -1;
}

// OR @T,A (AND) after a mask load, T the address of a byte: one bit
// instruction on the byte.
void to_bit_instruction(CcRun& run, Mdtc* s, int bit, int32_t op, const char* name) {
  if (!on(run, bit) || !optimised(run) || !is_a(src(s))) return;
  const Mdt* target = dest(s);
  if (!target || target->op != kMdIndirect) return;
  const Mdt* t = target->right;
  int32_t displacement = 0;
  bool with_displacement = false;
  // The byte may be addressed as T or as T plus a constant; the constant is kept aside and added
  // to the address later.
  if (t && t->op == kMdOffset && t->right && t->right->op == kMdNumber) {
    displacement = t->right->value;
    with_displacement = true;
    t = t->left;
  }
  if (!is_pseudo(t)) return;
  Mdtc* d = definition(run, t);
  // T must hold an address known as an immediate, since the bit instruction names the byte
  // directly.
  if (!is(d, Ins::kMovw) || is_volatile(d) || !is_immediate(src(d)) || !before(d, s)) return;
  // A volatile statement between the address load and s stops the rule.
  for (const Mdtc* b = next(d); b && b != s; b = b->next)
    if (is_volatile(b)) return;
  Mdtc* mask_load = prev(s);
  int32_t m;
  if (!is_any(mask_load, {Ins::kMov, Ins::kMovn}) || !is_a(dest(mask_load)) || !immediate_number(src(mask_load), &m))
    return;
  // For OR the mask must have one bit set, for AND one bit clear: AND with 0xEF inverts to 0x10,
  // which is bit 4.
  const int l = log2_exact(op == Ins::kAnd ? (~m & 0xFF) : m);
  if (l < 0) return;
  t_rule_fired(run, name);
  // The operand of the immediate is the address itself. With T = #name, an access through T + 2
  // and the OR mask 0x10, the result is SETB name+2:4.
  const Mdt* addr = src(d)->right;
  Mdt* place = with_displacement ? plus_number(run, addr, displacement) : copy(run, addr);
  Mdt* bit_op = md_node(run, kMdQualifier, kDkU1, kDkU1, place, s_number(run, l));
  rewrite(run, s, op == Ins::kAnd ? Ins::kClrb : Ins::kSetb, bit_op, nullptr);
  t_delete_instruction(run, d);
  t_delete_instruction(run, mask_load);
}

bool is_move_of(const Mdtc* s, int32_t c, int32_t r, int32_t* value) {
  return is(s, c) && is_reg(dest(s), r) && immediate_number(src(s), value);
}
bool is_shift_by(const Mdtc* s, int32_t c, int32_t r) { return is(s, c) && is_a(dest(s)) && is_reg(src(s), r); }
bool is_shift_imm(const Mdtc* s, int32_t c, int32_t* value) {
  return is(s, c) && is_a(dest(s)) && immediate_number(src(s), value);
}

}  // namespace

// ---- Arithmetic and logic ---------------------------------------------

void t_opt_DoubleADD(CcRun& run, Mdtc* s) {
  // ADDW A,#4 ; ADDW A,#name becomes ADDW A,#name+4. The symbol has to be in the second addition
  // and the plain number in the first. As in the other rules, on() is asked first with the rule's
  // own number.
  if (!on(run, 49) || !is_a(dest(s)) || !is_immediate(src(s)) || !symbolic(src(s)->right)) return;
  Mdtc* p = prev(s);
  if (code(p) != code(s) || !is_a(dest(p))) return;
  int32_t n;
  Mdtc* load = nullptr;
  if (!immediate_number(src(p), &n)) {
    // A first addition without a source is also accepted if the statement before it loads the
    // number into A: MOVN A,#4 ; ADDW A. That load is then deleted too.
    if (src(p)) return;
    load = prev(p);
    if (!t_is_move(code(load)) || is(load, Ins::kMovl) || !is_a(dest(load)) || !immediate_number(src(load), &n))
      return;
  }
  t_rule_fired(run, "t_opt_DoubleADD");
  set_src(run, s, md_node(run, kMdImmediate, kDkNone, kDkNone, nullptr, plus_number(run, src(s)->right, n)));
  t_delete_instruction(run, p);
  if (load) t_delete_instruction(run, load);
}

void t_opt_DelPseudoOP(CcRun& run, Mdtc* s) {
  if (on(run, 7)) del_pseudo_op(run, s, "t_opt_DelPseudoOP");
}

void t_opt_DelPseudoAtOP(CcRun& run, Mdtc* s) {
  if (!on(run, 48)) return;
  PseudoOperand p;
  if (!pseudo_operand_shape(run, s, true, &p)) return;
  t_rule_fired(run, "t_opt_DelPseudoAtOP");
  fold_middle(run, s, p.middle);
  // The save is kept and reused: A still holds the address there, so MOVW T,A becomes MOVW A,@A.
  // MOVW T,A ; MOVW A,Y ; ADDW A,@T ends as MOVW A,@A ; ADDW A,Y.
  set_dest(run, p.save, acc(run));
  set_src(run, p.save, md_node(run, kMdIndirect, kDkU2, kDkU2, nullptr, acc(run)));
}

void t_opt_MovePseudoOP(CcRun& run, Mdtc* s) {
  if (on(run, 8)) move_pseudo_op(run, s, "t_opt_MovePseudoOP");
}

void t_opt_ChangeMUL(CcRun& run, Mdtc* s) {
  // MOVW T,X ; MOVW A,Y ; MULW A,T becomes MOVW A,X ; MULW A,Y. The factors change sides, which
  // does not alter a product.
  if (!on(run, 50) || !is_a(dest(s)) || !used_once(run, src(s))) return;
  Mdtc* load = prev(s);
  Mdtc* save = prev(load);
  if (!is(load, Ins::kMovw) || !is_a(dest(load)) || !src(load) || !is(save, Ins::kMovw) ||
      !is_reg(dest(save), reg(src(s))) || !src(save))
    return;
  const Mdt* y = src(load);
  // A now holds X when Y is read, so a Y addressed through A would use the wrong address. An
  // immediate is refused as in the other multiply folds.
  if (t_indirect_long_register(y) || t_indirect_through_a(y) || is_immediate(y)) return;
  t_rule_fired(run, "t_opt_ChangeMUL");
  set_dest(run, save, acc(run));
  set_src(run, s, copy(run, y));
  table_change(run, load, s);
  t_delete_instruction(run, load);
}

// MOVW A,X ; ADDW A,Z ; MOVW X,A becomes MOVW A,Z ; ADDW X,A.
void t_opt_SameNodeOP(CcRun& run, Mdtc* s) {
  if (!on(run, 3) || !is_a(dest(s))) return;
  const bool with_source = src(s) != nullptr;
  // Without a source, Z was loaded by the statement between, so the load of X is one further back.
  // That load is simply dropped and Z is already in A.
  Mdtc* load = with_source ? prev(s) : prev(prev(s));
  Mdtc* store = next(s);
  // Afterwards A holds Z and no longer the result, so the rule gives up when the next statement
  // reads A.
  if (!load_store_pair(run, load, store) || a_read_next(store)) return;
  if (with_source && is_a(src(s))) return;
  t_rule_fired(run, "t_opt_SameNodeOP");
  const bool byte = is(store, Ins::kMov);
  Mdt* x = copy(run, src(load));
  if (with_source) {
    int32_t k;
    // Only the low byte reaches X, so a constant is cut to it: 0x1234 is loaded as 0x34.
    if (byte && immediate_number(src(s), &k)) rewrite(run, load, Ins::kMov, dest(load), imm(run, k & 0xFF));
    else rewrite(run, load, Ins::kMovw, dest(load), copy(run, src(s)));
    table_change(run, s, load);
  } else {
    t_delete_instruction(run, load);
  }
  rewrite(run, s, byte ? byte_form(code(s)) : code(s), x, acc(run));
  table_change(run, store, s);
  t_delete_instruction(run, store);
}

// The other operand is already in A here, so no load is involved: opW A,X ; MOVW X,A becomes opW
// X,A. A then no longer holds the result, hence the test of the next statement.
void t_opt_SameNodeOP2(CcRun& run, Mdtc* s) {
  if (!on(run, 81) || !is_a(dest(s)) || !src(s) || is_a(src(s)) || reg(src(s)) == kRegAH || reg(src(s)) == kRegAL)
    return;
  Mdtc* store = next(s);
  if (!is(store, Ins::kMovw) || !is_a(src(store)) || !t_same_operand(dest(store), src(s))) return;
  if (a_read_next(store)) return;
  t_rule_fired(run, "t_opt_SameNodeOP2");
  Mdt* x = copy(run, src(s));
  rewrite(run, s, code(s), x, acc(run));
  t_delete_instruction(run, store);
}

void t_opt_CharOP(CcRun& run, Mdtc* s) {
  if (!on(run, 32) || !is_a(dest(s)) || src(s)) return;
  Mdtc* load = prev(s);
  Mdtc* zext = next(s);
  if (!is_any(load, {Ins::kMov, Ins::kMovn, Ins::kMovx}) || !is_a(dest(load)) || !src(load) || !is(zext, Ins::kZext))
    return;
  const Mdt* y = src(load);
  if (t_indirect_long_register(y) || t_indirect_through_a(y) || t_direct_page_symbol(run, y)) return;
  t_rule_fired(run, "t_opt_CharOP");
  // MOV A,Y ; ADDW A ; ZEXT becomes ADD A,Y. The low byte of a sum or difference needs only the
  // low bytes, so the kind of load does not matter. Dropping ZEXT relies on the byte operation
  // clearing the upper byte. Whatever is not ADDW is taken as SUBW, so the rule may be called for
  // these two only.
  rewrite(run, s, is(s, Ins::kAddw) ? Ins::kAdd : Ins::kSub, dest(s), copy(run, y));
  table_change(run, load, s);
  t_delete_instruction(run, load);
  t_delete_instruction(run, zext);
}

void t_opt_0SUBWtoNEGW(CcRun& run, Mdtc* s) {
  if (!on(run, 36) || !is_a(dest(s))) return;
  Mdtc* p = prev(s);
  if (src(s)) {
    // First form: MOVN A,#0 ; SUBW A,X becomes MOVW A,X ; NEGW A. The statement that loaded zero
    // is reused to load X.
    if (!is(p, Ins::kMovn) || !is_a(dest(p)) || !is_immediate_value(src(p), 0) || is_a(src(s))) return;
    t_rule_fired(run, "t_opt_0SUBWtoNEGW");
    rewrite(run, p, Ins::kMovw, dest(p), copy(run, src(s)));
    table_change(run, s, p);
    rewrite(run, s, Ins::kNegw, dest(s), nullptr);
    return;
  }
  // Second form: MOVN A,#0 ; MOVW A,Y ; SUBW A. The load of Y stays, the zero goes, and the
  // subtraction becomes NEGW.
  Mdtc* zero = prev(p);
  if (!t_is_move(code(p)) || !is_a(dest(p)) || !src(p) || !is(zero, Ins::kMovn) || !is_a(dest(zero)) ||
      !is_immediate_value(src(zero), 0))
    return;
  t_rule_fired(run, "t_opt_0SUBWtoNEGW");
  t_delete_instruction(run, zero);
  rewrite(run, s, Ins::kNegw, dest(s), nullptr);
}

void t_opt_SameNode1OP(CcRun& run, Mdtc* s) {
  if (!on(run, 37) || !is_a(dest(s)) || src(s)) return;
  Mdtc* load = prev(s);
  Mdtc* store = next(s);
  if (!load_store_pair(run, load, store)) return;
  t_rule_fired(run, "t_opt_SameNode1OP");
  const bool byte = is(store, Ins::kMov);
  // The operation moves from A to the memory operand: MOVW A,X ; NEGW A ; MOVW X,A becomes NEGW X,
  // and with a byte store NEG X.
  rewrite(run, s, byte ? byte_form(code(s)) : code(s), copy(run, src(load)), nullptr);
  table_change(run, load, s);
  t_delete_instruction(run, load);
  t_delete_instruction(run, store);
}

void t_opt_INCW_DECW(CcRun& run, Mdtc* s) {
  if (!on(run, 14) || !is_a(dest(s)) || src(s)) return;
  Mdtc* one = prev(s);
  // The shape is MOVW A,X ; MOVN A,#1 ; ADDW A ; MOVW X,A, which becomes INCW X.
  Mdtc* load = prev(one);
  Mdtc* store = next(s);
  if (!is(one, Ins::kMovn) || !is_a(dest(one)) || !is_immediate_value(src(one), 1)) return;
  if (!load_store_pair(run, load, store)) return;
  t_rule_fired(run, "t_opt_INCW_DECW");
  const bool add = is(s, Ins::kAddw), byte = is(store, Ins::kMov);
  // The store decides between byte and word, and s between up and down: any code other than ADDW
  // counts as a subtraction.
  const int32_t c = byte ? (add ? Ins::kInc : Ins::kDec) : (add ? Ins::kIncw : Ins::kDecw);
  const bool reload = a_read_next(store);
  // The increment takes the place of the store, so a load moved behind it reads the new value of
  // X.
  rewrite(run, store, c, copy(run, dest(store)), nullptr);
  table_change(run, load, store);
  t_delete_instruction(run, one);
  t_delete_instruction(run, s);
  // What follows reads the result in A: A is loaded again behind the
  // increment, as t_opt_INCW_DECW2 does.
  if (reload) move_after(run, load, store);
  else t_delete_instruction(run, load);
}

void t_opt_INCW_DECW2(CcRun& run, Mdtc* s) {
  // Same result as t_opt_INCW_DECW, but the one is an immediate of the operation: MOVW A,X ; ADDW
  // A,#1 ; MOVW X,A.
  if (!on(run, 59) || !is_a(dest(s)) || !is_immediate_value(src(s), 1)) return;
  Mdtc* load = prev(s);
  Mdtc* store = next(s);
  if (!load_store_pair(run, load, store)) return;
  t_rule_fired(run, "t_opt_INCW_DECW2");
  const bool add = is(s, Ins::kAddw), byte = is(store, Ins::kMov);
  const int32_t c = byte ? (add ? Ins::kInc : Ins::kDec) : (add ? Ins::kIncw : Ins::kDecw);
  rewrite(run, store, c, copy(run, dest(store)), nullptr);
  table_change(run, load, store);
  t_delete_instruction(run, s);
  // When what follows reads A, A is loaded again behind the increment.
  if (a_read_next(store)) move_after(run, load, store);
  else t_delete_instruction(run, load);
}

void t_opt_INCL_DECL(CcRun& run, Mdtc* s) {
  if (!on(run, 17) || !is_a(dest(s)) || !is_immediate_value(src(s), 1)) return;
  Mdtc* load = prev(s);
  Mdtc* store = next(s);
  // load_store_pair knows only byte and word moves, so the long shape is checked here.
  if (!is(load, Ins::kMovl) || !is(store, Ins::kMovl) || !is_a(dest(load)) || !is_a(src(store)) || !src(load) ||
      !t_same_operand(src(load), dest(store)))
    return;
  t_rule_fired(run, "t_opt_INCL_DECL");
  rewrite(run, store, is(s, Ins::kAddl) ? Ins::kIncl : Ins::kDecl, copy(run, dest(store)), nullptr);
  table_change(run, load, store);
  t_delete_instruction(run, load);
  t_delete_instruction(run, s);
}

void t_opt_DelPseudoOPL(CcRun& run, Mdtc* s) {
  if (on(run, 18)) del_pseudo_opl(run, s, "t_opt_DelPseudoOPL");
}

// ---- Compares ----------------------------------------------------------

void t_opt_DelPseudoCMP(CcRun& run, Mdtc* s) {
  if (!on(run, 10) || reg(src(s)) < 0) return;
  Mdtc* branch = following_branch(s);
  if (!branch) return;
  // Checked before the fold, because a fold cannot be taken back: a condition without a swapped
  // partner ends the rule with nothing changed.
  const int32_t swapped = t_condition_swap(code(branch));
  if (swapped < 0) return;
  // CMPW A,T compared Y with the saved A; CMPW A,Y compares the saved A with Y. Less than must
  // therefore become greater than, and only if the fold took place.
  if (del_pseudo_op(run, s, "t_opt_DelPseudoCMP")) branch->tree->op = swapped;
}

void t_opt_MovePseudoCMP(CcRun& run, Mdtc* s) {
  // The branch stays as it is, since the operand replacing T is on the same side of the compare.
  if (on(run, 11) && reg(src(s)) >= 0) move_pseudo_op(run, s, "t_opt_MovePseudoCMP");
}

void t_opt_DelPseudoCMPL(CcRun& run, Mdtc* s) {
  if (!on(run, 19) || reg(src(s)) < 0) return;
  Mdtc* branch = following_branch(s);
  if (!branch) return;
  const int32_t swapped = t_condition_swap(code(branch));
  if (swapped < 0) return;
  // del_pseudo_opl exchanges the operands whenever it returns true, even when T has to stay, so
  // the condition is swapped in both cases.
  if (del_pseudo_opl(run, s, "t_opt_DelPseudoCMPL")) branch->tree->op = swapped;
}

void t_opt_CharCMP(CcRun& run, Mdtc* s) {
  if (!on(run, 29) || !is_a(dest(s))) return;
  Mdtc* load = prev(s);
  Mdtc* small = nullptr;  // MOVN A,#k of the second form
  int32_t k;
  if (src(s)) {
    if (!immediate_number(src(s), &k)) return;
  } else {
    // Second form, MOV A,c ; MOVN A,#k ; CMPW A, taken only for this target flag, with
    // optimisation on and a nonzero k.
    if (!(run.be.target_flags & kTargetEnh0017) || !optimised(run)) return;
    small = load;
    load = prev(small);
    if (!is(small, Ins::kMovn) || !is_a(dest(small)) || !immediate_number(src(small), &k) || k == 0) return;
    // Only inequality is accepted here, a condition for which the order of the two operands does
    // not matter.
    if (!is_any(next(s), {Ins::kBne, Ins::kBne16})) return;
  }
  if (!is_any(load, {Ins::kMov, Ins::kMovx}) || !is_a(dest(load))) return;
  const bool zero_extended = is(load, Ins::kMov);
  // The constant must be a value that the extended byte can have: 0 to 255 after MOV, -128 to 127
  // after MOVX. A compare with 300 would otherwise become one with its low byte, 44.
  if (zero_extended ? (k < 0 || k >= 256) : (k < -128 || k >= 128)) return;
  t_rule_fired(run, "t_opt_CharCMP");
  if (small) {
    set_src(run, s, imm(run, k));
    t_delete_instruction(run, small);
  }
  s->tree->op = Ins::kCmp;
  // After a sign extension, the signed byte compare orders values just as the word compare did, so
  // the branch stays.
  if (!zero_extended) return;
  Mdtc* b = next(s);
  while (b && !t_is_short_list_branch(code(b))) b = b->next;
  if (!b) co_internal_error(run, kBe6, "t_main", "t_opt_CharCMP", 4744);
  // A zero-extended 200 is greater than 100 as a word, but as a signed byte it is -56. The branch
  // therefore has to test the unsigned condition, BHI in place of BGT.
  b->tree->op = signed_to_unsigned(code(b));
}

// ---- Extensions and swaps ----------------------------------------------

void t_opt_ChangeEXT(CcRun& run, Mdtc* s) {
  if (!on(run, 20)) return;
  Mdtc* load = prev(s);
  // The load itself will do the extension. A register source, a volatile load and the listed move
  // kinds are left with their separate extension.
  if (!t_is_move(code(load)) || is_any(load, {Ins::kMovl, Ins::kMovn, Ins::kMovpl}) || !is_a(dest(load)) ||
      is_volatile(load) || !src(load) || reg(src(load)) >= 0)
    return;
  const Mdt* from = src(load);
  const int a_type = dest(load)->type;
  Mdt* narrowed = nullptr;
  // An immediate wider than a byte is cut to its low byte first, as the extension would have
  // ignored the rest: 0x1234 becomes 0x34. A name cannot be computed here, so the mask is written
  // into its text.
  if (is_immediate(from) && a_type != kDkI1 && a_type != kDkU1 && from->right) {
    const Mdt* v = from->right;
    if (v->op == kMdNumber) {
      narrowed = imm(run, v->value & 0xFF);
    } else if (v->op == kMdName) {
      const std::string text = s_name_text(v);
      if (text.empty()) co_internal_error(run, kBe6, "t_main", "t_opt_ChangeEXT", 3714);
      // Text that already opens with a parenthesis is not wrapped again.
      if (text[0] != '(')
        narrowed = md_node(run, kMdImmediate, kDkNone, kDkNone, nullptr, s_name(run, "(" + text + " & 255)"));
    }
  }
  t_rule_fired(run, "t_opt_ChangeEXT");
  if (narrowed) set_src(run, load, narrowed);
  // MOVW A,X ; EXT becomes MOVX A,X, and with ZEXT it becomes MOV A,X. The other move kinds go to
  // MOVPX and MOVP in the same way.
  const bool plain = is_any(load, {Ins::kMov, Ins::kMovw, Ins::kMovx});
  if (is(s, Ins::kZext)) load->tree->op = plain ? Ins::kMov : Ins::kMovp;
  else load->tree->op = plain ? Ins::kMovx : Ins::kMovpx;
  t_delete_instruction(run, s);
}

void t_opt_DelDoubleEXT(CcRun& run, Mdtc* s) {
  // The same extension twice gives what one gives. The codes must be equal, so EXT followed by
  // ZEXT is not touched.
  if (!on(run, 22) || code(prev(s)) != code(s)) return;
  t_rule_fired(run, "t_opt_DelDoubleEXT");
  t_delete_instruction(run, prev(s));
}

void t_opt_DelStoreEXT(CcRun& run, Mdtc* s) {
  if (!on(run, 33)) return;
  const Mdtc* n = next(s);
  if (!is_a(src(n)) || !dest(n)) return;
  // The store writes only the part that the extension leaves alone: the low byte for EXT and ZEXT,
  // the low word for EXTW and ZEXTW. EXT before MOVW does not match, as the stored upper byte
  // comes from it.
  const bool byte = is_any(s, {Ins::kExt, Ins::kZext}) && is_any(n, {Ins::kMov, Ins::kMovp});
  const bool word = is_any(s, {Ins::kExtw, Ins::kZextw}) && is_any(n, {Ins::kMovw, Ins::kMovpw});
  if (!byte && !word) return;
  t_rule_fired(run, "t_opt_DelStoreEXT");
  t_delete_instruction(run, s);
}

void t_opt_DelDoubleSWAP(CcRun& run, Mdtc* s) {
  // Two equal swaps cancel, 0x1234 to 0x3412 and back, so both statements go.
  if (!on(run, 64) || code(prev(s)) != code(s)) return;
  t_rule_fired(run, "t_opt_DelDoubleSWAP");
  t_delete_instruction(run, prev(s));
  t_delete_instruction(run, s);
}

// ---- Bits --------------------------------------------------------------

void t_opt_PackSETB(CcRun& run, Mdtc* s) { pack_bits(run, s, 25, Ins::kOr, "t_opt_PackSETB"); }
void t_opt_PackCLRB(CcRun& run, Mdtc* s) { pack_bits(run, s, 26, Ins::kAnd, "t_opt_PackCLRB"); }
void t_opt_ORtoSETB(CcRun& run, Mdtc* s) { to_bit_instruction(run, s, 60, Ins::kOr, "t_opt_ORtoSETB"); }
void t_opt_ANDtoCLRB(CcRun& run, Mdtc* s) { to_bit_instruction(run, s, 61, Ins::kAnd, "t_opt_ANDtoCLRB"); }

namespace {

// MOVB A,X:b ; NEG A ; shifts that move the bit to 15-e: a mask of the
// bit at its place, the low byte's through SWAP.
void one_bit_load(CcRun& run, Mdtc* s, int bit, bool by_r0, const char* name) {
  if (!on(run, bit) || !is_a(dest(s))) return;
  const Mdtc* load = prev(s);
  if (!is(load, Ins::kMovb) || !is_a(dest(load))) return;
  // By R0 there are four statements, MOV R0,#15 ; LSLW A,R0 ; MOV R0,#e ; LSRW A,R0; with
  // immediate counts there are only the two shifts.
  Mdtc* n[4] = {};
  n[0] = next(s);
  for (int i = 1; i < (by_r0 ? 4 : 2); ++i) n[i] = next(n[i - 1]);
  int32_t fifteen, e;
  if (by_r0) {
    if (!is_move_of(n[0], Ins::kMov, kR0, &fifteen) || !is_shift_by(n[1], Ins::kLslw, kR0) ||
        !is_move_of(n[2], Ins::kMov, kR0, &e) || !is_shift_by(n[3], Ins::kLsrw, kR0))
      return;
  } else if (!is_shift_imm(n[0], Ins::kLslw, &fifteen) || !is_shift_imm(n[1], Ins::kLsrw, &e)) {
    return;
  }
  // The left shift must be by exactly 15: it leaves bit 0 alone, at bit 15, and the right shift by
  // e then brings it to 15-e.
  if (fifteen != 15 || e < 0 || e > 15) return;
  t_rule_fired(run, name);
  const int count = by_r0 ? 4 : 2;
  // With e = 3 the bit belongs at 12: the mask is 1 << 4, and SWAP carries bit 4 to bit 12. With e
  // = 10 it belongs at 5, already in the low byte, so the mask 0x20 is enough.
  if (e < 8) {
    rewrite(run, s, Ins::kAnd, dest(s), imm(run, 1 << (7 - e)));
    rewrite(run, n[0], Ins::kSwap, nullptr, nullptr);
    for (int i = 1; i < count; ++i) t_delete_instruction(run, n[i]);
  } else {
    rewrite(run, s, Ins::kAnd, dest(s), imm(run, 1 << (15 - e)));
    for (int i = 0; i < count; ++i) t_delete_instruction(run, n[i]);
  }
}

// Shifts that move bit 15-g of A to bit 0 ; AND A,#1 ; MOVB X:b,A: the
// bit tested in place, the low byte's after SWAP.
void one_bit_store(CcRun& run, Mdtc* s, int bit, bool by_r0, const char* name) {
  if (!on(run, bit) || !is_a(dest(s)) || !is_immediate_value(src(s), 1)) return;
  const Mdtc* store = next(s);
  if (!is(store, Ins::kMovb) || !is_a(src(store))) return;
  Mdtc* p[4] = {};
  const int count = by_r0 ? 4 : 2;
  // Filled from s backwards, so that p[0] is the earliest statement, the one that SWAP may
  // replace.
  p[count - 1] = prev(s);
  for (int i = count - 2; i >= 0; --i) p[i] = prev(p[i + 1]);
  int32_t g, fifteen;
  if (by_r0) {
    if (!is_move_of(p[0], Ins::kMov, kR0, &g) || !is_shift_by(p[1], Ins::kLslw, kR0) ||
        !is_move_of(p[2], Ins::kMov, kR0, &fifteen) || !is_shift_by(p[3], Ins::kLsrw, kR0))
      return;
  } else if (!is_shift_imm(p[0], Ins::kLslw, &g) || !is_shift_imm(p[1], Ins::kLsrw, &fifteen)) {
    return;
  }
  if (fifteen != 15 || g < 0 || g > 15) return;
  t_rule_fired(run, name);
  // With g = 3 the tested bit is 12: SWAP brings it to bit 4 and the mask is 0x10. With g = 12 it
  // is bit 3 and the mask 8 needs no SWAP. A then holds zero or the mask rather than 0 or 1, so
  // the rule relies on MOVB storing a one for any nonzero low byte.
  if (g < 8) {
    rewrite(run, p[0], Ins::kSwap, nullptr, nullptr);
    for (int i = 1; i < count; ++i) t_delete_instruction(run, p[i]);
    set_src(run, s, imm(run, 1 << (7 - g)));
  } else {
    for (int i = 0; i < count; ++i) t_delete_instruction(run, p[i]);
    set_src(run, s, imm(run, 1 << (15 - g)));
  }
}

}  // namespace

// The names ending in F match shifts with immediate counts, the others shifts by R0.
void t_opt_1bit_move1(CcRun& run, Mdtc* s) { one_bit_load(run, s, 40, true, "t_opt_1bit_move1"); }
void t_opt_1bit_move1F(CcRun& run, Mdtc* s) { one_bit_load(run, s, 41, false, "t_opt_1bit_move1F"); }
void t_opt_1bit_move2(CcRun& run, Mdtc* s) { one_bit_store(run, s, 42, true, "t_opt_1bit_move2"); }
void t_opt_1bit_move2F(CcRun& run, Mdtc* s) { one_bit_store(run, s, 43, false, "t_opt_1bit_move2F"); }

}  // namespace cc
