#include "toolchain/cc/mp/inline/inline_select.h"

#include <algorithm>

#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/mp/flow/flow_graph.h"
#include "toolchain/cc/mp/flow/jwdjprfu.h"
#include "toolchain/cc/mp/inline/inline_copy.h"
#include "toolchain/cc/mp/inline/inline_ir.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The inline list of the option record: only internal functions and the
// named procedures are eligible.
constexpr uint16_t kOptInlineList = 0x0002;

bool name_in_list(const std::vector<std::string>& list, const PudRec* p) {
  const std::string_view name(name_text(p), static_cast<size_t>(name_length(p)));
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool eligible(const CcRun& run, const PudRec* callee) {
  if (run.opt.inline_flags & kOptInlineList) return callee->proc_kind == 3 || name_in_list(run.opt.inline_names, callee);
  return !(callee->flags_a & kPudANotInlinable) && !(callee->flags_c & kPudCNotInlinable) &&
         !(callee->flags_b & kPudBNotInlinable);
}

void refuse(InlineDecision& d, uint16_t code) {
  d.refusal = code;
  d.flags |= kDecisionRejected;
}

// The procedures the callee calls itself, once.
void collect_callees(InlineDecision& d) {
  for (const OudRec* b = first_block(d.callee); b; b = next_block(b))
    for (const GenRec* g = first_op(b); g; g = next_op(g))
      if (g->h.code == kGenCallpe)
        if (PudRec* p = callee_pud(gen_operand(g, 1)); p && std::find(d.calls.begin(), d.calls.end(), p) == d.calls.end())
          d.calls.push_back(p);
  d.flags |= kDecisionCallsCollected;
}

// ExamineCallee: once per callee; a refusal stays with the decision.
void examine(CcRun& run, InlineDecision& d, const PudRec* caller) {
  d.flags = (d.flags | kDecisionExamined) & ~kDecisionRejected;
  if (d.erd && (d.erd->flags & kErdNotInlinable)) refuse(d, kRefuseNotInlinable);
  if (!d.callee) return refuse(d, kRefuseNotInlinable);
  if (d.callee == caller) refuse(d, kRefuseRecursive);
  const MpSwitches& sw = run.mp.sw;
  if (!(d.callee->flags_a & kPudAInline) && (sw.mp_inline_size == 0 || sw.mp_inline_size < d.callee->size_word))
    return refuse(d, kRefuseNotInlinable);
  // A variadic procedure's "..." names its own incoming argument area.
  if (!d.callee->first_block || !eligible(run, d.callee) || d.callee->variadic || !InlineBodyCopyable(d.callee))
    refuse(d, kRefuseNotInlinable);
  if (d.flags & kDecisionRejected) return;
  if (!(d.flags & kDecisionCallsCollected)) collect_callees(d);
  if (std::find(d.calls.begin(), d.calls.end(), d.callee) != d.calls.end()) refuse(d, kRefuseRecursive);
}

bool SameParamTypes(const PudRec* callee, const AadRec* args) {
  const AaeRec* e = args ? args->entries : nullptr;
  bool same = true;
  for_each_parameter(callee, [&](VarRec* v) {
    if (!same) return;
    if (!e || !e->value) {
      same = false;
      return;
    }
    const unsigned t = v->h.data_kind;
    same = t == e->value->data_kind && t != kDkStruct && t != kDkUnion;
    e = reinterpret_cast<const AaeRec*>(e->h.link);
  });
  return same && !e;
}

// The reference's bit that rejects its callee at any call.
constexpr uint16_t kErdNoExpansion = 0x0008;
// The source record's mark of a call expanded in place.
constexpr uint8_t kSibInlinedCall = 0x10;
// The bits of an argument list's flag byte that keep its call a call.
constexpr uint8_t kAadNotInlinable = 0x01 | 0x08 | 0x10;

// Bounds that keep a caller's growth finite: a ring of procedures calling
// each other twice would otherwise copy itself exponentially often before
// any one repeats on the nesting stack.
constexpr size_t kInlineDepthLimit = 8;
constexpr uint16_t kCallerSizeLimit = 1000;

bool check_site(InlineSite& s, InlineDecision& d, const std::vector<InlineStackEntry>& stack) {
  const PudRec* callee = callee_pud(gen_operand(s.call, 1));
  if (!callee || !SameParamTypes(callee, s.args)) {
    s.refusal = kRefuseNotInlinable;
    return false;
  }
  if (s.args) {
    for (const AaeRec* e = s.args->entries; e; e = reinterpret_cast<const AaeRec*>(e->h.link))
      if (e->value && e->value->kind == kKindCtd) return false;
    if (s.args->flags & kAadNotInlinable) {
      s.refusal = kRefuseNotInlinable;
      return false;
    }
  }
  if (d.erd && (d.erd->flags & kErdNoExpansion)) {
    refuse(d, kRefuseNotInlinable);
    s.refusal = kRefuseNotInlinable;
    return false;
  }
  for (const InlineStackEntry& e : stack)
    if (e.procedure == d.callee) {
      s.refusal = kRefuseRecursive;
      return false;
    }
  return true;
}

struct Search {
  CcRun& run;
  InlineUnit& unit;
  PudRec* caller;
  std::vector<InlineStackEntry> stack;

  InlineDecision& decision_for(PudRec* callee, ErdRec* erd, IrRecord* key) {
    InlineGroup& g = unit.groups.empty() ? unit.groups.emplace_back() : unit.groups.front();
    for (InlineDecision* d : g.decisions)
      if (callee ? d->callee == callee : d->key == key) return *d;
    InlineDecision& d = *unit.decisions.emplace_back(std::make_unique<InlineDecision>());
    g.decisions.push_back(&d);
    d.callee = callee;
    d.erd = erd;
    d.key = key;
    return d;
  }

  // CheckInlineCall: the call's site, when it is to be expanded.
  InlineSite* check(GenRec* call) {
    IrRecord* target = gen_operand(call, 1);
    PudRec* callee = nullptr;
    ErdRec* erd = nullptr;
    IrRecord* key = nullptr;
    if (target->kind == kKindErd) {
      erd = reinterpret_cast<ErdRec*>(target);
      callee = erd->pud;
      key = erd->name;
    } else if (target->kind == kKindPud) {
      callee = reinterpret_cast<PudRec*>(target);
      key = callee->name ? &callee->name->h : nullptr;
    } else {
      key = target;  // through a pointer variable: never expanded
    }
    InlineDecision& d = decision_for(callee, erd, key);
    auto& s = *unit.sites.emplace_back(std::make_unique<InlineSite>());
    s.decision = &d;
    s.call = call;
    IrRecord* list = gen_operand(call, 2);
    s.args = list && list->kind == kKindAad ? reinterpret_cast<AadRec*>(list) : nullptr;
    d.sites.push_back(&s);
    if (!(d.flags & kDecisionExamined)) {
      if (target->kind == kKindVar) {
        d.flags |= kDecisionExamined;
        refuse(d, kRefuseNotInlinable);
      } else {
        examine(run, d, caller);
      }
    }
    if (d.flags & kDecisionRejected) return nullptr;
    if (stack.size() > kInlineDepthLimit || caller->size_word > kCallerSizeLimit || !check_site(s, d, stack)) {
      s.flags |= kSiteRefused;
      return nullptr;
    }
    return &s;
  }

  void expand(OudRec* b, InlineSite& s) {
    MpsGeneral& m = run.mp.mps.general;
    m.defined_here.clear();
    MarkTempsBefore(run, b, s.call);
    m.cur_block = b;
    m.cur_op = s.call;
    m.last_sid = FindFirstSid(s.call);
    m.cur_child_iod = nullptr;
    m.result = nullptr;
    // The call keeps its code until its result (renamed when it lives on)
    // is read.
    OudRec* rest = SplitCallBlock(run, true);
    m.defined_here.clear();
    s.result = gen_operand(s.call, 0);
    s.call->h.code = kGenCont;
    // The body searched further out now ends with the split-off part.
    OudRec* last = CopyInlineBody(run, caller, b, s);
    for (InlineStackEntry& e : stack)
      if (e.last == b) e.last = rest ? rest : last;
    if (m.last_sid)
      if (IrRecord* sib = gen_operand(m.last_sid, 0); sib && sib->kind == kKindSib)
        reinterpret_cast<SibRec*>(sib)->flags |= kSibInlinedCall;
    stack.push_back({s.decision->callee, last});
  }

  // FindNextInlineCall and the expansions, in chain order: a copied body
  // lies right after its call's block, so its calls are searched too.
  void run_procedure() {
    stack.push_back({caller, reinterpret_cast<OudRec*>(caller->end_block)});
    for (OudRec* b = first_block(caller); b; b = next_block(b)) {
      for (GenRec* g = first_op(b); g; g = next_op(g)) {
        if (g->h.code != kGenCallpe) continue;
        const IrRecord* target = gen_operand(g, 1);
        if (!target || (target->kind != kKindErd && target->kind != kKindPud && target->kind != kKindVar)) continue;
        if (InlineSite* s = check(g)) {
          expand(b, *s);
          break;  // the rest of the block went to the block after the copy
        }
      }
      // Leaving a copied body: its callee may be expanded again.
      while (stack.size() > 1 && stack.back().last == b) stack.pop_back();
    }
  }
};

}  // namespace

void RunInlineStage(CcRun& run) {
  CudRec* unit = run.mp.unit;
  if ((unit->flags & kCudNoInline) || ((unit->flags & kCudAsmRegisters) && run.mp.sw.mp_inline_with_asm != 1)) return;
  InlineUnit records;
  for (PudRec* p = next_procedure(unit, 0, nullptr); p; p = next_procedure(unit, 0, p)) {
    if (!(p->flags_a & kPudAHasPrologue) || !p->first_block) continue;
    run.mp.cur_pud = p;
    records.groups.clear();
    Search search{run, records, p, {}};
    search.run_procedure();
  }
  // A reference whose every call was expanded is no longer referred to.
  for (const auto& s : records.sites) {
    InlineDecision& d = *s->decision;
    if (!d.erd || (d.flags & kDecisionRejected)) continue;
    if (std::none_of(d.sites.begin(), d.sites.end(), [](const InlineSite* x) { return x->flags & kSiteRefused; }))
      d.erd->flags &= ~kErdReferenced;
  }
}

}  // namespace cc
