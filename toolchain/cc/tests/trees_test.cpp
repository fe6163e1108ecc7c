#include "toolchain/cc/parser/trees.h"

#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

class Trees : public ::testing::Test {
 protected:
  void SetUp() override {
    pools_init(run.pools);
    pool_select_temp(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    consts_init(run.ir);
    types_init(run.types, run.ir, run.sw, run.diag);
    trees_init(ts, run.pools, run.ir);
  }
  std::string dump(const TreeNode* n) {
    std::FILE* f = std::tmpfile();
    tree_dump(ts, f, n, 0);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
    std::fclose(f);
    return s;
  }
  CcRun run;
  TreeState ts;
};

TEST_F(Trees, KindsSizeTheirNodes) {
  EXPECT_EQ(kTreeKinds[kNodeSwitch].extra, 6);
  EXPECT_EQ(kTreeKinds[kNodeCase].extra, 4);
  EXPECT_EQ(kTreeKinds[kNodeSymbol].extra, 0);
  EXPECT_EQ(node_size(kNodeSwitch) - node_size(kNodeSymbol), 6 * sizeof(uintptr_t));
  EXPECT_STREQ(kTreeKinds[63].name, "delcaration");
  EXPECT_STREQ(kTreeKinds[111].name, ">>");
  EXPECT_EQ(kTreeKinds[111].fold, kFoldShr);
  EXPECT_EQ(kTreeKinds[112].fold, kFoldShrLogical);
  EXPECT_EQ(kTreeKinds[36].fold, kFoldAdd);
  TreeNode* sw = node_make1(ts, kNodeSwitch, nullptr, nullptr);
  sw->extra()[5] = 42;
  TreeNode* copy = node_copy(ts, sw);
  EXPECT_EQ(copy->extra()[5], 42u);
  EXPECT_EQ(copy->rec_tag, kTagTree);
  EXPECT_EQ(ts.error->node_kind, kNodeError);
}

TEST_F(Trees, ConstantDump) {
  ts.no_addresses = true;
  TreeNode* big = node_make1(ts, kNodeIntConst, run.types.t_int, int_const(run.ir, kDkI8, 1, 0));
  EXPECT_EQ(dump(big), "( integer-constant  {int}   \n    cnst(i8 100000000))");
  TreeNode* small = node_make1(ts, kNodeIntConst, run.types.t_int, int_const(run.ir, kDkI2, 0, 0xFFFF));
  EXPECT_NE(dump(small).find("cnst(i2 -1)"), std::string::npos) << dump(small);
}

TEST_F(Trees, DumpsWithoutAddressesRepeat) {
  auto build = [&] {
    TreeNode* l = node_make1(ts, kNodeIntConst, run.types.t_int, int_const(run.ir, kDkI2, 0, 2));
    TreeNode* r = node_make1(ts, kNodeIntConst, run.types.t_int, int_const(run.ir, kDkI2, 0, 3));
    TreeNode* add = node_make(ts, 36, run.types.t_int, l, r);
    add->nflags = kFlagX | kFlagF;
    add->nflags2 = kFlag2G;
    return add;
  };
  ts.no_addresses = true;
  const std::string a = dump(build()), b = dump(build());
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.find(":$"), std::string::npos);
  EXPECT_NE(a.find("( binary+ xgf {int}"), std::string::npos) << a;
  ts.no_addresses = false;
  EXPECT_NE(dump(build()), dump(build()));
  EXPECT_EQ(dump(ts.error), "");
  const int not_a_node[16] = {};
  EXPECT_EQ(dump(reinterpret_cast<const TreeNode*>(not_a_node)), "not expr\n");
}

}  // namespace
}  // namespace cc
