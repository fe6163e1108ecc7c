// Common-expression elimination over the blocks of one loop region: each
// operation is simplified, then looked up among the earlier operations of
// its block and of the blocks that dominate it; an equal one that still
// holds the same value gives its result instead.
//
// The earlier operations of every block are indexed by code, type and
// operands, and each block keeps where it last defined each coordinate,
// so a search costs the operations of one index entry, not a walk back
// over the block.
#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "toolchain/cc/mp/general/cmcc.h"
#include "toolchain/cc/mp/general/adjacent_moves.h"
#include "toolchain/cc/mp/general/copy_prop.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/local_rules.h"
#include "toolchain/cc/mp/general/simplify.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint8_t kExcludedBlock = 0x02;
constexpr int32_t kXStatistics = 0x2000;
constexpr int32_t kUNoSearch = 0x08, kUNoStrength = 0x200;
constexpr int32_t kCseStageOff = 0x01;
constexpr int kTempTable = 12;

// The operation-code classes, as per-code tables.
struct CodeClass {
  bool cse[256] = {};
  bool result_use[256] = {};
};
constexpr uint16_t kCseCodes[] = {1,  5,  6,  7,  9,  10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23,
                                  30, 32, 33, 34, 35, 36, 43, 46, 48, 49, 50, 51, 56, 57, 58, 59, 60, 61,
                                  62, 63, 64, 65, 66, 67, 72, 96, 218, 99};
constexpr uint16_t kResultUseExtra[] = {8, 44, 24, 73, 74, 75, 76, 97};
constexpr CodeClass make_classes() {
  CodeClass c;
  for (uint16_t k : kCseCodes) c.cse[k] = c.result_use[k] = true;
  for (uint16_t k : kResultUseExtra) c.result_use[k] = true;
  return c;
}
constexpr CodeClass kClasses = make_classes();

bool in_cse(unsigned code) { return code < 256 && kClasses.cse[code]; }

}  // namespace

bool in_result_use(unsigned code) { return code < 256 && kClasses.result_use[code]; }

namespace {

constexpr uint16_t kCommutative[] = {kGoAdd, kGoMult, 20, kGoMax, kGoMin, kGoAnd, kGoOr, kGoExor};
bool commutative(unsigned code) {
  for (uint16_t c : kCommutative)
    if (c == code) return true;
  return false;
}

// The intrinsics compared by their argument (mode 1), in two groups.
int intrinsic_group(const GenRec* g) {
  const IrRecord* f = op_at(g, 1);
  if (!is_kind(f, kKindInd)) return 0;
  switch (reinterpret_cast<const IndRec*>(f)->number) {
    case 72: case 78: case 295: return 1;
    case 73: case 79: case 296: return 2;
    default: return 0;
  }
}

enum Mode { kModeExpr = 0, kModeIntrinsic = 1, kModeLoad = 3 };

bool is_store(const GenRec* g) { return g->h.code == kGoStore; }

bool small_store(const GenRec* g) {
  const unsigned k = g->h.data_kind;
  return k == kDkI1 || k == kDkI2 || k == kDkU1 || k == kDkU2;
}

// The address operand of a load or a store.
IrRecord* address_of_access(const GenRec* g) { return is_store(g) ? op_at(g, 0) : op_at(g, 1); }

bool cmcc_same_expr(CcRun& run, const GenRec* a, const GenRec* b, int mode) {
  if (a->h.data_kind != b->h.data_kind) return false;
  // A conversion's code type is its source's: the results must agree too.
  const IrRecord* ra = op_at(a, 0);
  const IrRecord* rb = is_store(b) ? op_at(b, 1) : op_at(b, 0);
  if (!ra || !rb || ra->data_kind != rb->data_kind) return false;
  if (mode == kModeLoad) {
    if (b->h.code != kGoLoad && !is_store(b)) return false;
    if (is_store(b) && small_store(b)) return false;
    return op_same(run, op_at(a, 1), address_of_access(b)) != 0;
  }
  if (a->h.code != b->h.code) return false;
  const unsigned n = op_count(a);
  if (mode == kModeIntrinsic) {
    if (intrinsic_group(a) != intrinsic_group(b)) return false;
    return op_same(run, op_at(a, 2), op_at(b, 2)) != 0;
  }
  if (commutative(a->h.code) && n == 3 && op_same(run, op_at(a, 1), op_at(b, 2)) &&
      op_same(run, op_at(a, 2), op_at(b, 1)))
    return true;
  for (unsigned i = 1; i < n; ++i)
    if (!op_same(run, op_at(a, i), op_at(b, i))) return false;
  return true;
}

// The part of an operand an index key holds: the record itself where
// equality is identity, its kind and value or kind and type otherwise.
uint64_t operand_key(const IrRecord* r) {
  if (!r) return 0;
  switch (r->kind) {
    case kKindCnt: {
      const auto* c = reinterpret_cast<const CntRec*>(r);
      return (uint64_t{c->w[0]} << 32 ^ c->w[1]) * 31 + r->data_kind + 0x9E37;
    }
    case kKindBxd:
    case kKindAxd:
    case kKindExd: {
      const auto* m = reinterpret_cast<const MemRefRec*>(r);
      return (uint64_t{r->kind} << 40) ^ (uint64_t{r->data_kind} << 32) ^ static_cast<uint32_t>(m->displacement) ^
             reinterpret_cast<uintptr_t>(m->base);
    }
    case kKindVar:
    case kKindPrg:
    case kKindStd:
    case kKindCtd: return reinterpret_cast<uintptr_t>(r);
    default: return (uint64_t{r->kind} << 8) | r->data_kind;
  }
}

struct Key {
  uint64_t a = 0, b = 0;
  bool operator==(const Key& o) const { return a == o.a && b == o.b; }
};
struct KeyHash {
  size_t operator()(const Key& k) const { return static_cast<size_t>(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
};

// Loads and stores are keyed by their address, other operations by
// code, type and operands (a commutative pair in either order).
Key key_of(const GenRec* g, bool access) {
  const uint64_t head = (uint64_t{g->h.data_kind} << 16) | (access ? 0xFFFF : g->h.code);
  if (access) return {head, operand_key(address_of_access(g))};
  uint64_t x = operand_key(op_at(g, 1)), y = operand_key(op_at(g, 2));
  if (commutative(g->h.code) && x > y) std::swap(x, y);
  uint64_t rest = x * 0x100000001B3ull ^ y;
  for (unsigned i = 3; i < op_count(g); ++i) rest = rest * 0x100000001B3ull ^ operand_key(op_at(g, i));
  return {head, rest};
}

struct Indexed {
  GenRec* g;
  int pos;
};

// One block's earlier operations: their positions, where each coordinate
// was last defined, and the index.
struct BlockIndex {
  std::unordered_map<Key, std::vector<Indexed>, KeyHash> ops;
  std::unordered_map<Key, std::vector<Indexed>, KeyHash> accesses;
  std::unordered_map<const GenRec*, int> pos;
  std::unordered_map<int32_t, int> last_def;
  int inexact = -1;    // the last operation whose definitions are not exact
  int last_call = -1;  // the last call
  int count = 0;
};

struct Stat {
  unsigned gen_id;
  int oud_num;
  bool found;
};

struct DomRecord {
  OudRec* oud = nullptr;
  OudRec* dom = nullptr;      // the dominating block to search
  DomRecord* dom_rec = nullptr;
  BvdRec* path_kill = nullptr;
  BlockIndex index;
  std::vector<Stat> stats;
};

bool linked(const OudRec* o, const GenRec* g) {
  if (const GenRec* p = prev_op(g)) return next_op(p) == g;
  return first_op(o) == g;
}

bool calls(const GenRec* g) { return (g->h.code & 511) == kGoCallpe; }

class Cmcc {
 public:
  explicit Cmcc(CcRun& run) : run_(run), own_(run), scr_(run.mp.mps.region.cur_scr) {}

  void run() {
    if (!scr_) return;
    go_set_subphase(run_, "CMCC");
    for (OudRec* b = first_block(run_.mp.cur_pud); b; b = next_block(b)) b->work = nullptr;
    build_records();
    def_ = own_.take();
    ref_ = own_.take();
    kill_ = own_.take();
    for (DomRecord& r : recs_) walk_block(r);
    if (run_.mp.sw.mp_xflags & kXStatistics) print_info();
  }

 private:
  void build_records() {
    std::unordered_map<OudRec*, size_t> at;
    for (OudRec* o = scr_->first; o; o = o->region_next) {
      if (o->marks & kExcludedBlock) continue;
      at.emplace(o, recs_.size());
      recs_.emplace_back();
      recs_.back().oud = o;
    }
    for (size_t i = 0; i < recs_.size(); ++i) {
      DomRecord& r = recs_[i];
      if (i == 0 || !r.oud->idom) continue;
      OudRec* d = r.oud->idom;
      ScrRec* inner = nullptr;
      if (d->region != scr_) {
        // A dominator inside an inner loop: the back-target block of the
        // outermost inner loop on the way stands for it.
        ScrRec* s = d->region;
        while (s && s != scr_ && s->parent != scr_) s = s->parent;
        if (!s || s == scr_ || !s->bt || s->bt->region != scr_) continue;
        inner = s;
        d = s->bt;
      }
      r.dom = d;
      r.path_kill = own_.take();
      between(r.oud, d, r.path_kill);
      if (inner && inner->def) b_bvora(run_, r.path_kill, bvd(inner->def));
    }
    // Records are in block order, so a dominator's record may come later;
    // the map finds it either way.
    for (DomRecord& r : recs_)
      if (r.dom)
        if (auto it = at.find(r.dom); it != at.end()) r.dom_rec = &recs_[it->second];
  }

  // The definitions of every block on a path from d to o other than d;
  // o's own when a cycle that avoids d leads back to it.
  void between(OudRec* o, OudRec* d, BvdRec* out) {
    if (o->predecessor_count <= 1 && o->predecessors && o->predecessors->block == d) return;
    std::unordered_map<OudRec*, bool> seen{{o, true}, {d, true}};
    std::vector<OudRec*> work{o};
    bool cycle = false;
    while (!work.empty()) {
      OudRec* b = work.back();
      work.pop_back();
      for (IpdRec* q = b->predecessors; q; q = next_ipd(q)) {
        OudRec* y = q->block;
        if (y == o && !cycle) {
          cycle = true;
          if (o->def) b_bvora(run_, out, bvd(o->def));
        }
        if (!y || !seen.emplace(y, true).second) continue;
        if (y->def) b_bvora(run_, out, bvd(y->def));
        work.push_back(y);
      }
    }
  }

  void walk_block(DomRecord& r) {
    OudRec* o = r.oud;
    cur_ = &r;
    cmp_normalise_block(run_, o);
    for (GenRec* g = first_op(o); g;) {
      GenRec* cursor = step(o, g);
      g = cursor ? next_op(cursor) : first_op(o);
    }
    ScrRec* s = scr_;
    if (s->def && o->def) b_bvora(run_, bvd(s->def), bvd(o->def));
    if (s->ref && o->ref) b_bvora(run_, bvd(s->ref), bvd(o->ref));
  }

  // One operation: the operation after which the walk goes on is
  // returned (none: from the block's first).
  GenRec* step(OudRec* o, GenRec* g) {
    const unsigned code = g->h.code;
    if (code == kGoSid || code == kGoEfu) return g;
    if (in_result_use(code) && op_at(g, 0) && MP_reds(run_, g, o)) return DeleteGenCascade(run_, g, o, false);
    if (in_fold_class(code) && !dk_is_real(g->h.data_kind)) {
      go_set_subphase(run_, "FOLD");
      g = FoldGen(run_, o, g);
      go_set_subphase(run_, "CMCC");
    }
    GenRec* next = nullptr;
    if (simp_pair(run_, g, o, next)) return next;
    if (run_.mp.mps.go.cse_pass == 1) {
      if (GenRec* p = into_generated(o, g)) return p;
      same_type_conv(g);
    }
    if (g->h.code == kGoMove || g->h.code == kGoConv) {
      const Propagated p = PropagateMove(run_, g, o);
      if (p.removable) {
        go_set_subphase(run_, "SIMS");
        GenRec* prev = DeleteOperation(run_, o, g, true);
        go_set_subphase(run_, "CMCC");
        return prev;
      }
    }
    if (!(run_.mp.sw.mp_uflags & kUNoSearch)) {
      GenRec* after = nullptr;
      if (candidate(o, g, after)) return after;
    }
    record(o, g);
    return g;
  }

  // The second pass: a move of the temporary the operation just before
  // computes into a generated temporary has that operation compute into
  // it; the move goes (the operation before it is returned).
  GenRec* into_generated(OudRec* o, GenRec* g) {
    if (g->h.code != kGoMove || !is_kind(op_at(g, 0), kKindPrg) || !is_kind(op_at(g, 1), kKindStd)) return nullptr;
    auto* t = reinterpret_cast<StdRec*>(op_at(g, 1));
    GenRec* p = prev_op(g);
    if (!p || t->uses != 1 || t->def != &p->h || op_at(p, 0) != &t->h) return nullptr;
    if (op_at(g, 0)->data_kind != t->h.data_kind) return nullptr;
    op_slot(p, 0) = op_at(g, 0);
    // The generated temporary is now set where p stands.
    BlockIndex& x = cur_->index;
    if (auto it = x.pos.find(p); it != x.pos.end()) {
      int& last = x.last_def[operand_cid(op_at(p, 0))];
      last = std::max(last, it->second);
    }
    return DeleteOperation(run_, o, g, true);
  }

  // The second pass: a conversion to its operand's own type is a move.
  void same_type_conv(GenRec* g) {
    if (g->h.code != kGoConv) return;
    IrRecord* r = op_at(g, 0);
    IrRecord* a = op_at(g, 1);
    if (!r || !a || r->data_kind != a->data_kind || a->kind == kKindCnt) return;
    g->h.code = kGoMove;
    g->h.data_kind = a->data_kind;
  }

  // The operation's definitions noted at its position, and the operation
  // indexed.
  void record(OudRec*, GenRec* g) {
    BlockIndex& x = cur_->index;
    const int pos = x.count++;
    x.pos[g] = pos;
    if (is_marker(g)) return;
    bv_reset(run_, def_);
    if (gen_sets(run_, g, def_, nullptr)) x.inexact = pos;
    each_bit(def_, [&](int32_t c) { x.last_def[c] = pos; });
    if (calls(g)) x.last_call = pos;
    index(x, g, pos);
  }

  // g under its present key; each entry list stays in position order.
  void index(BlockIndex& x, GenRec* g, int pos) {
    auto put = [&](std::vector<Indexed>& v) {
      auto at = std::upper_bound(v.begin(), v.end(), pos, [](int p, const Indexed& e) { return p < e.pos; });
      v.insert(at, Indexed{g, pos});
    };
    if (g->h.code < 256 && in_cse(g->h.code)) put(x.ops[key_of(g, false)]);
    if (g->h.code == kGoLoad || is_store(g)) put(x.accesses[key_of(g, true)]);
  }

  // After the earlier operation's result moved to a new temporary, the
  // operations between it and the later one may read that temporary now:
  // they are indexed under their new keys.
  void reindex(OudRec* o, GenRec* e, GenRec* until) {
    BlockIndex& x = cur_->index;
    for (GenRec* q = next_op(e); q && q != until; q = next_op(q)) {
      auto it = x.pos.find(q);
      if (it != x.pos.end() && linked(o, q)) index(x, q, it->second);
    }
  }

  template <typename F>
  void each_bit(const BvdRec* v, F f) {
    const int32_t n = v->length * 8;
    const uint32_t* w = v->words();
    for (int32_t i = 0; i < n / 32; ++i) {
      if (!w[i]) continue;
      for (int32_t b = 0; b < 32; ++b)
        if (bv_test(v, i * 32 + b)) f(i * 32 + b);
    }
  }

  bool is_candidate(OudRec* o, GenRec* g) {
    const unsigned code = g->h.code;
    if (!in_cse(code)) return false;
    if (calls(g) && !is_kind(op_at(g, 1), kKindInd)) return false;
    IrRecord* res = op_at(g, 0);
    if (!res || (!is_var_or_prg(res) && res->kind != kKindStd)) return false;
    if (code == kGoAdd || code == kGoSub) {
      // The copies the front end writes around an update (t := x + y;
      // x := t) folded first, so that the update is seen as one.
      if (!(run_.mp.sw.mp_uflags & kUNoStrength) && !run_.opt.nostrength) FoldAdjacentMoves(run_, o, g);
      res = op_at(g, 0);
      // An update x = x + inv is left to strength reduction.
      IrRecord* a = op_at(g, 1);
      IrRecord* b = op_at(g, 2);
      if ((res == a || res == b) && is_var_or_prg(res) && operand_cid(res) > 0) {
        const unsigned k = res->data_kind;
        IrRecord* other = res == a ? b : a;
        if ((k == kDkI1 || k == kDkI2 || k == kDkI4 || k == kDkI8) && OnlyDefinitionInRegion(run_, g, o, scr_) &&
            InvariantClass(run_, other) == kInvInvariant)
          return false;
      }
    }
    return true;
  }

  // The candidate's operand set into ref_; false when it cannot be
  // searched. temps receives the operations defining its temporaries.
  bool operand_set(GenRec* g, std::vector<GenRec*>& temps) {
    bv_reset(run_, ref_);
    if (gen_sets(run_, g, nullptr, ref_)) return false;
    if (ref_->flags & kBvdNotExact) return false;
    const unsigned code = g->h.code;
    for (unsigned i = 1; i < op_count(g); ++i) {
      IrRecord* op = op_at(g, i);
      if (!op) continue;
      if (op->kind == kKindAad) return false;
      if (is_memref(op)) {
        if (op->kind == kKindBxd && code != kGoLoad && code != kGoBload && code != kGoAddr && code != kGoAddrb)
          return false;
        auto* m = reinterpret_cast<MemRefRec*>(op);
        for (IrRecord* part : {m->base, m->index, m->offset, m->extra}) {
          if (!part) continue;
          if (is_kind(part, kKindVar) && reinterpret_cast<VarRec*>(part)->aliasbvd && part != m->base) return false;
          if (is_temp(part) && !add_temp(part, temps)) return false;
        }
        continue;
      }
      if (is_temp(op) && !add_temp(op, temps)) return false;
    }
    return true;
  }

  bool add_temp(IrRecord* t, std::vector<GenRec*>& temps) {
    auto* d = reinterpret_cast<GenRec*>(reinterpret_cast<StdRec*>(t)->def);
    if (!d) return true;
    if (static_cast<int>(temps.size()) >= kTempTable) return false;
    temps.push_back(d);
    return true;
  }

  int mode_of(const GenRec* g) const {
    if (g->h.code == kGoLoad) return kModeLoad;
    if (calls(g) && intrinsic_group(g)) return kModeIntrinsic;
    return kModeExpr;
  }

  // The last position in block x at which a coordinate of the operand set
  // (or, in a load's search, a call) may have changed.
  int last_change(const BlockIndex& x, int mode, bool real_type) {
    int m = x.inexact;
    each_bit(ref_, [&](int32_t c) {
      if (auto it = x.last_def.find(c); it != x.last_def.end() && it->second > m) m = it->second;
    });
    if (mode == kModeLoad && real_type && x.last_call > m) m = x.last_call;
    return m;
  }

  // The nearest equal operation of x after position floor (a store found
  // in a load's search may stand at floor itself).
  GenRec* lookup(OudRec* o, BlockIndex& x, GenRec* g, int mode, int floor, int& pos) {
    auto& table = mode == kModeLoad ? x.accesses : x.ops;
    auto it = table.find(key_of(g, mode == kModeLoad));
    if (it == table.end()) return nullptr;
    for (auto e = it->second.rbegin(); e != it->second.rend(); ++e) {
      if (e->pos < floor) break;
      if (e->pos == floor && !(mode == kModeLoad && is_store(e->g))) continue;
      if (!linked(o, e->g) || !cmcc_same_expr(run_, g, e->g, mode)) continue;
      pos = e->pos;
      return e->g;
    }
    return nullptr;
  }

  // The candidate searched and, when found, rewritten (true, with the
  // walk's cursor in after).
  bool candidate(OudRec* o, GenRec* g, GenRec*& after) {
    if (!is_candidate(o, g)) return false;
    std::vector<GenRec*> temps;
    if (!operand_set(g, temps)) return false;
    int mode = mode_of(g);
    const bool real_type = is_float_kind(g->h.data_kind);
    BlockIndex& x = cur_->index;
    int floor = last_change(x, mode, real_type);
    for (GenRec* t : temps)
      if (auto it = x.pos.find(t); it != x.pos.end() && it->second > floor) floor = it->second;
    Stat st{g->h.code & 0xFFu, 0, false};
    CmccMatch m;
    int pos = -1;
    m.earlier = lookup(o, x, g, mode, floor, pos);
    if (m.earlier) {
      m.earlier_oud = o;
      // What changed after the earlier operation: its own result counts
      // only when set again later.
      bv_reset(run_, kill_);
      for (const auto& [c, p] : x.last_def)
        if (p > pos) bv_set(kill_, c);
      if (x.inexact > pos) kill_->flags |= kBvdNotExact;
      m.kill = kill_;
    } else if (cur_ != &recs_.front()) {
      search_dominators(g, mode, temps, m, st);
    }
    st.found = m.earlier != nullptr;
    if (run_.mp.sw.mp_xflags & kXStatistics) cur_->stats.push_back(st);
    if (!m.earlier) return false;
    if (mode == kModeIntrinsic && m.earlier_oud == o) return false;
    if (m.kill && (m.kill->flags & kBvdNotExact)) return false;
    IrRecord* old_result = op_at(m.earlier, 0);
    GenRec* cursor = mode == kModeLoad ? cmcc_replace_load(run_, g, o, m) : cmcc_replace_by_result(run_, g, o, m);
    go_set_subphase(run_, "CMCC");
    if (m.earlier_oud == o && op_at(m.earlier, 0) != old_result) reindex(o, m.earlier, g);
    if (cursor == g) return false;
    // The rewritten move is recorded; its definitions are those g had.
    if (cursor && linked(o, cursor) && !cur_->index.pos.count(cursor)) record(o, cursor);
    after = cursor;
    return true;
  }

  void search_dominators(GenRec* g, int mode, const std::vector<GenRec*>& temps, CmccMatch& m, Stat& st) {
    if (g->h.code == kGoLoad && (g->h.data_kind == kDkI1 || g->h.data_kind == kDkU1)) return;
    // Temporaries are the block's own: an equal operation elsewhere cannot
    // read them.
    if (!temps.empty()) return;
    if (mode == kModeIntrinsic) mode = kModeExpr;
    const int depth = run_.mp.sw.mp_opt_r;
    if (depth <= 0) {
      st.oud_num = 1;
      return;
    }
    // Everything the candidate's block defined before it.
    bv_reset(run_, kill_);
    for (const auto& [c, p] : cur_->index.last_def) bv_set(kill_, c);
    if (cur_->index.inexact >= 0) return;
    int level = 0;
    for (DomRecord* r = cur_; r && r->dom;) {
      ++level;
      st.oud_num = level;
      if (level > depth) return;
      b_bvora(run_, kill_, r->path_kill);
      if (meets(kill_, ref_)) return;
      DomRecord* mr = r->dom_rec;
      if (!mr || mr->oud != r->dom) return;
      OudRec* mo = mr->oud;
      if (covers(mo, mode)) {
        BlockIndex& x = mr->index;
        int pos = -1;
        const int floor = last_change(x, mode, mode == kModeLoad);
        GenRec* e = lookup(mo, x, g, mode, -1, pos);
        if (e) {
          if (pos < floor || (pos == floor && !is_store(e))) return;
          if (mode == kModeLoad && x.last_call > pos) return;
          // The result's own coordinate must hold it to the candidate.
          for (const auto& [c, p] : x.last_def)
            if (p > pos) bv_set(kill_, c);
          if (x.inexact > pos) return;
          m.earlier = e;
          m.earlier_oud = mo;
          m.kill = kill_;
          return;
        }
      }
      if (mo->def) b_bvora(run_, kill_, bvd(mo->def));
      r = mr;
    }
  }

  bool meets(const BvdRec* a, const BvdRec* b) const {
    const int32_t n = a->length / 4;
    for (int32_t i = 0; i < n; ++i)
      if (a->words()[i] & b->words()[i]) return true;
    return false;
  }

  // Every coordinate of the operand set referenced in o (or, for a load,
  // defined there).
  bool covers(const OudRec* o, int mode) const {
    if (!o->ref) return false;
    const BvdRec* ref = bvd(o->ref);
    const BvdRec* def = o->def ? bvd(o->def) : nullptr;
    const int32_t n = ref_->length / 4;
    for (int32_t i = 0; i < n; ++i) {
      uint32_t have = ref->words()[i];
      if (mode == kModeLoad && def) have |= def->words()[i];
      if (ref_->words()[i] & ~have) return false;
    }
    return true;
  }

  void print_info() {
    const char* tag = "! CMCC_INFO: ";
    std::printf("%13s%4s%x\n", tag, "SCR=", scr_->h.serial);
    int total_exist = 0, total_none = 0;
    for (auto r = recs_.rbegin(); r != recs_.rend(); ++r) {
      std::printf("%13s%12s%x\n", tag, "OUD=", r->oud->h.serial);
      int exist = 0, none = 0;
      for (auto s = r->stats.rbegin(); s != r->stats.rend(); ++s) {
        std::printf("%13s%16s%11s%x%s%x\n", tag, s->found ? "EXIST" : "NONE", "gen_id == ", s->gen_id,
                    "oud_num == ", static_cast<unsigned>(s->oud_num));
        (s->found ? exist : none)++;
      }
      std::printf("%13s%12s%x\n", tag, "EXIST_NUM=", static_cast<unsigned>(exist));
      std::printf("%13s%12s%x\n", tag, "NONE_NUM=", static_cast<unsigned>(none));
      total_exist += exist;
      total_none += none;
    }
    std::printf("%13s%8s%x\n", tag, "TOTAL_EXIST_NUM=", static_cast<unsigned>(total_exist));
    std::printf("%13s%8s%x\n", tag, "TOTAL_NONE_NUM=", static_cast<unsigned>(total_none));
  }

  CcRun& run_;
  BvOwnScope own_;  // the vectors below, freed with the stage
  ScrRec* scr_;
  std::vector<DomRecord> recs_;
  DomRecord* cur_ = nullptr;
  BvdRec* def_ = nullptr;
  BvdRec* ref_ = nullptr;
  BvdRec* kill_ = nullptr;
};

}  // namespace

void cmcc_eliminate(CcRun& run) {
  // Bit 0x1 of the stage's control bits leaves the procedure as it is, for
  // the tests that look at later stages on the code before sharing.
  if (run.mp.sw.mp_cse_flags & kCseStageOff) return;
  Cmcc c(run);
  c.run();
}

}  // namespace cc
