// The lowering table: one function per IR operator, and the lowerings of
// the operators that need no module of their own.
#include <array>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

using Lowering = void (*)(CcRun&, GenRec*);

// The IR operators with a lowering.
enum IrOp : uint16_t {
  kIrLoad = 1, kIrStore = 2, kIrAddr = 5, kIrAddrb = 7, kIrMove = 8, kIrAdd = 9, kIrSub = 10, kIrMult = 11,
  kIrDiv = 12, kIrMod = 13, kIrShftll = 32, kIrShftrl = 33, kIrShftal = 34, kIrShftla = 35, kIrShftra = 36,
  kIrConv = 43, kIrPconv = 47, kIrAnd = 48, kIrOr = 49, kIrExor = 50, kIrNot = 51, kIrLt = 56, kIrLe = 57,
  kIrEq = 58, kIrGe = 59, kIrGt = 60, kIrNe = 61, kIrCmove = 64, kIrCset = 71, kIrBload = 72, kIrBstore = 73,
  kIrBbtesteq = 77, kIrBbtestne = 78, kIrCallpe = 96, kIrPutdfv = 137, kIrReturn = 138, kIrPutstr = 143,
  kIrGoto = 152, kIrGotbl = 154, kIrBlt = 160, kIrBle = 161, kIrBeq = 162, kIrBge = 163, kIrBgt = 164,
  kIrBne = 165, kIrSid = 176, kIrEfu = 177, kIrNoopt = 180, kIrCont = 181, kIrAsmst = 184, kIrUmin = 218,
};

// Operand i of the statement, none past the operands its code has room for.
IrRecord* opnd(const GenRec* g, unsigned i) {
  return i < kOperations[g->h.code].operands ? g->operands()[i] : nullptr;
}

bool register_type(unsigned t) { return (t >= kDkI1 && t <= kDkI4) || (t >= kDkU1 && t <= kDkU4); }

Mdt* value(CcRun& run, IrRecord* object) { return o_operand(run, object, 0, kModeContent); }

void lower_move(CcRun& run, GenRec* g) {
  IrRecord* to = opnd(g, 0);
  IrRecord* from = opnd(g, 1);
  if (to && to->kind == kKindStd && from && from->kind == kKindStd)
    o_split_temp(run, reinterpret_cast<StdRec*>(from), "o_move", 110);
  o_assign(run, to, value(run, from), g->h.data_kind);
}

// A near data object's address taken as a far pointer (a string literal
// in the far-data models) is widened as a conversion would widen it: the
// near address with bank 0. (A near function's address takes its bank
// from the code, as the move itself does.)
void lower_addr(CcRun& run, GenRec* g) {
  IrRecord* object = opnd(g, 1);
  Mdt* a = o_operand(run, object, 0, kModeAddress);
  const int t = g->h.data_kind;
  const bool code = object && object->kind >= kKindPud && object->kind <= kKindLbd;
  if (t == kDkU4 && a->type == kDkU2 && !code)
    a = md_node(run, kMdConv, kDkU4, kDkU2, a, md_link_address(run, &var_by_id(run.ir, kDkU4)->h));
  o_assign(run, opnd(g, 0), a, t);
}

void lower_binary(CcRun& run, GenRec* g) {
  const int t = g->h.data_kind;
  Mdt* a = value(run, opnd(g, 1));
  Mdt* b = value(run, opnd(g, 2));
  o_assign(run, opnd(g, 0), md_node(run, g->h.code, t, t, a, b), t);
}

// conv and pconv carry the target type as the link address of a
// type-only object.
void lower_conversion(CcRun& run, GenRec* g) {
  IrRecord* to = opnd(g, 0);
  IrRecord* target = g->extra && g->extra->kind == kKindTed ? g->extra : nullptr;
  const unsigned target_type = target ? target->data_kind : to ? to->data_kind : g->h.data_kind;
  if (!target) target = &var_by_id(run.ir, target_type)->h;
  Mdt* source = value(run, opnd(g, 1));
  const int op = g->h.code == kIrPconv ? kMdPconv : kMdConv;
  Mdt* n = md_node(run, op, static_cast<int>(target_type), g->h.data_kind, source, md_link_address(run, target));
  if (op == kMdPconv) n->value = (g->fbyte & kGenCodeAddressConv) ? 1 : 0;
  o_assign(run, to, n, static_cast<int>(target_type));
}

void lower_not(CcRun& run, GenRec* g) {
  const int t = g->h.data_kind;
  o_assign(run, opnd(g, 0), md_node(run, kMdNot, t, t, value(run, opnd(g, 1)), nullptr), t);
}

void lower_compare(CcRun& run, GenRec* g) {
  IrRecord* to = opnd(g, 0);
  const int t = to ? to->data_kind : g->h.data_kind;
  Mdt* a = value(run, opnd(g, 1));
  Mdt* b = value(run, opnd(g, 2));
  Mdt* n = md_node(run, kMdCmp, t, g->h.data_kind, a, b);
  n->value = g->h.code;
  o_assign(run, to, n, t);
}

void lower_putdfv(CcRun& run, GenRec* g) {
  IrRecord* v = opnd(g, 1) ? opnd(g, 1) : opnd(g, 0);
  const int t = v ? v->data_kind : g->h.data_kind;
  Mdt* from = value(run, v);
  Mdt* place = dk_is_eight_byte(static_cast<unsigned>(t))
                   ? md_node(run, kMdCont, t, t, md_node(run, kMdHparam, kDkU2, kDkU2, nullptr, nullptr), nullptr)
                   : md_reg(run, kResultRegister, t);
  o_emit(run, md_node(run, kMdMove, t, t, place, from));
}

// The epilogue follows the procedure's last block: a return before it (a
// return in place, front-end letter r) jumps to that block, whose own
// return ends the procedure.
void lower_return(CcRun& run, GenRec*) {
  OudRec* last = nullptr;
  const OudRec* here = run.co.lower.block;
  for (IrRecord* r = here ? here->h.link : nullptr; r; r = r->link)
    if (reinterpret_cast<OudRec*>(r)->flags_b & kBlockGenerate) last = reinterpret_cast<OudRec*>(r);
  if (last) {
    o_emit(run, md_node(run, kMdGoto, 0, 0, o_operand(run, &last->h, 0, kModeAddress), nullptr));
    return;
  }
  o_emit(run, md_node(run, kMdReturn, 0, 0, nullptr, nullptr));
}

void lower_goto(CcRun& run, GenRec* g) {
  o_emit(run, md_node(run, kMdGoto, 0, 0, o_operand(run, opnd(g, 0), 0, kModeAddress), nullptr));
}

// The table, its index and the bound.
void lower_gotbl(CcRun& run, GenRec* g) {
  IrRecord* table = opnd(g, 0);
  Mdt* index = value(run, opnd(g, 1));
  const int32_t count = table && table->kind == kKindBtl ? reinterpret_cast<BtlRec*>(table)->count : 0;
  Mdt* bound = md_const(run, count, index->type);
  Mdt* select = md_node(run, kMdGotbl, index->type, index->type, index, bound);
  o_emit(run, md_node(run, kMdGoto, 0, 0, o_operand(run, table, 0, kModeAddress), select));
}

void lower_branch(CcRun& run, GenRec* g) {
  const int t = g->h.data_kind;
  Mdt* a = value(run, opnd(g, 1));
  Mdt* b = value(run, opnd(g, 2));
  Mdt* cc = md_node(run, kMdBcc, t, t, a, b);
  cc->value = g->h.code;
  o_emit(run, md_node(run, kMdGoto, 0, 0, o_operand(run, opnd(g, 0), 0, kModeAddress), cc));
}

void lower_sid(CcRun& run, GenRec* g) {
  IrRecord* mark = opnd(g, 0);
  Mdt* at = nullptr;
  if (mark) {
    if (mark->kind == kKindSib) run.co.line = static_cast<long>(reinterpret_cast<SibRec*>(mark)->line);
    at = md_link_address(run, mark);
  }
  o_emit(run, md_node(run, kMdSid, 0, 0, at, nullptr));
}

void lower_efu(CcRun& run, GenRec*) { o_emit(run, md_node(run, kMdEfu, 0, 0, nullptr, nullptr)); }

void lower_nothing(CcRun&, GenRec*) {}

void lower_umin(CcRun& run, GenRec* g) {
  const int t = g->h.data_kind;
  Mdt* v = value(run, opnd(g, 1));
  Mdt* n = register_type(static_cast<unsigned>(t)) ? md_node(run, kMdSub, t, t, md_const(run, 0, t), v)
                                                   : md_node(run, kMdUmin, t, t, v, nullptr);
  o_assign(run, opnd(g, 0), n, t);
}

struct LoweringRow {
  uint16_t code;
  Lowering lower;
};

// clang-format off
constexpr LoweringRow kLoweringRows[] = {
    // Moves and addresses.
    {kIrLoad, lower_move}, {kIrStore, lower_move}, {kIrMove, lower_move},
    {kIrAddr, lower_addr}, {kIrAddrb, lower_addr},
    // Operations with two operands.
    {kIrAdd, lower_binary}, {kIrSub, lower_binary}, {kIrMult, lower_binary}, {kIrDiv, lower_binary},
    {kIrMod, lower_binary}, {kIrShftll, lower_binary}, {kIrShftrl, lower_binary}, {kIrShftal, lower_binary},
    {kIrShftla, lower_binary}, {kIrShftra, lower_binary}, {kIrAnd, lower_binary}, {kIrOr, lower_binary},
    {kIrExor, lower_binary},
    // One operand.
    {kIrConv, lower_conversion}, {kIrPconv, lower_conversion}, {kIrNot, lower_not}, {kIrUmin, lower_umin},
    // Compares giving a value.
    {kIrLt, lower_compare}, {kIrLe, lower_compare}, {kIrEq, lower_compare}, {kIrGe, lower_compare},
    {kIrGt, lower_compare}, {kIrNe, lower_compare},
    // Blocks of memory.
    {kIrCmove, o_cmove}, {kIrCset, o_cset}, {kIrPutstr, o_putstr},
    // Bit fields.
    {kIrBload, o_bload}, {kIrBstore, o_bstore}, {kIrBbtesteq, o_bbtest}, {kIrBbtestne, o_bbtest},
    // Calls, results and inline assembly.
    {kIrCallpe, o_call}, {kIrPutdfv, lower_putdfv}, {kIrReturn, lower_return}, {kIrAsmst, o_asm},
    // Jumps and branches.
    {kIrGoto, lower_goto}, {kIrGotbl, lower_gotbl},
    {kIrBlt, lower_branch}, {kIrBle, lower_branch}, {kIrBeq, lower_branch}, {kIrBge, lower_branch},
    {kIrBgt, lower_branch}, {kIrBne, lower_branch},
    // Marks.
    {kIrSid, lower_sid}, {kIrEfu, lower_efu}, {kIrNoopt, lower_nothing}, {kIrCont, lower_nothing},
};
// clang-format on
static_assert(sizeof kLoweringRows / sizeof kLoweringRows[0] == 51);

// By operator code; every code the rows name is below 256.
constexpr size_t kTableSize = 256;

constexpr std::array<Lowering, kTableSize> make_table() {
  std::array<Lowering, kTableSize> t{};
  for (const LoweringRow& r : kLoweringRows) t[r.code] = r.lower;
  return t;
}
constexpr std::array<Lowering, kTableSize> kLowerings = make_table();

constexpr bool rows_unique() {
  std::array<bool, kTableSize> seen{};
  for (const LoweringRow& r : kLoweringRows) {
    if (r.code >= kTableSize || seen[r.code]) return false;
    seen[r.code] = true;
  }
  return true;
}
static_assert(rows_unique());

}  // namespace

void o_assign(CcRun& run, IrRecord* destination, Mdt* tree, int type) {
  if (destination && destination->kind == kKindStd) {
    o_hold_temp(run, reinterpret_cast<StdRec*>(destination), tree);
    return;
  }
  Mdt* to = destination ? o_operand(run, destination, 1, kModeContent) : nullptr;
  o_emit(run, md_node(run, kMdMove, type, tree ? tree->type : type, to, tree));
}

void o_lower_statement(CcRun& run, GenRec* g) {
  const unsigned code = g->h.code;
  Lowering f = code < kTableSize ? kLowerings[code] : nullptr;
  if (!f) o_error(run, g);
  f(run, g);
}

void o_error(CcRun& run, const GenRec*) { co_internal_error(run, kBe1, "o_common", "o_error", 64, "non support riraz gen."); }

}  // namespace cc
