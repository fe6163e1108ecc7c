#include "debugger/engine/addresses.h"

#include <gtest/gtest.h>

#include "debugger/engine/errors.h"

namespace {

class Addresses : public ::testing::Test {
 protected:
  void SetUp() override { err_clear(); }
  void TearDown() override { err_clear(); }
};

TEST_F(Addresses, AdditionStopsAtTheTopOfTheSpace) {
  struct Case {
    uint32_t address, n, result;
    int answer;
  } cases[] = {
      {0xFFFFF8, 0x10, 0xFFFFFF, -1}, {0xFFFFF8, 7, 0xFFFFFF, 0}, {0x10, 0xFFFFFFFF, 0xFFFFFF, -1},
      {0x10, 0x1000000, 0xFFFFFF, -1}, {0x1234, 0x10, 0x1244, 0},
  };
  for (const Case& c : cases) {
    err_clear();
    uint32_t a = c.address;
    EXPECT_EQ(addr_add(&a, c.n), c.answer) << std::hex << c.address << "+" << c.n;
    EXPECT_EQ(a, c.result);
    EXPECT_EQ(err_number_at(0), c.answer ? 265u : 0u);
  }
}

TEST_F(Addresses, SubtractionBelowZeroFails) {
  uint32_t a = 5;
  EXPECT_EQ(addr_sub(&a, 6), -1);
  EXPECT_EQ(a, 5u);
  EXPECT_EQ(err_number_at(0), 13u);
  EXPECT_EQ(addr_sub(&a, 5), 0);
  EXPECT_EQ(a, 0u);
}

TEST_F(Addresses, ClippingAndRanges) {
  const deb_addr high{0xFFFF00, 0, 0}, zero{0, 0, 0};
  EXPECT_EQ(addr_clip_len(&high, 0x200), 0x100u);
  EXPECT_EQ(addr_clip_len(&zero, 0x2000000), 0x2000000u);
  const deb_addr_range r{{0x100, 0, 0}, {0x1FF, 0, 0}}, backwards{{0x200, 0, 0}, {0x100, 0, 0}};
  for (uint32_t a : {0x100u, 0x1FFu}) {
    const deb_addr at{a, 0, 0};
    EXPECT_EQ(addr_range_contains(&r, &at), 1);
  }
  const deb_addr inside{0x150, 0, 0};
  EXPECT_EQ(addr_range_contains(&backwards, &inside), 0);
  EXPECT_EQ(addr_range_valid(&backwards), 0);
}

TEST_F(Addresses, BitsCountOnlyInTheirText) {
  const deb_addr a{0x1234, 1, 3}, b{0x1234, 1, 5};
  EXPECT_EQ(addr_cmp(&a, &b), 0);
  char text[16];
  const deb_addr bit10{0x1234, 1, 10}, wrap{0xFFFFFF, 1, 15};
  EXPECT_STREQ(addr_to_text(&bit10, text, 0), "001235:2");
  EXPECT_STREQ(addr_to_text(&wrap, text, 1), "000000:7");
  deb_addr c{0x10, 0, 0};
  EXPECT_EQ(addr_set_bit(&c, 8), -1);
  EXPECT_EQ(err_number_at(0), 15u);
  EXPECT_EQ(c.is_bit_address, 0);
  EXPECT_EQ(addr_set_bit(&c, 7), 0);
  EXPECT_EQ(c.bit_offset, 7);
  const deb_addr_range r{{0x12, 0, 0}, {0x1000034, 0, 0}};
  EXPECT_STREQ(addr_range_to_text(&r, text), "000012..000034");
}

}  // namespace
