/*
 * Gives memory accesses at the head of a region an fg byte computed from their displacement.
 * SetRegionFlags runs one RegionFlags per region: it walks the blocks from the region's top while
 * the flow is straight, gathers the accesses that qualify into buckets by AccessId, and adds
 * marker entries when an operation updates an induction variable. Once the walk is over, markers
 * split each bucket into runs, and only the longest run through one index gets its bytes. The
 * region's definitions and induction list must be in place beforehand, since they decide which
 * accesses qualify.
 */
#include "toolchain/cc/mp/unit/access_flags.h"

#include <cstdio>
#include <vector>

#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/induction.h"
#include "toolchain/cc/mp/unit/final_flags.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr unsigned kBuckets = 23;
constexpr int kSubdumpBuckets = 0x10;
constexpr unsigned kGenUpdatesInduction = 0x100;

// One access, or (with an operation) the place where its index steps.
struct AccessEntry {
  // Set for an access and null for a marker, which has op set instead.
  MemRefRec* access = nullptr;
  GenRec* op = nullptr;
  IrRecord* second = nullptr;
  // The index, despite its place after the base in second; null for an access without one. Runs
  // are counted separately for each value of it.
  IrRecord* first = nullptr;
  int32_t offset = 0;
  InvRec* induction = nullptr;
  int id = 0;
};

struct Bucket {
  // Kept because different ids can share one of the hash heads.
  int id;
  std::vector<AccessEntry> entries;
};

// A run of entries through one index with no step between them.
struct RunCounter {
  IrRecord* first;
  int count;
  size_t run_start;
  int best;
  size_t best_start;
};

class RegionFlags {
 public:
  RegionFlags(CcRun& run, ScrRec* region) : run_(run), region_(region) {}

  void Run() {
    for (OudRec* b = region_->top; b;) {
      for (GenRec* g = first_op(b); g; g = next_op(g)) {
        // Comes before this operation's own accesses are entered, so MarkStep sees only entries
        // from earlier operations.
        if (g->flags & kGenUpdatesInduction) NoteInductionUpdate(g);
        for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i)
          if (is_memref(g->operands()[i])) NoteAccess(reinterpret_cast<MemRefRec*>(g->operands()[i]));
      }
      OudRec* next = next_block(b);
      // Goes on only if the next block is the sole successor and has no other predecessor.
      // Everything collected then executes together; a branch or a join ends the walk.
      const bool straight = b->successor_count == 1 && b->successors && b->successors->block == next && next &&
                            next->predecessor_count == 1;
      b = straight ? next : nullptr;
    }
    for (auto& head : buckets_)
      for (Bucket& bucket : head) ChooseBestRun(bucket.entries);
    if (run_.mp.sw.mp_subdump & kSubdumpBuckets) Dump();
  }

 private:
  bool defined_here(const IrRecord* r) const {
    const int32_t id = operand_cid(r);
    // When def is null every base counts as defined, so IsCandidate refuses all accesses and their
    // fg stays as it was.
    auto* def = reinterpret_cast<BvdRec*>(region_->def);
    // Without the region's definitions nothing is known to stay.
    return !def || id <= 0 || bv_test(def, id);
  }

  InvRec* induction_of(const IrRecord* r) const {
    for (InvRec* v = first_inv(region_); v; v = next_inv(v))
      if (v->variable == r) return v;
    return nullptr;
  }

  // The base must not change in the region. The index may be absent, unchanged or an induction
  // variable; only the last sets induction, so steps never split the other two.
  bool IsCandidate(const MemRefRec* a, InvRec*& induction) const {
    induction = nullptr;
    if (a->cid < 0) return false;
    if (!is_var_or_prg(a->base) || defined_here(a->base)) return false;
    if (!a->index) return true;
    if (!is_var_or_prg(a->index)) return false;
    if (!defined_here(a->index)) return true;
    induction = induction_of(a->index);
    return induction != nullptr;
  }

  Bucket& BucketOf(int id) {
    // The cast keeps the remainder within 0 to 22 even for a negative id.
    auto& head = buckets_[static_cast<unsigned>(id) % kBuckets];
    for (Bucket& b : head)
      if (b.id == id) return b;
    head.push_back(Bucket{id, {}});
    // The reference points into a vector that a later insertion may move, so callers must use it
    // at once.
    return head.back();
  }

  void NoteAccess(MemRefRec* a) {
    InvRec* induction = nullptr;
    // A nonzero fg is already decided and is not overwritten.
    if (a->fg != 0 || !IsCandidate(a, induction)) return;
    const int id = AccessId(a);
    BucketOf(id).entries.push_back(AccessEntry{a, nullptr, a->base, a->index, a->displacement, induction, id});
  }

  void NoteInductionUpdate(GenRec* g) {
    for (unsigned i = gen_operand_count(g->h.code); i-- > 0;)
      if (InvRec* v = induction_of(g->operands()[i])) {
        MarkStep(g, v);
        return;
      }
  }

  void MarkStep(GenRec* g, InvRec* induction) {
    for (auto& head : buckets_)
      for (Bucket& bucket : head) {
        auto& list = bucket.entries;
        for (size_t i = 0; i < list.size(); ++i) {
          if (list[i].induction != induction) continue;
          if (!list[i].first) std::fprintf(stdout, "fatal:index is null (%s,%d)\n", "setfg", 1434);
          AccessEntry marker;
          marker.op = g;
          marker.induction = induction;
          // ChooseBestRun matches entries by index, so the marker needs the same one to close the
          // right run.
          marker.first = list[i].first;
          list.insert(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, marker);
          // The new marker carries the same induction, so carrying on would match it and insert
          // markers without end.
          break;
        }
      }
  }

  static void CloseRun(RunCounter& c) {
    // Strictly greater, so the earlier of two equal runs is kept and closing an empty run changes
    // nothing.
    if (c.count > c.best) {
      c.best = c.count;
      c.best_start = c.run_start;
    }
    c.count = 0;
  }

  // For one index, the entries access, access, marker, access, access, access form runs of 2 and
  // 3; the second wins with best_start 3, and only its three accesses are flagged.
  static void ChooseBestRun(std::vector<AccessEntry>& list) {
    std::vector<RunCounter> counters;
    for (size_t i = 0; i < list.size(); ++i) {
      const AccessEntry& e = list[i];
      RunCounter* c = nullptr;
      for (RunCounter& k : counters)
        if (k.first == e.first) c = &k;
      if (!c) {
        counters.push_back(RunCounter{e.first, e.op ? 0 : 1, i, 0, 0});
        if (e.op) CloseRun(counters.back());
        continue;
      }
      if (e.op) {
        CloseRun(*c);
        continue;
      }
      if (c->count == 0) c->run_start = i;
      ++c->count;
    }
    const RunCounter* best = nullptr;
    for (RunCounter& c : counters) {
      CloseRun(c);
      // On equal lengths the index seen first wins. An index with markers but no accesses has best
      // 0 and is passed over.
      if (c.best > 0 && (!best || c.best > best->best)) best = &c;
    }
    if (!best) return;
    for (size_t i = best->best_start; i < list.size(); ++i) {
      AccessEntry& e = list[i];
      // Entries through other indexes may lie in between; they are skipped without ending the run.
      if (e.first != best->first) continue;
      if (e.op) break;
      // Zero must not be stored, as it means unset, so remainders 0 and 1 both become 3.
      // Displacement 256 gives 3, 260 gives 4, and -2 is stored as 254.
      const int32_t rest = e.offset % 256;
      e.access->fg = static_cast<uint8_t>(rest == 0 || rest == 1 ? 3 : rest);
    }
  }

  // Nodes and entries by their place in the walk: the records are the
  // pass's own and have no serial.
  void Dump() const {
    unsigned node = 0, entry = 0;
    for (const auto& head : buckets_)
      for (const Bucket& b : head) {
        // Numbering starts at 1, which leaves 0 free to show an empty entry list.
        ++node;
        std::fprintf(stderr, "%#x: coordinate=%d, next=%#x, lgs_t=%#x\n", node, b.id, node + 1,
                     b.entries.empty() ? 0u : entry + 1);
        for (const AccessEntry& e : b.entries)
          std::fprintf(stderr, "%#x:(%#x, %#x, %#x),inv(gen:%#x,bo:%#x),id=%d,lgs=%#x\n", ++entry,
                       e.second ? e.second->serial : 0u, e.first ? e.first->serial : 0u,
                       static_cast<unsigned>(e.offset), e.op ? e.op->h.serial : 0u,
                       e.induction ? e.induction->h.serial : 0u, e.id, e.access ? e.access->h.serial : 0u);
      }
  }

  CcRun& run_;
  ScrRec* region_;
  std::vector<Bucket> buckets_[kBuckets];
};

}  // namespace

void SetRegionFlags(CcRun& run, ScrRec* region) { RegionFlags(run, region).Run(); }

}  // namespace cc
