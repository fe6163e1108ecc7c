/*
 * Spells the assembly names of symbols, constants and labels, builds operand nodes, and puts
 * finished instructions into the block being generated. The counters, the insertion point and the
 * pending volatile mark live in run.co.names and are shared by the functions here. Callers build
 * operand trees and hand them to s_emit_taken, which keeps them, or to s_emit, which copies them
 * and leaves the originals to the caller. A block or a current instruction has to be set before
 * anything is emitted.
 */
#include "toolchain/cc/co/selection/s_cgprts.h"

#include <cstdio>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/selection/s_cghdf.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/frame/p_frame.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr long kLineVarspell = 414, kLineSymbolName = 470, kLineEmit = 520, kLineRirazLabel = 1038;

std::string bounded(const char* chars, size_t length) {
  return std::string(chars, length < kNameCopy ? length : kNameCopy);
}

// 32 characters are enough: the three-character prefixes used here, at most 20 digits of a 64-bit
// number and the closing null take 24.
std::string numbered(const char* prefix, unsigned long n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%lu", prefix, n);
  return buf;
}

const IrRecord* name_of(const IrRecord* r) {
  if (r->kind == kKindVar) return reinterpret_cast<const IrRecord*>(reinterpret_cast<const VarRec*>(r)->name);
  return callee_name_record(r);
}

// Where a new instruction goes: in front of the current one, or at the
// end of the block when there is none.
void insert(CcRun& run, Mdtc* s) {
  NameState& ns = run.co.names;
  if (Mdtc* at = ns.current) {
    md_splice(s, s, at, true);
    // An instruction put in front of the block's first one becomes the new first; otherwise a walk
    // from first_mdtc would miss it.
    if (ns.block && ns.block->first_mdtc == at) ns.block->first_mdtc = s;
    return;
  }
  OudRec* b = ns.block;
  if (!b) co_internal_error(run, kBe5b, "s_cgprts", "s_emit", kLineEmit);
  if (b->last_mdtc) md_splice(s, s, b->last_mdtc, false);
  else b->first_mdtc = s;
  b->last_mdtc = s;
}

}  // namespace

std::string s_record_text(const IrRecord* r) {
  if (!r) return {};
  if (r->kind == kKindCnt) {
    const auto* c = reinterpret_cast<const CntRec*>(r);
    return c->h.data_kind == kDkChar ? bounded(reinterpret_cast<const char*>(c->chars()), c->w[0]) : std::string();
  }
  if (r->kind == kKindIfn) {
    const auto* n = reinterpret_cast<const IfnRec*>(r);
    return bounded(n->text(), n->length);
  }
  return {};
}

std::string s_underscore_name(const IrRecord* record) {
  const IrRecord* name = record ? name_of(record) : nullptr;
  std::string spelt;
  if (name) {
    // The library's own routines are called by their C names.
    spelt.push_back('_');
    spelt.append(routine_c_name(s_record_text(name)));
  }
  return spelt;
}

// The literal flag is tested before the kind, so a literal gets its LS_ number whatever its
// var_kind. Statics are spelt by name only when kCodeVarname is set and the variable is named,
// else by number. Other kinds, and externals without a name, end in the internal error.
std::string s_varspell(CcRun& run, const VarRec* var) {
  if (var->flag_word & kVarWLiteral) {
    // Numbered on first use where nothing numbered the literal before.
    auto* v = const_cast<VarRec*>(var);
    // Zero means not yet numbered. The counter is raised before use, so the first number given
    // here is 1, and the record keeps it for later calls.
    if (!v->string_number) v->string_number = static_cast<uint32_t>(++run.co.names.string_counter);
    return numbered("LS_", v->string_number);
  }
  switch (var->var_kind) {
    case kVkStatic:
      if ((run.be.code_flags & kCodeVarname) && (var->flag_word & kVarWNamed) && var->name)
        return s_underscore_name(&var->h);
      return numbered("LI_", var->static_number);
    case kVkExtrCom:
    case kVkExtrRef:
      if (var->name) return s_underscore_name(&var->h);
      break;
    default:
      break;
  }
  co_internal_error(run, kBe5b, "s_cgprts", "s_varspell", kLineVarspell);
}

std::string s_symbol_name(CcRun& run, IrRecord* record) {
  switch (record->kind) {
    case kKindPud:
    case kKindErd:
    case kKindInd:
    case kKindLbd:
      return s_underscore_name(record);
    case kKindVar:
      return s_varspell(run, reinterpret_cast<VarRec*>(record));
    case kKindCnt:
      return s_const_label(run, reinterpret_cast<CntRec*>(record));
    default:
      co_internal_error(run, kBe5b, "s_cgprts", "s_symbol_name", kLineSymbolName);
  }
}

// Numbers go by record, not by value: the first constant asked for gets LC_1, the next LC_2, and
// the first again LC_1. Two records with equal contents get two labels. const_labels grows only on
// the first request, so each constant is listed once.
std::string s_const_label(CcRun& run, CntRec* constant) {
  NameState& ns = run.co.names;
  constant->flags |= kCntInMemory;
  auto [it, fresh] = ns.const_numbers.try_emplace(constant, 0);
  if (fresh) {
    it->second = ++ns.const_label_counter;
    ns.const_labels.push_back(constant);
  }
  return numbered("LC_", static_cast<unsigned long>(it->second));
}

long s_new_label(CcRun& run) { return ++run.co.names.label_counter; }

Mdt* s_number(CcRun& run, int32_t value) {
  Mdt* n = md_node(run, kMdNumber, kDkNone, kDkNone, nullptr, nullptr);
  n->value = value;
  return n;
}

Mdt* s_name(CcRun& run, const std::string& text) {
  Mdt* n = md_node(run, kMdName, kDkNone, kDkNone, nullptr, nullptr);
  // The cut to 255 characters also keeps the length within the 16 bits that intern_name is given.
  const size_t length = text.size() < kNameCopy ? text.size() : kNameCopy;
  n->sym = &intern_name(run.ir, text.data(), static_cast<uint16_t>(length))->h;
  return n;
}

Mdt* s_label_name(CcRun& run, long label) { return s_name(run, numbered("L_", static_cast<unsigned long>(label))); }

Mdt* s_MakeRirazLabel(CcRun& run, IrRecord* label) {
  if (!label || label->kind != kKindOud) co_internal_error(run, kBe5b, "s_cgprts", "s_MakeRirazLabel", kLineRirazLabel);
  Mdt* n = md_node(run, kMdBlockRef, kDkNone, kDkNone, nullptr, nullptr);
  n->sym = label;
  return n;
}

std::string s_name_text(const Mdt* node) {
  return node && node->op == kMdName && node->sym ? s_record_text(node->sym) : std::string();
}

// An argument register stays kMdArg, while the other kinds become plain kMdReg. The links are
// cleared so that the copy stands alone and shares no subtree with the operand.
Mdt* s_reg_part(CcRun& run, const Mdt* operand, int part) {
  Mdt* n = md_copy(run, operand);
  if (n->op != kMdArg) n->op = kMdReg;
  n->part = static_cast<int8_t>(part);
  n->owner = n->left = n->right = nullptr;
  return n;
}

// Sums up to three parts: a value of 4 in a variable at frame offset -12 gives -8, and a slot adds
// its own offset.
int32_t s_displacement(const Mdt* node) {
  int32_t d = node->value;
  if (node->sym && node->sym->kind == kKindVar) d += reinterpret_cast<const VarRec*>(node->sym)->frame_offset;
  if (node->slot) d += node->slot->offset;
  return d;
}

Mdt* s_emit(CcRun& run, int code, const Mdt* first, const Mdt* second) {
  return s_emit_taken(run, code, md_copy_tree(run, first), md_copy_tree(run, second));
}

Mdt* s_emit_taken(CcRun& run, int code, Mdt* left, Mdt* right) {
  Mdt* n = md_node(run, code, left ? int{left->type} : int{kDkNone}, right ? int{right->type} : int{kDkNone}, left, right);
  NameState& ns = run.co.names;
  // The mark goes to exactly one instruction. Set it directly before the emission that makes the
  // volatile access, since an instruction emitted in between would take it instead.
  if (ns.volatile_pending) {
    n->flags |= kMdtVolatile;
    ns.volatile_pending = false;
  }
  insert(run, md_statement(run, n));
  return n;
}

Mdt* s_immediate(CcRun& run, int32_t value) { return s_immediate_of(run, s_number(run, value)); }

Mdt* s_immediate_of(CcRun& run, Mdt* operand) {
  return md_node(run, kMdImmediate, operand->type, operand->type, nullptr, operand);
}

Mdt* s_indirect(CcRun& run, Mdt* address) {
  return md_node(run, kMdIndirect, address->type, address->type, nullptr, address);
}

Mdt* s_offset(CcRun& run, Mdt* base, int32_t d) {
  return md_node(run, kMdOffset, base->type, base->type, base, s_number(run, d));
}

Mdt* s_qualified(CcRun& run, int32_t bank, Mdt* operand) {
  // A negative bank number gives a qualifier without a left operand.
  Mdt* b = bank >= 0 ? md_reg(run, bank, kDkU1) : nullptr;
  return md_node(run, kMdQualifier, operand->type, operand->type, b, operand);
}

Mdt* s_register(CcRun& run, int32_t reg, int type) { return md_reg(run, reg, type); }

bool s_is_register_node(const Mdt* n) {
  if (!n) return false;
  switch (n->op) {
    case kMdReg:
    case kMdPrg:
    case kMdArg:
    case kMdResult:
    case kMdBreg:
    case kMdAcc:
      return true;
    default:
      return false;
  }
}

int s_move_code(int type) {
  // Bytes also move as words; types not listed here take the 32-bit move.
  switch (type) {
    case kDkI1: case kDkI2: case kDkU1: case kDkU2: return kInsMovw;
    default: return kInsMovl;
  }
}

namespace {
// Only the whole register counts. A half of A, or a kMdAcc node, does not match and still gets its
// move.
bool is_a(const Mdt* n) { return n && n->op == kMdReg && n->reg == kRegA && n->part == 0; }
}  // namespace

void s_move_to_a(CcRun& run, int code, const Mdt* operand) {
  if (is_a(operand)) return;
  Mdt* a = md_reg(run, kRegA, operand->type);
  // s_emit copies both operands, so the A node built here has to be released afterwards.
  s_emit(run, code, a, operand);
  md_release_tree(run, a);
}

void s_move_from_a(CcRun& run, int code, const Mdt* operand) {
  if (is_a(operand)) return;
  Mdt* a = md_reg(run, kRegA, operand->type);
  s_emit(run, code, operand, a);
  md_release_tree(run, a);
}

void s_load_address(CcRun& run, const Mdt* reg, const Mdt* operand) {
  Mdt* x = md_copy_tree(run, operand);
  Mdt* base = x;
  for (;;) {
    // The prefix marks are cleared along the whole chain of offsets, on the copy only, so the
    // caller's operand still has them for its own access.
    base->flags &= ~(kMdtIoPrefix | kMdtDirectPage);
    if (base->op != kMdOffset || !base->left) break;
    base = base->left;
  }
  if (base->op == kMdName) {
    // The immediate wraps the whole of x, offsets included, so a name plus 4 loads as one
    // constant. Releasing the immediate releases x with it.
    Mdt* imm = md_node(run, kMdImmediate, x->type, x->type, nullptr, x);
    s_emit(run, kInsMovw, reg, imm);
    md_release_tree(run, imm);
  } else {
    s_emit(run, kInsMovea, reg, x);
    md_release_tree(run, x);
  }
}

Mdt* s_high_half(CcRun& run, const Mdt* operand) { return s_operand_plus(run, operand, 4); }

// The offset has to go inside the bank prefix and the indirection: with k = 4, ADB:@(RW0+2)
// becomes ADB:@(RW0+6), and @RW0 becomes @(RW0+4). `at` points to the link that holds the address,
// so a new sum can be hooked in there.
Mdt* s_operand_plus(CcRun& run, const Mdt* operand, int32_t k) {
  Mdt* x = md_copy_tree(run, operand);
  Mdt** at = &x;
  if ((*at)->op == kMdQualifier && (*at)->right) {
    // The copy is one more operand that relies on the load of ADB.
    const Mdt* bank = (*at)->left;
    if (bank && bank->op == kMdReg && bank->reg == kRegADB) s_bank_cache_use(run);
    at = &(*at)->right;
  }
  // This comes after the bank use is counted, because an unshifted copy relies on ADB just as
  // much.
  if (k == 0) return x;
  if ((*at)->op == kMdIndirect && (*at)->right) at = &(*at)->right;
  Mdt* address = *at;
  if (address->op == kMdOffset && address->right && address->right->op == kMdNumber) {
    address->right->value += k;
  } else {
    // The sum takes the address node's place in the tree and so carries its owner too.
    void* owner = address->owner;
    Mdt* sum = md_node(run, kMdOffset, address->type, address->type, address, s_number(run, k));
    sum->owner = owner;
    *at = sum;
  }
  return x;
}

void s_remove_instruction(CcRun& run, OudRec* block, Mdtc* instruction) {
  NameState& ns = run.co.names;
  // The insertion point moves on first, or it would be left on a released instruction. With no
  // next one, later instructions go to the block's end.
  if (ns.current == instruction) ns.current = instruction->next;
  // The bank cache is told while the tree still exists, hence before the unlinking.
  s_bank_cache_forget(run, instruction->tree);
  md_unlink_statement(run, block, instruction);
}

}  // namespace cc
