/*
 * Checks reads and writes through the register cache, where one target register can appear as a
 * whole, as a field, or joined with a bank register into a 24-bit address. Tests set the target's
 * registers directly through reg(), read them back by name, and compare the logged writes. Because
 * reg() bypasses the cache, a test that changes a register after a read calls reg_forget() before
 * reading again. In the log the register number is decimal and the value hexadecimal.
 */
#include "debugger/engine/registers/register_cache.h"

#include <gtest/gtest.h>

#include <cstring>

#include "debugger/core/bindings/checked_writes.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

class Registers : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
  }
  void TearDown() override { fake::reset_engine(); }
  static uint32_t& reg(int n) { return fake::target().regs[n]; }
  static uint32_t read(const char* name) {
    uint32_t v = 0xDEAD;
    EXPECT_EQ(reg_read(reg_id_of_name(name), &v), 0) << name;
    return v;
  }
};

TEST_F(Registers, FieldsOfPsReadMaskedAndShifted) {
  // 0xE1 has bit 0 set and bit 1 clear, hence C is 1 and V is 0. ILM is the top three bits: 0xE000
  // shifted right by 13 is 7.
  reg(5) = 0x00E1;
  EXPECT_EQ(read("C"), 1u);
  EXPECT_EQ(read("V"), 0u);
  EXPECT_EQ(read("CCR"), 0xE1u);
  reg_forget();
  reg(5) = 0xE000;
  EXPECT_EQ(read("ILM"), 7u);
  EXPECT_EQ(reg_id_of_name("nosuch"), kRegEndId);
  EXPECT_EQ(reg_id_of_name("rw4"), 0x2429u);
}

TEST_F(Registers, AFieldIsWrittenIntoItsWholeRegister) {
  reg(5) = 0x0010;
  // The field is merged into the current value: 0x10 with bit 2 set becomes 0x14, and the other
  // flags survive.
  ASSERT_EQ(reg_write(0x2305, 1), 0);
  EXPECT_EQ(fake::calls("RegWrite"), "RegWrite(5,14)");
  fake::target().log.clear();
  // One write to the joined id becomes two on the target, the 16-bit offset first and then the
  // bank byte.
  ASSERT_EQ(reg_write(0x4006, 0xFF1234), 0);
  EXPECT_EQ(fake::calls("RegWrite"), "RegWrite(6,1234); RegWrite(8,FF)");
  EXPECT_EQ(read("IP"), 0xFF1234u);
}

TEST_F(Registers, AByteRegisterShowsInItsWordAndLong) {
  // Register 0x29 is 41 in the log. R0 is its lowest byte, RW4 its low word, RW5 its high word and
  // RL2 the whole of it.
  reg(0x29) = 0x11223344;
  ASSERT_EQ(reg_write(reg_id_of_name("R0"), 0xAB), 0);
  EXPECT_EQ(fake::calls("RegWrite"), "RegWrite(41,112233AB)");
  EXPECT_EQ(read("RW4"), 0x33ABu);
  EXPECT_EQ(read("RL2"), 0x112233ABu);
  EXPECT_EQ(read("RW5"), 0x1122u);
}

TEST_F(Registers, TheStackPointerFollowsTheSFlag) {
  reg(5) = 0x2020;  // S set, RP 0
  reg(3) = 0x0700;  // USP
  reg(4) = 0x0800;  // SSP
  reg(10) = 0x01;   // USB
  reg(11) = 0x02;   // SSB
  reg(0x28) = 0x12340000;  // RW3 = 0x1234
  // With S set the address is SSB and SSP, 0x02 and 0x0800. The user pair would give 0x010700. FP
  // takes the same bank, with RW3 as its offset.
  EXPECT_EQ(read("SP"), 0x020800u);
  EXPECT_EQ(read("FP"), 0x021234u);
  deb_addr a{};
  ASSERT_EQ(reg_get_addr(0x6003, &a), 0);
  EXPECT_EQ(a.address, 0x020800u);
  fake::target().log.clear();
  ASSERT_EQ(reg_write(0x6003, 0x030900), 0);
  EXPECT_EQ(fake::calls("RegWrite"), "RegWrite(4,900); RegWrite(11,3)");
}

TEST_F(Registers, AddressesOfRegisters) {
  reg(6) = 0x1234;
  reg(8) = 0xFE;
  deb_addr a{};
  ASSERT_EQ(reg_get_addr(6, &a), 0);
  EXPECT_EQ(a.address, 0xFE1234u);
  // A flag has no address, so the call fails and records error 13.
  EXPECT_EQ(reg_get_addr(0x2305, &a), -1);
  EXPECT_EQ(err_number_at(0), 13u);
  reg(5) = 0x0200;  // RP 2
  reg_forget();
  // The bank starts at 0x180 plus 0x10 times RP, so RP 2 gives 0x1A0, and this register lies 6
  // bytes in.
  ASSERT_EQ(reg_bank_addr(0x2328, &a), 0);
  EXPECT_EQ(a.address, 0x1A6u);
  reg(5) = 0;
  reg_forget();
  ASSERT_EQ(reg_bank_addr(0x2829, &a), 0);
  EXPECT_EQ(a.address, 0x188u);
  // A register outside the bank is reported with 1, apart from the -1 of a failure.
  EXPECT_EQ(reg_bank_addr(0x0005, &a), 1);
}

TEST_F(Registers, TheProgramCounterOfAStopIsReadWithoutTheTarget) {
  ASSERT_EQ(reg_read_all(), 0);
  // Forgetting the cache leaves the full program counter as the only source for PC, PCB and IP.
  // Reading A then costs exactly one refill.
  reg_forget();
  reg_set_full_pc(0xFF0102);
  const int before = fake::target().read_alls;
  EXPECT_EQ(read("PC"), 0x0102u);
  EXPECT_EQ(read("PCB"), 0xFFu);
  EXPECT_EQ(read("IP"), 0xFF0102u);
  EXPECT_EQ(fake::target().read_alls, before);
  EXPECT_EQ(read("A"), 0u);
  EXPECT_EQ(fake::target().read_alls, before + 1);
}

TEST_F(Registers, AMemoryWriteIntoTheRegisterBankReadsTheRegistersAgain) {
  reg(5) = 0x0100;  // RP 1: the bank at 0x190-0x19F
  const uint8_t bytes[4] = {0x12, 0x34, 0x56, 0x78};
  // Width 0 counts bytes and width 1 words. Two bytes at 0x18D end at 0x18F, short of the bank,
  // while two words there end at 0x191 and reach it.
  struct Case {
    uint32_t address;
    int32_t width;
    uint16_t count;
    bool refills;
  } cases[] = {
      // A length equal to the distance to the bank counts as reaching it.
      {0x190, 0, 2, true}, {0x18E, 0, 2, true},  {0x18D, 0, 2, false}, {0x18F, 0, 2, true},
      {0x18D, 1, 2, true}, {0x1A0, 0, 1, false}, {0x19F, 0, 1, true},
  };
  for (const Case& c : cases) {
    const int before = fake::target().read_alls;
    const deb_addr a{c.address, 0, 0};
    ASSERT_EQ(DebWriteMemoryChecked(&a, c.width, c.count, bytes), 0);
    EXPECT_EQ(fake::target().read_alls > before, c.refills) << std::hex << c.address;
  }
}

TEST_F(Registers, ARegisterWriteTellsTheTargetThatMemoryChanged) {
  for (int32_t n : {13, 23, 42}) {
    fake::target().log.clear();
    ASSERT_EQ(DebWriteRegisterChecked(n, 1), 0);
    EXPECT_EQ(fake::calls("ChangeInfSetMemory"), "ChangeInfSetMemory") << n;
  }
  fake::target().log.clear();
  ASSERT_EQ(DebWriteRegisterChecked(14, 1), 0);
  EXPECT_EQ(fake::calls("ChangeInfSetMemory"), "");
}

TEST_F(Registers, StackCheckRegistersNeedTheirChip) {
  EXPECT_EQ(reg_write(0xA00E, 5), -1);
  EXPECT_EQ(err_number_at(0), 16u);
  // Cleared so that the next check cannot pass on the error of the first write.
  err_clear();
  EXPECT_EQ(reg_write(0x000E, 5), -1);
  EXPECT_EQ(err_number_at(0), 16u);
}

TEST_F(Registers, LinesAndFormatters) {
  char ccr[8];
  // 0x24 has bits 5 and 2 set, which are S and Z. The buffer holds seven flags and the terminator.
  reg_fmt_ccr(0x24, ccr);
  EXPECT_STREQ(ccr, "-S--Z--");
  reg(0) = 0x89ABCDEF;
  ASSERT_EQ(reg_ensure(), 0);
  // The name is padded to three columns and the separator adds three more, so the value starts at
  // 6, and its four digits end the line at 10.
  const RegisterLine* line = reg_line_text(reg_row_of_id(0x2100), " = ", 0, nullptr);
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(line->text, "AH  = 89AB");
  EXPECT_EQ(line->value_offset, 6);
  EXPECT_EQ(line->length, 10);
  line = reg_line_text(reg_row_of_id(0x2000), ":", kRegLineDirect, nullptr);
  EXPECT_STREQ(line->text, "AL :CDEF");
  // Only the direct line asked the target; the AH line was served from the cache that reg_ensure()
  // had filled.
  EXPECT_EQ(fake::calls("RegRead"), "RegRead(0)");
}

}  // namespace
