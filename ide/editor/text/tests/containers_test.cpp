/*
 * Checks the containers under the text engine: the owning list, the growing buffers, the chain of
 * records and the gap structures. The list and the buffers go through fixed steps with known
 * results. The chain gets fixed steps too, and then a long run beside a simple model that works
 * out which records must be left. The gap structures are compared with plain vectors over random
 * edits. Each test builds its own objects, so they do not depend on one another.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <random>
#include <vector>

#include "ide/editor/text/buffers.h"
#include "ide/editor/text/gap_vector.h"
#include "ide/editor/text/owned_list.h"
#include "ide/editor/text/record_chain.h"

namespace uxo {
namespace {

// Adds one to the caller's counter when it is destroyed, which is how the list test sees what was
// freed. Without a counter its end goes unnoticed.
struct Item : ListNode<Item> {
  explicit Item(int v, int* freed = nullptr) : value(v), freed_count(freed) {}
  ~Item() {
    if (freed_count) ++*freed_count;
  }
  int value;
  int* freed_count;
};

TEST(OwnedListTest, OwnsWhatItRemovesAndReachesBothEnds) {
  int freed = 0;
  OwnedList<Item> list;
  for (int i = 0; i < 7; ++i) EXPECT_EQ(list.ListAppend(new Item(i, &freed)), static_cast<size_t>(i + 1));
  EXPECT_EQ(list.ListGetAt(0)->value, 0);
  EXPECT_EQ(list.ListGetAt(6)->value, 6);
  EXPECT_EQ(list.ListGetAt(5)->value, 5);
  EXPECT_EQ(list.ListGetAt(7), nullptr);

  EXPECT_EQ(list.ListInsertBefore(list.head(), new Item(-1, &freed)), 8u);
  EXPECT_EQ(list.head()->value, -1);
  // Lives on the stack, so a list that took it in would later delete something that was never
  // allocated.
  Item stray(99);
  EXPECT_EQ(list.ListInsertBefore(nullptr, &stray), 0u) << "no node on a list that has some: the element stays its caller's";

  // With -1 now in front, positions 1 to 3 hold 0, 1 and 2. Both ends of the range are removed,
  // hence three freed.
  list.ListRemoveRange(list.ListGetAt(1), list.ListGetAt(3));  // 0, 1, 2
  EXPECT_EQ(freed, 3);
  EXPECT_EQ(list.count(), 5u);
  std::vector<int> left;
  for (Item* n = list.head(); n; n = n->next()) left.push_back(n->value);
  EXPECT_EQ(left, (std::vector<int>{-1, 3, 4, 5, 6}));
  EXPECT_EQ(list.tail()->prev()->value, 5);

  list.ListRemoveRange(list.tail());
  EXPECT_EQ(list.tail()->value, 5);
  list.ListFree();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.head(), nullptr);
  // The seven first items and the -1 put in front of them; stray has no counter.
  EXPECT_EQ(freed, 8);

  // A list that does not own leaves its elements alone.
  Item keep(1, &freed);
  // False makes the list leave deletion to others, which keep needs as a local variable.
  OwnedList<Item> borrowed(false);
  borrowed.ListAppend(&keep);
  borrowed.ListRemoveRange(&keep);
  EXPECT_TRUE(borrowed.empty());
  EXPECT_EQ(freed, 8);
}

TEST(BufferSizes, GrowthRulesGiveTheSizesTheStepsRelyOn) {
  TextBuffer t;
  t.Append(std::string(250, 'a'));
  EXPECT_EQ(t.allocation(), 316u);
  t.Append(std::string(40, 'b'));
  EXPECT_EQ(t.allocation(), 316u);
  // Makes 310 bytes, which 316 would still hold, yet the allocation is expected to grow; at 290 it
  // was not.
  t.Append(std::string(20, 'c'));
  EXPECT_EQ(t.allocation(), 416u);
  EXPECT_EQ(t.used(), 310u);

  GrowBuffer g;
  g.Append(std::string(130, 'x'), 100);
  EXPECT_EQ(g.capacity(), 200u);
  // Fills the 200 bytes exactly, which must not grow the buffer; the single byte after it must,
  // and again by 100 although the step passed is now 0.
  g.Append(std::string(70, 'x'), 0);
  EXPECT_EQ(g.capacity(), 200u);
  g.Append("x", 0);
  EXPECT_EQ(g.capacity(), 300u);

  // A small request is raised to 4096, while Grow to 5000 gives just that size.
  SizedBuffer s(10);
  EXPECT_EQ(s.capacity(), 4096u);
  s.Grow(5000);
  EXPECT_EQ(s.capacity(), 5000u);
}

size_t push(RecordChain& c, size_t size, bool& dropped) { return c.PushRecord(size, &dropped); }

// Works through a 16-byte chain by hand. The terminator takes 4 bytes of the capacity, so records
// may fill 12.
TEST(RecordChainTest, OldestRecordsGoFirst) {
  RecordChain c;
  ASSERT_TRUE(c.make(16));
  bool dropped = false;
  EXPECT_EQ(push(c, 8, dropped), 0u);
  EXPECT_EQ(push(c, 4, dropped), 8u);
  EXPECT_FALSE(dropped);
  // 12 bytes and the terminator: 8 more drop the 8-byte record.
  EXPECT_EQ(push(c, 8, dropped), 4u);
  EXPECT_TRUE(dropped);
  EXPECT_EQ(c.count(), 2u);
  // With the 8-byte record gone the 4-byte one has moved to offset 0, which is why the new record
  // was placed at 4.
  EXPECT_EQ(c.size_at(0), 4u);
  // 16 bytes and the terminator could not fit even in an empty chain, so the push is refused
  // before any record is dropped.
  EXPECT_EQ(push(c, 16, dropped), RecordChain::kNone);
  EXPECT_EQ(c.count(), 2u);

  size_t last = 99;
  EXPECT_EQ(c.ChainMeasure(RecordChain::kNone, &last), 12u);
  EXPECT_EQ(last, 4u);
  // The limit of 10 lets in the 4-byte record only, since 4 + 8 is 12. The second result is the
  // offset of the last record counted.
  EXPECT_EQ(c.ChainMeasure(10, &last), 4u);
  EXPECT_EQ(last, 0u);

  RecordChain small;
  // Room for the newest record of 8 and the terminator; the older 4 bytes stay behind, which
  // counts as dropped.
  ASSERT_TRUE(small.make(12));
  c.ChainCopyNewest(small, &dropped);
  EXPECT_TRUE(dropped);
  EXPECT_EQ(small.count(), 1u);
  EXPECT_EQ(small.size_at(0), 8u);

  // Growing the newest record drops older ones, never itself.
  EXPECT_TRUE(c.ResizeLast(12, &dropped));
  EXPECT_TRUE(dropped);
  EXPECT_EQ(c.count(), 1u);
  // 13 and the terminator make 17, too much for the 16 even with the record alone.
  EXPECT_FALSE(c.ResizeLast(13, &dropped));
}

// A full chain taking record after record keeps the newest that fit, each
// whole and in order, as its oldest go; growing, removing and copying
// the newest see the same records.
TEST(RecordChainTest, AFullChainKeepsTheNewestRecordsWholeAsTheOldestGo) {
  constexpr size_t kCapacity = 120;
  RecordChain c;
  ASSERT_TRUE(c.make(kCapacity));
  std::deque<std::pair<uint8_t, size_t>> expected;  // a record's fill byte and size
  size_t bytes = 0;
  // A record's size includes the four bytes at its front, so only what follows them is written and
  // compared.
  const auto fill = [&](size_t at, size_t size, uint8_t id) { std::memset(c.data() + at + 4, id, size - 4); };
  // An ASSERT in here leaves only this lambda: a mismatch fails the test, but the loop goes on.
  const auto check = [&](const char* step, int i) {
    ASSERT_EQ(c.count(), expected.size()) << step << " " << i;
    ASSERT_EQ(c.used(), bytes) << step << " " << i;
    for (size_t k = 0; k < expected.size(); ++k) {
      const size_t at = c.start_of(k);
      ASSERT_EQ(c.size_at(at), expected[k].second) << step << " " << i;
      for (size_t b = 4; b < expected[k].second; ++b) ASSERT_EQ(c.data()[at + b], expected[k].first) << step << " " << i;
    }
    ASSERT_EQ(c.size_at(c.used()), 0u) << "terminator, " << step << " " << i;
  };
  for (int i = 0; i < 600; ++i) {
    const uint8_t id = static_cast<uint8_t>(i);
    // Sizes run from 5 to 27, so a record has at least one byte to fill.
    const size_t size = 5 + static_cast<size_t>(i * 7 % 23);
    bool dropped = false;
    const size_t at = c.PushRecord(size, &dropped);
    ASSERT_NE(at, RecordChain::kNone);
    fill(at, size, id);
    bool fits = false;
    size_t gone = 0;
    // Takes the oldest records off the model until the new one and the terminator fit. It ends
    // before the model runs out, as 27 + 4 is far below 120.
    while (!fits) {
      fits = bytes + size + RecordChain::kTerminator <= kCapacity;
      if (!fits) bytes -= expected[gone++].second;
    }
    expected.erase(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(gone));
    EXPECT_EQ(dropped, gone > 0);
    expected.emplace_back(id, size);
    bytes += size;
    ASSERT_EQ(c.last(), c.start_of(c.count() - 1));
    check("push", i);
    if (i % 5 == 4) {  // the newest grows by 9 bytes
      const size_t grown = size + 9;
      ASSERT_TRUE(c.ResizeLast(grown, &dropped));
      // The newest record counts with its new size here, at most 36, so older ones go and it is
      // never reached itself.
      while (bytes - size + grown + RecordChain::kTerminator > kCapacity) {
        bytes -= expected.front().second;
        expected.pop_front();
      }
      bytes += grown - size;
      expected.back().second = grown;
      // Asks for the offset again, because dropping older records moves the newest one. The nine
      // added bytes get the id too.
      fill(c.last(), grown, id);
      check("resize", i);
    }
    if (i % 11 == 10) {
      c.PopLast();
      // Must use the model's size, not the pushed one: at i = 54 the record has just grown.
      bytes -= expected.back().second;
      expected.pop_back();
      check("pop", i);
    }
  }
  RecordChain small;
  ASSERT_TRUE(small.make(40));
  c.ChainCopyNewest(small, nullptr);
  size_t kept = 0, total = 0;
  // Counts from the newest back. The run ends with records of 21, 5 and 21 bytes: the last two and
  // the terminator make 30, a third would pass 40, so two are kept.
  while (kept < expected.size() && total + expected[expected.size() - 1 - kept].second + 4 <= 40)
    total += expected[expected.size() - 1 - kept++].second;
  ASSERT_EQ(small.count(), kept);
  for (size_t k = 0; k < kept; ++k)
    EXPECT_EQ(small.data()[small.start_of(k) + 4], expected[expected.size() - kept + k].first);
  c.Clear();
  EXPECT_TRUE(c.empty());
  EXPECT_EQ(c.PushRecord(8, nullptr), 0u);
}

// The gap structures against plain vectors, over edits that jump about.
TEST(GapStructures, AgreeWithAPlainVectorOverRandomEdits) {
  // A fixed seed gives the same edits on each run, so a failure can be repeated.
  std::mt19937 rng(1234);
  GapVector<int> gap;
  StepPositions steps;
  std::vector<int> plain, positions;
  for (int round = 0; round < 3000; ++round) {
    // May be one past the last element: there an insert appends, and erasing or shifting does
    // nothing.
    const size_t at = plain.empty() ? 0 : rng() % (plain.size() + 1);
    switch (rng() % 4) {
      case 0:
      case 1: {
        const int v = static_cast<int>(rng() % 1000);
        gap.insert(at, v);
        plain.insert(plain.begin() + static_cast<long>(at), v);
        // A new position repeats the one before it, or is one less than the first when put in
        // front. As shifts are never negative, the positions never fall from one index to the
        // next.
        const int pos = positions.empty() ? 0 : (at == 0 ? positions.front() - 1 : positions[at - 1]);
        steps.insert(at, pos);
        positions.insert(positions.begin() + static_cast<long>(at), pos);
        break;
      }
      case 2:
        if (at < plain.size()) {
          gap.erase(at);
          plain.erase(plain.begin() + static_cast<long>(at));
          steps.erase(at);
          positions.erase(positions.begin() + static_cast<long>(at));
        }
        break;
      case 3: {
        const int delta = static_cast<int>(rng() % 7);
        steps.add_from(at, delta);
        for (size_t i = at; i < positions.size(); ++i) positions[i] += delta;
        break;
      }
    }
    ASSERT_EQ(gap.size(), plain.size());
    if (round % 50 == 0) {
      for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(gap[i], plain[i]) << round;
      for (size_t i = 0; i < positions.size(); ++i) ASSERT_EQ(steps.get(i), positions[i]) << round;
    }
  }
  // The last full comparison in the loop is at round 2950, so the edits after it are checked here.
  for (size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(steps.get(i), positions[i]);
}

}  // namespace
}  // namespace uxo
