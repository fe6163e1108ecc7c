#include "toolchain/asm/page_supply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolchain/asm/heap.h"

namespace qasm {
namespace {

// 40 MB is twenty huge pages: every arena block from the first huge one on
// is watched, and the lead is asked for within blocks and across them.
constexpr size_t kFill = size_t{40} << 20;

// Each test starts as a run of its own, with a thread that starts at the
// next huge block: an earlier test of the program may have stopped it.
void start_supply() {
  pages::start_run();
  pages::start_now_for_tests();
}

uint8_t pattern(size_t i) { return static_cast<uint8_t>(i * 7 + (i >> 13) + 1); }

// The first byte of [p, p + n) that is not the pattern from `at`, or n.
size_t first_off_pattern(const uint8_t* p, size_t n, size_t at) {
  for (size_t i = 0; i < n; ++i)
    if (p[i] != pattern(at + i)) return i;
  return n;
}

// Each piece is zero when handed out, takes its pattern, and keeps it
// through the phase ends, which give the lead back: a page the fill had
// reached but the supply still counted as lead would come back zeroed.
TEST(PageSupply, PiecesAreZeroWhenHandedOutAndKeepTheirBytesAcrossPhaseEnds) {
  start_supply();
  ByteArena arena;
  std::vector<uint8_t*> pieces;
  // Odd sizes, so that pieces straddle the supply's marks and page ends.
  constexpr size_t kPiece = 3001;
  // The pool's blocks double from 4 KB to the huge size: past 4 MB all are huge.
  constexpr size_t kFromHugeBlocks = size_t{4} << 20;
  for (size_t done = 0; done < kFill; done += kPiece) {
    uint8_t* p = arena.allocate(kPiece);
    pieces.push_back(p);
    // The first blocks, below the huge size, come from the allocator unfilled.
    if (done >= kFromHugeBlocks) {
      ASSERT_EQ(std::count(p, p + kPiece, uint8_t{0}), static_cast<std::ptrdiff_t>(kPiece)) << "piece " << pieces.size() - 1;
    }
    for (size_t i = 0; i < kPiece; ++i) p[i] = pattern(done + i);
    if (pieces.size() % 1500 == 0) pages::settle();
  }
  pages::settle();
  const pages::Figures f = pages::figures();
  if (f.refused) GTEST_SKIP() << "no supply here: a memory limit, or the kernel refuses the advice";
  ASSERT_TRUE(f.running);
  EXPECT_EQ(f.lead, 0u);
  EXPECT_LE(f.most_lead, pages::kMaxLead);
  for (size_t n = 0; n < pieces.size(); ++n)
    ASSERT_EQ(first_off_pattern(pieces[n], kPiece, n * kPiece), kPiece) << "piece " << n;
  // On a busy machine the fill can reach every page before the thread is
  // scheduled to make it: then nothing above involved a page it made.
  if (f.populated == 0) GTEST_SKIP() << "the supply thread never got ahead of the fill";
}

// Records whose size divides no page end inside one; every record keeps
// its fields whichever page the supply asked for meanwhile.
TEST(PageSupply, RecordsAcrossPageEndsKeepTheirFields) {
  struct Record {
    uint64_t a;
    uint64_t b;
    uint32_t c;
  };
  static_assert(pages::kPage % sizeof(Record) != 0);
  start_supply();
  RecordArena<Record> arena;
  std::vector<Record*> made;
  const size_t count = kFill / sizeof(Record);
  for (size_t i = 0; i < count; ++i) {
    made.push_back(&arena.emplace_back(Record{i, ~i, static_cast<uint32_t>(i * 3)}));
    if (i % 100000 == 0) pages::settle();
  }
  pages::settle();
  if (pages::figures().refused) GTEST_SKIP() << "no supply here";
  for (size_t i = 0; i < count; ++i) {
    ASSERT_EQ(made[i]->a, i);
    ASSERT_EQ(made[i]->b, ~i);
    ASSERT_EQ(made[i]->c, static_cast<uint32_t>(i * 3));
  }
  if (pages::figures().populated == 0) GTEST_SKIP() << "the supply thread never got ahead of the fill";
}

// Early, the next page is asked for with the first record of the page
// before; late, not before 15/16 of it. Pages of either kind follow one
// another, as when a phase of the other kind starts in mid-block, and
// every record keeps its fields.
TEST(PageSupply, EarlyAsksComeWithAPagesFirstRecordLateOnesNearItsEnd) {
  struct Record {
    uint64_t a;
    uint64_t b;
    uint64_t c;
    uint64_t d;
  };
  static_assert(pages::kPage % sizeof(Record) == 0, "records start each page");
  start_supply();
  RecordArena<Record> arena;
  std::vector<Record*> made;
  const size_t count = kFill / sizeof(Record);
  constexpr size_t kNearEnd = pages::kPage / 16 * 15 + sizeof(Record);
  size_t pages_checked = 0;
  bool early = true;
  for (size_t i = 0; i < count; ++i) {
    // The blocks below the huge size are not watched.
    const bool huge = !made.empty() && made.size() * sizeof(Record) >= size_t{4} << 20;
    const bool page_start = huge && (reinterpret_cast<uintptr_t>(made.back() + 1) % pages::kPage == 0);
    if (page_start) {
      pages::settle();
      early = !early;
      pages::ask_early(early);
    }
    made.push_back(&arena.emplace_back(Record{i, ~i, i * 3, i ^ 0x5A5A}));
    if (pages::figures().refused) break;
    if (page_start) {
      ASSERT_EQ(reinterpret_cast<uintptr_t>(made.back()) % pages::kPage, 0u);
      EXPECT_EQ(pages::figures().lead, early ? 1u : 0u) << "record " << i << (early ? " early" : " late");
      ++pages_checked;
    } else if (huge && reinterpret_cast<uintptr_t>(made.back()) % pages::kPage + sizeof(Record) == kNearEnd) {
      EXPECT_EQ(pages::figures().lead, 1u) << "record " << i << (early ? " early" : " late");
    }
  }
  pages::ask_early(false);
  pages::settle();
  if (pages::figures().refused) GTEST_SKIP() << "no supply here";
  EXPECT_GE(pages_checked, 10u);
  for (size_t i = 0; i < made.size(); ++i) {
    ASSERT_EQ(made[i]->a, i);
    ASSERT_EQ(made[i]->b, ~i);
    ASSERT_EQ(made[i]->c, i * 3);
    ASSERT_EQ(made[i]->d, i ^ 0x5A5A);
  }
}

// The lead never grows past its bound, a freed block leaves it, and after
// stop nothing more is asked for while blocks still work.
TEST(PageSupply, LeadIsBoundedForgottenWithItsBlockAndEndsWithStop) {
  start_supply();
  if (!pages::block_taken()) GTEST_SKIP() << "no supply here";
  const size_t bytes = (pages::kMaxLead + 4) * pages::kPage;
  auto* block = static_cast<uint8_t*>(arena_block(bytes));
  ASSERT_NE(block, nullptr);
  for (size_t p = 0; p < pages::kMaxLead + 4; ++p) pages::ahead(block + p * pages::kPage);
  EXPECT_EQ(pages::figures().lead, pages::kMaxLead);
  EXPECT_EQ(pages::figures().most_lead, pages::kMaxLead);
  arena_block_free(block, bytes);
  EXPECT_EQ(pages::figures().lead, 0u);

  pages::stop();
  EXPECT_FALSE(pages::figures().running);
  EXPECT_FALSE(pages::block_taken());
  block = static_cast<uint8_t*>(arena_block(bytes));
  ASSERT_NE(block, nullptr);
  pages::ahead(block);
  EXPECT_EQ(pages::figures().lead, 0u);
  block[0] = 1;
  block[bytes - 1] = 2;
  EXPECT_EQ(block[0] + block[bytes - 1], 3);
  arena_block_free(block, bytes);
}

}  // namespace
}  // namespace qasm
