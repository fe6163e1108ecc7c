// The disassembler's texts and lengths on the instructions whose output
// rules are easiest to get wrong, the shortened buffers and the symbol
// texts.
#include <cstring>
#include <string>
#include <vector>

#include "targets/iface/dasm.h"
#include "targets/iface/dasm_print.h"
#include "targets/iface/tests/layer_fixture.h"

namespace {

// One decode and what it must give: the whole text, mnemonic padding included, and the stored
// length. A row needs at least as many bytes as its length, since with fewer the call returns 1
// and an empty text. An unassigned code may carry more: 6C 10 55 has three bytes and length 2.
struct Case {
  int32_t chip;
  uint32_t address;
  std::vector<uint8_t> bytes;
  const char* text;
  int32_t length;
};

// Branch targets count from the end of the instruction and stay in its bank: 60 7F at 0FFFF0 gives
// 0FFFF0 + 2 + 7F, which wraps to 0F0071, and the displacement FA of the five-byte CWBNE at 0
// gives 00FFFF. Displacements print as signed hex, so 80 reads -80 and F0 reads -10. The MOVM
// counts are decimal (10 prints as #16), while other immediates are hex. The mnemonic is padded to
// eight columns even with no operand text after it, as in the empty PUSHW.
const Case kCases[] = {
    {-1, 0, {0x00}, "NOP", 1},
    {-1, 0, {0x0D}, "???", 1},
    {-1, 0, {0x20, 0x12}, "ADD     A,S:12", 2},
    {-1, 0x0F1000, {0x60, 0xFE}, "BRA     0F1000", 2},
    {-1, 0x0FFFF0, {0x60, 0x7F}, "BRA     0F0071", 2},
    {-1, 0x050000, {0x62, 0x34, 0x12}, "JMP     051234", 3},
    {-1, 0, {0x63, 0x56, 0x34, 0x12}, "JMPP    123456", 4},
    {-1, 0, {0x69, 0x20, 0x00}, "INT     FF0020", 3},
    {-1, 0, {0x4F, 0x81}, "PUSHW   RW0,RW7", 2},
    {-1, 0, {0x4F, 0x00}, "PUSHW   ", 2},
    {-1, 0, {0x7B, 0x3F, 0x34, 0x12}, "MOVW    RW1,1234", 4},
    {-1, 0, {0x7A, 0x50, 0x80}, "MOV     R2,@RW0-80", 3},
    {-1, 0, {0x7B, 0x1E, 0x00, 0x80}, "MOVW    RW0,@PC-8000", 4},
    {-1, 0, {0x7B, 0x3B, 0xFF, 0x7F}, "MOVW    RW1,@RW3+7FFF", 4},
    {-1, 0, {0x18, 0x78, 0x56, 0x34, 0x12}, "ADDL    A,#12345678", 5},
    {-1, 0x001000, {0x6C, 0x85, 0x20, 0xFD}, "BBC     I:20:5,001001", 4},
    {-1, 0, {0x6C, 0x10, 0x55}, "???", 2},
    {-1, 0, {0x6C, 0xFB, 0x34, 0x12, 0x00}, "SBBS    1234:3,000005", 5},
    {-1, 0, {0x6E, 0x00}, "MOVSI   PCB,PCB", 2},
    {-1, 0, {0x6E, 0x2B}, "MOVSWI  ADB,SPB", 2},
    {-1, 0, {0x6E, 0xB1}, "SCWEQD  DTB", 2},
    {-1, 0, {0x6E, 0xE3}, "FILSWI  SPB", 2},
    {66, 0, {0x6E, 0x44, 0x34, 0x12, 0x78, 0x56, 0x10}, "MOVM    DTB:1234,PCB:5678,#16", 7},
    {64, 0, {0x6E, 0x44, 0x34, 0x12, 0x78, 0x56, 0x10}, "???", 2},
    {66, 0, {0x6D, 0x00, 0x05}, "MOVM    @A,@RL0,#5", 3},
    {66, 0, {0x6D, 0x30, 0x34, 0x12, 0xF0, 0x09}, "MOVM    1234,@RW0-10,#9", 6},
    {66, 0, {0x6D, 0xFF, 0x34, 0x12, 0x78, 0x56, 0xFF}, "MOVMW   1234,5678,#255", 7},
    {70, 0, {0x6D, 0x00}, "???", 1},
    {70, 0, {0x6F, 0x78}, "MUL     A", 2},
    {64, 0, {0x6F, 0x78}, "???", 2},
    // The operand maps are the same on every chip, the signed forms too.
    {-1, 0, {0x78, 0x48}, "MUL     A,@RW0", 2},
    {-1, 0, {0x78, 0xE1}, "DIVW    A,RW1", 2},
    {66, 0, {0x6F, 0x5D}, "SETSPC", 2},
    {66, 0, {0x6F, 0x23, 0x80}, "MOVX    A,@RL1-80", 3},
    {64, 0, {0x6F, 0x23, 0x80}, "???", 2},
    {66, 0, {0x6F, 0x6B, 0x56, 0x34, 0x12}, "MOVPL   A,123456", 5},
    {-1, 0x020000, {0x70, 0x5F, 0x34, 0x12, 0xCD, 0xAB, 0x05}, "CWBNE   1234,#ABCD,02000C", 7},
    {-1, 0, {0x70, 0x4E, 0xFF, 0xFF, 0xFA}, "CWBNE   @RW2+,#FFFF,00FFFF", 5},
    {-1, 0, {0x71, 0x08}, "JMPP    @@RW0", 2},
    {-1, 0, {0x71, 0x01}, "JMPP    @RL0", 2},
    {-1, 0, {0x73, 0xDF, 0x00, 0x80, 0x34, 0x12}, "MOVW    8000,#1234", 6},
    {-1, 0, {0x74, 0xFC, 0x00}, "DBNZ    @RW0+RW7,000003", 3},
    {-1, 0, {0x04}, "PCB", 1},
    {-1, 0, {0xDA}, "MOVN    A,#A", 1},
};

class Dasm : public LayerTest {};

TEST_F(Dasm, TextsAndLengths) {
  for (const Case& c : kCases) {
    char text[256];
    // With no NUL in the buffer beforehand, the comparison below only ends properly if the call
    // writes its own.
    std::memset(text, 'x', sizeof text);
    int32_t length = -1;
    const int32_t r = wvdi::decode_disasm(c.chip, &c.address, static_cast<uint16_t>(c.bytes.size()), c.bytes.data(),
                                          &length, sizeof text, text);
    EXPECT_EQ(r, 0) << c.text;
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(length, c.length) << c.text;
    // The length decoder gets no byte count, so it has to reach the same length from the code
    // bytes alone.
    EXPECT_EQ(wvdi::DasmInstructionLength(c.chip, c.bytes.data()), c.length) << c.text;
  }
  EXPECT_EQ(errors(), "[]");
}

TEST_F(Dasm, SymbolsNameCodeAddressesButNeverDataAddresses) {
  // 001234 is both the operand of the MOV and the target of the JMP below. Only the JMP may take
  // the name "data"; the MOV keeps its digits. INT looks up its vector address, FF0020 for the
  // operand 0020.
  simrun::stand_ins().symbols = {{0x0F1000, "loop"}, {0x001234, "data"}, {0xFF0020, "vector"}};
  const uint32_t at = 0x0F1000;
  const uint32_t zero = 0;
  struct {
    const uint32_t* address;
    std::vector<uint8_t> bytes;
    const char* text;
  } cases[] = {
      {&at, {0x60, 0xFE}, "BRA     loop"},
      {&zero, {0x52, 0x34, 0x12}, "MOV     A,1234"},
      {&zero, {0x69, 0x20, 0x00}, "INT     vector"},
      {&zero, {0x62, 0x34, 0x12}, "JMP     data"},
  };
  for (const auto& c : cases) {
    char text[64];
    int32_t length = 0;
    EXPECT_EQ(wvdi::decode_disasm(-1, c.address, static_cast<uint16_t>(c.bytes.size()), c.bytes.data(), &length,
                                  sizeof text, text),
              0);
    EXPECT_STREQ(text, c.text);
  }
  // The symbols live outside the fixture object. The checks above are EXPECTs, which carry on
  // after a failure, so this line is still reached.
  simrun::stand_ins().symbols.clear();
}

// A return of 1 means more bytes are needed, and the stored length says how many as far as the
// available ones can tell: 6D alone on chip 66 gives 2, and with 30 after it the ea form is known
// and gives 6.
TEST_F(Dasm, FewerBytesThanTheLengthGiveOneTheLengthAndAnEmptyText) {
  const uint32_t at = 0x050000;
  struct {
    int32_t chip;
    std::vector<uint8_t> bytes;
    int32_t length;
  } cases[] = {
      {-1, {0x62}, 3},        // the opcode alone tells the length
      {-1, {0x62, 0x34}, 3},
      {-1, {0x7B}, 2},        // an ea form: the least it can be
      {-1, {0x6F}, 2},        // a prefix
      {66, {0x6D}, 2},
      {66, {0x6D, 0x30}, 6},
      {64, {0x6E, 0x44}, 2},  // unassigned there, and complete
      {-1, {}, 1},
  };
  for (const auto& c : cases) {
    // Exactly the available bytes, so that a read beyond is caught.
    std::vector<uint8_t> bytes(c.bytes);
    // The old content shows that the short case really writes an empty text instead of leaving the
    // buffer alone.
    char text[16] = "unchanged";
    int32_t length = -1;
    const int32_t r = wvdi::decode_disasm(c.chip, &at, static_cast<uint16_t>(bytes.size()), bytes.data(), &length,
                                          sizeof text, text);
    if (c.length <= static_cast<int32_t>(bytes.size())) {
      EXPECT_EQ(r, 0);
      EXPECT_STREQ(text, "???");
    } else {
      EXPECT_EQ(r, 1);
      EXPECT_STREQ(text, "");
    }
    EXPECT_EQ(length, c.length);
  }
}

TEST_F(Dasm, NullPointersNeitherCrashNorStopAStep) {
  const uint8_t bytes[] = {0x62, 0x34, 0x12};
  // No length, no text, no address: the decode still runs, at address 0.
  EXPECT_EQ(wvdi::decode_disasm(-1, nullptr, sizeof bytes, bytes, nullptr, 16, nullptr), 0);
  char text[16] = "unchanged";
  int32_t length = -1;
  // JMP takes its bank from the instruction's address, so the null address shows up as bank 00 in
  // the text.
  EXPECT_EQ(wvdi::decode_disasm(-1, nullptr, sizeof bytes, bytes, &length, sizeof text, text), 0);
  EXPECT_STREQ(text, "JMP     001234");
  // No bytes: nothing is available, so the least length and an empty text.
  const uint32_t at = 0x050000;
  // The size still says three bytes; the null pointer overrides it.
  EXPECT_EQ(wvdi::decode_disasm(-1, &at, sizeof bytes, nullptr, &length, sizeof text, text), 1);
  EXPECT_EQ(length, 1);
  EXPECT_STREQ(text, "");
  // WvdiDecodeInsLen's way: a length that moves a step on.
  EXPECT_EQ(wvdi::DasmInstructionLength(66, nullptr), 1);
}

TEST_F(Dasm, ATextLongerThanTheBufferIsCutWithItsNulInside) {
  const uint8_t bytes[] = {0x70, 0x5F, 0x34, 0x12, 0xCD, 0xAB, 0x05};
  const uint32_t at = 0x020000;
  const std::string whole = "CWBNE   1234,#ABCD,02000C";
  // The whole text has 25 characters. Size 1 leaves room for the NUL alone, 8 and 9 cut around the
  // end of the mnemonic column, 25 loses just the last character and 26 is the first size that
  // holds everything.
  for (int32_t size : {1, 2, 8, 9, static_cast<int32_t>(whole.size()), static_cast<int32_t>(whole.size() + 1)}) {
    // The four extra characters are guards behind the size passed in and must still be x
    // afterwards.
    std::vector<char> text(static_cast<size_t>(size) + 4, 'x');
    int32_t length = 0;
    EXPECT_EQ(wvdi::decode_disasm(-1, &at, sizeof bytes, bytes, &length, size, text.data()), 0);
    EXPECT_EQ(std::string(text.data()), whole.substr(0, static_cast<size_t>(size - 1))) << size;
    EXPECT_EQ(std::string(text.data() + size, 4), "xxxx") << size;
  }
  // No room at all: nothing is written.
  char untouched = 'x';
  int32_t length = 0;
  // Size 0 leaves no place even for a NUL, yet the decode succeeds and stores its length.
  EXPECT_EQ(wvdi::decode_disasm(-1, &at, sizeof bytes, bytes, &length, 0, &untouched), 0);
  EXPECT_EQ(untouched, 'x');
  EXPECT_EQ(length, 7);
}

TEST_F(Dasm, TheLongestSymbolTextFitsTheWorkText) {
  // The longest operand text there is, with a symbol of the greatest
  // length the debugger writes for its target.
  const std::string symbol(dasm::kSymbolTextMax, 'S');
  // The branch target: 020000 + 7 + 05. The symbol therefore follows 19 characters of mnemonic and
  // operands.
  simrun::stand_ins().symbols = {{0x02000C, symbol}};
  const uint8_t bytes[] = {0x70, 0x5F, 0x34, 0x12, 0xCD, 0xAB, 0x05};
  const uint32_t at = 0x020000;
  std::vector<char> text(4096);
  int32_t length = 0;
  EXPECT_EQ(wvdi::decode_disasm(-1, &at, sizeof bytes, bytes, &length, static_cast<int32_t>(text.size()), text.data()),
            0);
  EXPECT_EQ(std::string(text.data()), "CWBNE   1234,#ABCD," + symbol);
  simrun::stand_ins().symbols.clear();
}

TEST_F(Dasm, AddressTextAppends) {
  simrun::stand_ins().symbols = {{0x123456, "main"}};
  // The buffer must hold a terminated string before the first call, because each call adds at its
  // end. An address without a symbol adds six hex digits.
  char text[dasm::kWorkTextSize] = "at ";
  wvdi::DasmAddressText(0x123456, text);
  wvdi::DasmAddressText(0x00ABCD, text);
  EXPECT_STREQ(text, "at main00ABCD");
  simrun::stand_ins().symbols.clear();
}

// The end is inclusive and is compared with instruction starts. The return value is the distance
// from the end address to the first byte after the last instruction counted: with end 6 the BRA at
// 5 is the last, the next start is 7, and the result is 1.
TEST_F(Dasm, CountStepsWhileTheAddressIsNotAboveTheEnd) {
  // NOP, MOVW RW1,1234 (4), BRA (2), 6F 78 on chip 70 (2): starts at 0,
  // 1, 5 and 7.
  const uint8_t bytes[] = {0x00, 0x7B, 0x3F, 0x34, 0x12, 0x60, 0x00, 0x6F, 0x78, 0, 0, 0, 0, 0, 0, 0};
  struct {
    int32_t chip;
    uint32_t end;
    int32_t count;
    int32_t past;
  } cases[] = {
      {70, 7, 4, 2}, {70, 6, 3, 1}, {70, 0, 1, 1}, {64, 7, 4, 2},
  };
  for (const auto& c : cases) {
    int32_t count = -1;
    EXPECT_EQ(wvdi::DasmCountInstructions(c.chip, 0x100000, 0x100000 + c.end, bytes, &count), c.past);
    EXPECT_EQ(count, c.count);
  }
  int32_t count = -1;
  // An end below the start counts nothing, and the result is then start minus end, 10 - 0F.
  EXPECT_EQ(wvdi::DasmCountInstructions(-1, 0x10, 0x0F, bytes, &count), 1);
  EXPECT_EQ(count, 0);
  // An end at the top of the address word ends where the address wraps.
  std::vector<uint8_t> top(16 + 7, 0);
  // Sixteen one-byte NOPs fill the range. The next address wraps to 0, and 0 - FFFFFFFF is 1 in 32
  // bits; a plain "address <= end" loop would not stop here.
  EXPECT_EQ(wvdi::DasmCountInstructions(-1, 0xFFFFFFF0u, 0xFFFFFFFFu, top.data(), &count), 1);
  EXPECT_EQ(count, 16);
}

}  // namespace
