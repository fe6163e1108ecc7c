// Command records built in place: the bytes a command sends are cleared
// and set, the rest of the frame is left alone, and a reply is read only
// within the bytes that came.
#include <gtest/gtest.h>

#include <cstring>

#include "targets/emu/command.h"

namespace emu {
namespace {

TEST(Command, SendsItsParametersBigEndianAndClearsOnlyWhatItSends) {
  Command c(0x31, 0x00, 13);
  TransFrame& f = c.frame();
  f.send[13] = 0xEE;  // beyond the command: not the command's to clear
  c.byte(2, 1).be32(4, 0x00FFFFFD).be32(8, 6).byte(12, 1);
  const uint8_t want[13] = {0x31, 0, 1, 0, 0x00, 0xFF, 0xFF, 0xFD, 0, 0, 0, 6, 1};
  EXPECT_EQ(f.send_length, 13);
  EXPECT_EQ(std::memcmp(f.send, want, sizeof want), 0);
  EXPECT_EQ(f.send[13], 0xEE);
}

TEST(Command, DataBeyondTheLengthGrowsItAndClearsTheGap) {
  Command c(0x30, 0x00, 4);
  TransFrame& f = c.frame();
  std::memset(f.send + 4, 0x55, 8);
  uint8_t* d = c.data(8, 2);
  ASSERT_NE(d, nullptr);
  d[0] = 0xA1;
  d[1] = 0xA2;
  EXPECT_EQ(f.send_length, 10);
  for (int i = 4; i < 8; ++i) EXPECT_EQ(f.send[i], 0) << i;
  EXPECT_EQ(c.data(trans::kFrameBytes - 1, 2), nullptr);
}

TEST(Command, RepliesReadAsZeroBeyondWhatCame) {
  Command c(0x21, 0x00, 8);
  TransFrame& f = c.frame();
  std::memset(f.receive, 0x77, 16);
  f.receive_length = 5;
  f.receive[0] = 0;
  f.receive[1] = 0x12;
  f.receive[2] = 0x34;
  f.receive[3] = 0x56;
  f.receive[4] = 0x78;
  EXPECT_EQ(c.be32_at(1), 0x12345678u);
  EXPECT_EQ(c.be32_at(3), 0x56780000u);
  EXPECT_EQ(c.at(5), 0);
  EXPECT_EQ(c.at(-1), 0);
  uint8_t out[6];
  std::memset(out, 0x99, sizeof out);
  c.copy_out(3, out, 6);
  const uint8_t want[6] = {0x56, 0x78, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(out, want, sizeof want), 0);
  EXPECT_EQ(c.received_from(3), 2);
  EXPECT_EQ(c.received_from(9), 0);
}

}  // namespace
}  // namespace emu
