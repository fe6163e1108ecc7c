// Operand reordering of integer sums and products. A chain of additions
// (or multiplications) linked by single-use temporaries is a term tree;
// its leaves are dealt out again over the same operations in a canonical
// order, so that equal sums written in different orders become equal
// operations for the common-expression search (OPCC), or with the
// loop-invariant leaves first, so that their part is one operation that
// invariant movement can hoist (KICC).
//
// The order of leaves of one kind is their records' creation serial, so
// the same source gives the same output in every run. Floating sums are
// never regrouped: their rounding depends on the order.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/simplify.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint8_t kExcludedBlock = 0x02;

bool tree_type(unsigned k) {
  return k == kDkI1 || k == kDkI2 || k == kDkI4 || k == kDkU1 || k == kDkU2 || k == kDkU4;
}

bool tree_code(unsigned code) { return code == kGoAdd || code == kGoMult; }

// Leaves of one group: STD first, then PRG, VAR, CNT and the rest.
int kind_rank(const IrRecord* r) {
  switch (r->kind) {
    case kKindStd: return 0;
    case kKindPrg: return 1;
    case kKindVar: return 2;
    case kKindCnt: return 3;
    default: return 4;
  }
}

bool leaf_before(const IrRecord* a, const IrRecord* b) {
  const int ra = kind_rank(a), rb = kind_rank(b);
  if (ra != rb) return ra < rb;
  return a->serial < b->serial;
}

bool leaf_kind(const IrRecord* r) {
  return r && (r->kind == kKindVar || r->kind == kKindPrg || r->kind == kKindCnt || r->kind == kKindStd);
}

// One tree: its operations in list order and the slots of its leaves,
// node by node.
struct TermTree {
  std::vector<GenRec*> nodes;
  std::vector<IrRecord**> leaves;
};

class TreeBuilder {
 public:
  TreeBuilder(CcRun& run, OudRec* o) : run_(run), o_(o) {}

  // The tree whose root is g; false when it has one node or cannot be
  // regrouped.
  bool build(GenRec* g, TermTree& t) {
    t = TermTree{};
    if (!tree_code(g->h.code) || !tree_type(g->h.data_kind)) return false;
    if (!examine(g, g, t)) return false;
    if (t.nodes.size() < 2) return false;
    // The nodes in list order: every child lies before its parent.
    std::vector<GenRec*> ordered;
    for (GenRec* q = g; q && ordered.size() < t.nodes.size(); q = prev_op(q))
      if (std::find(t.nodes.begin(), t.nodes.end(), q) != t.nodes.end()) ordered.push_back(q);
    if (ordered.size() != t.nodes.size()) return false;
    t.nodes.assign(ordered.rbegin(), ordered.rend());
    return leaves_hold(t);
  }

 private:
  // A node's own leaves come before its children's, so the leaves run
  // from the root's to the deepest node's.
  bool examine(GenRec* root, GenRec* g, TermTree& t) {
    t.nodes.push_back(g);
    GenRec* children[2] = {};
    for (unsigned i = 2; i >= 1; --i) {
      IrRecord*& slot = op_slot(g, i);
      IrRecord* op = slot;
      if (!leaf_kind(op) || op->data_kind != root->h.data_kind) return false;
      if (GenRec* p = child(root, g, op)) children[2 - i] = p;
      else t.leaves.push_back(&slot);
    }
    for (GenRec* p : children)
      if (p && !examine(root, p, t)) return false;
    return true;
  }

  // The operation computing a single-use temporary operand of g, when it
  // is of the root's code and type and nothing on the way back to it is
  // a call or sets a variable.
  GenRec* child(GenRec* root, GenRec* g, IrRecord* op) {
    if (!is_kind(op, kKindStd)) return nullptr;
    auto* s = reinterpret_cast<StdRec*>(op);
    if (s->uses != 1 || !s->def) return nullptr;
    for (GenRec* q = prev_op(g); q; q = prev_op(q)) {
      if (&q->h == s->def) {
        if (q->h.code != root->h.code || q->h.data_kind != root->h.data_kind || op_at(q, 0) != op) return nullptr;
        return q;
      }
      if ((q->h.code & 511) == kGoCallpe || is_var_or_prg(op_at(q, 0))) return nullptr;
    }
    return nullptr;
  }

  // Any leaf may move to any node: the temporaries among them are
  // computed before the first node and the variables are not set
  // between the first node and the root.
  bool leaves_hold(const TermTree& t) {
    GenRec* first = t.nodes.front();
    GenRec* root = t.nodes.back();
    BvScratchScope scratch(run_);
    BvdRec* ref = scratch.take();
    BvdRec* def = scratch.take();
    for (IrRecord** slot : t.leaves) {
      IrRecord* leaf = *slot;
      if (leaf->kind == kKindStd) {
        // Computed before the first node.
        const IrRecord* d = reinterpret_cast<StdRec*>(leaf)->def;
        for (GenRec* q = first; q; q = next_op(q)) {
          if (&q->h == d) return false;
          if (q == root) break;
        }
      }
    }
    for (GenRec* n : t.nodes)
      if (gen_sets(run_, n, nullptr, ref)) return false;
    for (GenRec* q = next_op(first); q && q != root; q = next_op(q)) {
      if (std::find(t.nodes.begin(), t.nodes.end(), q) != t.nodes.end()) continue;
      bv_reset(run_, def);
      if (gen_sets(run_, q, def, nullptr)) return false;
      for (int32_t w = 0; w < def->length / 4; ++w)
        if (def->words()[w] & ref->words()[w]) return false;
    }
    (void)o_;
    return true;
  }

  CcRun& run_;
  OudRec* o_;
};

// Each node's two operands in a canonical order: the higher kind code,
// or within one kind the later record, in operand 2.
void order_operands(GenRec* g) {
  IrRecord*& a = op_slot(g, 1);
  IrRecord*& b = op_slot(g, 2);
  const bool swap = a->kind != b->kind ? a->kind < b->kind : a->serial < b->serial;
  if (swap) std::swap(a, b);
}

// The leaves written back in the given order; true when the tree changed.
bool deal_out(TermTree& t, const std::vector<IrRecord*>& order) {
  bool changed = false;
  for (size_t i = 0; i < order.size(); ++i) {
    changed = changed || *t.leaves[i] != order[i];
    *t.leaves[i] = order[i];
  }
  for (GenRec* n : t.nodes) {
    IrRecord* a = op_at(n, 1);
    IrRecord* b = op_at(n, 2);
    order_operands(n);
    changed = changed || a != op_at(n, 1) || b != op_at(n, 2);
  }
  return changed;
}

// Two constant operands of a node folded: the root becomes a move, an
// inner node's temporary the constant.
void fold_constants(CcRun& run, OudRec* o, TermTree& t) {
  for (GenRec* n : t.nodes) {
    if (!is_kind(op_at(n, 1), kKindCnt) || !is_kind(op_at(n, 2), kKindCnt)) continue;
    if (n == t.nodes.back()) {
      FoldGen(run, o, n);
      continue;
    }
    const Folded f = FoldOperator(run, op_at(n, 1), op_at(n, 2), n->h.code == kGoAdd ? 5 : 7, n->h.data_kind);
    if (!f.ok || !f.result) continue;
    IrRecord* temp = op_at(n, 0);
    GenRec* last = t.nodes.back();
    ReplaceOperand(run, temp, f.result, next_op(n), last, false);
    DeleteOperation(run, o, n, true);
  }
}

unsigned statement_line(GenRec* g) {
  for (GenRec* q = g; q; q = prev_op(q))
    if (q->h.code == kGoSid)
      if (IrRecord* s = op_at(q, 0); is_kind(s, kKindSib)) return reinterpret_cast<SibRec*>(s)->line;
  return 0;
}

void report(CcRun& run, GenRec* g, const char* module) {
  const MpSwitches& sw = run.mp.sw;
  if (sw.mp_msg_general || sw.mp_msg_eval)
    std::fprintf(stderr, "! OPTMSG,EVAL:%s Source:%d \n", module, static_cast<int>(statement_line(g)));
}

// The loop's control record allows the reordering: without one the
// eopt switch decides.
bool allowed(const CcRun& run) { return run.mp.sw.mp_eopt_b != 0; }

bool invariant_leaf(CcRun& run, const IrRecord* r) {
  if (r->kind == kKindCnt) return true;
  if (!is_var_or_prg(r)) return false;
  const int32_t id = operand_cid(r);
  const BvdRec* def = run.mp.mps.region.scrdef;
  return id != -1 && def && !bv_test(def, id);
}

template <typename F>
void each_tree(CcRun& run, bool skip_excluded, bool skip_first_excluded, F f) {
  ScrRec* s = run.mp.mps.region.cur_scr;
  if (!s) return;
  for (OudRec* o = s->first; o; o = o->region_next) {
    if ((skip_excluded || (skip_first_excluded && o == s->first)) && (o->marks & kExcludedBlock)) continue;
    TreeBuilder builder(run, o);
    for (GenRec* g = last_op(o); g;) {
      TermTree t;
      if (builder.build(g, t)) {
        GenRec* before = prev_op(t.nodes.front());
        if (f(o, t)) {
          g = before;
          continue;
        }
      }
      g = prev_op(g);
    }
  }
}

}  // namespace

void opcc_reorder(CcRun& run) {
  if (!allowed(run)) return;
  go_set_subphase(run, "OPCC");
  each_tree(run, true, false, [&](OudRec* o, TermTree& t) {
    std::vector<IrRecord*> leaves;
    for (IrRecord** s : t.leaves) leaves.push_back(*s);
    std::stable_sort(leaves.begin(), leaves.end(), leaf_before);
    GenRec* root = t.nodes.back();
    deal_out(t, leaves);
    report(run, root, "jwdkopcc");
    fold_constants(run, o, t);
    return true;
  });
}

void kicc_reorder(CcRun& run) {
  if (!allowed(run)) return;
  go_set_subphase(run, "KICC");
  each_tree(run, false, true, [&](OudRec* o, TermTree& t) {
    if (t.leaves.size() <= 2) return false;
    std::vector<IrRecord*> leaves;
    for (IrRecord** s : t.leaves) leaves.push_back(*s);
    const auto moved = std::count_if(leaves.begin(), leaves.end(), [&](IrRecord* r) { return invariant_leaf(run, r); });
    if (moved < 2 || moved == static_cast<long>(leaves.size())) return false;
    // The leaves run from the root's down to the first node's: the
    // invariant ones go last, so the first operations combine them.
    std::stable_partition(leaves.begin(), leaves.end(), [&](IrRecord* r) { return !invariant_leaf(run, r); });
    GenRec* root = t.nodes.back();
    if (!deal_out(t, leaves)) return false;
    report(run, root, "jwdkkicc");
    fold_constants(run, o, t);
    return true;
  });
}

}  // namespace cc
