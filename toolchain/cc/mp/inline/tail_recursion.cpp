#include "toolchain/cc/mp/inline/tail_recursion.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/inline/inline_ir.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

void say(const CcRun& run, const char* text) {
  if (run.mp.sw.mp_msg_tailrec) std::fputs(text, stderr);
}

// A parameter of one of these kinds is passed by copy in the frame: the
// jump back could not refill it with a move.
bool by_copy_kind(unsigned kind) {
  return kind == kDkChar || kind == kDkStruct || kind == kDkNchar || kind == kDkUnion;
}

bool frame_object(const IrRecord* o) {
  if (!o) return false;
  if (o->kind == kKindBxd) o = reinterpret_cast<const MemRefRec*>(o)->base;
  if (!o || o->kind != kKindVar) return false;
  const auto* v = reinterpret_cast<const VarRec*>(o);
  return v->var_kind == kVkAutomatic || v->var_kind == kVkDummy;
}

bool takes_frame_address(const PudRec* p) {
  for (const OudRec* b = first_block(p); b; b = next_block(b))
    for (const GenRec* g = first_op(b); g; g = next_op(g)) {
      if (g->h.code >= kOperationCodes || !(kOperations[g->h.code].flags & kOpBitAddress)) continue;
      for (unsigned i = 1; i < gen_operand_count(g->h.code); ++i)
        if (frame_object(gen_operand(g, i))) return true;
    }
  return false;
}

bool TailRecursionAllowed(CcRun& run, PudRec* p) {
  if (!p->first_block || !(p->flags_a & kPudAHasPrologue)) {
    say(run, " NO tail-recursion: no prolog or no call-gen \n");
    return true;
  }
  bool refused = false;
  for_each_parameter(p, [&](VarRec* v) { refused = refused || by_copy_kind(v->h.data_kind); });
  if (refused) {
    say(run, " NO tail-recursion: refuse Argument-type \n");
    return true;
  }
  // The loop reuses one frame: an address taken in one round would name
  // the next round's object. A parameter's address is as bad as a local's.
  // The marks of the variables are not made yet: the operations tell.
  each_variable(p, [&](VarRec* v) {
    refused = refused || ((v->flag_word & kVarWAddressTaken) && (v->var_kind == kVkAutomatic || v->var_kind == kVkDummy));
  });
  refused = refused || takes_frame_address(p);
  if (refused) {
    say(run, " NO tail-recursion: refuse was got address automatic \n");
    return true;
  }
  return false;
}

bool HasValueReturn(const PudRec* p) {
  for (const OudRec* b = first_block(p); b; b = next_block(b))
    for (const GenRec* g = first_op(b); g; g = next_op(g))
      if (g->h.code == kGenPutdfv && g != first_op(b) && g != last_op(b)) return true;
  return false;
}

// Whether a jump to a block reaches a return doing nothing else on the
// way. Every block's answer is kept: a block of markers alone answers as
// the block it leads to, so each block is walked once per procedure (a
// switch of thousands of cases jumps to the same end from every case).
class ReturnReach {
 public:
  bool reaches(OudRec* b) {
    std::vector<OudRec*> path;
    bool result = false;
    while (b) {
      if (auto it = state_.find(b); it != state_.end()) {
        result = it->second > 0;  // one on the path yet (a cycle) never returns
        break;
      }
      state_[b] = -1;
      path.push_back(b);
      OudRec* next = next_block(b);
      bool decided = false;
      for (GenRec* g = first_op(b); g && !decided; g = next_op(g)) {
        switch (g->h.code) {
          case kGenPutdfv:
          case kGenSid:
          case kGenEfu:
          case kGenCont: break;
          case kGenGoto: {
            IrRecord* t = gen_operand(g, 0);
            next = t && t->kind == kKindOud ? reinterpret_cast<OudRec*>(t) : nullptr;
            decided = next == nullptr;
            g = last_op(b);  // the jump ends the block's walk
            break;
          }
          case kGenReturn: result = decided = true; break;
          default: decided = true; break;
        }
      }
      if (decided) break;
      b = next;
    }
    for (OudRec* x : path) state_[x] = result ? 1 : 0;
    return result;
  }

 private:
  std::unordered_map<const OudRec*, int8_t> state_;
};

bool calls_itself(const GenRec* g, const PudRec* p) {
  const IrRecord* callee = gen_operand(g, 1);
  return callee_pud(callee) == p;
}

bool own_plain_variable(const IrRecord* o) {
  if (!o || o->kind != kKindVar) return false;
  const auto* v = reinterpret_cast<const VarRec*>(o);
  return v->var_kind == kVkAutomatic && !(v->flag_word & kVarWAddressTaken);
}

// What may follow the self call in its block and go with it: a
// compiler-made move into a temporary or into a local no one else sees.
bool removable_move(const GenRec* g) {
  if (g->h.code != kGenMove || !(g->flags & kGenCompilerMade)) return false;
  const IrRecord* to = gen_operand(g, 0);
  return to && (to->kind == kKindStd || to->kind == kKindPrg || own_plain_variable(to));
}

// The operation that comes next in chain order after b, markers and
// value settings aside, decides whether falling out of b returns.
bool falls_into_return(const OudRec* b) {
  for (const OudRec* n = next_block(b); n; n = next_block(n))
    for (const GenRec* g = first_op(n); g; g = next_op(g)) {
      const unsigned c = g->h.code;
      if (c == kGenPutdfv || c == kGenSetrc || c == kGenSid || c == kGenEfu || c == kGenCont) continue;
      return c == kGenReturn;
    }
  return false;
}

GenRec* FindSelfTailCall(const PudRec* p, OudRec* block, ReturnReach& reach) {
  OudRec* jump_target = nullptr;
  for (GenRec* g = last_op(block); g; g = prev_op(g)) {
    switch (g->h.code) {
      case kGenPutdfv:
      case kGenSid:
      case kGenEfu: continue;
      case kGenGoto: {
        IrRecord* t = gen_operand(g, 0);
        // A jump elsewhere leaves the chain order: then nothing after
        // the call tells where control goes.
        if (!t || t->kind != kKindOud) return nullptr;
        jump_target = reinterpret_cast<OudRec*>(t);
        continue;
      }
      case kGenCallpe: {
        if (!calls_itself(g, p)) return nullptr;
        const IrRecord* result = gen_operand(g, 0);
        if (result && result->kind == kKindVar && !own_plain_variable(result)) return nullptr;
        if (jump_target) return reach.reaches(jump_target) ? g : nullptr;
        return falls_into_return(block) ? g : nullptr;
      }
      default:
        if (removable_move(g)) continue;
        return nullptr;
    }
  }
  return nullptr;
}

bool calls_itself_anywhere(const PudRec* p) {
  for (const OudRec* b = first_block(p); b; b = next_block(b))
    for (const GenRec* g = first_op(b); g; g = next_op(g))
      if (g->h.code == kGenCallpe && calls_itself(g, p)) return true;
  return false;
}

bool is_memory_operand(const IrRecord* o) {
  return o->kind == kKindBxd || o->kind == kKindAxd || o->kind == kKindExd;
}

GenRec* insert_before(CcRun& run, OudRec* b, GenRec* at, unsigned code, unsigned type, IrRecord* to, IrRecord* from) {
  GenRec* g = gen_insert(run, b, at, true, code);
  g->h.data_kind = static_cast<uint8_t>(type);
  g->operands()[0] = to;
  g->operands()[1] = from;
  if (to->kind == kKindStd) reinterpret_cast<StdRec*>(to)->def = &g->h;
  return g;
}

struct Pairing {
  IrRecord* temp;
  VarRec* param;
};

// Every argument is read into a temporary before any parameter is
// written, so an argument that reads a parameter sees its old value.
void AssignArguments(CcRun& run, OudRec* b, GenRec* call, const AadRec* args, PudRec* p) {
  std::vector<Pairing> pairs;
  std::vector<VarRec*> params;
  for_each_parameter(p, [&](VarRec* v) { params.push_back(v); });
  size_t i = 0;
  for (const AaeRec* e = args->entries; e && i < params.size(); e = reinterpret_cast<const AaeRec*>(e->h.link), ++i) {
    IrRecord* value = e->value;
    if (value->kind == kKindCnt || value->kind == kKindStd) {
      pairs.push_back({value, params[i]});
      continue;
    }
    // The argument's own type: the call's would cut a wider argument.
    StdRec* t = new_std(run, value->data_kind);
    t->uses = 1;
    insert_before(run, b, call, is_memory_operand(value) ? kGenLoad : kGenMove, value->data_kind, &t->h, value);
    pairs.push_back({&t->h, params[i]});
  }
  for (const Pairing& pr : pairs) {
    const unsigned from = pr.temp->data_kind, to = pr.param->h.data_kind;
    IrRecord* value = pr.temp;
    if (from != to) {
      StdRec* c = new_std(run, to);
      c->uses = 1;
      GenRec* conv = insert_before(run, b, call, kGenConv, from, &c->h, value);
      conv->extra = &var_by_id(run.ir, to)->h;
      value = &c->h;
    }
    insert_before(run, b, call, kGenMove, to, &pr.param->h, value);
    pr.param->flag_word |= kVarWAssigned;
  }
}

// A block of markers alone at the head of the chain: the code output
// fetches the parameters it keeps in registers in the first block, so a
// jump back to that block would fetch the old values again.
OudRec* new_entry_block(CcRun& run, PudRec* p) {
  OudRec* first = first_block(p);
  auto* n = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
  n->label = ++run.ir.block_number;
  n->iod = first->iod;
  n->flags_a = kBlockEntry;
  GenRec* sid = reinterpret_cast<GenRec*>(ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec) + sizeof(IrRecord*)));
  sid->h.code = kGenSid;
  GenRec* efu = reinterpret_cast<GenRec*>(ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec)));
  efu->h.code = kGenEfu;
  sid->h.link = &efu->h;
  efu->prev = &sid->h;
  n->first_op = &sid->h;
  n->last_op = &efu->h;
  n->h.link = &first->h;
  first->prev = n;
  p->first_block = &n->h;
  return n;
}

// The block the jump goes back to: the first that is not an entry block,
// when those before it do nothing (this front end also marks loop tops
// as entries, and a loop top is no place to restart the whole body).
OudRec* restart_block(CcRun& run, PudRec* p) {
  for (OudRec* b = first_block(p); b; b = next_block(b)) {
    if (!(b->flags_a & kBlockEntry)) {
      if (b == first_block(p)) new_entry_block(run, p);
      return b;
    }
    for (const GenRec* g = first_op(b); g; g = next_op(g))
      if (!is_marker_code(g->h.code)) return nullptr;
  }
  return nullptr;
}

unsigned count_parameters(const PudRec* p) {
  unsigned n = 0;
  for_each_parameter(p, [&](VarRec*) { ++n; });
  return n;
}

bool puts_result(const GenRec* call) {
  const IrRecord* result = gen_operand(call, 0);
  if (!result) return false;
  for (const GenRec* g = call; g; g = next_op(g))
    if (g->h.code == kGenPutdfv && gen_operand(g, 1) == result) return true;
  return false;
}

void convert(CcRun& run, OudRec* b, GenRec* call, OudRec* restart) {
  GenRec* g = next_op(call);
  while (g && g->h.code != kGenEfu) {
    GenRec* after = next_op(g);
    if (g->h.code != kGenSid) DeleteOperation(run, b, g, true);
    g = after;
  }
  // The argument list's uses went to the assignments.
  GenRec* jump = gen_recode(run, b, call, kGenGoto);
  jump->h.data_kind = 0;
  jump->operands()[0] = &restart->h;
  say(run, " tail-recursion !! \n");
}

void eliminate_in(CcRun& run, PudRec* p) {
  if (run.mp.sw.mp_msg_tailrec) std::fprintf(stderr, " OPT_MESSAGE: tail-recursion (%.*s)\n", name_length(p), name_text(p));
  if (TailRecursionAllowed(run, p)) return;
  const bool value = HasValueReturn(p);
  OudRec* restart = nullptr;
  bool looked = false;
  const unsigned param_count = count_parameters(p);
  if (!calls_itself_anywhere(p)) return;
  ReturnReach reach;
  for (OudRec* b = first_block(p); b; b = next_block(b)) {
    GenRec* call = FindSelfTailCall(p, b, reach);
    if (!call) continue;
    if (value && !puts_result(call)) continue;
    IrRecord* list = gen_operand(call, 2);
    const auto* args = list && list->kind == kKindAad ? reinterpret_cast<const AadRec*>(list) : nullptr;
    if (args && args->count != param_count) {
      say(run, " NO tail-recursion: no mutch Argument number \n");
      continue;
    }
    if (!args && param_count != 0) continue;
    if (!looked) {
      looked = true;
      restart = restart_block(run, p);
    }
    if (!restart) return;
    if (args) AssignArguments(run, b, call, args, p);
    convert(run, b, call, restart);
  }
}

}  // namespace

void EliminateTailRecursion(CcRun& run) {
  for (PudRec* p = next_procedure(run.mp.unit, 0, nullptr); p; p = next_procedure(run.mp.unit, 0, p)) {
    if (!p->first_block) continue;
    run.mp.cur_pud = p;
    eliminate_in(run, p);
  }
}

}  // namespace cc
