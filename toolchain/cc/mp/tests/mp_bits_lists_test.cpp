// Bit vectors (ids, lengths, flags, the scratch stack, the stop at length
// 0) and the IR list operations (edges, recoding, the region walks, the
// numbered nodes, operand equality).
#include <gtest/gtest.h>

#include <cstring>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

// Exercises bit vectors and the list operations on IR records directly, comparing raw words,
// counts and record addresses with values worked out by hand. The bit-vector tests share a fixture
// that lends the run a scratch root; a vector takes its byte length from the run's glgbit_length
// when it is made, so lengths can differ within a test. The list tests each compile a small unit
// and then link, recode, walk, look up or compare records in it.
class Bits : public ::testing::Test {
 protected:
  Bits() : c({"-O", "-K2"}, "int x;") {
    MpState& mp = c.run().mp;
    root = {nullptr, nullptr};
    mp.scratch = mp.scratch_top = &root;
  }
  // Being declared after c, root is destroyed before it, so the run must not keep its address.
  ~Bits() override { c.run().mp.scratch = c.run().mp.scratch_top = nullptr; }
  BvdRec* vector(int32_t bytes) {
    c.run().mp.coord.glgbit_length = bytes;
    return bv_new(c.run());
  }
  CompiledSource c;
  MpScratchNode root;
};

// Id n is in word n / 32 under the mask 0x80000000 >> (n % 32): 31 is the lowest bit of word 0, 32
// the highest of word 1. Eight bytes hold ids 0 to 63, so 64 is the first one outside.
TEST_F(Bits, IdsCountFromTheMostSignificantBit) {
  BvdRec* v = vector(8);
  bv_set(v, 0);
  bv_set(v, 31);
  bv_set(v, 32);
  EXPECT_EQ(v->words()[0], 0x80000001u);
  EXPECT_EQ(v->words()[1], 0x80000000u);
  EXPECT_TRUE(bv_test(v, 31));
  bv_clear(v, 31);
  EXPECT_FALSE(bv_test(v, 31));
  // Beyond the length nothing is touched.
  bv_set(v, 64);
  EXPECT_FALSE(bv_test(v, 64));
}

TEST_F(Bits, OperationsTakeTheCommonLengthAndTheFlag) {
  BvdRec* small = vector(8);
  BvdRec* large = vector(16);
  for (int i = 0; i < 4; ++i) large->words()[i] = 0xffffffffu;
  large->flags = kBvdNotExact;
  // The or must stop after small's two words even though large has four; a changed marker in the
  // third word would show an overrun.
  const uint32_t guard = small->words()[2] = 0x12345678u;  // past small's length
  b_bvora(c.run(), small, large);
  EXPECT_EQ(small->words()[0], 0xffffffffu);
  EXPECT_EQ(small->words()[1], 0xffffffffu);
  EXPECT_EQ(small->words()[2], guard);
  EXPECT_EQ(small->flags & kBvdNotExact, kBvdNotExact);
  BvdRec* other = vector(16);
  b_bvada(c.run(), other, large);
  b_bvnta(c.run(), other);
  EXPECT_EQ(other->flags, 0);
  // A fresh vector's complement is all ones over exactly its length.
  BvdRec* fresh = vector(8);
  fresh->words()[2] = 0;
  b_bvnta(c.run(), fresh);
  EXPECT_EQ(fresh->words()[0], 0xffffffffu);
  EXPECT_EQ(fresh->words()[1], 0xffffffffu);
  EXPECT_EQ(fresh->words()[2], 0u);
}

TEST_F(Bits, LiveInAndDefinedBeforeReference) {
  BvdRec *box = vector(4), *ref = vector(4), *dbr = vector(4), *out = vector(4);
  box->words()[0] = 0xf0;
  ref->words()[0] = 0x0f;
  dbr->words()[0] = 0x33;
  bv_live_in(out, box, ref, dbr);
  // (0xf0 | 0x0f) & ~0x33 is 0xcc: what is in box or ref, less what is in dbr.
  EXPECT_EQ(out->words()[0], 0xccu);
  BvdRec *a = vector(4), *b = vector(4);
  a->words()[0] = 0xff00;
  b->words()[0] = 0x0ff0;
  ref->words()[0] = 0x0100;
  bv_dbr_merge(dbr, a, b, ref);
  // 0xff00 & 0x0ff0 is 0x0f00; taking out ref's 0x0100 leaves 0x0e00, which joins the 0x33 already
  // in dbr.
  EXPECT_EQ(dbr->words()[0], 0x33u | 0x0e00u);
}

TEST_F(Bits, BytesOfAPartialWordGoByIds) {
  BvdRec* v = vector(8);
  bv_fill(v->bytes(), 0xff, 5);  // ids 0 to 39
  EXPECT_EQ(v->words()[0], 0xffffffffu);
  // Byte 4 covers ids 32 to 39, the top eight bits of word 1, whatever byte order the host uses.
  EXPECT_EQ(v->words()[1], 0xff000000u);
  BvdRec* w = vector(8);
  bv_copy(w->bytes(), v->bytes(), 6);
  EXPECT_EQ(bv_compare(w->bytes(), v->bytes(), 8), 0);
  bv_set(w, 47);  // byte 5: inside the 6 compared
  EXPECT_NE(bv_compare(w->bytes(), v->bytes(), 6), 0);
  EXPECT_EQ(bv_compare(w->bytes(), v->bytes(), 5), 0);
}

TEST_F(Bits, ScratchVectorsComeBackReset) {
  c.run().mp.coord.glgbit_length = 8;
  const BvScratchMark mark = bv_scratch_mark(c.run());
  BvdRec* a = bv_scratch_take(c.run());
  BvdRec* b = bv_scratch_take(c.run());
  EXPECT_NE(a, b);
  bv_set(a, 3);
  // Going back to the mark gives up both a and b, so the next take yields a again, cleared of id
  // 3.
  bv_scratch_release(c.run(), mark);
  BvdRec* again = bv_scratch_take(c.run());
  EXPECT_EQ(again, a);
  EXPECT_FALSE(bv_test(again, 3));
  EXPECT_EQ(again->length, 8);
}

TEST_F(Bits, LengthZeroStopsTheCompiler) {
  BvdRec* empty = vector(0);
  BvdRec* some = vector(4);
  // EXPECT_EXIT runs the call in a child process, so the test itself outlives the exit and can try
  // the second operation.
  EXPECT_EXIT(b_bvora(c.run(), empty, some), ::testing::ExitedWithCode(3), " < b_bvora : bit-vector-length=0 >");
  EXPECT_EXIT(b_bvnta(c.run(), empty), ::testing::ExitedWithCode(3), " < b_bvnta : bit-vector-length=0 >");
}

TEST(Lists, EdgesAreMadeOnceAndRemoved) {
  CompiledSource c({"-O", "-K2"}, "int f(int a) { if (a) a = 1; return a; }");
  CcRun& run = c.run();
  PudRec* p = run.unit->first_procedure;
  OudRec* a = first_block(p);
  OudRec* b = next_block(a);
  IsdRec* first = oud_link(run, a, b);
  // Asking for an edge that exists gives back its record and leaves both counts at 1.
  EXPECT_EQ(oud_link(run, a, b), first);
  EXPECT_EQ(a->successor_count, 1);
  EXPECT_EQ(b->predecessor_count, 1);
  EXPECT_EQ(first->weight, -1);
  EXPECT_EQ(oud_unlink(a, b), first);
  EXPECT_EQ(a->successor_count, 0);
  EXPECT_EQ(b->predecessor_count, 0);
  EXPECT_EQ(oud_unlink(a, b), nullptr);
}

TEST(Lists, RecodingKeepsTheRecordWhenItHasRoom) {
  CompiledSource c({"-O", "-K2"}, "int f(int a, int b) { return a + b; }");
  CcRun& run = c.run();
  OudRec* block = first_block(run.unit->first_procedure);
  GenRec* add = nullptr;
  for (GenRec* g = first_op(block); g; g = next_op(g))
    if (g->h.code == 9) add = g;
  ASSERT_NE(add, nullptr);
  GenRec* before = prev_op(add);
  GenRec* move = gen_recode(run, block, add, 8);  // move: two slots of three
  EXPECT_EQ(move, add);
  EXPECT_EQ(move->h.code, 8);
  // Recoding empties the operands even when the record is reused, so a caller has to save what it
  // still needs first.
  EXPECT_EQ(move->operands()[0], nullptr);
  // The record has three slots, so four need a new one, which takes its place after the same
  // predecessor. A pointer to the old record no longer names the operation in the block.
  GenRec* select = gen_recode(run, block, move, 23);  // select: four slots
  EXPECT_NE(select, move);
  EXPECT_EQ(prev_op(select), before);
  EXPECT_EQ(select->h.code, 23);
}

TEST(Lists, RegionWalks) {
  CompiledSource c({"-O", "-K2"}, "int x;");
  CcRun& run = c.run();
  auto region = [&](ScrRec* parent) {
    auto* s = reinterpret_cast<ScrRec*>(ir_new_record(run.ir, kKindScr, 0, sizeof(ScrRec)));
    if (parent) {
      s->parent = parent;
      // A new child goes to the end of its parent's chain, so the walks below meet a before b.
      ScrRec** at = &parent->first_child;
      while (*at) at = reinterpret_cast<ScrRec**>(&(*at)->h.link);
      *at = s;
    }
    return s;
  };
  ScrRec* root = region(nullptr);
  EXPECT_EQ(scr_next(1, root), root);
  ScrRec* a = region(root);
  ScrRec* a1 = region(a);
  ScrRec* b = region(root);
  std::vector<ScrRec*> post, pre;
  // Called on root, the children-first walk starts at the first leaf, a1. Root comes last, and the
  // loop must stop there because another call would start over.
  for (ScrRec* s = scr_next(1, root);; s = scr_next(1, s)) {
    post.push_back(s);
    if (s == root) break;
  }
  for (ScrRec* s = root; s; s = scr_next(0, s)) pre.push_back(s);
  EXPECT_EQ(post, (std::vector<ScrRec*>{a1, a, b, root}));
  EXPECT_EQ(pre, (std::vector<ScrRec*>{root, a, a1, b}));
}

TEST(Lists, NumberedNodesDescendPerKind) {
  CompiledSource c({"-O", "-K2"}, "int x;");
  CcRun& run = c.run();
  IrRecord* n5 = cud_node_lookup(run, 5, kKindLbd);
  IrRecord* n9 = cud_node_lookup(run, 9, kKindLbd);
  IrRecord* i7 = cud_ind_lookup(run, 7);
  // Asked for after 5 and 9, so it has to be put between them. The index entry with the same
  // number is of another kind and must not be returned for it.
  IrRecord* n7 = cud_node_lookup(run, 7, kKindLbd);
  EXPECT_EQ(cud_node_lookup(run, 9, kKindLbd), n9);
  EXPECT_NE(i7, n7);
  std::vector<uint16_t> lbds;
  for (IrRecord* r = run.unit->numbered; r; r = r->link)
    if (r->kind == kKindLbd) lbds.push_back(reinterpret_cast<LbdRec*>(r)->number);
  EXPECT_EQ(lbds, (std::vector<uint16_t>{9, 7, 5}));
  (void)n5;
}

TEST(Lists, SameOperands) {
  CompiledSource c({"-O", "-K2"}, "int x;");
  CcRun& run = c.run();
  CntRec* two = int_const(run.ir, kDkI2, 0, 2);
  CntRec* also_two = int_const(run.ir, kDkI2, 0, 2);
  CntRec* three = int_const(run.ir, kDkI2, 0, 3);
  EXPECT_TRUE(op_same(run, &two->h, &also_two->h));
  EXPECT_FALSE(op_same(run, &two->h, &three->h));
  EXPECT_FALSE(op_same(run, &two->h, nullptr));
  VarRec* v = make_variable(run.ir, kDkI2, nullptr, kAreaAutomatic, kVkAutomatic);
  EXPECT_TRUE(op_same(run, &v->h, &v->h));
  // Variables match by record, not by description: the new one has the same kind and storage and
  // still differs.
  EXPECT_FALSE(op_same(run, &v->h, &make_variable(run.ir, kDkI2, nullptr, kAreaAutomatic, kVkAutomatic)->h));
  EXPECT_TRUE(op_index_equal(nullptr, nullptr));
  EXPECT_TRUE(op_index_equal(&v->h, &v->h));
}

}  // namespace
}  // namespace cc
