// The line assembler over the fake target (whose chip code decides the
// extended forms): the lines and bytes the instruction set gives, its
// refusals, and the bounds of its fields.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "debugger/engine/errors.h"
#include "debugger/engine/lineasm/line_asm.h"
#include "debugger/engine/runhooks/run_hooks.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/text/numbers.h"

namespace {

// One line to assemble, with the chip code and address it is assembled for. The chip matters: "ASR
// A,#3" is refused with chip 0 and gives 6F 2A 03 with chip 66.
struct Case {
  int chip;
  uint32_t address;
  const char* line;
  const char* bytes;  // or the error as "E3"
};

// Turns the outcome into one string that a table row can hold: the bytes in hex, as "BA 05", or on
// refusal "E" and the error number. "E-" stands for a refusal that recorded no error, which
// matches no row. The error list is emptied first, so that the number read belongs to this line.
std::string assemble(int chip, uint32_t address, const char* line) {
  fake::target().chip = chip;
  err_clear();
  // Eight bytes hold the longest result in the table, the seven of MOVM between two banked
  // addresses.
  uint8_t b[8];
  int n = 0;
  if (asm_line_at(line, address, b, &n) != 0) {
    char e[16];
    std::snprintf(e, sizeof e, err_count() ? "E%u" : "E-", err_count() ? err_number_at(0) : 0u);
    return e;
  }
  std::string s;
  // Room for a blank, two hex digits and the terminator.
  char h[4];
  for (int i = 0; i < n; ++i) {
    std::snprintf(h, sizeof h, "%s%02X", i ? " " : "", b[i]);
    s += h;
  }
  return s;
}

// Sets the radix to 10 because rows write plain decimal displacements: "+300" must become 2C 01,
// which is 0x012C. The tests share the global engine, hence the reset before and after.
class LineAssembler : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
    radix_set(10);
  }
  void TearDown() override { fake::reset_engine(); }
};

// clang-format off
constexpr Case kCases[] = {
    {0, 0x1000, "MOV A,R0", "80"},
    {0, 0x1000, "MOV A,R3", "83"},
    {0, 0x1000, "MOVW A,R0", "E3"},
    {0, 0x1000, "MOVW A,@RW2+5", "BA 05"},
    {0, 0x1000, "MOVW A,@RW2+300", "73 9A 2C 01"},
    {0, 0x1000, "MOVW A,@RW5+300", "E3"},
    {0, 0x1000, "MOV A,@RW1-2", "72 91 FE"},
    {0, 0x1000, "MOVW A,@SP+4", "E3"},
    {0, 0x1000, "JMP @@PC+2", "73 1E 02 00"},
    {0, 0x1000, "ADDSP #0x10", "17 10"},
    {0, 0x1000, "ADDSP #0x100", "1F 00 01"},
    {0, 0x1000, "ADDSP #-2", "1F FE FF"},
    {0, 0x1000, "ADD A,#0x12", "30 12"},
    {0, 0x1000, "MOV @RW0+3,#7", "71 D0 03 07"},
    {0, 0x1000, "MOVW RW3,@RW1+2", "7B 71 02"},
    {0, 0x1000, "BRA 0x1010", "60 0E"},
    {0, 0x1000, "BRA 0x1082", "E3"},
    {0, 0x1000, "BRA 0x1081", "60 7F"},
    {0, 0x1000, "BRA 0x21000", "E3"},
    {0, 0x1000, "JMP @@RW1", "73 09"},
    {0, 0x1000, "CALL @RW4", "73 24"},
    // @RW0-@RW3 as code addresses, although they are names of their own.
    {0, 0x1000, "JMP @RW1", "73 01"},
    {0, 0x1000, "CALL @RW3", "73 23"},
    {0, 0x1000, "MOVS ,PCB", "6E 04"},
    {0, 0x1000, "MOVS", "6E 05"},
    {0, 0x1000, "MOVS PCB", "6E 01"},
    {0, 0x1000, "MOVSI ,PCB", "6E 04"},
    {0, 0x1000, "SETB S:0x20:8", "E15"},
    {0, 0x1000, "SETB S:0x20:", "E15"},
    {0, 0x1000, "CLRB I:0x120:1", "E3"},
    {0, 0x1000, "CLRB S:0x120:1", "6C 49 20"},
    {0, 0x1000, "CLRB I:0x20:3", "6C 43 20"},
    {0, 0x1000, "PUSHW RW0,RW2,RW7", "4F 85"},
    {0, 0x1000, "PUSHW RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7", "4F FF"},
    {0, 0x1000, "PUSHW RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7,RW0", "E3"},
    {0, 0x1000, "PUSHW RW0,#1", "E3"},
    {0, 0x1000, "PUSHW A,RW1", "E3"},
    {0, 0x1000, "MOVL A,0x12345", "E3"},
    {0, 0x1000, "MOV A,0x12345", "52 45 23"},
    {0, 0x1000, "MOV A,R3 ", "83"},
    {0, 0x1000, "  mov   a , @ rw1 + 2 ", "72 91 02"},
    {0, 0x1000, "NOP  ", "00"},
    {0, 0x1000, "FOO A", "E3"},
    {0, 0x1000, "CBNE @RW0+3,#0x55,0x1010", "70 F0 03 55 0B"},
    {0, 0x1000, "CBNE A,#3", "E3"},
    {0, 0x1000, "CBNE A,#3,#4", "E3"},
    {0, 0x1000, "BBS 0x1234:7,0x0FF0", "6C BF 34 12 EB"},
    {0, 0x1000, "DBNZ R0,0x1010", "74 E0 0D"},
    {0, 0x1000, "MOVW @RW0,#0x1234", "73 C8 34 12"},
    {0, 0x1000, "ADDL A,#0x10000", "18 00 00 01 00"},
    {0, 0x1000, "CALLP 0x20000", "65 00 00 02"},
    {0, 0x1000, "BLO 0x1000", "F2 FE"},
    {0, 0x1000, "BC 0x1000", "F2 FE"},
    {0, 0x1000, "SHLW A", "0C"},
    {0, 0x1000, "XCHW A,T", "1E"},
    {0, 0x1000, "MOV @AL,AH", "6F 15"},
    {0, 0x1000, "MOV @A,T", "6F 15"},
    {0, 0x1000, "MOVN A,#0x1F", "DF"},
    {0, 0x1000, "MOV R2,@RW0+1", "7A 50 01"},
    {0, 0x1000, "MOVW A,@RL1+4", "6F 4A 04"},
    {0, 0x1000, "MOVX A,R5", "B5"},
    {0, 0x1000, "MOV A,I:0x30", "50 30"},
    {0, 0x1000, "MOVW I:0x30,#0x1234", "56 30 34 12"},
    {0, 0x1000, "MOV A,@RW0+RW7", "72 9C"},
    {0, 0x1000, "ASR A,#3", "E3"},
    {66, 0x1000, "ASR A,#3", "6F 2A 03"},
    {66, 0x1000, "MOVW A,@SP+4", "6F 62 04"},
    {66, 0x1000, "MOVM PCB:0x1111,DTB:0x2222,#5", "6E 41 11 11 22 22 05"},
    {66, 0x1000, "MOVM 0x1234,@RW0+3,#5", "6D 30 34 12 03 05"},
    {66, 0x1000, "MOVP A,0x20000", "6F 68 00 00 02"},
    {66, 0x1000, "MOVP @A,R2", "6F 82"},
    {0, 0x1000, "MUL A", "E3"},
    {70, 0x1000, "MUL A", "6F 78"},
    {70, 0x1000, "MOVM PCB:0x1111,DTB:0x2222,#5", "E3"},
    {66, 0x1000, "MOVW SPCU,#0x1234", "6F 56 34 12"},
    {0, 0x1000, "MOVW SPCU,#0x1234", "E3"},
};
// clang-format on

TEST_F(LineAssembler, LinesGiveTheirBytesOrTheirErrors) {
  // Branch rows show how the displacement counts from the end of the instruction: BRA at 0x1000 is
  // two bytes long, so 0x1081 gives 7F, the furthest forward, and 0x1082 is refused. BBS takes
  // five bytes, so 0x0FF0 lies 0x15 back and gives EB. In PUSHW each register sets its bit, RW0,
  // RW2 and RW7 making 85, and a ninth operand is refused even when it repeats a register.
  for (const Case& c : kCases) EXPECT_EQ(assemble(c.chip, c.address, c.line), c.bytes) << c.line;
}

// This entry takes the address as a deb_addr and reports failure as -1 with error 3. The NOP that
// follows shows that the refusal leaves nothing behind that would stop the next line.
TEST_F(LineAssembler, TheCheckedEntryRefusesAnEmptyLine) {
  uint8_t b[8];
  int n = 0;
  const deb_addr at{0x1000, 0, 0};
  EXPECT_EQ(asm_line_checked("", &at, b, &n), -1);
  EXPECT_EQ(err_number_at(0), 3u);
  err_clear();
  // Fatal, since the length is only meaningful after success.
  ASSERT_EQ(asm_line_checked("NOP", &at, b, &n), 0);
  EXPECT_EQ(n, 1);
}

}  // namespace
