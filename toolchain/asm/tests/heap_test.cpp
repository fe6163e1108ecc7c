#include "toolchain/asm/heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

// Recycled records are made again, last given first, as fresh records
// (every field from its initialiser), before the arena takes new room;
// one of another arena is taken the same way.
TEST(RecordArena, RecycledRecordsAreReusedFreshBeforeNewRoom) {
  struct Record {
    uint64_t a = 5;
    uint32_t b = 6;
  };
  RecordArena<Record, 4> arena, other;
  Record& first = arena.emplace_back();
  Record& second = arena.emplace_back();
  Record& foreign = other.emplace_back();
  first.a = second.a = foreign.a = 99;
  first.b = second.b = foreign.b = 98;
  arena.recycle(first);
  arena.recycle(foreign);
  arena.recycle(second);
  EXPECT_EQ(&arena.emplace_back(), &second);
  EXPECT_EQ(&arena.emplace_back(), &foreign);
  Record& again = arena.emplace_back();
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.a, 5u);
  EXPECT_EQ(again.b, 6u);
  EXPECT_EQ(foreign.a, 5u);
  Record& fresh = arena.emplace_back();
  EXPECT_NE(&fresh, &first);
  EXPECT_NE(&fresh, &second);
  EXPECT_NE(&fresh, &foreign);
  EXPECT_EQ(arena.size(), 3u);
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

// Only the end of the last piece goes back, and what goes back is handed
// out again; a piece given back in part keeps the rest.
TEST(ByteArena, GivesBackOnlyTheEndOfTheLastPiece) {
  ByteArena arena;
  uint8_t* a = arena.allocate(16);
  uint8_t* b = arena.allocate(16);
  EXPECT_FALSE(arena.give_back(a + 16, 16));   // not the last piece
  EXPECT_FALSE(arena.give_back(b + 8, 8));     // not its end
  EXPECT_TRUE(arena.give_back(b + 16, 8));
  EXPECT_EQ(arena.allocate(8), b + 8);
  EXPECT_TRUE(arena.give_back(b + 16, 16));
  EXPECT_EQ(arena.allocate(4), b);
  std::fill(a, a + 16, uint8_t{7});
  EXPECT_TRUE(std::all_of(a, a + 16, [](uint8_t x) { return x == 7; }));
}

// A block of the huge-page size or more is aligned to it and writable to
// its last byte; freeing it takes its size.
TEST(ArenaBlock, LargeBlocksAreAlignedAndWhole) {
  for (size_t bytes : {kHugeBlock, kHugeBlock + 1, 3 * kHugeBlock - 5}) {
    auto* block = static_cast<uint8_t*>(arena_block(bytes));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % kHugeBlock, 0u) << bytes;
    block[0] = 1;
    block[bytes - 1] = 2;
    EXPECT_EQ(block[0] + block[bytes - 1], 3);
    arena_block_free(block, bytes);
  }
}

}  // namespace
}  // namespace qasm
