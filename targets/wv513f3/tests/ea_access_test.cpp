// EaAccessTable: its shape, which cells share a routine, the bank of every
// (group, column), and the effective addresses the address routines form.
#include <set>

#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/tests/engine_fixture.h"

namespace {

using namespace wv513f3;

SimOperandAccess at(EaOp op, int group, int column) { return EaAccessTable[ea_entry(op, group * 36, column)]; }

constexpr EaOp kReads[] = {EaOp::kReadByte, EaOp::kReadWord, EaOp::kReadLong, EaOp::kAddress};
constexpr EaOp kOwnDefaultRow[] = {EaOp::kReadFar, EaOp::kWriteByte, EaOp::kWriteWord, EaOp::kWriteLong};

TEST(EaTable, NullExactlyAtTheWriteBackColumnsOfTheRowsThatDoNotWrite) {
  int nulls = 0;
  for (int i = 0; i < kEaEntries; ++i) {
    const int op = i / 180, column = i % 36;
    const bool writes = op >= 4 && op <= 6;
    EXPECT_EQ(EaAccessTable[i] == nullptr, column >= 32 && !writes) << i;
    nulls += EaAccessTable[i] == nullptr;
  }
  EXPECT_EQ(nulls, 25 * 4);
}

TEST(EaTable, SharedCellsHoldTheVerySameRoutine) {
  for (int op = 0; op < kEaOps; ++op) {
    const EaOp o = static_cast<EaOp>(op);
    for (int g = 0; g < kEaGroups; ++g) {
      // Bank-independent columns: one routine for the five groups.
      for (int c : {0, 2, 4, 5, 6, 7}) EXPECT_EQ(at(o, g, c), at(o, 0, c)) << op << ' ' << g << ' ' << c;
      for (int c = 24; c <= 27; ++c) EXPECT_EQ(at(o, g, c), at(o, g, c - 8)) << op << ' ' << g << ' ' << c;
      if (g > 0) {
        EXPECT_EQ(at(o, g, 31), at(o, g, 30)) << op << ' ' << g;
      }
    }
    // Column 30 of the default row is the PCB group's in every operation.
    EXPECT_EQ(at(o, 0, 30), at(o, 1, 30)) << op;
  }
  // The default row of the reads and of the address operation holds the
  // routines of the default bank's group.
  for (EaOp o : kReads) {
    for (int c : {8, 9, 12, 13, 16, 17, 20, 21, 28, 29}) EXPECT_EQ(at(o, 0, c), at(o, 2, c)) << int(o) << ' ' << c;
    for (int c : {10, 14, 18, 22}) EXPECT_EQ(at(o, 0, c), at(o, 3, c)) << int(o) << ' ' << c;
    for (int c : {11, 15, 19, 23}) EXPECT_EQ(at(o, 0, c), at(o, 4, c)) << int(o) << ' ' << c;
    EXPECT_EQ(at(o, 0, 31), at(o, 2, 30)) << int(o);
  }
  for (EaOp o : {EaOp::kReadByte, EaOp::kReadWord, EaOp::kReadLong})
    for (int c : {1, 3}) EXPECT_EQ(at(o, 0, c), at(o, 2, c)) << int(o) << ' ' << c;
  // The far-pointer read and the writes have default rows of their own.
  for (EaOp o : kOwnDefaultRow)
    for (int c = 8; c <= 31; ++c) {
      if (c == 30) continue;
      for (int g = 1; g < kEaGroups; ++g) EXPECT_NE(at(o, 0, c), at(o, g, c)) << int(o) << ' ' << c;
    }
  // The address operation's direct columns: one constant routine each for
  // all five groups.
  for (int c = 0; c < 8; ++c)
    for (int g = 1; g < kEaGroups; ++g) EXPECT_EQ(at(EaOp::kAddress, g, c), at(EaOp::kAddress, 0, c));
}

TEST(EaTable, CellsThatOwnARoutineHaveDifferentOnes) {
  std::set<int> owners;
  std::set<SimOperandAccess> routines;
  for (int i = 0; i < kEaEntries; ++i) {
    if (!EaAccessTable[i]) continue;
    owners.insert(ea_owner(i));
    routines.insert(EaAccessTable[i]);
  }
  EXPECT_EQ(owners.size(), routines.size());
}

// ---- The address routines.

class EffectiveAddress : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Cpu& c = m().cpu;
    c.pcb = 0x11;
    c.dtb = 0x22;
    c.adb = 0x33;
    c.ssb = 0x44;
    c.usb = 0x55;
    write_ps(m(), 0x20);  // S: the system stack
  }
  void set_rw(int j, uint16_t v) {
    m().cpu.register_bank[2 * j] = static_cast<uint8_t>(v);
    m().cpu.register_bank[2 * j + 1] = static_cast<uint8_t>(v >> 8);
  }
  uint16_t rw(int j) { return static_cast<uint16_t>(m().cpu.register_bank[2 * j] | m().cpu.register_bank[2 * j + 1] << 8); }
  uint32_t address(int group, int column, int32_t field = 0) {
    DecodedInsn e{};
    e.operand_address = field;
    const OperandResult r = at(EaOp::kAddress, group, column)(&m(), &e, 0xFFFFFFFF);
    EXPECT_EQ(r.wait, 0u);
    return static_cast<uint32_t>(r.value);
  }
};

enum Bank : uint8_t { P = 0x11, D = 0x22, A = 0x33, S = 0x44 };

// The bank of every group and ea column as the instruction set gives it.
constexpr Bank kBanks[32][5] = {
    {}, {}, {}, {}, {}, {}, {}, {},
    {D, P, D, A, S}, {D, P, D, A, S}, {A, P, D, A, S}, {S, P, D, A, S},  // @RW0 - @RW3
    {D, P, D, A, S}, {D, P, D, A, S}, {A, P, D, A, S}, {S, P, D, A, S},  // @RW0+ - @RW3+
    {D, P, D, A, S}, {D, P, D, A, S}, {A, P, D, A, S}, {S, P, D, A, S},  // @RW0+disp8 - @RW3+disp8
    {D, P, D, A, S}, {D, P, D, A, S}, {A, P, D, A, S}, {S, P, D, A, S},  // @RW4+disp8 - @RW7+disp8
    {D, P, D, A, S}, {D, P, D, A, S}, {A, P, D, A, S}, {S, P, D, A, S},  // @RW0+disp16 - @RW3+disp16
    {D, P, D, A, S}, {D, P, D, A, S}, {P, P, D, A, S}, {D, P, D, A, S},  // @RW0+RW7, @RW1+RW7, @PC+disp16, addr16
};

TEST_F(EffectiveAddress, EveryGroupAndColumnTakesItsBank) {
  for (int g = 0; g < kEaGroups; ++g)
    for (int c = 8; c < 32; ++c) EXPECT_EQ(address(g, c) >> 16, kBanks[c][g]) << g << ' ' << c;
  for (int g = 0; g < kEaGroups; ++g)
    for (int c = 0; c < 8; ++c) EXPECT_EQ(address(g, c), 0x180u + 16 * c) << g << ' ' << c;
}

TEST_F(EffectiveAddress, OffsetsWrapWithinTheBank) {
  set_rw(0, 0xFFFF);
  EXPECT_EQ(address(0, 12), 0x22FFFFu);  // @RW0+
  EXPECT_EQ(rw(0), 0x0001);
  set_rw(0, 0xFFF0);
  EXPECT_EQ(address(0, 16, 0x20), 0x220010u);  // @RW0+disp8
  set_rw(1, 0);
  EXPECT_EQ(address(0, 17, -1), 0x22FFFFu);  // @RW1+disp8
  set_rw(1, 0x8000);
  set_rw(7, 0x8001);
  EXPECT_EQ(address(0, 29), 0x220001u);  // @RW1+RW7
  set_rw(2, 0x1234);
  EXPECT_EQ(address(0, 26, 0xFFFF), 0x331233u);  // @RW2+disp16 of -1
  EXPECT_EQ(address(0, 30, 0x12345), 0x112345u);  // @PC+disp16: the field's low bits
  EXPECT_EQ(address(0, 31, 0xABCD), 0x22ABCDu);   // addr16
}

TEST_F(EffectiveAddress, TheStackBankFollowsS) {
  set_rw(3, 0x0100);
  EXPECT_EQ(address(0, 11), 0x440100u);
  write_ps(m(), 0x00);
  EXPECT_EQ(address(0, 11), 0x550100u);
  EXPECT_EQ(address(4, 8), 0x550000u | rw(0));
}

TEST_F(EffectiveAddress, APrefixReplacesTheDefaultBank) {
  set_rw(2, 0x0200);
  EXPECT_EQ(address(0, 10), 0x330200u);  // @RW2: ADB
  EXPECT_EQ(address(2, 10), 0x220200u);  // DTB:
  EXPECT_EQ(address(4, 10), 0x440200u);  // SPB:
  EXPECT_EQ(address(2, 30, 0x0300), 0x220300u);  // DTB: @PC+disp16
  EXPECT_EQ(address(1, 31, 0x0400), 0x110400u);  // PCB: addr16
  // DTB: @RW3+ takes DTB, not the stack bank, and steps RW3.
  set_rw(3, 0x0010);
  EXPECT_EQ(address(2, 15), 0x220010u);
  EXPECT_EQ(rw(3), 0x0012);
  // ADB: @PC+disp16 is the decoded offset in ADB.
  EXPECT_EQ(address(3, 30, 0x1F00), 0x331F00u);
  // DTB: @RW6+disp8 of -2 with RW6 = 1.
  set_rw(6, 1);
  EXPECT_EQ(address(2, 22, -2), 0x22FFFFu);
  // ADB: @RW1+RW7 with RW1 = 0xFFFF, RW7 = 2.
  set_rw(1, 0xFFFF);
  set_rw(7, 2);
  EXPECT_EQ(address(3, 29), 0x330001u);
}

TEST_F(EffectiveAddress, BankRegistersAreReadAtEveryCall) {
  EXPECT_EQ(address(0, 31, 0x0040) >> 16, 0x22u);
  m().cpu.dtb = 0x99;
  EXPECT_EQ(address(0, 31, 0x0040), 0x990040u);
}

}  // namespace
