// Coordinate ids (the candidates' order, the limit and its overflow) and
// the data-flow sets of blocks, read from a dump of the block vectors
// that names the variables behind their ids.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "toolchain/cc/mp/cid/cid_records.h"
#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/dataflow/dflow_ana.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

// The unit through the control-flow stage, then the data-flow collect and
// one procedure's analysis, left open for the test to read.
class Analysed : public Optimised {
 public:
  Analysed(const std::string& text, const std::string& name, const std::vector<std::string>& args = {"-O", "-K2"},
           std::vector<std::string> mp = {})
      : Optimised(text, args, with_stop(std::move(mp))) {
    MpState& m = run().mp;
    root_ = {nullptr, nullptr};
    m.scratch = m.scratch_top = &root_;
    df_collect(run());
    m.cur_pud = proc(name);
    cid_open(run(), &m.cur_pud->h);
    df_analyse(run());
  }
  ~Analysed() { run().mp.scratch = run().mp.scratch_top = nullptr; }

  // "def: x y" and so on: the items (0 for the memory item, base+offset
  // for a descriptor) whose ids the block's vectors hold.
  std::string dump(const OudRec* b) {
    std::map<int, std::string> names;
    auto name_var = [&](VarRec* v) {
      if (v->cid > 0) names[v->cid] = std::string(mp_text(v->name));
    };
    each_variable(run().mp.cur_pud, name_var);
    for (IrRecord* r = run().unit->vars; r; r = r->link)
      if (r->kind == kKindVar) name_var(reinterpret_cast<VarRec*>(r));
    for (OudRec* x : blocks(mp_proc_name(run().mp.cur_pud)))
      for (GenRec* g = first_op(x); g; g = next_op(g))
        for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i) {
          IrRecord* o = g->operands()[i];
          if (!o || (o->kind != kKindBxd && o->kind != kKindAxd)) continue;
          auto* m = reinterpret_cast<MemRefRec*>(o);
          const auto* base = m->base && m->base->kind == kKindVar ? reinterpret_cast<VarRec*>(m->base) : nullptr;
          if (m->cid > 0 && !names.count(m->cid))
            names[m->cid] = (base ? std::string(mp_text(base->name)) : "*") + "+" + std::to_string(m->displacement);
        }
    auto line = [&](const char* title, const IrRecord* r) {
      std::string s = title;
      const auto* v = reinterpret_cast<const BvdRec*>(r);
      if (v && bv_test(v, 0)) s += " 0";
      for (const auto& [id, name] : names)
        if (v && bv_test(v, id)) s += " " + name;
      return s + "\n";
    };
    return line("def:", b->def) + line("ref:", b->ref) + line("dbr:", b->dbr) + line("box:", b->box);
  }
  OudRec* block_holding(const std::string& name, const std::string& ops) {
    for (OudRec* b : blocks(name))
      if (block_ops(b).find(ops) != std::string::npos) return b;
    return nullptr;
  }

 private:
  static std::vector<std::string> with_stop(std::vector<std::string> mp) {
    mp.push_back("a1");
    return mp;
  }
  MpScratchNode root_;
};

struct FlowCase {
  const char* source;
  const char* ops;  // what the block's operations include
  const char* dump;
};

class BlockSets : public ::testing::TestWithParam<FlowCase> {};

TEST_P(BlockSets, HoldTheirIds) {
  const FlowCase& c = GetParam();
  Analysed a(c.source, "f", {"-O", "-K2", "-Kloopcond"});
  OudRec* b = a.block_holding("f", c.ops);
  ASSERT_NE(b, nullptr) << c.ops;
  EXPECT_EQ(a.dump(b), c.dump) << c.source;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DataFlow, BlockSets, ::testing::Values(
    // Assigned first: defined before any reference, not referenced. The
    // store to the global sets the memory item and g's piece.
    FlowCase{"int g; void f(void) { int x, y; x = 1; y = x; g = y; }", "move move store",
             "def: 0 g g+0 y x\nref: y x\ndbr: g+0 y x\nbox: g g+0\n"},
    // Copied first: referenced, defined, not defined before reference (a
    // parameter is visible outside: the memory item and busy at the end).
    FlowCase{"int g; void f(int y) { int x; g = x; x = 1; g = x + y; }", "store move add store",
             "def: 0 g g+0 x\nref: 0 x y\ndbr: g+0\nbox: g g+0 y\n"},
    // An asm statement touches everything: the memory item both ways.
    // The asm statement reads g too: the store after it is no definition
    // before a reference.
    FlowCase{"int g; void f(void) { int x; x = 2; __asm(\" NOP\"); g = x; }", "asmst",
             "def: 0 g g+0 x\nref: 0 g g+0 x\ndbr: x\nbox: g g+0\n"},
    // x is read at the loop's top before the body sets it: busy around
    // the back edge, on exit of the body that sets it.
    FlowCase{"int g; void f(int n) { int x = 0, i = 0, s = 0; while (i < n) { s += x; x = i; i++; } g = s; }",
             "add move move move add move", "def: i s x\nref: i s x\ndbr:\nbox: 0 g i s x n\n"}));
// clang-format on

TEST(CoordinateIds, InsertionOrdersByWeightThenPriority) {
  CompiledSource c({"-O", "-K2"}, "int x;");
  CcRun& run = c.run();
  auto cand = [&](int16_t weight, uint8_t type) {
    auto* z = static_cast<Zly*>(local_zalloc_host(run.pools, sizeof(Zly)));
    z->h.kind = kKindZly;
    z->weight = weight;
    z->type = type;
    z->priority = cid_priority(type);
    return z;
  };
  // Weight 5 i4 after i2, a heavier one, two of weight 1 and a u4 of 5.
  std::vector<Zly*> in = {cand(5, kDkI2), cand(5, kDkI4), cand(7, kDkI1), cand(1, kDkI4),
                          cand(1, kDkI1), cand(5, kDkU4), cand(5, kDkR8)};
  Zly* head = nullptr;
  for (Zly* z : in) cid_cand_insert(head, z);
  std::vector<Zly*> inserted;
  for (Zly* z = head; z; z = reinterpret_cast<Zly*>(z->h.link)) inserted.push_back(z);
  const std::vector<Zly*> want = {in[2], in[5], in[1], in[0], in[6], in[4], in[3]};
  EXPECT_EQ(inserted, want);
  // The bulk sort gives the insertion's order.
  std::vector<Zly*> sorted = in;
  cid_cand_sort(sorted);
  EXPECT_EQ(sorted, want);
}

std::string many_locals(int n) {
  std::string s = "void f(void) {\n";
  for (int i = 0; i < n; ++i) s += "  int v" + std::to_string(i) + ";\n";
  for (int i = 0; i < n; ++i) s += "  v" + std::to_string(i) + " = 0;\n";
  return s + "}\n";
}

TEST(CoordinateIds, MoreCandidatesThanIdsOverflow) {
  Analysed a(many_locals(2100), "f", {"-O", "-K2"}, {"o"});
  // Weight 1 each: the last inserted first; 2039 ids (limit 2047 less 8).
  EXPECT_EQ(a.var("f", "v2099")->cid, 1);
  EXPECT_EQ(a.var("f", "v61")->cid, 2039);
  EXPECT_EQ(a.var("f", "v60")->cid, 0);
  EXPECT_EQ(a.var("f", "v0")->cid, 0);
  auto* info = reinterpret_cast<CidInfo*>(a.proc("f")->cidinfo);
  EXPECT_EQ(info->exist_cid_overflow, 1);
  EXPECT_EQ(info->bvgre_nm, 2039);
  EXPECT_LE(info->glgbit_l, 1024);
  EXPECT_EQ(info->glgbit_l % 4, 0);
  EXPECT_EQ(info->bvmxn_nm, 2047);
}

TEST(CoordinateIds, AProcedureWithoutCandidates) {
  Analysed a("void f(void) {}", "f");
  auto* info = reinterpret_cast<CidInfo*>(a.proc("f")->cidinfo);
  EXPECT_EQ(info->flags & kCidOccurred, 0u);
  EXPECT_EQ(info->glgbit_l % 4, 0);
  EXPECT_GE(info->glgbit_l, 4);
}

TEST(CoordinateIds, HeavierUseInLoopsComesFirst) {
  Analysed a("int f(int n) { int once, often = 0; once = n; while (n) { often += n; n--; } return once + often; }", "f",
             {"-O", "-K2", "-Kloopcond"});
  EXPECT_LT(a.var("f", "often")->cid, a.var("f", "once")->cid);
  EXPECT_GT(a.var("f", "once")->cid, 0);
}

}  // namespace
}  // namespace cc
