/*
 * Checks the small helpers the layer shares: address subtraction, allocation, big-endian packing,
 * text handling and file size. Those that push errors run on the LayerTest fixture, which sets up
 * the callback tables; the others are plain tests without it. The byte-order functions return the
 * advanced buffer pointer, so calls can be chained.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "targets/iface/byte_order.h"
#include "targets/iface/layer.h"
#include "targets/iface/tests/layer_fixture.h"

namespace {

using Helpers = LayerTest;

TEST_F(Helpers, AddressBelowTheCountStays) {
  deb_addr a{5, 0, 0};
  // 5 - 7 would fall below zero, so error 13 is pushed and the address is kept; taking exactly 5
  // is still allowed and gives 0.
  EXPECT_EQ(wvdi::addr_sub(&a, 7), -1);
  EXPECT_EQ(a.address, 5u);
  EXPECT_EQ(errors(), "[13]");
  EXPECT_EQ(wvdi::addr_sub(&a, 5), 0);
  EXPECT_EQ(a.address, 0u);
}

TEST_F(Helpers, NotAvailableAnswersThePush) {
  EXPECT_EQ(wvdi::not_available(), -1);
  EXPECT_EQ(errors(), "[1]");
}

TEST_F(Helpers, AllocationOfNothingIsABlock) {
  void* p = nullptr;
  ASSERT_EQ(wvdi::allocate(0, &p), 0);
  EXPECT_NE(p, nullptr);
  // Release nulls the caller's pointer, which is why the second release below has nothing left to
  // free.
  wvdi::release(&p);
  EXPECT_EQ(p, nullptr);
  wvdi::release(&p);
}

struct Wide {
  int32_t status;
  uint32_t low;
  int32_t high;
};

TEST(ByteOrder, WideValuesGoHighWordFirst) {
  uint8_t buf[12] = {};
  Wide v{2, 0x89ABCDEF, 0x01234567};
  EXPECT_EQ(wvdi::put_be64(buf, v), buf + 8);
  const uint8_t want[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  EXPECT_EQ(std::memcmp(buf, want, 8), 0);
  // Status starts at 9 to show that reading a value also sets it to 0.
  Wide back{9, 0, 0};
  EXPECT_EQ(wvdi::get_be64(buf, &back), buf + 8);
  EXPECT_EQ(back.status, 0);
  EXPECT_EQ(back.low, v.low);
  EXPECT_EQ(back.high, v.high);
}

TEST(ByteOrder, RangesAndAddresses) {
  uint8_t buf[8];
  deb_addr_range r{{0x123456, 1, 2}, {0xFEDCBA, 0, 0}};
  EXPECT_EQ(wvdi::put_range_be(buf, r), buf + 8);
  const uint8_t want[8] = {0x00, 0x12, 0x34, 0x56, 0x00, 0xFE, 0xDC, 0xBA};
  EXPECT_EQ(std::memcmp(buf, want, 8), 0);
  const uint8_t in[4] = {0xAB, 0x12, 0x34, 0x56};
  deb_addr a{0, 1, 77};
  // The top byte 0xAB is dropped, leaving a 24-bit address. The bit-address flag goes from 1 to 0,
  // while the bit offset keeps its 77.
  EXPECT_EQ(wvdi::get_address_be(in, &a), in + 4);
  EXPECT_EQ(a.address, 0x123456u);
  EXPECT_EQ(a.is_bit_address, 0);
  EXPECT_EQ(a.bit_offset, 77);
  uint16_t h = 0;
  uint32_t w = 0;
  EXPECT_EQ(wvdi::get_be16(in, &h), in + 2);
  EXPECT_EQ(h, 0xAB12);
  EXPECT_EQ(wvdi::get_be32(in, &w), in + 4);
  EXPECT_EQ(w, 0xAB123456u);
}

TEST(Texts, CopyAppendCompare) {
  char buf[16];
  EXPECT_EQ(wvdi::copy_text(buf, "abc"), 3);
  EXPECT_EQ(wvdi::append_text(buf, "de"), 5);
  EXPECT_STREQ(buf, "abcde");
  // No terminator is written, so the rest of the old text, "cde", remains behind "xy".
  EXPECT_EQ(wvdi::copy_bytes(buf, "xy", 2), 2);
  EXPECT_STREQ(buf, "xycde");
  EXPECT_EQ(wvdi::compare_text("abcX", "abcY", 4), 0);  // only len - 1 characters count
  EXPECT_LT(wvdi::compare_text("abcX", "abcY", 5), 0);
  EXPECT_EQ(wvdi::compare_text("ab", "ab", 10), 0);
  EXPECT_GT(wvdi::compare_text("ab\xE0", "ab", 10), 0);  // bytes compare unsigned
  EXPECT_EQ(wvdi::compare_text(nullptr, "a", 3), -1);
  EXPECT_EQ(wvdi::compare_text("a", nullptr, 3), -1);
}

TEST(Files, SizeOfReadableFilesOnly) {
  char name[] = "/tmp/helpers_sizeXXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  // An empty file gets the same -1 as a missing one or a directory.
  EXPECT_EQ(wvdi::readable_file_size(name), -1);  // empty
  ASSERT_EQ(write(fd, "12345", 5), 5);
  close(fd);
  EXPECT_EQ(wvdi::readable_file_size(name), 5);
  std::remove(name);
  EXPECT_EQ(wvdi::readable_file_size(name), -1);
  EXPECT_EQ(wvdi::readable_file_size("/tmp"), -1);
}

}  // namespace
