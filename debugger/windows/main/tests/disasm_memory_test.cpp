// The window's memory cache: fills of 64 bytes that slide within 1024,
// reads kept inside an accessible map area when the map guards memory,
// a busy bus, and errors other than an access outside the map.
#include <gtest/gtest.h>

#include "debugger/engine/errors.h"
#include "debugger/windows/main/disasm/disasm_memory.h"
#include "debugger/windows/main/tests/disasm_fake_target.h"

namespace {

using fixture::FakeDisasmTarget;

class DisasmMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    err_clear();
    for (uint32_t a = 0; a < 0x10000; ++a) target_.memory[a] = static_cast<uint8_t>(a * 7);
  }
  void TearDown() override { err_clear(); }
  int read(uint32_t address, int count, uint8_t* out) { return memory_.Read(out, address, &count) == 0 ? count : -1; }
  FakeDisasmTarget target_;
  DisasmMemory memory_;
};

TEST_F(DisasmMemoryTest, ReadsSlideTheCacheInChunksOfSixtyFourBytes) {
  ASSERT_EQ(memory_.Reset(), 0);
  uint8_t b[7];
  ASSERT_EQ(read(0x1000, 7, b), 7);
  EXPECT_EQ(b[6], static_cast<uint8_t>(0x1006 * 7));
  ASSERT_EQ(target_.reads.size(), 1u);
  EXPECT_EQ(target_.reads[0], (std::pair<uint32_t, uint16_t>{0x1000, 64}));
  // Inside the cache: no read; just past it: only the missing bytes.
  ASSERT_EQ(read(0x1039, 7, b), 7);
  EXPECT_EQ(target_.reads.size(), 1u);
  ASSERT_EQ(read(0x103C, 7, b), 7);
  ASSERT_EQ(target_.reads.size(), 2u);
  EXPECT_EQ(target_.reads[1], (std::pair<uint32_t, uint16_t>{0x1040, 60}));
  EXPECT_EQ(b[6], static_cast<uint8_t>(0x1042 * 7));
  // Walking on, the cache never holds more than 1024 bytes.
  for (uint32_t a = 0x1040; a < 0x1800; a += 7) {
    ASSERT_EQ(read(a, 7, b), 7);
    ASSERT_EQ(b[0], static_cast<uint8_t>(a * 7)) << std::hex << a;
  }
  EXPECT_EQ(memory_.valid(), DisasmMemory::kCacheSize);
  // Below the cache start the front is read and the old bytes kept.
  const uint32_t start = memory_.cache_start();
  ASSERT_EQ(read(start - 10, 7, b), 7);
  EXPECT_EQ(memory_.cache_start(), start - 10);
  EXPECT_EQ(target_.reads.back(), (std::pair<uint32_t, uint16_t>{start - 10, 10}));
  EXPECT_EQ(b[0], static_cast<uint8_t>((start - 10) * 7));
}

TEST_F(DisasmMemoryTest, AGuardedMapKeepsTheFillInsideTheArea) {
  target_.guarded = true;
  target_.add_area(0x3000, 0x30FF);
  target_.add_area(0x3100, 0x31FF, 0);  // no access
  target_.read_error = 267;
  ASSERT_EQ(memory_.Reset(), 0);
  uint8_t b[7];
  ASSERT_EQ(read(0x30F0, 7, b), 7);
  EXPECT_EQ(target_.reads.back(), (std::pair<uint32_t, uint16_t>{0x30F0, 16}));
  EXPECT_EQ(read(0x30FC, 7, b), 4);
  // Past the area nothing is read at all.
  const size_t reads = target_.reads.size();
  EXPECT_EQ(read(0x3100, 7, b), 0);
  EXPECT_EQ(target_.reads.size(), reads);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(DisasmMemoryTest, TouchingAccessibleAreasAreOne) {
  target_.guarded = true;
  target_.add_area(0x3000, 0x30FF);
  target_.add_area(0x3100, 0x31FF, 2);
  target_.add_area(0x3200, 0x32FF, 0);
  ASSERT_EQ(memory_.Reset(), 0);
  ASSERT_EQ(memory_.areas().size(), 2u);
  EXPECT_EQ(memory_.areas()[0].end, 0x31FFu);
  uint8_t b[7];
  EXPECT_EQ(read(0x30FC, 7, b), 7);
}

TEST_F(DisasmMemoryTest, ABusyBusOrAReadErrorFailsTheRead) {
  ASSERT_EQ(memory_.Reset(), 0);
  uint8_t b[7];
  target_.busy = true;
  EXPECT_EQ(read(0x100, 7, b), -1);
  EXPECT_TRUE(target_.reads.empty());
  target_.busy = false;
  target_.readable_end = 0x1FF;
  EXPECT_EQ(read(0x1FE, 7, b), -1);
  EXPECT_EQ(err_number_at(0), 1000u);
  err_clear();
  // An access outside the map is a short read, not a failure.
  target_.read_error = 267;
  EXPECT_EQ(read(0x1F0, 7, b), 7);
  EXPECT_EQ(read(0x1FC, 7, b), 4);
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
