/*
 * Checks how a pool chooses, reuses and drops its pages, and how the heap wrappers treat zero and
 * impossible sizes. The pool tests allocate from a fresh Pools and compare the chain of page sizes
 * with the expected one. A request that outgrows the default page gets one of twice its size plus
 * 16 bytes, rounded up to a multiple of 4096. Rewinding keeps the pages for reuse, while a reset
 * cuts the chain to one page.
 */
#include "toolchain/cc/common/pools.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "toolchain/cc/common/heap.h"

namespace cc {
namespace {

// Lists the sizes in chain order, so a test sees where a page was inserted and not just that it
// exists.
std::vector<uint32_t> page_sizes(const MemPool* pool) {
  std::vector<uint32_t> sizes;
  for (PoolPage* p = pool->first_page; p; p = p->next_page) sizes.push_back(p->size);
  return sizes;
}

struct PoolsFixture : ::testing::Test {
  Pools pools;
  void SetUp() override { pools_init(pools); }
  void TearDown() override { pools_destroy(pools); }
};

TEST_F(PoolsFixture, ARequestFitsOnlyWithAByteLeftBeforeTheEndMark) {
  // A fresh msg page holds 4095 bytes: 4092 fit.
  pool_reset(pools.msg);
  // A reset can leave four bytes used, and 4 + 4092 would pass the 4095 limit; the rewind makes
  // the whole page available.
  pool_rewind(pools.msg);
  pool_alloc(pools.msg, 4092);
  EXPECT_EQ(page_sizes(pools.msg), std::vector<uint32_t>{4096});
  // 4093 rounds to 4096, which does not fit: a page of 2 * 4096 + 16,
  // rounded to 12288.
  pool_rewind(pools.msg);
  pool_alloc(pools.msg, 4093);
  EXPECT_EQ(page_sizes(pools.msg), (std::vector<uint32_t>{4096, 12288}));
}

TEST_F(PoolsFixture, LargeRequestsAndLaterSmallOnesShareTheLargePage) {
  void* big = pool_alloc(pools.temp, 100000);
  void* small = pool_alloc(pools.temp, 8);
  // 2 * 100000 + 16 is 200016, which rounds up to 49 * 4096 = 200704. The pool had no page before,
  // so this is the whole chain.
  EXPECT_EQ(page_sizes(pools.temp), std::vector<uint32_t>{200704});
  EXPECT_EQ(static_cast<unsigned char*>(small) - static_cast<unsigned char*>(big), 100000);
}

TEST_F(PoolsFixture, RewindReusesALargerFollowingPageAndInsertsBeforeASmallerOne) {
  pool_alloc(pools.msg, 8);
  pool_alloc(pools.msg, 20000);  // wants 40016: a page of 40960
  pool_rewind(pools.msg);
  pool_alloc(pools.msg, 5000);  // wants 10016 (12288): the larger following page is reused
  EXPECT_EQ(page_sizes(pools.msg), (std::vector<uint32_t>{4096, 40960}));
  EXPECT_EQ(pools.msg->current_page, pools.msg->first_page->next_page);
  // The page held 20000 bytes before the rewind; its count starts again from zero when it is
  // reused.
  EXPECT_EQ(pools.msg->current_page->used, 5000u);
  pool_rewind(pools.msg);
  pool_alloc(pools.msg, 30000);  // wants 60016 (61440): the smaller page stays behind a new one
  EXPECT_EQ(page_sizes(pools.msg), (std::vector<uint32_t>{4096, 61440, 40960}));
}

TEST_F(PoolsFixture, ResetLeavesOneDefaultPageWithFourBytesUsed) {
  for (int i = 0; i < 5; ++i) pool_alloc(pools.local, 10000);
  pool_reset(pools.local);
  ASSERT_EQ(page_sizes(pools.local), std::vector<uint32_t>{12288});
  EXPECT_EQ(pools.local->first_page->used, 4u);
}

TEST_F(PoolsFixture, ZeroingEntriesClearRewoundTempPages) {
  auto* p = static_cast<unsigned char*>(pool_alloc(pools.temp, 64));
  std::memset(p, 0xAB, 64);
  pool_rewind(pools.temp);
  auto* q = static_cast<unsigned char*>(temp_zalloc(pools, 64));
  // The same address has to come back, or the zeroes would not prove that the 0xAB bytes were
  // cleared.
  ASSERT_EQ(p, q);
  for (int i = 0; i < 64; ++i) ASSERT_EQ(q[i], 0);
  std::memset(q, 0xCD, 64);
  pool_rewind(pools.temp);
  pool_select_temp(pools);
  auto* r = static_cast<unsigned char*>(cur_zalloc(pools, 64));
  for (int i = 0; i < 64; ++i) ASSERT_EQ(r[i], 0);
}

TEST_F(PoolsFixture, CheckFindsAnOverwrittenEndMark) {
  pool_alloc(pools.msg, 4);
  std::FILE* out = std::tmpfile();
  EXPECT_TRUE(pool_check(pools.msg, out));
  pools.msg->end[0] = 0;
  EXPECT_FALSE(pool_check(pools.msg, out));
  std::rewind(out);
  char line[128] = {};
  ASSERT_TRUE(std::fgets(line, sizeof line, out));
  // The address differs from run to run, so only the start of the line is compared.
  EXPECT_EQ(std::string(line).rfind("ERROR:pool end mark:addr(", 0), 0u) << line;
  std::fclose(out);
  // The mark is put back so that the next failure comes from magic alone.
  pools.msg->end[0] = kPoolEndMark;
  pools.msg->magic = 0;
  EXPECT_FALSE(pool_check(pools.msg, std::tmpfile()));
  pools.msg->magic = kPoolMagic;
}

TEST(Heap, ZeroBytesGiveNull) {
  EXPECT_EQ(mem_alloc(0), nullptr);
  EXPECT_EQ(mem_zalloc(0), nullptr);
  void* p = mem_alloc(8);
  // Shrinking to zero returns null but leaves the block with the caller, so p is still freed
  // below.
  EXPECT_EQ(mem_realloc(p, 0), nullptr);
  mem_free(p);
}

TEST(HeapDeath, ExhaustionEndsWithF9006C) {
  // EXPECT_EXIT runs the call in a child process, so the exit with status 3 does not end the test
  // program.
  EXPECT_EXIT(heap_exhausted(), ::testing::ExitedWithCode(3), "");
#ifndef __SANITIZE_ADDRESS__
  // The sanitizer's allocator stops the process itself on such a request.
  EXPECT_EXIT(mem_alloc(SIZE_MAX / 2), ::testing::ExitedWithCode(3), "");
#endif
}

}  // namespace
}  // namespace cc
