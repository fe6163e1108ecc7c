#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/common/ir/ir_operations.h"

namespace cc {
namespace {

struct SizeCase {
  uint8_t kind;
  uint16_t code;
  uint32_t count;  // written as the kind's count field
  uint32_t size;
};

TEST(IrRecords, SizesFollowTheKindRules) {
  const SizeCase cases[] = {
      {kKindUld, 0, 3, 40},  {kKindSfd, 0, 2, 20},  {kKindSzd, 0, 3, 28},  {kKindSst, 0, 1, 32},
      {kKindIfn, 0, 5, 21},  {kKindBtl, 0, 4, 48},  {kKindPud, 0, 9, 264}, {kKindHdi, 0, 0, 30},
      {kKindLgh, 1, 0, 36},  {kKindLgh, 23, 0, 44}, {kKindLgh, 138, 0, 28}, {kKindLgh, 326, 0, 52},
      {kKindSta, 0, 0, 16},  {kKindLen, 0, 0, 44},
  };
  for (const SizeCase& c : cases) {
    alignas(8) unsigned char buf[64] = {};
    auto* r = reinterpret_cast<IrRecord*>(buf);
    r->kind = c.kind;
    r->code = c.code;
    if (c.kind == kKindUld || c.kind == kKindSfd)
      reinterpret_cast<IrCount32*>(buf)->count = c.count;
    else
      reinterpret_cast<IrCount16*>(buf)->count = static_cast<uint16_t>(c.count);
    EXPECT_EQ(ir_record_size(r), c.size) << ir_kind_table_name(r) << " " << c.count;
  }
}

TEST(IrRecords, KindsWithoutSizeEndTheRun) {
  for (uint8_t kind : {uint8_t{kKindMrd}, uint8_t{kKindAsd}, uint8_t{200}, uint8_t{0}}) {
    IrRecord r{};
    r.kind = kind;
    EXPECT_EXIT(ir_record_size(&r), ::testing::ExitedWithCode(3), "abnormal program termination");
  }
}

TEST(IrRecords, Names) {
  EXPECT_STREQ(ir_kind_name(200), "unknown");
  EXPECT_STREQ(ir_kind_name(54), "unknown");
  EXPECT_STREQ(ir_kind_name(105), "unknown");
  EXPECT_STREQ(ir_kind_name(111), "lgh");
  EXPECT_STREQ(ir_kind_name(153), "ice");
  IrRecord r{};
  r.kind = 111;
  EXPECT_STREQ(ir_kind_table_name(&r), "gen");
  r.kind = 54;
  EXPECT_STREQ(ir_kind_table_name(&r), "sta");
  r.kind = 49;
  EXPECT_STREQ(ir_kind_table_name(&r), "unknown");
  EXPECT_STREQ(data_kind_name(24), "cc");
  EXPECT_STREQ(data_kind_name(25), "unknown");
  EXPECT_STREQ(storage_class_name(33), "GOT_base");
  EXPECT_STREQ(storage_class_name(22), "unknown");
  EXPECT_STREQ(var_kind_name(8), "fort_local");
  EXPECT_STREQ(proc_kind_name(3), "internalfunction");
  EXPECT_STREQ(proc_kind_name(0), "unknown");
}

TEST(IrRecords, DataKindsMatchTheTarget) {
  EXPECT_EQ(kDataKinds[kDkI4].size, 4);
  EXPECT_EQ(kDataKinds[kDkI4].align, 2);
  EXPECT_EQ(kDataKinds[kDkR16].size, 8);
  EXPECT_EQ(kDataKinds[kDkR16].align, 4);
  EXPECT_EQ(kDataKinds[kDkU2].cls, 0xA5);
  EXPECT_EQ(kDataKinds[kDkR8].cls, 0x89);
  EXPECT_EQ(kDataKinds[kDkC16].cls2, 2);
  EXPECT_EQ(kDataKinds[kDkChar].cls2, 1);
}

TEST(OperationTable, UnusedCodesHaveNoNameAndFlagF0) {
  size_t named = 0;
  for (size_t code = 0; code < kOperationCodes; ++code) {
    const OperationEntry& e = kOperations[code];
    if (e.name) {
      ++named;
      EXPECT_NE(e.flags, kOpUnused) << code;
      EXPECT_EQ(e.record_size, 28 + 4 * e.operands) << e.name;
    } else {
      EXPECT_EQ(e.flags, kOpUnused) << code;
    }
  }
  EXPECT_EQ(named, 2 * kOperationRowCount);  // and the second code set
  EXPECT_STREQ(operation_name(0), "unknown");
  EXPECT_STREQ(operation_name(1023), "unknown");
  EXPECT_STREQ(operation_name(4096), "unknown");
}

TEST(OperationTable, VectorFormsAreTheScalarCodePlus256) {
  for (const OperationRow& r : kOperationRows) {
    EXPECT_STREQ(kOperations[r.code + kSecondCodeSet].name, r.name);
    if (r.code < 256) continue;
    ASSERT_EQ(r.name[0], 'v') << r.code;
    const char* scalar = kOperations[r.code - 256].name;
    // vlcp and vstx take the codes of strlpe and addr; vrc, vma and vmsb
    // have no scalar form.
    if (scalar && r.code != 260 && r.code != 261) {
      EXPECT_STREQ(r.name + 1, scalar) << r.code;
    }
  }
}

// The flags and operand counts the phases test, by name.
struct OpCase {
  const char* name;
  uint8_t flags;
  uint8_t operands;
};

TEST(OperationTable, FlagsAndOperandCountsThePhasesRelyOn) {
  const OpCase cases[] = {
      {"return", kOpJump, 0},        {"ovcr", kOpValue, 0},        {"cvcr", kOpPlain, 0},
      {"efu", kOpMarker, 0},         {"cont", kOpMarker, 0},       {"goto", kOpJump, 1},
      {"goext", kOpJump, 1},         {"sid", kOpMarker, 1},        {"getdfa", kOpValue, 1},
      {"getifl", kOpValue, 1},       {"setdan", kOpValue, 1},      {"loct", kOpValue, 1},
      {"rstgr0", kOpValue, 1},       {"rstgr1", kOpValue, 1},      {"load", kOpValue, 2},
      {"store", kOpValue, 2},        {"move", kOpValue, 2},        {"abs", kOpValue, 2},
      {"sqrt", kOpValue, 2},         {"cnot", kOpValue, 2},        {"addr", kOpAddress, 2},
      {"asub", kOpAddress, 2},       {"addrb", kOpAddress, 2},     {"add", kOpValue, 3},
      {"shftra", kOpValue, 3},       {"lt", kOpCompare, 3},        {"ne", kOpCompare, 3},
      {"blt", kOpCompareBranch, 3},  {"bcne", kOpCompareBranch, 3}, {"bbtesteq", kOpBitTest, 3},
      {"bbmasknz", kOpBitMaskBranch, 3}, {"select", kOpValue, 4},  {"addrssu", kOpValue, 4},
      {"selectgt", kOpValue, 5},     {"selecteq", kOpValue, 5},    {"callpe", kOpCall, 3},
      {"callfl", kOpCallFl, 2},      {"noopt", kOpBarrier, 2},     {"opi", kOpBarrier, 2},
      {"asmst", kOpBarrier, 2},      {"vload", kOpPlain, 4},       {"vstrpr", kOpPlain, 5},
      {"vrc", kOpPlain, 5},          {"vmsb", kOpPlain, 5},        {"vconv", kOpPlain, 6},
      {"vcmove", kOpPlain, 6},       {"vclt", kOpVectorCompare, 6}, {"vcne", kOpVectorCompare, 6},
  };
  for (const OpCase& c : cases) {
    const OperationRow* row = nullptr;
    for (const OperationRow& r : kOperationRows)
      if (std::strcmp(r.name, c.name) == 0) row = &r;
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->flags, c.flags) << c.name;
    EXPECT_EQ(row->operands, c.operands) << c.name;
  }
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

const OperationEntry& op(const char* name) {
  for (const OperationEntry& e : kOperations)
    if (e.name && std::strcmp(e.name, name) == 0) return e;
  ADD_FAILURE() << name << " is not in the table";
  static const OperationEntry none{};
  return none;
}

// The optimiser's stages test the table per code: which codes are markers,
// transfers, calls and compare-and-branch forms, and how many operands the
// codes they build or take apart have.
TEST(OperationTable, TheOptimiserFindsWhatItTestsFor) {
  // Markers are exactly sid, efu and cont: a "real" operation is any other.
  for (size_t code = 0; code < kSecondCodeSet; ++code) {
    const OperationEntry& e = kOperations[code];
    if (!e.name) continue;
    const bool marker = !std::strcmp(e.name, "sid") || !std::strcmp(e.name, "efu") || !std::strcmp(e.name, "cont");
    EXPECT_EQ((e.flags & kOpBitMarker) != 0, marker) << e.name;
    // An operand count with bit 3 set stops the operation constructor.
    EXPECT_LT(e.operands, 8) << e.name;
  }
  // A loop's closing branch, a block's two-way branch and the transfers the
  // branch-deletion stage meets are found by the transfer bit: bct among
  // them, since that stage derives a closing test from the first bct it
  // meets as a transfer.
  for (const char* name : {"goto", "blt", "ble", "beq", "bge", "bgt", "bne", "bct", "bbtesteq", "bbtestne",
                           "btstbeq", "btstbne", "gotbl", "goadr", "goext", "goalt", "return", "stop"})
    EXPECT_TRUE(op(name).flags & kOpBitControl) << name;
  // btest gives a value: a block holding it and its branch has one transfer.
  EXPECT_FALSE(op("btest").flags & kOpBitControl);
  // The true-ratio prediction takes compare-and-branch forms of three
  // operands by the compare and transfer bits together.
  for (const char* name : {"blt", "ble", "beq", "bge", "bgt", "bne"}) {
    EXPECT_EQ(op(name).flags & (kOpBitControl | kOpBitCompare), kOpBitControl | kOpBitCompare) << name;
    EXPECT_EQ(op(name).operands, 3) << name;
  }
  EXPECT_FALSE(op("bct").flags & kOpBitCompare);
  EXPECT_FALSE(op("goto").flags & kOpBitCompare);
  // Calls: the no-return and referenced-procedure marks, the latch check
  // and the if-streamlining movability test look for the call bit.
  for (const char* name : {"callpe", "callfl"}) EXPECT_TRUE(op(name).flags & kOpBitCall) << name;
  for (const char* name : {"load", "store", "add", "goto", "blt", "bct", "sid"})
    EXPECT_FALSE(op(name).flags & kOpBitCall) << name;
  // Operands the stages index directly: bct v, v, L is lowered to
  // sub v, v, one and bgt L, v, zero (or ble when unrolled); the common
  // expressions compare load and store by their address operand and the
  // commutative codes by operands 2 and 3.
  const struct {
    const char* name;
    uint8_t operands;
  } counts[] = {{"bct", 3},  {"sub", 3}, {"bgt", 3}, {"ble", 3},   {"load", 2}, {"store", 2}, {"add", 3},
                {"mult", 3}, {"dprod", 3}, {"max", 3}, {"min", 3}, {"and", 3},  {"or", 3},    {"exor", 3},
                {"conv", 2}, {"addr", 2}, {"addrb", 2}, {"callpe", 3}, {"sid", 1}, {"efu", 0},  {"cont", 0}};
  for (const auto& c : counts) EXPECT_EQ(op(c.name).operands, c.operands) << c.name;
  // The second code set answers the same.
  EXPECT_EQ(kOperations[174 + kSecondCodeSet].flags, op("bct").flags);
}

}  // namespace
}  // namespace cc
