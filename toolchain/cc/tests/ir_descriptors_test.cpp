/*
 * Checks type descriptors, interned names and the walk over a unit's procedures. The fixture
 * builds pools, IR state, constants, basic types and an empty unit, in that order, since each step
 * works on what the earlier ones set up. Descriptors and names are shared by key, so the tests
 * compare pointers to see whether a request found an existing record or made a new one.
 */
#include "toolchain/cc/common/ir/ir_descriptors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/phases.h"
#include "toolchain/cc/common/pools.h"

namespace cc {
namespace {

class IrDescriptors : public ::testing::Test {
 protected:
  void SetUp() override {
    pools_init(pools);
    ir_state_bind(ir, pools, phase, "ccores");
    consts_init(ir);
    types_ir_init(ir, 0, false, false);
    unit = make_unit(ir);
  }
  void TearDown() override { pools_destroy(pools); }
  // Collects the first letter of each procedure in walk order. Null starts the walk, and each
  // result is passed back to get the next, until null ends it.
  std::string walk(int order) {
    std::string s;
    for (PudRec* p = next_procedure(unit, order, nullptr); p; p = next_procedure(unit, order, p))
      s += reinterpret_cast<const char*>(p->name->chars())[0];
    return s;
  }
  // The name length is fixed at 1, so names must be single characters, which is all that walk()
  // reads.
  PudRec* proc(const char* name, PudRec* parent = nullptr) {
    return make_procedure(ir, unit, parent, char_const(ir, name, 1), 6);
  }
  Pools pools;
  PhaseState phase;
  IrState ir;
  CudRec* unit = nullptr;
};

TEST_F(IrDescriptors, BasicDescriptorsAndPolicies) {
  TedRec* i8 = var_by_id(ir, kDkI8);
  EXPECT_EQ(i8->align, 8);
  EXPECT_EQ(i8, ted_by_policy(ir, 1, kDkI8, nullptr, 0));
  TedRec* p2 = ted_by_policy(ir, 2, kDkI8, nullptr, 0);
  EXPECT_NE(p2, i8);
  // Policy 2 lowers the alignment from 8 to 2 but leaves the size alone. It gets a record of its
  // own, and the basic descriptor stays unchanged.
  EXPECT_EQ(p2->align, 2);
  EXPECT_EQ(const_int_value(p2->size), 8);
  EXPECT_EQ(p2, ted_by_policy(ir, 2, kDkI8, nullptr, 0));
  // Policy 2 changes nothing for i2: the basic descriptor itself.
  EXPECT_EQ(ted_by_policy(ir, 2, kDkI2, nullptr, 0), var_by_id(ir, kDkI2));
  // Policy 5 raises the alignment of none (0) to 1, once.
  TedRec* n5 = ted_by_policy(ir, 5, kDkNone, nullptr, 0);
  EXPECT_EQ(n5->align, 1);
  EXPECT_EQ(n5, ted_by_policy(ir, 5, kDkNone, nullptr, 0));
  EXPECT_NE(n5, ted_by_policy(ir, 6, kDkNone, nullptr, 0));
  EXPECT_EXIT(var_by_id(ir, kDkBin), ::testing::ExitedWithCode(3), "abnormal");
}

TEST_F(IrDescriptors, AggregatesAreUniquePerKey) {
  CntRec* six = int_const(ir, kDkI2, 0, 6);
  TedRec* s = ted_for(ir, kDkStruct, six, 2);
  EXPECT_EQ(s, ted_for(ir, kDkStruct, six, 2));
  EXPECT_NE(s, ted_for(ir, kDkUnion, six, 2));
  EXPECT_NE(s, ted_for(ir, kDkStruct, six, 4));
  // The requested alignment 8 is lowered to 2 before the lookup, so the struct made above is found
  // again.
  EXPECT_EQ(ted_by_policy(ir, 2, kDkStruct, six, 8), s);
  EXPECT_EQ(ted_by_policy(ir, 5, kDkStruct, six, 0)->align, 1);
  EXPECT_EQ(ted_by_policy(ir, 3, kDkStruct, six, 0)->align, 1);  // default alignment 1 when the byte is 0
}

TEST_F(IrDescriptors, PolicyFourFollowsTheSwitches) {
  const struct {
    bool s1, s2;
    uint8_t align;
  } cases[] = {{false, false, 2}, {true, false, 2}, {true, true, 2}, {false, true, 8}};
  // Only the second switch without the first leaves i8 at its alignment of 8. The types are
  // initialised again for each case because that is where the switches are taken in.
  for (const auto& c : cases) {
    types_ir_init(ir, 0, c.s1, c.s2);
    EXPECT_EQ(ted_by_policy(ir, 4, kDkI8, nullptr, 0)->align, c.align) << c.s1 << c.s2;
  }
}

TEST_F(IrDescriptors, NamesAreUnique) {
  IfnRec* a = intern_name(ir, "hello", 5);
  EXPECT_EQ(a, intern_name(ir, "hello", 5));
  EXPECT_NE(a, intern_name(ir, "hellp", 5));
  EXPECT_NE(a, intern_name(ir, "hell", 4));
  // Names end at the first null even when the given length goes further, so both calls mean "ab".
  // String constants, in contrast, count every byte.
  EXPECT_EQ(intern_name(ir, "ab\0x", 4), intern_name(ir, "ab\0y", 4));
  EXPECT_STREQ(a->text(), "hello");
  EXPECT_EQ(a->h.data_kind, kDkChar);
  EXPECT_EQ(ir_record_size(&a->h), 21u);
  size_t listed = 0;
  for (IfnRec* n = ir.names; n; n = reinterpret_cast<IfnRec*>(n->h.link)) ++listed;
  // The four distinct names are hello, hellp, hell and ab; repeated requests add nothing to the
  // list.
  EXPECT_EQ(listed, 4u);
}

// The pools align to 4; records holding pointers must still start on the
// host's pointer alignment whatever came before them.
TEST_F(IrDescriptors, RecordsStartOnTheHostAlignment) {
  // These sizes are multiples of 4 but not of 8, so each one can leave the pool off an 8-byte
  // boundary.
  for (size_t odd : {4u, 12u, 20u}) {
    perm_alloc(pools, odd);
    PudRec* p = proc("P");
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(void*), 0u) << odd;
    // Adding odd gives a new value in each round, which forces a new record instead of finding an
    // old one.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(int_const(ir, kDkI2, 0, 1000 + odd)) % alignof(void*), 0u) << odd;
  }
}

TEST_F(IrDescriptors, ProcedureWalk) {
  EXPECT_EQ(next_procedure(unit, 0, nullptr), nullptr);
  EXPECT_EQ(next_procedure(unit, 1, nullptr), nullptr);
  proc("A");
  PudRec* b = proc("B");
  proc("C");
  EXPECT_EQ(walk(0), "ABC");
  EXPECT_EQ(walk(1), "ABC");
  proc("d", b);
  PudRec* e = proc("e", b);
  proc("f", e);
  // Order 0 visits a parent before its nested procedures. Order 1 visits the nested ones first, so
  // f comes before e, and d, f and e all come before B.
  EXPECT_EQ(walk(0), "ABdefC");
  EXPECT_EQ(walk(1), "AdfeBC");
}

}  // namespace
}  // namespace cc
