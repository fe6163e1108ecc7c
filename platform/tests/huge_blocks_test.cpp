#include "platform/huge_blocks.h"

#include <cstdint>
#include <cstring>
#include <new>

#include <gtest/gtest.h>

namespace {

// Each size gives zero bytes that can all be written, aligned for any
// object; from a huge page on, on a huge-page boundary (the mapping rounds
// up, so the last byte asked for must lie inside it).
TEST(HugeBlocks, ZeroedWritableAndAligned) {
  const size_t sizes[] = {0, 1, 4095, plat::kHugePage - 1, plat::kHugePage, plat::kHugePage + 1, 3 * plat::kHugePage + 17};
  for (size_t n : sizes) {
    SCOPED_TRACE(n);
    auto* block = static_cast<uint8_t*>(plat::allocate_zeroed(n));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
    if (n >= plat::kHugePage) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % plat::kHugePage, 0u);
    }
    for (size_t i = 0; i < n; i += 4096) EXPECT_EQ(block[i], 0);
    if (n) {
      EXPECT_EQ(block[n - 1], 0);
      std::memset(block, 0xA5, n);
      EXPECT_EQ(block[n - 1], 0xA5);
    }
    plat::free_zeroed(block, n);
  }
  plat::free_zeroed(nullptr, plat::kHugePage);
}

// Memory running out goes through the new-handler, as for operator new,
// and ends in std::bad_alloc once the handler has nothing left to give.
TEST(HugeBlocks, OutOfMemoryRunsTheNewHandler) {
  static int calls = 0;
  calls = 0;
  const std::new_handler before = std::set_new_handler([] {
    ++calls;
    std::set_new_handler(nullptr);
  });
  EXPECT_THROW(plat::allocate_zeroed_or_throw(SIZE_MAX - plat::kHugePage), std::bad_alloc);
  EXPECT_EQ(calls, 1);
  std::set_new_handler(before);
}

}  // namespace
