// Instruction lengths in bytes for the operand forms the code generators
// produce, as the branch shortening of the last peephole stage needs them.
#include "toolchain/cc/co/peephole/t_inst_size.h"

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Computes how many bytes an instruction will take, so that branch distances can be judged.
// t_get_inst_size passes the tree to sized, which picks a base length by operation and adds what
// the operand needs through t_operand_extra or the move helpers. Asking for a size can change the
// tree: where a form has no short address, the short marks on the name are cleared, so that the
// operand agrees with the full address counted. An estimate that is too small is the dangerous
// side, because a branch could then be shortened beyond its reach.
constexpr uint32_t kShortMarks = kMdtDirectPage | kMdtShortAddress;

bool is_reg(const Mdt* n) { return n && (n->op == kMdReg || n->op == kMdArg || n->op == kMdResult); }
// A result node without a register number yet stands for A.
int32_t reg_of(const Mdt* n) { return n->op == kMdResult && n->reg < 0 ? int32_t{kRegA} : n->reg; }
bool is_reg(const Mdt* n, int32_t r) { return is_reg(n) && reg_of(n) == r; }
bool is_a(const Mdt* n) { return is_reg(n, kRegA); }
bool is_imm(const Mdt* n) { return n && n->op == kMdImmediate; }
bool is_word_reg(const Mdt* n) { return is_reg(n) && reg_of(n) >= kRW0 && reg_of(n) <= kRW7; }
bool is_low_word_reg(const Mdt* n) { return is_reg(n) && reg_of(n) >= kRW0 && reg_of(n) <= kRW3; }
bool in8(long v) { return v >= -128 && v <= 127; }

bool bank_register(int32_t r) {
  return r == kRegADB || r == kRegDTB || r == kRegSSB || r == kRegUSB || r == kRegDPR || r == kRegSPB;
}

// Walks an offset chain to its base: false when a displacement is not a
// number.
bool offset_base(Mdt*& n, long& sum) {
  // Adds up nested displacements and leaves n at the base: (RW1+4)+2 gives RW1 and 6. On false, n
  // stands at the offset that could not be read, so callers must not treat it as the base.
  sum = 0;
  while (n && n->op == kMdOffset) {
    if (!n->right || n->right->op != kMdNumber) return false;
    sum += n->right->value;
    n = n->left;
  }
  return true;
}

// A name keeps its short marks, read through an offset form's base.
bool short_address(const Mdt* n) {
  if (n && n->op == kMdQualifier) n = n->right;
  while (n && n->op == kMdOffset) n = n->left;
  return n && n->op == kMdName && (n->flags & kShortMarks);
}

bool qualified(const Mdt* n) { return n && n->op == kMdQualifier; }

}  // namespace

// Counts the bytes an operand adds to the general addressing form: none for a register or @RW0 to
// @RW3, one for a bank prefix, one or two for a displacement, two for an absolute address. The
// amounts add up, so a prefixed name costs 3.
long t_operand_extra(Mdt* x) {
  long extra = 0;
  while (x) {
    if (is_reg(x)) return extra;
    if (x->op == kMdQualifier) {
      extra += 1;
      x = x->right;
      continue;
    }
    if (x->op == kMdIndirect) {
      if (is_low_word_reg(x->right)) return extra;
      // The plain indirect form exists for RW0-RW3 only: through RW4-RW7
      // the assembler writes @RWn+0, one displacement byte more. Counted
      // as nothing, a branch past such operands could be shortened out
      // of its reach.
      if (is_word_reg(x->right)) return extra + 1;
      x = x->right;
      continue;
    }
    if (x->op == kMdOffset) {
      long sum = 0;
      Mdt* base = x;
      if (!offset_base(base, sum)) return extra + 2;
      if (base && base->op == kMdName) {
        // The general form takes the full 16-bit address, so a mark asking for the short one must
        // not survive on the name.
        base->flags &= ~kShortMarks;
        return extra + 2;
      }
      // @RW1+100 adds one byte, @RW1+200 two, as 200 lies outside -128 to 127.
      return extra + (in8(sum) ? 1 : 2);
    }
    if (x->op == kMdName) {
      x->flags &= ~kShortMarks;
      return extra + 2;
    }
    // Numbers, labels and the other absolute forms take a 16-bit address.
    return extra + 2;
  }
  return extra;
}

namespace {

long ea(Mdt* x) { return t_operand_extra(x); }

// MOV, MOVW with A on one side, x the other.
long move_with_a(int32_t code, Mdt* x) {
  const bool mov = code == Ins::kMov;
  if (is_reg(x)) {
    const int32_t r = reg_of(x);
    // MOV between A and a bank register or PCB takes a second byte; other registers take one.
    return mov && (bank_register(r) || r == kRegPCB) ? 2 : 1;
  }
  if (is_imm(x)) return mov ? 2 : 3;
  // d counts the operation byte and, if present, the prefix byte; the address bytes are added to
  // it below.
  long d = 1;
  if (qualified(x)) {
    d = 2;
    x = x->right;
  }
  if (x && x->op == kMdIndirect) {
    x = x->right;
    if (is_a(x)) return d + 1;
    // MOV has a two-byte form for @RW0 to @RW3. MOVW falls through to the displacement case, which
    // gives the same two bytes for those registers.
    if (mov && is_low_word_reg(x)) return d + 1;
  }
  long sum = 0;
  Mdt* base = x;
  if (!offset_base(base, sum)) return d + 3;
  if (base && base->op == kMdName) return d + ((base->flags & kShortMarks) ? 1 : 2);
  if (!in8(sum)) return d + 3;
  // MOVW packs a word register with an 8-bit displacement tighter than MOV does: MOVW A,@RW1+4
  // takes 2 bytes, MOV A,@RW1+4 takes 3.
  if (!mov) return d + (is_word_reg(base) ? 1 : 2);
  return d + 2;
}

long move_without_a(int32_t code, Mdt* dest, Mdt* source) {
  const bool mov = code == Ins::kMov;
  if (is_reg(source, kRegAH)) return qualified(dest) ? 3 : 2;
  if (is_reg(dest)) {
    if (!is_imm(source)) return 2 + ea(source);
    if (mov) return bank_register(reg_of(dest)) ? 3 : 2;
    // A word register takes the immediate in 3 bytes; any other register needs the general form
    // with 4.
    return is_word_reg(dest) ? 3 : 4;
  }
  if (!is_imm(source)) return 2 + ea(dest);
  if (mov) return short_address(dest) ? 3 : 3 + ea(dest);
  // Storing a word immediate has a short form for direct-page names alone. Any other name, even
  // one with kMdtShortAddress, goes through ea, which clears its marks: 4 + 2 = 6 bytes.
  if (dest && dest->op == kMdName && (dest->flags & kMdtDirectPage)) return 4;
  return 4 + ea(dest);
}

long movx_size(Mdt* source) {
  if (is_reg(source) || is_imm(source)) return 2;
  long d = 1;
  Mdt* x = source;
  if (qualified(x)) {
    d = 2;
    x = x->right;
  }
  if (x && x->op == kMdIndirect) {
    x = x->right;
    if (is_a(x)) return d + 1;
  }
  long sum = 0;
  Mdt* base = x;
  if (!offset_base(base, sum)) return d + 3;
  if (base && base->op == kMdName) return d + ((base->flags & kShortMarks) ? 1 : 2);
  if (!in8(sum)) return d + 3;
  // As with MOVW, a word register as base saves a byte against any other base.
  return d + (is_word_reg(base) ? 1 : 2);
}

// The bit operand of a bit instruction: the side that is not A.
Mdt* bit_operand(Mdt* root) { return is_a(root->left) ? root->right : root->left; }

// A short address saves one byte and a bank prefix costs one, so the result lies between 0 and 2.
long bit_extra(Mdt* bit) { return (qualified(bit) ? 1 : 0) + (short_address(bit) ? 0 : 1); }

Mdt* under_indirect(Mdt* n) { return n && n->op == kMdIndirect ? n->right : n; }

bool is_target_name(const Mdt* n) { return n && (n->op == kMdName || n->op == kMdBlockRef); }

long sized(CcRun& run, Mdt* root) {
  const int32_t code = root->op;
  Mdt* dst = root->left;
  Mdt* src = root->right;
  switch (code) {
    case 0: case kMdSid: case kMdEfu: case kMdQualifier: return 0;
    // Inline text is not measured; a flat 256 bytes stands for it.
    case kMdInlineText: return 256;
    case Ins::kCallv: case Ins::kCmr: case Ins::kExt: case Ins::kExtw: case Ins::kInt9: case Ins::kJctx:
    case Ins::kMovn: case Ins::kNcc: case Ins::kNop: case Ins::kRet: case Ins::kReti: case Ins::kRetp:
    case Ins::kSwap: case Ins::kSwapw: case Ins::kUnlink: case Ins::kZext: case Ins::kZextw:
      return 1;
    case Ins::kDataH: case Ins::kFilsi: case Ins::kFilswi: case Ins::kLink: case Ins::kMovsd: case Ins::kMovsi:
    case Ins::kMovswd: case Ins::kMovswi: case Ins::kNrml: case Ins::kSceqd: case Ins::kSceqi: case Ins::kScweqd:
    case Ins::kScweqi: case Ins::kAbs: case Ins::kAbsl: case Ins::kAbsw: case Ins::kBtscn: case Ins::kBtscns:
    case Ins::kBtscnd: case Ins::kClrspc: case Ins::kRetiq: case Ins::kSetspc:
      return 2;
    case Ins::kWbtc: case Ins::kWbts: return 3;
    case Ins::kIntp: return 4;
    case Ins::kAdd: case Ins::kAddc: case Ins::kAdddc: case Ins::kAnd: case Ins::kCmp: case Ins::kOr: case Ins::kSub:
    case Ins::kSubc: case Ins::kSubdc: case Ins::kXor:
      if (!src) return 1;
      if (is_imm(src)) return 2;
      // With A as source the memory operand is the destination, and its address is the one to
      // count.
      return 2 + ea(is_a(src) ? dst : src);
    case Ins::kAddcw: case Ins::kAddw: case Ins::kAndw: case Ins::kCmpw: case Ins::kOrw: case Ins::kSubcw:
    case Ins::kSubw: case Ins::kXorw:
      if (!src) return 1;
      if (is_imm(src)) return 3;
      return 2 + ea(is_a(src) ? dst : src);
    case Ins::kAddl: case Ins::kAndl: case Ins::kCmpl: case Ins::kOrl: case Ins::kSubl: case Ins::kXorl:
      return is_imm(src) ? 5 : 2 + ea(src);
    case Ins::kAddsp: {
      const Mdt* v = dst && is_imm(dst) ? dst->right : nullptr;
      // ADDSP #-128 takes 2 bytes and #128 takes 3. A value that is not a plain number is counted
      // as 3.
      return v && v->op == kMdNumber && in8(v->value) ? 2 : 3;
    }
    case Ins::kAsr: case Ins::kAsrl: case Ins::kAsrw: case Ins::kLsl: case Ins::kLsll: case Ins::kLslw:
    case Ins::kLsr: case Ins::kLsrl: case Ins::kLsrw:
      if (!src) return 1;
      return is_imm(src) ? 3 : 2;
    case Ins::kBbc: case Ins::kBbs: return 4 + bit_extra(dst);
    // The long form costs 3 bytes more than the short one, as it does for plain conditional
    // branches, 5 against 2.
    case Ins::kBbc16: case Ins::kBbs16: return 7 + bit_extra(dst);
    case Ins::kBra16: case Ins::kCall: case Ins::kJmp:
      // A named target has a 16-bit address after the operation byte; the far call and jump below
      // need one address byte more.
      if (is_target_name(dst)) return 3;
      if (dst && dst->op == kMdIndirect && is_a(dst->right)) return 1;
      return 2 + ea(under_indirect(dst));
    case Ins::kCallp: case Ins::kJmpp:
      if (dst && dst->op == kMdName) return 4;
      return 2 + ea(under_indirect(dst));
    case Ins::kCbne: {
      // The compared operand may sit on the left of a pair; without a pair the left side is the
      // operand itself.
      Mdt* compared = dst && dst->op == kMdPair ? dst->left : dst;
      return is_a(compared) ? 3 : 4 + ea(compared);
    }
    case Ins::kCwbne: {
      Mdt* compared = dst && dst->op == kMdPair ? dst->left : dst;
      return is_a(compared) ? 4 : 5 + ea(compared);
    }
    case Ins::kClrb: case Ins::kSetb: case Ins::kMovb: {
      Mdt* bit = bit_operand(root);
      return (short_address(bit) ? 3 : 4) + (qualified(bit) ? 1 : 0);
    }
    case Ins::kSbbs: {
      long n = 5;
      Mdt* x = dst;
      if (qualified(x)) {
        ++n;
        x = x->right;
      }
      while (x && x->op == kMdOffset) x = x->left;
      // The length is fixed at 5 or 6, so a short address would make the count wrong.
      if (x && x->op == kMdName) x->flags &= ~kShortMarks;
      return n;
    }
    case Ins::kDbnz: case Ins::kDwbnz: return 3 + ea(dst);
    case Ins::kDec: case Ins::kDecl: case Ins::kDecw: case Ins::kInc: case Ins::kIncl: case Ins::kIncw:
    case Ins::kModw: case Ins::kModuw:
      return 2 + ea(dst);
    case Ins::kDivu: case Ins::kDivuw: case Ins::kMulu: case Ins::kMuluw: return src ? 2 + ea(src) : 1;
    case Ins::kDiv: case Ins::kDivw: case Ins::kMul: case Ins::kMulw: return src ? 2 + ea(src) : 2;
    case Ins::kInt: return is_imm(dst) ? 2 : 3;
    case Ins::kMovea: case Ins::kXch: case Ins::kXchw: return 2 + ea(src);
    case Ins::kMovl:
      if (is_imm(src)) return 5;
      return 2 + ea(is_a(dst) ? src : dst);
    case Ins::kNeg: case Ins::kNegw: case Ins::kNot: case Ins::kNotw: return !dst || is_a(dst) ? 1 : 2 + ea(dst);
    case Ins::kRolc: case Ins::kRorc: return !dst || is_a(dst) ? 2 : 2 + ea(dst);
    case Ins::kPopw: case Ins::kPushw: return is_reg(dst) ? 1 : 2;
    case Ins::kMovp: case Ins::kMovpl: case Ins::kMovpw: case Ins::kMovpx: {
      if ((dst && dst->op == kMdIndirect) || (src && src->op == kMdIndirect)) return 2;
      // MOVP writes the 24-bit address in full, so both sides lose their short marks.
      for (Mdt* x : {dst, src}) {
        while (x && x->op == kMdOffset) x = x->left;
        if (x && x->op == kMdName) x->flags &= ~kShortMarks;
      }
      return 5;
    }
    case Ins::kMov: case Ins::kMovw: {
      // A as destination is tested first, so a move from A to A counts as a load of A.
      long n = is_a(dst) ? move_with_a(code, src) : is_a(src) ? move_with_a(code, dst) : move_without_a(code, dst, src);
      return n;
    }
    case Ins::kMovx: return movx_size(src);
    default:
      // The ranges rely on the order of the branch codes: all short forms from kBc to kBv, all
      // long ones from kBc16 to kBv16.
      if (code >= Ins::kBc && code <= Ins::kBv) return 2;
      if (code >= Ins::kBc16 && code <= Ins::kBv16) return 5;
      // An operation without a case above ends in an internal error, so a new instruction needs
      // its length entered here.
      co_internal_error(run, kBe6b, "t_bopt", "t_get_inst_size", 1254, "");
  }
}

}  // namespace

long t_get_inst_size(CcRun& run, Mdt* root) {
  long n = sized(run, root);
  // On targets with this flag, OR to CCR and MOV to ILM count three bytes more: OR CCR,#n goes
  // from 2 to 5.
  if ((run.be.target_flags & kTargetNop16fx) &&
      ((root->op == Ins::kOr && is_reg(root->left, kRegCCR)) || (root->op == Ins::kMov && is_reg(root->left, kRegILM))))
    n += 3;
  return n;
}

}  // namespace cc
