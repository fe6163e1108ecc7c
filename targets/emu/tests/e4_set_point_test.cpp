// The EQ7098 model's set-point bytes for breaks and events.
#include <gtest/gtest.h>

#include <vector>

#include "targets/emu/e4/set_point.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes of_break(const DebBreakRecord& r, uint8_t kind, uint8_t width = 0) {
  uint8_t out[emu::e4::kPointBytes] = {};
  const int n = emu::e4::break_point(r, kind, width, out);
  return Bytes(out, out + n);
}

TEST(E4SetPoint, Breaks) {
  DebBreakRecord soft{};
  soft.address.address = 0x123456;
  EXPECT_EQ(of_break(soft, emu::e4::kPointSoftware, 0x81), (Bytes{0x50, 0, 0, 0x12, 0x34, 0x56, 0x80, 0x01}));

  DebBreakRecord hard{};
  hard.kind = 4;
  hard.number = 2;
  hard.address.address = 0xFF0000;
  hard.end_address = 0xAAFF0010;  // the second word, cut to 24 bits
  EXPECT_EQ(of_break(hard, emu::e4::kPointHardware),
            (Bytes{0x50, 0, 0, 0xFF, 0, 0, 0, 2, 0, 0xFF, 0, 0x10, 0, 0, 0x80, 0}));

  // A data break: data and mask only when compared; a word read with the
  // condition.
  DebBreakRecord data{};
  data.number = 1;
  data.address.address = 0x2000;
  data.end_address = 0x2001;
  data.access = 1;
  data.size_code = 1;
  data.value_low = 0x1234;
  data.mask_low = 0xFF00;
  data.word13 = 1;
  EXPECT_EQ(of_break(data, emu::e4::kPointData),
            (Bytes{0x50, 0, 0, 0, 0x20, 0, 1, 1, 0, 0, 0x20, 0x01, 0, 0, 0, 0, 0x92, 0x03, 0x80, 0}));
  data.compare = 1;
  EXPECT_EQ(of_break(data, emu::e4::kPointData),
            (Bytes{0x50, 0, 0, 0, 0x20, 0, 1, 1, 0, 0, 0x20, 0x01, 0x12, 0x34, 0xFF, 0, 0xD2, 0x03, 0x80, 0}));

  DebBreakRecord trigger{};
  trigger.number = 7;
  trigger.address.address = 0x1000;
  trigger.end_address = 0x12345678;  // unchanged for a trigger break
  trigger.access = 0x1FF;
  EXPECT_EQ(of_break(trigger, emu::e4::kPointTrigger),
            (Bytes{0x50, 0, 0, 0, 0x10, 0, 0x20, 7, 0x12, 0x34, 0x56, 0x78, 0xFF}));
}

TEST(E4SetPoint, AccessByte) {
  struct Case {
    int32_t size, access;
    bool compared, condition;
    uint8_t byte;
  };
  for (const Case& c : {Case{0, 0, false, false, 0x01}, Case{1, 1, false, false, 0x12}, Case{2, 2, true, false, 0x63},
                        Case{3, 3, true, true, 0xF3}})
    EXPECT_EQ(emu::e4::access_byte(c.size, c.access, c.compared, c.condition), c.byte) << c.size;
}

TEST(E4SetPoint, EventTails) {
  struct Case {
    uint32_t selector, flag, a, b, c, d;
    uint8_t first, second;
  };
  for (const Case& k : {Case{1, 0, 0, 0, 2, 1, 0x4A, 0}, Case{1, 1, 1, 0, 0, 0, 0xC0, 1}, Case{1, 0, 1, 5, 0, 0, 0x40, 2},
                        Case{0, 0, 0, 3, 0, 0, 0x00, 2}, Case{0, 0, 0, 0, 0, 0, 0x00, 1},
                        Case{0, 2, 0, 0, 0, 0, 0x80, 0}, Case{0, 0x100, 0, 0, 0, 0, 0x00, 0}}) {
    uint32_t w[40] = {};
    w[0] = k.selector;
    w[29] = k.flag;
    w[32] = k.a;
    w[33] = k.b;
    w[35] = k.c;
    w[36] = k.d;
    uint8_t tail[2] = {0xEE, 0xEE};
    emu::e4::event_tail(w, tail);
    EXPECT_EQ(tail[0], k.first) << k.selector << " " << k.flag;
    EXPECT_EQ(tail[1], k.second) << k.selector << " " << k.flag;
  }
}

TEST(E4SetPoint, CodeAndDataEvents) {
  uint32_t w[40] = {};
  w[1] = 3;
  w[5] = 0x123456;
  w[8] = 0xFFFFFFFF;
  uint8_t out[emu::e4::kPointBytes] = {};
  ASSERT_EQ(emu::e4::event_point(w, emu::e4::kPointHardware, out), 16);
  EXPECT_EQ(Bytes(out, out + 16), (Bytes{0x50, 0, 0, 0x12, 0x34, 0x56, 0, 2, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1}));
  w[9] = 1;
  w[12] = 0xAB;
  w[15] = 0xFF;
  w[21] = 2;
  w[39] = 7;
  ASSERT_EQ(emu::e4::event_point(w, emu::e4::kPointData, out), 20);
  EXPECT_EQ(Bytes(out, out + 20),
            (Bytes{0x50, 0, 0, 0x12, 0x34, 0x56, 1, 2, 0, 0xFF, 0xFF, 0xFF, 0, 0xAB, 0, 0xFF, 0x61, 3, 0, 1}));
}

}  // namespace
