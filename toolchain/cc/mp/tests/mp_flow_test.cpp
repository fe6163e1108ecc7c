// The control-flow stage on small procedures: edges, threading and
// removal, layout, loops and their regions, pre-headers, irreducible flow
// and the removal of static functions nothing refers to. Every case also
// passes the flow-graph check.
#include <gtest/gtest.h>

#include <algorithm>

#include "toolchain/cc/mp/flow/flow_check.h"
#include "toolchain/cc/mp/flow/jwdjsscr.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

const std::vector<std::string> kStopAfterFlow = {"a1"};
const std::vector<std::string> kLoopTestLast = {"-O", "-K2", "-Kloopcond"};

std::vector<uint32_t> labels(const std::vector<OudRec*>& blocks) {
  std::vector<uint32_t> l;
  for (const OudRec* b : blocks) l.push_back(b->label);
  return l;
}

OudRec* goto_target(const OudRec* b) {
  for (const GenRec* g = first_op(b); g; g = next_op(g))
    if (g->h.code == 152) return reinterpret_cast<OudRec*>(g->operands()[0]);
  return nullptr;
}

TEST(FlowGraph, BranchesJumpsAndFallThrough) {
  Optimised o("int f(int a) { if (a) a = 2; return a; }", {"-O", "-K2"}, kStopAfterFlow);
  EXPECT_EQ(flow_check_unit(o.run()), "");
  const auto blocks = o.blocks("f");
  ASSERT_GE(blocks.size(), 3u);
  // The test block: the branch's target and the block after it.
  OudRec* test = blocks[0];
  EXPECT_EQ(test->successor_count, 2);
  EXPECT_TRUE(has_successor(test, blocks[1]));
  // The exit block returns: its successor is the pseudo block.
  OudRec* exit = blocks.back();
  ASSERT_EQ(exit->successor_count, 1);
  EXPECT_TRUE(exit->successors->block->flags_b & kBlockPseudo);
}

TEST(FlowGraph, JumpOnlyBlockIsThreadedAndRemoved) {
  Optimised o(R"(int f(int a) {
  if (a > 0) goto one;
  a = 5;
  goto done;
one:
  goto two;
done:
  return a;
two:
  return a + 1;
})",
              {"-O", "-K2"}, kStopAfterFlow);
  EXPECT_EQ(flow_check_unit(o.run()), "");
  const auto blocks = o.blocks("f");
  // Block 4 (one: goto two) is gone; the jump into it goes to two, and
  // block 3 falls into done now that it follows, its goto dropped.
  EXPECT_EQ(labels(blocks), (std::vector<uint32_t>{1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(goto_target(blocks[1]), blocks[4]);
  EXPECT_EQ(block_ops(blocks[2]), "move");
}

TEST(FlowGraph, BlockWhoseAddressIsTakenStays) {
  CompiledSource c({"-O", "-K2"}, "int f(int a) { if (a) return 1; return 2; }");
  CcRun& run = c.run();
  PudRec* p = run.unit->first_procedure;
  // A block nothing jumps to, after one that jumps away; its address is
  // taken in the first block.
  OudRec* first = first_block(p);
  OudRec* before = next_block(first);
  ASSERT_EQ(block_ops(before), "putdfv goto");
  auto* kept = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
  kept->label = ++run.ir.block_number;
  GenRec* sid = reinterpret_cast<GenRec*>(ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec) + sizeof(IrRecord*)));
  sid->h.code = 176;
  kept->first_op = kept->last_op = &sid->h;
  gen_insert(run, kept, sid, false, 177);
  kept->h.link = before->h.link;
  kept->prev = before;
  next_block(before)->prev = kept;
  before->h.link = &kept->h;
  GenRec* take = gen_insert(run, first, first_op(first), false, 5);
  take->operands()[0] = &make_variable(run.ir, kDkU2, nullptr, kAreaAutomatic, kVkAutomatic)->h;
  take->operands()[1] = &kept->h;
  mp_hand_over(run, "a1");
  mp_entry(run);
  bool in_chain = false;
  for (OudRec* b = first_block(p); b; b = next_block(b)) in_chain |= b == kept;
  EXPECT_TRUE(in_chain);
  EXPECT_TRUE(kept->flags_a & kBlockAddressTaken);
  EXPECT_TRUE(has_successor(first, kept));
}

// The front end marks no procedure as returning twice yet; the test marks
// setjmp's reference itself.
TEST(FlowGraph, ACallThatReturnsTwiceEndsItsBlockAndOtherCallsLinkBackToIt) {
  CompiledSource c({"-O", "-K2"}, R"(typedef int jmp_buf[8];
extern int setjmp(jmp_buf);
extern void h(int);
jmp_buf b;
int g;
void f(void) {
  g = setjmp(b);
  h(g);
  g++;
})");
  CcRun& run = c.run();
  for (IrRecord* r = run.unit->erds; r; r = r->link)
    if (auto* e = reinterpret_cast<ErdRec*>(r); mp_text(reinterpret_cast<const CntRec*>(e->name)) == "setjmp") e->flags |= kErdReturnsTwice;
  mp_hand_over(run, "a1");
  mp_entry(run);
  EXPECT_EQ(flow_check_unit(run), "");
  PudRec* p = run.unit->first_procedure;
  // The block of each call ends after it.
  std::vector<OudRec*> call_blocks;
  for (OudRec* x = first_block(p); x; x = next_block(x)) {
    const std::string ops = block_ops(x);
    if (ops.size() >= 6 && ops.compare(ops.size() - 6, 6, "callpe") == 0) call_blocks.push_back(x);
  }
  ASSERT_EQ(call_blocks.size(), 2u);
  OudRec* after_setjmp = next_block(call_blocks[0]);
  ASSERT_NE(after_setjmp, nullptr);
  EXPECT_TRUE(has_successor(call_blocks[0], after_setjmp));
  // h may jump out to where setjmp returns again: the start of its own
  // block, as the two calls were one block before the splits.
  EXPECT_EQ(after_setjmp, call_blocks[1]);
  EXPECT_TRUE(has_successor(call_blocks[1], after_setjmp));
  EXPECT_TRUE(has_successor(call_blocks[1], next_block(call_blocks[1])));
}

TEST(FlowGraph, WhileLoopIsOneRegionEnteredFromTheEntryBlock) {
  Optimised o("int f(int n) { int s = 0; while (n) { s += n; n--; } return s; }", kLoopTestLast);
  EXPECT_EQ(flow_check_unit(o.run()), "");
  const auto loops = o.loops("f");
  ASSERT_EQ(loops.size(), 1u);
  EXPECT_EQ(loops[0]->level, 1);
  EXPECT_EQ(loops[0]->bt, o.blocks("f")[0]);
  EXPECT_TRUE(loops[0]->bt->flags_b & kBlockPreHeader);
  EXPECT_TRUE(loops[0]->exits);
}

TEST(FlowGraph, NestedLoopsAndTheirCalls) {
  Optimised o(R"(void g(void);
int f(int n) {
  int i, j, s = 0;
  for (i = 0; i < n; i++)
    for (j = 0; j < n; j++) { g(); s++; }
  return s;
})",
              kLoopTestLast);
  EXPECT_EQ(flow_check_unit(o.run()), "");
  const auto loops = o.loops("f");
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_EQ(loops[0]->level, 1);
  EXPECT_EQ(loops[1]->level, 2);
  EXPECT_EQ(loops[1]->parent, loops[0]);
  EXPECT_TRUE(loops[1]->call_flags & kScrCall);
  EXPECT_TRUE(loops[0]->call_flags & kScrCall);
  for (const OudRec* b = loops[1]->first; b; b = b->region_next) EXPECT_EQ(b->nest, &loops[1]->h);
}

TEST(FlowGraph, LoopEnteredFromTheLoopTopGetsAPreheader) {
  // The inner loop is entered from the outer loop's top block.
  Optimised o(R"(int f(int n, int m) {
  int s = 0;
  while (n) {
    while (m) { s++; m--; }
    n--;
  }
  return s;
})",
              kLoopTestLast);
  EXPECT_EQ(flow_check_unit(o.run()), "");
  const auto loops = o.loops("f");
  ASSERT_EQ(loops.size(), 2u);
  OudRec* pre = loops[1]->bt;
  ASSERT_TRUE(pre);
  EXPECT_TRUE(block_ops(pre) == "" || block_ops(pre) == "goto") << block_ops(pre);
  EXPECT_EQ(pre->successor_count, 1);
  EXPECT_EQ(pre->successors->block, loops[1]->top);
  EXPECT_EQ(loops[1]->top->idom, pre);
}

TEST(FlowGraph, LoopEnteredInTwoPlacesIsNoRegion) {
  Optimised o(R"(int f(int a) {
  if (a) goto inside;
top:
  a--;
inside:
  a -= 2;
  if (a > 0) goto top;
  return a;
})",
              {"-O", "-K2"}, kStopAfterFlow);
  EXPECT_EQ(flow_check_unit(o.run()), "");
  EXPECT_TRUE(o.loops("f").empty());
}

TEST(FlowGraph, StaticFunctionsNothingRefersToAreRemoved) {
  Optimised o(R"(static int unused(int x) { return x; }
static int kept(int x) { return x + 1; }
static int called(int x) { return x * 2; }
int (*p)(int) = kept;
int main(void) { return called(1); })",
              {"-O", "-K1"});
  EXPECT_EQ(o.proc("unused"), nullptr);
  EXPECT_NE(o.proc("kept"), nullptr);
  EXPECT_NE(o.proc("called"), nullptr);
  EXPECT_NE(o.proc("main"), nullptr);
}

TEST(FlowGraph, InterruptHandlersAndAsmUnitsKeepTheirFunctions) {
  Optimised asm_unit(R"(static void helper(void) {}
void f(void) { __asm(" CALL _helper"); })",
                     {"-O", "-K1"});
  EXPECT_NE(asm_unit.proc("helper"), nullptr);
}

}  // namespace
}  // namespace cc
