// Calls: the argument moves and pushes, the call node and its result;
// calls of the real-time system's services; inline assembly.
#include <string_view>

#include "toolchain/cc/co/nodes/n_common.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/co/driver/service_calls.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The front end's mark on the argument list of a variadic callee: its
// arguments all go on the stack.
constexpr uint8_t kAadStackArguments = 0x04;
// The access of an inline-assembly operand.
constexpr uint8_t kAsmWrite = 2, kAsmAddress = 5;

IrRecord* opnd(const GenRec* g, unsigned i) {
  return i < kOperations[g->h.code].operands ? g->operands()[i] : nullptr;
}

unsigned type_size(unsigned t) { return t < sizeof kDataKinds / sizeof kDataKinds[0] ? kDataKinds[t].size : 0; }

// Argument words: 1- and 2-byte values one, 32-bit values two, doubles
// and aggregates four.
int argument_words(unsigned t) {
  switch (t) {
    case kDkI1: case kDkI2: case kDkU1: case kDkU2: return 1;
    case kDkI4: case kDkU4: case kDkR4: return 2;
    default: return 4;
  }
}

bool aggregate(unsigned t) { return t == kDkStruct || t == kDkUnion; }
bool double_type(unsigned t) { return dk_is_eight_byte(t); }

// The name of a procedure, an external reference or a routine record.
CntRec* callee_name(IrRecord* callee) {
  const IrRecord* n = callee_name_record(callee);
  return n && n->kind == kKindCnt ? reinterpret_cast<CntRec*>(const_cast<IrRecord*>(n)) : nullptr;
}

int return_address_size(const IrRecord* callee) { return callee_call_kind(callee) == 1 ? 2 : 4; }

Mdt* push_of(CcRun& run, Mdt* value, unsigned type) {
  Mdt* p = md_node(run, kMdPush, static_cast<int>(type), static_cast<int>(type), nullptr, value);
  p->value = static_cast<int32_t>(type_size(type));
  return p;
}

// The chain first..last, each new statement in front.
struct Chain {
  Mdtc* first = nullptr;
  Mdtc* last = nullptr;
  void front(Mdtc* s) {
    s->prev = nullptr;
    s->next = first;
    if (first) first->prev = s; else last = s;
    first = s;
  }
  void back(Mdtc* s) {
    s->next = nullptr;
    s->prev = last;
    if (last) last->next = s; else first = s;
    last = s;
  }
};

// A service call: the first two arguments are the operands of the rsc
// node, a third and fourth are pushed just before it.
void service_call(CcRun& run, GenRec* g, int service) {
  auto* list = reinterpret_cast<AadRec*>(opnd(g, 2));
  if (list && list->h.kind != kKindAad) list = nullptr;
  Mdt* slot[4] = {};
  unsigned types[4] = {};
  int n = 0;
  for (AaeRec* e = list ? list->entries : nullptr; e && n < kServiceCalls[service].args;
       e = reinterpret_cast<AaeRec*>(e->h.link), ++n) {
    if (!e->value) break;
    slot[n] = o_operand(run, e->value, 0, kModeContent);
    types[n] = e->value->data_kind;
  }
  o_force_temps(run);
  const int t = g->h.data_kind;
  Mdt* rsc = md_node(run, kMdRsc, t, t, slot[0], slot[1]);
  rsc->value = service;
  rsc->sym = &callee_name(opnd(g, 1))->h;
  if (slot[3]) {
    run.co.lower.out_args = 4;
    Chain setup;
    setup.back(md_statement(run, push_of(run, slot[3], types[3])));
    setup.back(md_statement(run, push_of(run, slot[2], types[2])));
    o_pending_setup(run, rsc, setup.first, setup.last);
  }
  o_assign(run, opnd(g, 0), rsc, t);
}

}  // namespace

std::string_view o_callee_name(IrRecord* callee) {
  const CntRec* name = callee_name(callee);
  if (!name) return {};
  std::string_view s = name->text();
  while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
  return s;
}

void o_call(CcRun& run, GenRec* g) {
  IrRecord* result = opnd(g, 0);
  IrRecord* callee = opnd(g, 1);
  auto* list = reinterpret_cast<AadRec*>(opnd(g, 2));
  if (list && list->h.kind != kKindAad) list = nullptr;
  if (!callee) o_error(run, g);
  const std::string_view name = o_callee_name(callee);
  if ((run.be.code_flags & kCodeVantos) && !name.empty()) {
    const int service = service_call_number(name);
    if (service >= 0) return service_call(run, g, service);
  }
  if (const int number = o_inline_number(run, g)) return o_inline(run, g, number);

  CoLowerState& lo = run.co.lower;
  if (run.co.proc) run.co.proc->co_flags |= kPudCoCall;
  if (callee->kind == kKindStd) o_split_temp(run, reinterpret_cast<StdRec*>(callee), "o_callpe", 330);
  const unsigned rt = g->h.data_kind;
  if (double_type(rt) && result && result->kind == kKindStd) o_hold_temp(run, reinterpret_cast<StdRec*>(result), nullptr);

  // The last argument is evaluated and pushed first.
  Chain chain;
  const bool registers = (run.be.target_flags & kTargetNewabi) && !(list && (list->flags & kAadStackArguments));
  const int register_count = registers ? out_register_count(run) : 0;
  int k = 0;
  int32_t pushed = 0;
  for (AaeRec* e = list ? list->entries : nullptr; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
    if (!e->value) continue;
    if (e->second && e->second->kind == kKindVar) {
      // A structure or union argument: its copy's words are pushed, the
      // last first, so that the callee finds the argument itself above
      // the return address (an odd size takes one byte more).
      auto* copy = reinterpret_cast<VarRec*>(e->second);
      const int32_t size = static_cast<int32_t>((n_GetDataSize(run, &copy->h) + 1) & ~1u);
      for (int32_t at = 0; at < size; at += 2) {
        Mdt* a = o_operand(run, &copy->h, 0, kModeAddress);
        if (a->op == kMdAdd && a->right && a->right->op == kMdDisp)
          a->right->value += at;
        else if (at)
          a = md_node(run, kMdAdd, a->type, a->type, a, md_disp(run, at, a->type));
        chain.front(md_statement(run, push_of(run, n_ModeProc(run, a, nullptr, 0, kModeContent, kDkU2), kDkU2)));
        pushed += 2;
      }
      k += size / 2;
      continue;
    }
    const unsigned t = e->value->data_kind;
    const int words = argument_words(t);
    Mdt* v = o_operand(run, e->value, 0, kModeContent);
    Mdt* root;
    if (registers && k + words - 1 < register_count) {
      root = md_node(run, kMdMove, static_cast<int>(t), static_cast<int>(t), md_arg(run, static_cast<int>(t), k), v);
    } else {
      root = push_of(run, v, t);
      pushed += static_cast<int32_t>((type_size(t) + 1) & ~1u);
    }
    k += words;
    chain.front(md_statement(run, root));
  }
  // The result area lies above the arguments, where the call's return
  // area address points (the stack pointer plus the pushed bytes), and is
  // popped whole after the arguments are released: it is reserved whole,
  // or the stack would be left higher than it was by what the arguments
  // covered of it.
  int32_t reserved = 0;
  if (double_type(rt)) {
    reserved = static_cast<int32_t>(type_size(rt));
    Mdt* sp = md_node(run, kMdAdd, kDkU2, kDkU2, md_breg(run, kStackRegister), md_disp(run, -reserved, kDkU2));
    chain.front(md_statement(run, md_node(run, kMdMove, kDkU2, kDkU2, md_breg(run, kStackRegister), sp)));
  }
  if (aggregate(rt) && result) {
    Mdt* a = o_operand(run, result, 0, kModeAddress);
    chain.back(md_statement(run, md_node(run, kMdMove, a->type, a->type, md_reg(run, kResultRegister, a->type), a)));
  }
  if (chain.first) o_emit_chain(run, chain.first, chain.last);
  o_force_temps(run);

  Mdt* target = o_operand(run, callee, 0, kModeContent);
  Mdt* call = md_node(run, kMdCall, static_cast<int>(rt), static_cast<int>(rt), target, md_disp(run, pushed, kDkU2));
  lo.out_args = pushed + reserved + return_address_size(callee);

  if (double_type(rt)) {
    o_emit(run, md_node(run, kMdMove, static_cast<int>(rt), static_cast<int>(rt), nullptr, call));
    if (result) {
      Mdt* to = o_operand(run, result, 1, kModeContent);
      o_emit(run, md_node(run, kMdPop, static_cast<int>(rt), static_cast<int>(rt), to, nullptr));
    }
    return;
  }
  if (aggregate(rt) || !result) {
    o_emit(run, md_node(run, kMdMove, static_cast<int>(rt), static_cast<int>(rt), nullptr, call));
    return;
  }
  o_assign(run, result, call, static_cast<int>(rt));
}

void o_asm(CcRun& run, GenRec* g) {
  auto* list = reinterpret_cast<AadRec*>(opnd(g, 0));
  if (list && list->h.kind != kKindAad) list = nullptr;
  if (run.co.proc) ++run.co.proc->asm_count;
  for (AaeRec* e = list ? list->entries : nullptr; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
    if (!e->value || e->mode == kAsmWrite) continue;
    Mdt* v = o_operand(run, e->value, 0, e->mode == kAsmAddress ? kModeAddress : kModeContent);
    o_emit(run, md_node(run, kMdMove, v->type, v->type, md_reg(run, kRegA, v->type), v));
  }
  // The text may write any memory: nothing held back passes it.
  o_force_temps(run);
  Mdt* text = md_node(run, kMdAsmst, 0, 0, nullptr, nullptr);
  text->sym = &g->h;
  o_emit(run, text);
  for (AaeRec* e = list ? list->entries : nullptr; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
    if (!e->value || e->mode != kAsmWrite) continue;
    const int t = e->value->data_kind;
    o_emit(run, md_node(run, kMdMove, t, t, o_operand(run, e->value, 1, kModeContent), md_reg(run, kRegA, t)));
  }
}

}  // namespace cc
