#include "common/bytes/byte_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TargetOrder, LeastSignificantFirst) {
  uint8_t b[4] = {};
  EXPECT_EQ(bytes::put_target3(b, 0x12345678u), 3);
  EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{0x78, 0x56, 0x34, 0x00}));
  EXPECT_EQ(bytes::put_target(b, 1, 5), 0);
  EXPECT_EQ(bytes::put_target(b, 1, 0), 0);
}

TEST(TargetOrder, HexTextInTargetOrder) {
  char t[9] = {};
  EXPECT_EQ(bytes::put_target_hex(t, 0xABCD, 2), 2);
  EXPECT_EQ(std::string(t), "CDAB");
}

TEST(BigEndian, ByWidth) {
  uint8_t b[4] = {};
  EXPECT_EQ(bytes::put_be(b, 0x01020304u, 4), 4);
  EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(bytes::put_be(b, 0xBEEF, 2), 2);
  EXPECT_EQ(b[0], 0xBE);
  EXPECT_EQ(b[1], 0xEF);
  EXPECT_EQ(bytes::put_be(b, 0, 3), 0);
}

TEST(ReverseExchange, EachGetsTheOtherReversed) {
  uint8_t a[3] = {1, 2, 3};
  uint8_t c[3] = {7, 8, 9};
  bytes::reverse_exchange(a, c, 3);
  EXPECT_EQ(std::vector<uint8_t>(a, a + 3), (std::vector<uint8_t>{9, 8, 7}));
  EXPECT_EQ(std::vector<uint8_t>(c, c + 3), (std::vector<uint8_t>{3, 2, 1}));
}

}  // namespace
