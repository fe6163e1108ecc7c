// The parts of the HEX tools' frame that the command line reaches only in
// part: numbers, tokens, the record cuts, and the messages in the files.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/msg/tool_messages.h"
#include "toolchain/convert/hex_adjust_write.h"
#include "toolchain/convert/hex_tool_command.h"
#include "toolchain/convert/hex_tool_frame.h"

namespace {

using convert::Msg;

struct NumberCase {
  const char* text;
  int result;
  uint32_t value;
};

TEST(HexToolNumbers, DecimalAndHexadecimalUpToThirtyTwoBits) {
  const NumberCase cases[] = {
      {"0", 0, 0},
      {"4294967295", 0, 0xFFFFFFFF},
      {"4294967296", 1, 0},
      {"99999999999999999999999999", 1, 0},  // far past 64 bits too
      {"0xFFFFFFFF", 0, 0xFFFFFFFF},
      {"0X1aB", 0, 0x1AB},
      {"0x100000000", 1, 0},
      {"0x00000000000000000010", 0, 0x10},  // leading zeros are no overflow
      {"0x", 2, 0},
      {"", 2, 0},
      {"12a", 2, 0},
      {"-1", 2, 0},
      {"+1", 2, 0},
      {"0x1g", 2, 0},
      {"1 ", 2, 0},
  };
  for (const NumberCase& c : cases) {
    uint32_t v = 0;
    EXPECT_EQ(convert::hex_tool_parse_number(c.text, v), c.result) << c.text;
    if (c.result == 0) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

std::vector<std::pair<uint32_t, size_t>> cuts(uint32_t first, uint32_t last, uint32_t length) {
  std::vector<std::pair<uint32_t, size_t>> out;
  convert::for_each_aligned_record(first, last, length, [&](uint32_t a, size_t n) {
    out.emplace_back(a, n);
    return true;
  });
  return out;
}

TEST(HexAdjustRecords, CutsEndOnMultiplesOfTheLength) {
  using V = std::vector<std::pair<uint32_t, size_t>>;
  EXPECT_EQ(cuts(0x10, 0x2F, 32), (V{{0x10, 16}, {0x20, 16}}));
  EXPECT_EQ(cuts(0x08, 0x9F, 64), (V{{0x08, 56}, {0x40, 64}, {0x80, 32}}));
  EXPECT_EQ(cuts(0x05, 0x07, 16), (V{{0x05, 3}}));
  // The top of the address space ends the walk.
  EXPECT_EQ(cuts(0xFFFFFFF0, 0xFFFFFFFF, 128), (V{{0xFFFFFFF0, 16}}));
  EXPECT_EQ(cuts(0xFFFFFF00, 0xFFFFFFFF, 128), (V{{0xFFFFFF00, 128}, {0xFFFFFF80, 128}}));
}

// Both built files are whole, and the usage text names the four programs.
TEST(HexToolMessages, TheBuiltFilesAreWholeWithTheUsage) {
  for (const char* name : {"lkt_a.msg", "lkt_e.msg"}) {
    msg::ToolMessages m;
    ASSERT_EQ(msg::load_tool_messages(std::string(M513_BUILD_ROOT "/lib/") + name, msg::kConverterMessages, false, m), 0)
        << name;
    EXPECT_FALSE(m.table.cut_short()) << name;
    ASSERT_TRUE(m.usage) << name;
    for (const char* program : {"ihexadj", "srecadj", "ihex2bin", "srec2bin"})
      EXPECT_NE(m.usage->find(program), std::string::npos) << name << ": " << program;
  }
}

}  // namespace
