// The map on the engine with the page store switched on, as the
// interpretive simulator keeps it: pages follow the areas, and a refused
// map set leaves list, pages and cells as they were.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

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

// Under an address-space limit that lets the map make only a few dozen
// banks: the refused map leaves no bank, page or area behind. The
// sanitizer's shadow memory does not fit such a limit. Its run time in
// the process is what counts, not how this file was compiled: a test's
// own sources may be left unsanitized while what they test is not.
extern "C" void __asan_init() __attribute__((weak));
bool address_sanitizer_runs() { return __asan_init != nullptr; }

// The address space the process holds now, in bytes.
uint64_t address_space_in_use() {
  unsigned long pages = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f) {
    if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return uint64_t{pages} * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

bool out_of_memory_changes_nothing(Machine& m) {
  const rlim_t limit = address_space_in_use() + (rlim_t{160} << 20);
  const rlimit r{limit, limit};
  if (setrlimit(RLIMIT_AS, &r) != 0) return false;
  const uint32_t buffers = m.pages.buffers_in_memory;
  if (map_set(m, 0x000000, 0xFFFFFF, 7) != kSimNoMemory) return false;
  bool unchanged = memmap::area_count(m.map) == 1 && memmap::kind_at(m.map, 0xFFFFFF) == 0 &&
                   m.pages.buffers_in_memory == buffers && byte_mapped(m, 0x000180) && !byte_mapped(m, 0x000000);
  for (int b = 1; b < kBankCount; ++b)
    unchanged = unchanged && !m.banks.data[b] && memmap::page_of(m.pages, b) == memmap::kNoPage;
  return unchanged;
}

TEST_F(Map, AMapSetThatRunsOutOfMemoryChangesNothing) {
  if (address_sanitizer_runs()) GTEST_SKIP() << "no address-space limit under the sanitizer";
  EXPECT_EXIT(_exit(out_of_memory_changes_nothing(m()) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// Map kinds are 0-7; another kind would be listed by its low bits while
// its cells stay unmapped.
TEST_F(Map, KindsAboveSevenAreRefused) {
  for (int32_t kind : {8, 0x103, -1}) {
    EXPECT_EQ(map_set(m(), 0x010000, 0x01FFFF, kind), 6) << kind;
    EXPECT_EQ(memmap::area_count(m().map), 1) << kind;
    EXPECT_EQ(m().banks.data[1], nullptr) << kind;
  }
}

TEST_F(Map, ARangeBeyondTheAddressSpaceIsRefused) {
  EXPECT_EQ(map_set(m(), 0x000000, 0x8000000, 3), 263);
  EXPECT_EQ(map_set(m(), 0xFFFF00, 0x1000000, 3), 263);
  EXPECT_EQ(map_set(m(), 0x1000000, 0x1000010, 3), 263);
  EXPECT_EQ(memmap::area_count(m().map), 1);
  EXPECT_FALSE(byte_mapped(m(), 0x000000));
  map(0x010000, 0x01FFFF, 3);
  EXPECT_EQ(map_clear(m(), false, 0x010000, 0x1010000), 263);
  EXPECT_TRUE(byte_mapped(m(), 0x010000));
  EXPECT_EQ(memmap::kind_at(m().map, 0x010000), 3);
}

// A machine that no session has set up yet has the reset map: one
// unmapped area over the whole space.
TEST(MapAtStart, AFreshMachineHasOneUnmappedArea) {
  Machine m;
  ASSERT_EQ(memmap::area_count(m.map), 1);
  const memmap::MapArea a = memmap::area_at(m.map, 0);
  EXPECT_EQ(a.start, 0u);
  EXPECT_EQ(a.end, 0xFFFFFFu);
  EXPECT_EQ(a.kind, 0);
  EXPECT_EQ(memmap::area_count(m.out_bus), 1);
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
