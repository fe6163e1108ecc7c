// The EQ7098 model's status reply decoded: the state byte's states and
// the stop causes the flags byte and the cause word give.
#include <gtest/gtest.h>

#include <vector>

#include "targets/emu/e4/status_decode.h"

namespace {

// A reply: status byte 0, then S, the PC, the cause word, an unused
// byte, F and D.
std::vector<uint8_t> reply(uint8_t s, uint32_t word = 0, uint8_t f = 0, uint8_t d = 0) {
  return {0,
          s,
          0x00, 0x12, 0x34, 0x56,
          static_cast<uint8_t>(word >> 24), static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 8),
          static_cast<uint8_t>(word),
          0, f, d};
}

TEST(E4Status, StateByte) {
  struct Case {
    uint8_t s;
    int32_t state;
  };
  for (const Case& c : {Case{0x84, 2}, Case{0x08, 10}, Case{0x0C, 0}, Case{0x05, 10}, Case{0x00, 1}, Case{0x02, 6},
                        Case{0x03, 11}, Case{0x04, 5}, Case{0x09, 4}, Case{0x0D, 7}}) {
    const std::vector<uint8_t> r = reply(c.s);
    EXPECT_EQ(emu::e4::decode_status(r.data(), static_cast<int>(r.size())).state, c.state) << int{c.s};
  }
}

TEST(E4Status, StopCauses) {
  struct Case {
    uint32_t word;
    uint8_t f, d;
    int32_t cause;
    uint16_t number;
    int32_t cause2;
  };
  const Case cases[] = {
      {0x00000300, 0, 0, 2, 3, 0},     {0x00000003, 0, 0, 2, 3, 4},    {0x12345678, 0x03, 0, 16, 0xFFFF, 0},
      {0x00000000, 0x01, 0, 13, 0xFFFF, 0}, {0x10000000, 0x01, 0, 1, 0xFFFF, 0}, {0x00000000, 0, 7, 3, 0xFFFF, 0},
      {0x40000000, 0, 0, 8, 0xFFFF, 0}, {0x05000000, 0, 0, 7, 5, 0},   {0x00420000, 0, 0, 6, 0x42, 0},
      {0x00000000, 0, 0, 255, 0xFFFF, 0},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> r = reply(0x80, c.word, c.f, c.d);
    const emu::e4::DecodedStatus s = emu::e4::decode_status(r.data(), static_cast<int>(r.size()));
    EXPECT_EQ(s.state, 2);
    EXPECT_EQ(s.pc, 0x123456u);
    EXPECT_EQ(s.cause, c.cause) << std::hex << c.word << " F " << int{c.f} << " D " << int{c.d};
    EXPECT_EQ(s.break_number, c.number) << std::hex << c.word;
    EXPECT_EQ(s.cause2, c.cause2) << std::hex << c.word;
    EXPECT_EQ(s.event, c.d);
    EXPECT_EQ(s.trace_stop, c.cause == 8);
  }
}

// A reply cut short reads what did not come as 0: no cause at all.
TEST(E4Status, ShortReplyReadsAsZeros) {
  const uint8_t r[] = {0, 0x80, 0x00};
  const emu::e4::DecodedStatus s = emu::e4::decode_status(r, 3);
  EXPECT_EQ(s.state, 2);
  EXPECT_EQ(s.cause, 255);
}

}  // namespace
