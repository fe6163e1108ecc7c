// The EQ7098 model's run command.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "targets/emu/e4/run_command.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(E4RunCommand, GoAndTheTwoStepForms) {
  uint8_t out[emu::e4::kRunBytes];
  std::fill(out, out + sizeof out, 0xEE);
  emu::e4::go_command(out);
  EXPECT_EQ(Bytes(out, out + sizeof out), (Bytes{0x41, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  emu::e4::step_command(out, true, 0x12FFF7, 0x12FFFA);
  EXPECT_EQ(Bytes(out, out + sizeof out), (Bytes{0x41, 0, 1, 0x20, 1, 0, 0x12, 0xFF, 0xF7, 0, 0x12, 0xFF, 0xFA}));
  std::fill(out, out + sizeof out, 0xEE);
  emu::e4::step_command(out, false, 0x12FFF7, 0x12FFFA);
  EXPECT_EQ(Bytes(out, out + sizeof out), (Bytes{0x41, 0, 1, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
