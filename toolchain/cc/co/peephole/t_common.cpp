/*
 * Answers what an instruction reads, writes and kills, from its operation code and the shape of
 * its operand trees, so that a rewrite can tell whether it keeps the meaning. All register
 * questions rest on one bit table of shared storage, built at compile time. The operand functions
 * take a register number or -1 out of a tree, the statement functions combine that with lists of
 * codes, and the range scans call those for the statements between two points. The branch
 * functions shorten a code first, map it, and lengthen it again if it came in long. Nothing here
 * changes a tree or a statement list, and no state is kept between calls.
 */
#include "toolchain/cc/co/peephole/t_common.h"

#include <array>
#include <string>
#include <utility>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// ---- Register overlap --------------------------------------------------

inline constexpr int kOverlapRegisters = 24;

// One row of the hand-written half of the table. Six slots are enough for the fullest rows, RL2
// and RL3 with two words and four bytes each; those rows have no -1, and the end of the array
// stops the loop.
struct Shares {
  int32_t whole;
  std::array<int32_t, 6> parts;  // -1 ends the list
};
// Each register with the smaller ones it holds; the table is made
// symmetric and reflexive from these rows.
inline constexpr Shares kShares[] = {
    {kRL0, {kRW0, kRW1, -1}},
    {kRL1, {kRW2, kRW3, -1}},
    {kRL2, {kRW4, kRW5, kR0, kR1, kR2, kR3}},
    {kRL3, {kRW6, kRW7, kR4, kR5, kR6, kR7}},
    {kRW4, {kR0, kR1, -1}},
    {kRW5, {kR2, kR3, -1}},
    {kRW6, {kR4, kR5, -1}},
    {kRW7, {kR6, kR7, -1}},
    {kRegA, {kRegAH, kRegAL, -1}},
};

// Bit p of rows[r] is set when r and p share storage. The rows are not closed transitively, so RL2
// must list R0 to R3 as well as RW4 and RW5. Registers that merely lie in the same larger one stay
// apart: RW4 gets the bits of itself, RL2, R0 and R1, but not of RW5.
constexpr std::array<uint32_t, kOverlapRegisters> make_overlap() {
  std::array<uint32_t, kOverlapRegisters> rows{};
  for (int r = 0; r < kOverlapRegisters; ++r) rows[static_cast<size_t>(r)] = 1u << r;
  for (const Shares& s : kShares)
    for (int32_t p : s.parts) {
      if (p < 0) break;
      rows[static_cast<size_t>(s.whole)] |= 1u << p;
      rows[static_cast<size_t>(p)] |= 1u << s.whole;
    }
  return rows;
}
inline constexpr std::array<uint32_t, kOverlapRegisters> kOverlap = make_overlap();

// Checked at compile time because callers pass the two registers in either order; a table filled
// in one direction would make the answer depend on that order.
constexpr bool overlap_symmetric() {
  for (int a = 0; a < kOverlapRegisters; ++a)
    for (int b = 0; b < kOverlapRegisters; ++b)
      if (((kOverlap[static_cast<size_t>(a)] >> b) & 1) != ((kOverlap[static_cast<size_t>(b)] >> a) & 1)) return false;
  return true;
}
static_assert(overlap_symmetric());
// kRegSP stands in no row of kShares, so just its reflexive bit may be set.
static_assert(kOverlap[kRegSP] == 1u << kRegSP);

// Registers beyond the table (the bank and system registers, the pseudo
// registers) share storage only with themselves.
bool same_storage(int32_t a, int32_t b) { return a >= 0 && b >= 0 && (a == b || t_registers_overlap(a, b)); }

// ---- Instruction groups ------------------------------------------------

bool any_of(int32_t code, std::initializer_list<int32_t> codes) {
  for (int32_t c : codes)
    if (c == code) return true;
  return false;
}

// Includes the compare-and-branch codes CBNE and CWBNE. Their first operand is read and not
// written, which t_kills_register and t_sets_a rely on.
bool is_compare(int32_t code) { return any_of(code, {Ins::kCbne, Ins::kCmp, Ins::kCmpl, Ins::kCmpw, Ins::kCwbne}); }

// Roots and instructions after which the called code may have changed
// any register and memory.
bool is_call(int32_t code) {
  return any_of(code, {kMdCall, kMdLib, kMdRsc, Ins::kCall, Ins::kCallp, Ins::kCallv, Ins::kInt, Ins::kInt9,
                       Ins::kIntp});
}

// The string and fill instructions: they count in RW0 and use A.
bool is_string_op(int32_t code) {
  return any_of(code, {Ins::kFilsi, Ins::kFilswi, Ins::kMovsd, Ins::kMovsi, Ins::kMovswd, Ins::kMovswi, Ins::kSceqd,
                       Ins::kSceqi, Ins::kScweqd, Ins::kScweqi});
}

// A range test: it depends on BBC being the lowest and the long BV the highest of the branch
// codes, with the short and long forms in between.
bool is_branch(int32_t code) { return code >= Ins::kBbc && code <= Ins::kBv16; }

bool is_wide(const Mdt* n) { return n && (n->type == kDkI4 || n->type == kDkU4); }

// Ask this of a root only. Inside an operand the same code is a bank qualifier, with the bank
// register left and the address right.
bool is_label_line(const Mdt* root) { return root->op == kMdQualifier; }

// The second operand, or nullptr for the roots below the machine instructions, of which only
// kMdMove has a source in this sense. One-operand instructions give nullptr too when their right
// side is empty.
const Mdt* source_of(const Mdt* root) {
  if (root->op < kMdFirstInstruction && root->op != kMdMove) return nullptr;
  return root->right;
}

// The register of an operand under an indirect form or bank qualifier,
// or of the operand itself.
int32_t any_register(const Mdt* operand) {
  const int32_t r = t_register_operand(operand);
  return r >= 0 ? r : t_operand_register(operand);
}

// An operand that addresses memory through a register uses the register
// (and the bank register of a qualifier); a register operand uses itself.
bool operand_uses(const Mdt* operand, int32_t reg) {
  if (!operand) return false;
  if (operand->op == kMdPair) return operand_uses(operand->left, reg) || operand_uses(operand->right, reg);
  // any_register looks at the address on the right of a qualifier, so the bank register on the
  // left needs a test of its own.
  if (operand->op == kMdQualifier && same_storage(t_register_operand(operand->left), reg)) return true;
  return same_storage(any_register(operand), reg);
}

// Stricter than same_storage with kRegA, which also accepts AH and AL: here the node must name the
// whole accumulator and select no part of it.
bool is_a_exactly(const Mdt* n) { return n && n->op == kMdReg && n->reg == kRegA && n->part == 0; }

bool reads_a_register(const Mdt* n) { return same_storage(t_register_operand(n), kRegA); }

// Empty when the call does not go to a named symbol, so the prefix tests on the result fail for
// indirect calls.
std::string routine_name(const Mdt* root) {
  const Mdt* target = root->left;
  return target && target->op == kMdName && target->sym ? s_record_text(target->sym) : std::string();
}

}  // namespace

// Numbers outside the table answer false even for a == b, which is why same_storage tests equality
// first. The bound also keeps the shift within the 32-bit row.
bool t_registers_overlap(int32_t a, int32_t b) {
  if (a < 0 || b < 0 || a >= kOverlapRegisters || b >= kOverlapRegisters) return false;
  return (kOverlap[static_cast<size_t>(a)] >> b) & 1;
}

// The -1 needs no check in most callers, since same_storage is false for any negative number.
int32_t t_register_operand(const Mdt* n) {
  if (!n || (n->op != kMdReg && n->op != kMdArg && n->op != kMdBreg) || n->reg < 0) return -1;
  return n->reg;
}

// The qualifier is stripped first, so its bank register is never the answer; callers that care
// about the bank read it from the left side themselves. An address with two registers reports only
// the first one found.
int32_t t_operand_register(const Mdt* n) {
  if (!n) return -1;
  if (n->op == kMdQualifier) n = n->right;
  if (!n) return -1;
  if (n->op != kMdIndirect) return t_register_operand(n);
  // The address in order, base before displacement; address forms are a
  // few levels deep.
  std::array<const Mdt*, 16> stack;
  size_t depth = 0;
  stack[depth++] = n->right;
  while (depth) {
    const Mdt* a = stack[--depth];
    if (!a) continue;
    if (const int32_t r = t_register_operand(a); r >= 0) return r;
    if (depth + 2 > stack.size()) break;
    // Right goes on first so that left comes off first, which gives base before displacement. The
    // check above leaves room for both, and an address too deep for the stack ends the search with
    // -1.
    stack[depth++] = a->right;
    stack[depth++] = a->left;
  }
  return -1;
}

// The compares are not among the excluded codes, so their first operand comes back although they
// write nothing. A caller that must tell the two apart tests is_compare beforehand.
const Mdt* t_destination(const Mdt* root) {
  if (!root) return nullptr;
  const int32_t code = root->op;
  if (code == kMdMove || code == kMdPop) return root->left;
  if (code < kMdFirstInstruction) return nullptr;
  if (is_branch(code) ||
      any_of(code, {Ins::kCall, Ins::kCallp, Ins::kCallv, Ins::kJmp, Ins::kJmpp, Ins::kRet, Ins::kReti, Ins::kRetp,
                    Ins::kRetiq, Ins::kPushw, Ins::kInt, Ins::kInt9, Ins::kIntp, Ins::kDataH, Ins::kNop,
                    Ins::kLink, Ins::kUnlink}))
    return nullptr;
  const Mdt* d = root->left;
  // A pair packs two operands into the left side; the written one is its left half. A constant in
  // that place cannot be written, hence the nullptr below.
  if (d && d->op == kMdPair) d = d->left;
  if (d && d->op == kMdImmediate) return nullptr;
  return d;
}

// Scans from first itself up to second and answers false at the first doubt. An operand that
// involves A is refused without a scan. A null second, or one the list does not reach from first,
// also gives false.
bool t_source_unchanged(const Mdt* operand, const Mdtc* first, const Mdtc* second) {
  if (!operand) return false;
  const int32_t reg = t_operand_register(operand);
  if (same_storage(reg, kRegA)) return false;
  const bool immediate = operand->op == kMdImmediate;
  const bool wide = is_wide(operand);
  const int32_t bank = operand->op == kMdQualifier ? t_register_operand(operand->left) : -1;
  const Mdtc* s = first;
  for (; s && s != second; s = s->next) {
    const Mdt* root = s->tree;
    if (!root) continue;
    // Stands before the shortcut for immediates, so a volatile statement blocks even a constant.
    if (root->flags & kMdtVolatile) return false;
    if (immediate || root->op == kMdSid) continue;
    if (is_call(root->op)) return false;
    // An exchange writes its source too.
    if ((root->op == Ins::kXch || root->op == Ins::kXchw) && t_register_operand(root->right) < 0) return false;
    // Instructions that write a register besides their destination.
    if (reg >= 0 && t_kills_register(s, reg)) return false;
    const Mdt* dest = t_destination(root);
    if (!dest) continue;
    const int32_t d = t_register_operand(dest);
    // No alias analysis is tried: any destination that is not a plain register counts as a change,
    // even if the operand is itself a register.
    if (d < 0) return false;  // a store into memory
    if (reg >= 0) {
      if (same_storage(d, reg)) return false;
      // A 32-bit operand named by a single register also covers the next one, which the overlap
      // table does not know. A wide destination at number 8 writes 9 as well; in the other
      // direction, a wide operand at an even 8 is spoiled by a write to 9.
      if (is_wide(dest) && reg == d + 1) return false;
      if (wide && reg % 2 == 0 && d == reg + 1) return false;
    }
    if (bank >= 0 && d == bank) return false;
  }
  return s && s == second;
}

// Both ends are excluded. If second is not reached the answer is true; with a null second the scan
// runs to the end of the list and can still answer false, unlike t_source_unchanged.
bool t_a_changed_between(const Mdtc* first, const Mdtc* second) {
  if (!first) return true;
  const Mdtc* s = first->next;
  for (; s && s != second; s = s->next) {
    const Mdt* root = s->tree;
    if (!root) continue;
    // Wider than t_sets_a alone: a compare with A as its first operand matches as well, because
    // t_destination returns that operand.
    if (is_call(root->op) ||
        any_of(root->op, {Ins::kExt, Ins::kExtw, Ins::kSwap, Ins::kSwapw, Ins::kZext, Ins::kZextw}) ||
        same_storage(t_register_operand(t_destination(root)), kRegA) || t_sets_a(s))
      return true;
  }
  return s != second;
}

// The first call also settles the null case, so first can be followed below without a check. Any
// compare counts as a touch, whatever its operands are.
bool t_a_touched_between(const Mdtc* first, const Mdtc* second) {
  if (t_a_changed_between(first, second)) return true;
  for (const Mdtc* s = first->next; s && s != second; s = s->next) {
    const Mdt* root = s->tree;
    if (!root) continue;
    if (is_compare(root->op) || reads_a_register(source_of(root)) || t_indirect_through_a(root->left) ||
        t_indirect_through_a(root->right) || t_reads_a_implicitly(s))
      return true;
  }
  return false;
}

bool t_is_move(int32_t code) {
  return any_of(code, {Ins::kMov, Ins::kMovl, Ins::kMovn, Ins::kMovw, Ins::kMovx, Ins::kMovp, Ins::kMovpl,
                       Ins::kMovpw, Ins::kMovpx});
}

bool t_is_short_list_branch(int32_t code) {
  const int32_t c = t_short_branch(code);
  return any_of(c, {Ins::kBc, Ins::kBeq, Ins::kBge, Ins::kBgt, Ins::kBhi, Ins::kBle, Ins::kBls, Ins::kBlt, Ins::kBn,
                    Ins::kBnc, Ins::kBne, Ins::kBp});
}

// The displacement sits in the value of the register node. An address built from several nodes
// fails, because its top node is no register.
bool t_indirect_long_register(const Mdt* n) {
  if (!n || n->op != kMdIndirect) return false;
  const Mdt* r = n->right;
  return t_register_operand(r) >= 0 && is_wide(r) && r->value == 0;
}

// A plain A operand is false here, since the operand must be an indirect form. AH and AL as
// address registers count through the overlap table.
bool t_indirect_through_a(const Mdt* n) {
  if (n && n->op == kMdQualifier) n = n->right;
  return n && n->op == kMdIndirect && same_storage(t_operand_register(n), kRegA);
}

// The model and the chip are asked before the operand, so in those settings no symbol qualifies.
// Qualifier and offsets are peeled off, so the flag is looked up on the symbol itself.
bool t_direct_page_symbol(const CcRun& run, const Mdt* n) {
  if (run.opt.model == 'S' || run.opt.model == 'M' || (run.be.chip_flags & kChipDtb0)) return false;
  if (n && n->op == kMdQualifier) n = n->right;
  while (n && n->op == kMdOffset) n = n->left;
  return n && n->op == kMdName && (n->flags & kMdtDirectPage);
}

// Inner nodes must agree in code, value and symbol; their right children wait on the stack while
// the loop goes down the left. Leaf kinds compare their own fields and end the branch. Types and
// flags take no part, so two equal operands may still differ in width.
bool t_same_operand(const Mdt* a, const Mdt* b) {
  // Operands are a few levels deep; the pairs still to compare wait on a
  // small stack, and operands deeper than it count as different.
  std::array<std::pair<const Mdt*, const Mdt*>, 32> stack;
  size_t depth = 0;
  for (;;) {
    if (!a || !b) {
      if (a != b) return false;
    } else {
      if (a->op != b->op) return false;
      bool leaf = true;
      switch (a->op) {
        case kMdReg: case kMdArg: case kMdBreg:
          if (a->reg != b->reg || a->value != b->value || a->part != b->part) return false;
          break;
        case kMdDisp:
          if (a->value != b->value || a->sym != b->sym || a->slot != b->slot) return false;
          break;
        case kMdNumber: case kMdConst:
          if (a->value != b->value) return false;
          break;
        case kMdName:
          // Different symbol records can carry the same name, so unequal pointers are settled by
          // text; if just one symbol is missing, the names differ.
          if (a->sym != b->sym && (!a->sym || !b->sym || s_record_text(a->sym) != s_record_text(b->sym))) return false;
          break;
        default:
          leaf = false;
          if (a->value != b->value || a->sym != b->sym) return false;
          if (depth == stack.size()) return false;
          stack[depth++] = {a->right, b->right};
          a = a->left;
          b = b->left;
          break;
      }
      if (!leaf) continue;
    }
    if (depth == 0) return true;
    --depth;
    a = stack[depth].first;
    b = stack[depth].second;
  }
}

// True when A may hold something else after s. Calls, labels and inline text count because the
// value that arrives there is unknown.
bool t_sets_a(const Mdtc* s) {
  const Mdt* root = s ? s->tree : nullptr;
  if (!root) return false;
  const int32_t code = root->op;
  if (is_call(code) || is_label_line(root) || code == kMdInlineText ||
      any_of(code, {Ins::kExt, Ins::kMovsd, Ins::kMovsi, Ins::kMovswd, Ins::kMovswi, Ins::kSwap, Ins::kSwapw,
                    Ins::kZext}))
    return true;
  // Must come before the destination test, which would take the first operand of a compare with A
  // for a written one.
  if (is_compare(code) || code == Ins::kPushw) return false;
  // Whatever loads A sets it, also without an operand naming it (EXTW).
  if (t_loads_a(s)) return true;
  return same_storage(t_register_operand(t_destination(root)), kRegA);
}

// Narrower than t_sets_a: the instruction must put a new value into A, not merely alter it in
// place. The listed codes need the whole of A as destination and a source; MULW with A alone is
// therefore no load, but t_reads_a_implicitly reports it.
bool t_loads_a(const Mdtc* s) {
  const Mdt* root = s ? s->tree : nullptr;
  if (!root) return false;
  const int32_t code = root->op;
  if (any_of(code, {Ins::kExtw, Ins::kReti, Ins::kZextw})) return true;
  if (code == Ins::kPopw) return root->left && root->left->op == kMdReg && (root->left->reg == kRegA || root->left->reg == kRegAH);
  return any_of(code, {Ins::kMov, Ins::kMovl, Ins::kMovn, Ins::kMovw, Ins::kMovx, Ins::kMovp, Ins::kMovpl,
                       Ins::kMovpx, Ins::kMuluw, Ins::kMulw}) &&
         is_a_exactly(root->left) && root->right;
}

bool t_reads_a_implicitly(const Mdtc* s) {
  const Mdt* root = s ? s->tree : nullptr;
  if (!root) return false;
  const int32_t code = root->op;
  if (t_indirect_through_a(root->left) || t_indirect_through_a(root->right)) return true;
  if (code == kMdInlineText ||
      any_of(code, {Ins::kAbsl, Ins::kAddl, Ins::kAndl, Ins::kAsrl, Ins::kCmpl, Ins::kDivuw, Ins::kDivw,
                    Ins::kFilsi, Ins::kFilswi, Ins::kLsll, Ins::kLsrl, Ins::kMovsd, Ins::kMovsi, Ins::kMovswd,
                    Ins::kMovswi, Ins::kNrml, Ins::kOrl, Ins::kSceqd, Ins::kSceqi, Ins::kScweqd, Ins::kScweqi,
                    Ins::kSubl, Ins::kSwapw, Ins::kXorl}))
    return true;
  // With A as the sole operand these take both inputs from the accumulator. ADDW with A and a
  // separate source does not count here.
  if (any_of(code, {Ins::kAddc, Ins::kAdddc, Ins::kAddw, Ins::kAndw, Ins::kCmpw, Ins::kDiv, Ins::kDivu, Ins::kMul,
                    Ins::kMulu, Ins::kMuluw, Ins::kMulw, Ins::kOrw, Ins::kSubc, Ins::kSubdc, Ins::kSubw, Ins::kXorw}))
    return is_a_exactly(root->left) && !root->right;
  const int32_t source = t_register_operand(root->right);
  if ((code == Ins::kMovl || code == Ins::kMovpl) && source == kRegA) return true;
  if (code == Ins::kPushw && t_register_operand(root->left) == kRegAH) return true;
  if ((code == Ins::kMov || code == Ins::kMovw) && source == kRegAH) return true;
  if (code == kMdLib) return true;  // library routines take their operands in A
  // Of the named calls, those whose names begin with MODW or DIVW take operands in A.
  if (code == kMdCall || code == Ins::kCall || code == Ins::kCallp) {
    const std::string name = routine_name(root);
    return name.starts_with("MODW") || name.starts_with("DIVW");
  }
  return false;
}

// Not to be asked about A: an instruction that writes A answers for its source register only, so
// use t_sets_a there. Calls answer false as well, since they have no destination; range scans test
// is_call themselves.
bool t_kills_register(const Mdtc* s, int32_t reg) {
  const Mdt* root = s ? s->tree : nullptr;
  if (!root || reg < 0) return false;
  const int32_t code = root->op;
  if (code == kMdInlineText) return true;
  if (is_compare(code)) return false;
  // The string and fill instructions count in RW0, whatever their bank
  // operands.
  if (is_string_op(code)) return same_storage(reg, kRW0);
  const Mdt* dest = t_destination(root);
  const int32_t d = t_register_operand(dest);
  if (d < 0) return false;
  if (same_storage(d, kRegA)) {
    // What goes into A kills nothing else; these also write their source.
    if (!any_of(code, {Ins::kDivu, Ins::kDivuw, Ins::kXch, Ins::kXchw, Ins::kDiv, Ins::kDivw, Ins::kNrml}))
      return false;
    // For example, DIVUW with A and RW2 kills RW2, and through the overlap RL1 as well.
    return same_storage(t_register_operand(root->right), reg);
  }
  return same_storage(d, reg);
}

bool t_uses_register(const CcRun& run, const Mdtc* s, int32_t reg) {
  const Mdt* root = s ? s->tree : nullptr;
  if (!root || reg < 0) return false;
  const int32_t code = root->op;
  if (code == kMdInlineText) return true;
  if (code == Ins::kCall || code == Ins::kCallp || code == Ins::kCallv) {
    // The overlap widens these tests: asking for RL2 or for R0 to R3 is answered true as well.
    if (same_storage(reg, kRW4) || same_storage(reg, kRW5)) return true;
    if ((run.be.target_flags & kTargetNewabi) && (same_storage(reg, kRW0) || same_storage(reg, kRW1))) return true;
  }
  // These read their first operand, and many write it back, so a plain register there is a use.
  // For a first operand outside this list, only its address registers are looked at below.
  if (any_of(code, {Ins::kAdd, Ins::kAddw, Ins::kAnd, Ins::kAndw, Ins::kCbne, Ins::kCmp, Ins::kCmpl, Ins::kCmpw,
                    Ins::kCwbne, Ins::kDbnz, Ins::kDec, Ins::kDecl, Ins::kDecw, Ins::kDwbnz, Ins::kInc, Ins::kIncl,
                    Ins::kIncw, Ins::kNeg, Ins::kNegw, Ins::kNot, Ins::kNotw, Ins::kOr, Ins::kOrw, Ins::kRolc,
                    Ins::kRorc, Ins::kSub, Ins::kSubw, Ins::kXch, Ins::kXchw, Ins::kXor, Ins::kXorw})) {
    const Mdt* d = root->left && root->left->op == kMdPair ? root->left->left : root->left;
    if (same_storage(t_register_operand(d), reg)) return true;
  }
  // Registers in address forms on either side, and a register source.
  for (const Mdt* operand : {root->left, root->right}) {
    if (!operand) continue;
    // The right half of a pair is read in any form. The left half goes on as the ordinary first
    // operand and counts only if it is an address form.
    if (operand->op == kMdPair) {
      if (operand_uses(operand->right, reg)) return true;
      operand = operand->left;
      if (!operand) continue;
    }
    if (operand->op == kMdIndirect || operand->op == kMdQualifier) {
      if (operand_uses(operand, reg)) return true;
    }
  }
  if (same_storage(t_register_operand(root->right), reg)) return true;
  return is_string_op(code) && same_storage(reg, kRW0);
}

// Swapping a < b gives b > a, so each ordering maps to its mirror, not to its negation, and
// equality maps to itself. BGE16 is shortened to BGE, becomes BLE, and goes back up by 17 to
// BLE16.
int32_t t_condition_swap(int32_t code) {
  const bool long_form = t_is_long_branch(code);
  int32_t c = t_short_branch(code);
  switch (c) {
    case Ins::kBc: c = Ins::kBhi; break;
    case Ins::kBhi: c = Ins::kBc; break;
    case Ins::kBge: c = Ins::kBle; break;
    case Ins::kBle: c = Ins::kBge; break;
    case Ins::kBgt: c = Ins::kBlt; break;
    case Ins::kBlt: c = Ins::kBgt; break;
    case Ins::kBls: c = Ins::kBnc; break;
    case Ins::kBnc: c = Ins::kBls; break;
    case Ins::kBeq: case Ins::kBne: break;
    default: return -1;  // BN and BP test a sign, not a relation of two operands
  }
  return long_form ? t_long_branch(c) : c;
}

namespace {

// By the class of the instruction that set the flags: the branch to
// keep, NOP to drop it, -1 when the compare is needed.
struct Del0CmpRow {
  int32_t branch;
  // Indexed by the kFlags constants, so their values 0 to 3 fix the order of the columns.
  std::array<int32_t, 4> by_class;
};
inline constexpr int32_t kDrop = Ins::kNop, kKeep = -1;
// No unsigned value is below 0, so BC never branches and BNC always does, in all classes; BHI
// means not zero and BLS zero. After word arithmetic the overflow flag may be set, where a compare
// with 0 clears it, so BGE becomes the sign test BP and BGT keeps the compare. An unsigned load is
// never negative: BGE turns into BRA and BLT is dropped.
inline constexpr Del0CmpRow kDel0Cmp[] = {
    {Ins::kBc, {kDrop, kDrop, kDrop, kDrop}},
    {Ins::kBeq, {Ins::kBeq, Ins::kBeq, Ins::kBeq, kKeep}},
    {Ins::kBge, {Ins::kBp, Ins::kBge, Ins::kBra, kKeep}},
    {Ins::kBgt, {kKeep, Ins::kBgt, Ins::kBne, kKeep}},
    {Ins::kBhi, {Ins::kBne, Ins::kBne, Ins::kBne, kKeep}},
    {Ins::kBle, {kKeep, Ins::kBle, Ins::kBeq, kKeep}},
    {Ins::kBls, {Ins::kBeq, Ins::kBeq, Ins::kBeq, kKeep}},
    {Ins::kBlt, {Ins::kBn, Ins::kBlt, kDrop, kKeep}},
    {Ins::kBn, {Ins::kBn, Ins::kBn, kDrop, kKeep}},
    {Ins::kBnc, {Ins::kBra, Ins::kBra, Ins::kBra, Ins::kBra}},
    {Ins::kBne, {Ins::kBne, Ins::kBne, Ins::kBne, kKeep}},
    {Ins::kBp, {Ins::kBp, Ins::kBp, Ins::kBra, kKeep}},
};

}  // namespace

// A class outside 0 to 3, or a branch without a row such as BRA or BBC, ends in the internal
// error.
int32_t t_ChangeBcc_for_Del0CMP(CcRun& run, int32_t code, int flags_class) {
  const bool long_form = t_is_long_branch(code);
  const int32_t c = t_short_branch(code);
  if (flags_class >= kFlagsWordArith && flags_class <= kFlagsOther)
    for (const Del0CmpRow& row : kDel0Cmp)
      if (row.branch == c) {
        const int32_t to = row.by_class[static_cast<size_t>(flags_class)];
        // NOP and -1 are answers and not branches, so they go back as they are. BHI16 in class 0
        // is looked up as BHI, gives BNE and returns as BNE16.
        return long_form && to != kDrop && to != kKeep ? t_long_branch(to) : to;
      }
  co_internal_error(run, kBe6, "t_common", "t_ChangeBcc_for_Del0CMP", 970);
}

}  // namespace cc
