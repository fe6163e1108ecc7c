#include "toolchain/asm/heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace qasm {
namespace {

struct Counted {
  explicit Counted(int v, int* destroyed) : value(v), gone(destroyed) {}
  ~Counted() { ++*gone; }
  int value;
  int* gone;
};

// Records keep their addresses while later blocks are added, and each is
// destroyed once, by clear or by the arena's end; a moved arena owns them.
TEST(RecordArena, RecordsStayInPlaceAndAreDestroyedOnce) {
  int destroyed = 0;
  {
    RecordArena<Counted, 4> arena;
    std::vector<Counted*> made;
    for (int i = 0; i < 1000; ++i) made.push_back(&arena.emplace_back(i, &destroyed));
    EXPECT_EQ(arena.size(), 1000u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(made[i]->value, i);
    RecordArena<Counted, 4> moved(std::move(arena));
    EXPECT_EQ(arena.size(), 0u);
    EXPECT_EQ(moved.size(), 1000u);
    EXPECT_EQ(made[999]->value, 999);
    EXPECT_EQ(destroyed, 0);
    moved.clear();
    EXPECT_EQ(destroyed, 1000);
    moved.emplace_back(7, &destroyed);
  }
  EXPECT_EQ(destroyed, 1001);
}

TEST(ConstArea, PieceMustEndBeforeTheBlockEnd) {
  Heap heap;
  ASSERT_EQ(heap.const_init(), 0);
  ASSERT_NE(heap.const_alloc(Heap::kFirstBlockSize - 8), nullptr);
  EXPECT_EQ(heap.const_blocks(), 1u);
  // 8 bytes are left: a piece of 8 would end exactly at the block's end.
  ASSERT_NE(heap.const_alloc(8), nullptr);
  EXPECT_EQ(heap.const_blocks(), 2u);
}

TEST(ConstArea, SizesRoundUpToFour) {
  Heap heap;
  auto* a = static_cast<char*>(heap.const_alloc(1));
  auto* b = static_cast<char*>(heap.const_alloc(1));
  EXPECT_EQ(b - a, 4);
}

TEST(ConstArea, PieceLargerThanABlockIsRefused) {
  Heap heap;
  EXPECT_EQ(heap.const_alloc(Heap::kFirstBlockSize), nullptr);
}

// A heap whose large blocks cannot be had.
class TightHeap : public Heap {
 protected:
  std::unique_ptr<uint8_t[]> allocate_block(size_t size) override {
    if (size > limit) return nullptr;
    return Heap::allocate_block(size);
  }

 public:
  size_t limit = 0;
};

TEST(ConstArea, BlockSizeHalvesUntilABlockFits) {
  TightHeap heap;
  heap.limit = 20000;
  ASSERT_EQ(heap.const_init(), 0);
  EXPECT_EQ(heap.block_size(), 16250u);  // 65000 / 4
  heap.limit = 10;
  EXPECT_EQ(heap.const_init(), -1);
}

TEST(MallocArea, CountsRequestedBytes) {
  Heap heap;
  void* p = heap.alloc(100);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(static_cast<unsigned char*>(p)[99], 0);
  heap.free(p);
  EXPECT_EQ(heap.malloc_total(), 100u);
}

// Every piece keeps its bytes while later ones fill the block and spill
// into new ones, a piece larger than the next block included.
TEST(ByteArena, PiecesStayApartAndInPlaceAcrossBlocks) {
  ByteArena arena;
  std::vector<std::pair<uint8_t*, size_t>> pieces;
  for (size_t i = 0; i < 3000; ++i) {
    const size_t count = i == 1500 ? 10000 : 1 + i % 16;
    uint8_t* p = arena.allocate(count);
    std::fill(p, p + count, static_cast<uint8_t>(i));
    pieces.emplace_back(p, count);
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    const auto [p, count] = pieces[i];
    ASSERT_TRUE(std::all_of(p, p + count, [&](uint8_t b) { return b == static_cast<uint8_t>(i); })) << i;
  }
}

}  // namespace
}  // namespace qasm
