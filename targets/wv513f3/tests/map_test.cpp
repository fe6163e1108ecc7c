// The map on the engine with the page store switched on, as the
// interpretive simulator keeps it: pages follow the areas, and a refused
// map set leaves list, pages and cells as they were.
#include "targets/wv513f3/tests/engine_fixture.h"

namespace {

using namespace wv513f3;
using Map = EngineTest;

TEST_F(Map, PagesFollowTheMappedBanks) {
  ASSERT_TRUE(m().pages.storage_on);
  map(0x010000, 0x02FFFF, 3);
  EXPECT_NE(memmap::page_of(m().pages, 1), memmap::kNoPage);
  EXPECT_NE(memmap::page_of(m().pages, 2), memmap::kNoPage);
  EXPECT_EQ(m().pages.buffers_in_memory, 2u);
  ASSERT_EQ(map_clear(m(), false, 0x010000, 0x01FFFF), 0);
  EXPECT_EQ(memmap::page_of(m().pages, 1), memmap::kNoPage);
  EXPECT_EQ(m().pages.buffers_in_memory, 1u);
  // The bank itself stays; its bytes are no longer mapped.
  EXPECT_NE(m().banks.data[1], nullptr);
  EXPECT_FALSE(byte_mapped(m(), 0x010000));
  ASSERT_EQ(map_clear(m(), true, 0, 0), 0);
  EXPECT_EQ(m().pages.buffers_in_memory, 0u);
  EXPECT_EQ(m().banks.data[2], nullptr);
  EXPECT_TRUE(byte_mapped(m(), 0x000180));
  EXPECT_TRUE(byte_mapped(m(), 0x00038F));
  EXPECT_FALSE(byte_mapped(m(), 0x000390));
}

TEST_F(Map, ARefusedMapSetChangesNothing) {
  for (uint32_t i = 0; i < 15; ++i) map(0x20 * i + 0x10, 0x20 * i + 0x1F, 3);
  map(0xFFFFF0, 0xFFFFFF, 3);
  const memmap::MapAreaList before = m().map;
  const uint32_t buffers = m().pages.buffers_in_memory;
  EXPECT_EQ(map_set(m(), 0x050000, 0x050000, 3), 263);
  EXPECT_EQ(memmap::area_count(m().map), memmap::area_count(before));
  EXPECT_EQ(m().pages.buffers_in_memory, buffers);
  EXPECT_EQ(m().banks.data[5], nullptr);
  EXPECT_EQ(memmap::page_of(m().pages, 5), memmap::kNoPage);
}

TEST_F(Map, TheRegisterBankFollowsBankZero) {
  write_ps(m(), 3 << 8);
  ASSERT_NE(m().cpu.register_bank, nullptr);
  EXPECT_EQ(m().cpu.register_bank, m().banks.data[0] + 0x1B0);
  ASSERT_EQ(map_clear(m(), true, 0, 0), 0);
  // Bank 0 was made anew; the pointer moved with it.
  EXPECT_EQ(m().cpu.register_bank, m().banks.data[0] + 0x1B0);
  uint32_t v = 0;
  EXPECT_TRUE(engine_reg_write(m(), 0x2027, 0xBEEF));
  EXPECT_TRUE(engine_reg_read(m(), 0x2027, &v));
  EXPECT_EQ(v, 0xBEEFu);
  EXPECT_EQ(byte(0x1B0), 0xEF);
}

}  // namespace
