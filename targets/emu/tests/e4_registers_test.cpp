// The EQ7098 model's register block.
#include <gtest/gtest.h>

#include <vector>

#include "targets/emu/e4/registers.h"

namespace {

using namespace emu::e4;

TEST(E4Registers, TableAndMissingRegisters) {
  struct Case {
    int32_t number;
    int code;  // -1: not held
    int index;
  };
  const Case cases[] = {{0, 0, 0}, {3, 1, 1}, {12, 10, 10}, {13, 15, 11}, {39, 11, 12}, {42, 14, 15},
                        {1, -1, 0}, {14, -1, 0}, {15, -1, 0}, {43, -1, 0}};
  for (const Case& c : cases) {
    const RegisterRow* r = register_row(c.number);
    if (c.code < 0) {
      EXPECT_EQ(r, nullptr) << c.number;
      continue;
    }
    ASSERT_NE(r, nullptr) << c.number;
    EXPECT_EQ(r->code, c.code) << c.number;
    EXPECT_EQ(r->index, c.index) << c.number;
  }
}

TEST(E4Registers, BlockCommandCarriesTheSixteenIdentifiers) {
  uint8_t out[kRegisterBlockBytes] = {};
  ASSERT_EQ(register_block_command(out, kBlockRead), 69);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 9), (std::vector<uint8_t>{0x22, 0, 2, 0, 16, 0x80, 0, 0, 0}));
  // The twelfth general identifier, then the first and last control ones.
  EXPECT_EQ(std::vector<uint8_t>(out + 49, out + 57), (std::vector<uint8_t>{0x80, 0, 0, 11, 0x20, 0, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(out + 65, out + 69), (std::vector<uint8_t>{0x20, 0, 0, 3}));
}

TEST(E4Registers, ReplyValuesByIndexNeverPastWhatCame) {
  std::vector<uint8_t> reply{0, 16};
  for (int i = 0; i < 16; ++i) reply.insert(reply.end(), {0, 0, 0x10, static_cast<uint8_t>(i)});
  uint32_t values[kRegisterCount] = {};
  EXPECT_EQ(register_block_values(reply.data(), static_cast<int>(reply.size()), values), 16);
  EXPECT_EQ(values[11], 0x100Bu);  // register 13
  EXPECT_EQ(values[15], 0x100Fu);
  // Cut short: only whole values; a count above 16 reads 16 at most.
  uint32_t few[kRegisterCount] = {};
  EXPECT_EQ(register_block_values(reply.data(), 2 + 4 * 3 + 2, few), 3);
  EXPECT_EQ(few[3], 0u);
  reply[1] = 40;
  EXPECT_EQ(register_block_values(reply.data(), static_cast<int>(reply.size()), values), 16);
}

}  // namespace
