/*
 * Checks the bytes that enter_write_by_type leaves in the fake target's memory and registers. on()
 * resets the target, sets its byte order and bit-field numbering and binds it; a test then builds
 * an EvalResult for the place and a typed_value for the number, writes, and reads the target back.
 * A refused write returns -1 and its reason is the first error in the list. The target is shared
 * state, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/value_types.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/float_values.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/values/typed_values.h"

namespace {

class ValueWriters : public ::testing::Test {
 protected:
  void SetUp() override { on(0, 0); }
  void TearDown() override { fake::reset_engine(); }
  static void on(int32_t big_endian, int32_t fields_from_top) {
    fake::reset_engine();
    fake::target().arch[9] = big_endian;
    fake::target().arch[11] = fields_from_top;
    fake::bind();
    value_commands_reset();
  }
  static std::vector<uint8_t>& mem() { return fake::target().memory; }
  // Starts from a plain object at the address and turns it into a structure member; kNoRegister
  // marks it as not held in a register.
  static EvalResult bit_field(uint32_t address, int size, int position, int width) {
    const deb_addr at{address, 0, 0};
    EvalResult o = exam_object_at(&at);
    o.is_symbol = true;
    o.info.kind = kSymMember;
    o.info.base_type = kBaseBitField;
    o.info.size = size;
    o.info.bit_position = position;
    o.info.bit_width = width;
    o.info.reg = kNoRegister;
    return o;
  }
};

TEST_F(ValueWriters, ABitFieldKeepsTheOtherBitsOfItsContainer) {
  // A 3-bit field at position 2 of a 2-byte container takes 9 as 1.
  struct Case {
    int32_t big_endian, from_top;
    uint8_t low, high;  // the container's bytes at 1000 and 1001 afterwards
  };
  // 9 is 1001 in binary and keeps its low three bits, 001. From the bottom the field is bits 2 to
  // 4: FFFF becomes FFE3 with the field cleared and FFE7 with 1 in it. From the top its lowest bit
  // is 16 - 2 - 3 = 11, which gives C7FF and then CFFF.
  const Case cases[] = {
      {0, 0, 0xE7, 0xFF},  // 0xFFE7 stored low byte first
      {1, 0, 0xFF, 0xE7},
      {0, 1, 0xFF, 0xCF},  // counted from the top: bits 11-13
      {1, 1, 0xCF, 0xFF},
  };
  for (const Case& c : cases) {
    on(c.big_endian, c.from_top);
    mem()[0x1000] = 0xFF, mem()[0x1001] = 0xFF;
    const EvalResult o = bit_field(0x1000, 2, 2, 3);
    const typed_value nine = int_value(9, 4, true);
    ASSERT_EQ(enter_write_by_type(&o, kExamBitField, &nine), 0);
    EXPECT_EQ(mem()[0x1000], c.low) << c.big_endian << c.from_top;
    EXPECT_EQ(mem()[0x1001], c.high) << c.big_endian << c.from_top;
  }
}

TEST_F(ValueWriters, AWordIsWrittenInTheTargetsByteOrder) {
  for (int32_t big : {0, 1}) {
    on(big, 0);
    const deb_addr at{0x2000, 0, 0};
    const EvalResult o = exam_object_at(&at);
    const typed_value v = int_value(0x12345678, 4, false);
    ASSERT_EQ(enter_write_by_type(&o, kExamU16, &v), 0);
    EXPECT_EQ(mem()[0x2000], big ? 0x56 : 0x78);
    EXPECT_EQ(mem()[0x2001], big ? 0x78 : 0x56);
    // Only the low word 5678 is written; the 0 after it shows that 1234 did not spill over.
    EXPECT_EQ(mem()[0x2002], 0);
  }
}

TEST_F(ValueWriters, AFloatingValueIsConvertedToTheSizeWritten) {
  const deb_addr at{0x3000, 0, 0};
  const EvalResult o = exam_object_at(&at);
  typed_value single{};
  int size = 0;
  // A return of 1 is accepted as well as 0.
  ASSERT_EQ(fp_from_text("1.5S0", single.bytes, &size, 4) & ~1, 0);
  single.kind = kValueFloat;
  single.size = uint32_t(size);
  // The four bytes of the single, 00 00 C0 3F, copied as they are would leave 3006 and 3007 at 0.
  ASSERT_EQ(enter_write_by_type(&o, kExamFloat8, &single), 0);
  // 1.5 as a double, low byte first: 00 00 00 00 00 00 F8 3F.
  EXPECT_EQ(mem()[0x3006], 0xF8);
  EXPECT_EQ(mem()[0x3007], 0x3F);
  const typed_value seven = int_value(7, 4, true);
  EXPECT_EQ(enter_write_by_type(&o, kExamFloat8, &seven), -1);
  EXPECT_EQ(err_number_at(0), 273u);
}

TEST_F(ValueWriters, TypesThatCannotBeWrittenWholeAreRefused) {
  const deb_addr at{0x4000, 0, 0};
  const EvalResult o = exam_object_at(&at);
  const typed_value v = int_value(1, 4, false);
  struct Case {
    int type;
    uint32_t error;
  };
  for (const Case& c : {Case{kExamU128, 273}, Case{kExamS128, 273}, Case{kExamStruct, 274}, Case{kExamUnion, 274}}) {
    err_clear();
    EXPECT_EQ(enter_write_by_type(&o, c.type, &v), -1) << c.type;
    EXPECT_EQ(err_number_at(0), c.error) << c.type;
  }
  const typed_value f = [] {
    typed_value x{};
    x.kind = kValueFloat;
    x.size = 4;
    return x;
  }();
  err_clear();
  EXPECT_EQ(enter_write_by_type(&o, kExamBit, &f), -1);
  EXPECT_EQ(err_number_at(0), 273u);
  // None of the refusals may leave part of a value behind.
  EXPECT_EQ(mem()[0x4000], 0);
}

TEST_F(ValueWriters, ABitInARegisterChangesThatBitAlone) {
  // Register A (number 0) holds the bit variable.
  const deb_addr none{0, 0, 0};
  EvalResult o = exam_object_at(&none);
  o.is_symbol = true;
  o.info.kind = kSymVariable;
  o.info.base_type = kBaseBit;
  o.info.storage = kStorageRegister;
  o.info.reg = 0;
  fake::target().regs[0] = 0xF0F0;
  const typed_value one = int_value(1, 1, false), zero = int_value(0, 1, false);
  o.info.bit_position = 0;
  ASSERT_EQ(enter_write_by_type(&o, kExamBit, &one), 0);
  o.info.bit_position = 4;
  ASSERT_EQ(enter_write_by_type(&o, kExamBit, &zero), 0);
  // Setting bit 0 turns F0F0 into F0F1, and clearing bit 4 then gives F0E1.
  EXPECT_EQ(fake::target().regs[0], 0xF0E1u);
  // Position 32 lies just past bit 31, the last of a 32-bit register.
  o.info.bit_position = 32;
  EXPECT_EQ(enter_write_by_type(&o, kExamBit, &one), -1);
  EXPECT_EQ(err_number_at(0), 15u);
}

}  // namespace
