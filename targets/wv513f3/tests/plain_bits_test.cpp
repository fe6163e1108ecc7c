// The cells' plain-read and plain-write bits, and their word bits,
// follow every change of what they summarise: after each step of a table of map, hook, break, code
// and invalidation changes, every cell of the bank holds the bits that
// its flags, hook, break node and entry give afresh. A change that left a
// bit stale would let an access pass a hook, a break or decoded code by.
#include <functional>

#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/fetch.h"
#include "targets/wv513f3/tests/engine_fixture.h"

namespace {

using namespace wv513f3;

int32_t listening(Machine*, uint32_t, void*, int32_t, uint32_t, uint32_t, uint32_t*, int32_t) { return 0; }

class PlainBits : public EngineTest {
 protected:
  static constexpr uint32_t kBank = 0x12;
  static constexpr uint32_t kBase = kBank << 16;

  // The cells whose bits are not what they should be: their own from
  // their fields, their word bits from theirs and the next cell's.
  int stale_cells() {
    int stale = 0;
    const SimMemoryCell* c = cells(kBank);
    for (uint32_t i = 0; i < kBankSize; ++i) {
      const uint8_t own = own_plain_bits(c[i]);
      const uint8_t next = i + 1 < kBankSize ? own_plain_bits(c[i + 1]) : 0;
      const uint8_t fresh = own | word_plain_bits(own, next, i, c[i].wait_word);
      if (fresh != (c[i].flags & kCellPlainBits)) ++stale;
    }
    return stale;
  }
};

TEST_F(PlainBits, FollowEveryChangeOfWhatTheySummarise) {
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"read/write map", [this] { map(kBase, kBase + 0xFFFF, 3); }},
      {"read-only map", [this] { map(kBase + 0x100, kBase + 0x1FF, 1); }},
      {"write-only map", [this] { map(kBase + 0x200, kBase + 0x2FF, 2); }},
      {"hooks set", [this] { EXPECT_EQ(set_hook_range(m(), kBase + 0x300, kBase + 0x30F, listening), 0); }},
      {"hooks cleared", [this] { EXPECT_EQ(set_hook_range(m(), kBase + 0x300, kBase + 0x307, nullptr), 0); }},
      {"data break set",
       [this] { EXPECT_TRUE(set_data_break(m(), {kBase + 0x400, 3, 3, 0, 0, 0})); }},
      {"data break cancelled", [this] { cancel_data_break(m(), kBase + 0x400); }},
      {"second data break", [this] { EXPECT_TRUE(set_data_break(m(), {kBase + 0x410, 2, 1, 0, 0, 0})); }},
      {"breaks freed", [this] { free_access_breaks(m()); }},
      {"code map", [this] { map(kBase + 0x1000, kBase + 0x10FF, 7); }},
      {"entries made", [this] { EXPECT_EQ(create_decoded(m(), kBank), 0); }},
      {"bytes fetched",
       [this] {
         m().cpu.pcb = kBank;
         refresh_bank_cache(m());
         m().cpu.pc = 0x1010;
         fetch_code<4>(&m(), &entry(kBase + 0x1010));
       }},
      {"invalidated by a write", [this] { SimInvalidateDecoded(cells(kBank), 0x1013); }},
      {"data map over code", [this] { map(kBase + 0x1000, kBase + 0x10FF, 3); }},
      {"all hooks removed", [this] { remove_all_hooks(m()); }},
      {"waits set by hand",
       [this] {
         cell(kBase + 0x500).wait_byte = 1;
         refresh_plain(cell(kBase + 0x500));
         cell(kBase + 0x510).wait_word = 2;
         refresh_plain(cell(kBase + 0x510));
       }},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(stale_cells(), 0) << s.what;
  }
  // And the bits say what they should where it matters.
  EXPECT_TRUE(cell(kBase + 0x100).flags & kCellPlainRead);
  EXPECT_FALSE(cell(kBase + 0x100).flags & kCellPlainWrite);
  EXPECT_TRUE(cell(kBase + 0x1011).flags & kCellPlainWrite);
  // A word: both cells plain, clear of the bank's ends.
  EXPECT_TRUE(cell(kBase + 0x1FE).flags & kCellPlainReadWord);
  EXPECT_FALSE(cell(kBase + 0x1FF).flags & kCellPlainWriteWord);  // 0x200 is write-only: no word read either
  EXPECT_FALSE(cell(kBase + 0x1FF).flags & kCellPlainReadWord);
  EXPECT_TRUE(cell(kBase + 0x2FE).flags & kCellPlainWriteWord);
  EXPECT_FALSE(cell(kBase + 0xFFFF).flags & (kCellPlainReadWord | kCellPlainWriteWord));
  // An access that waits is not plain (the plain case adds no wait): a
  // byte wait takes the byte's bits and the words over it, a word wait
  // the word bits alone.
  EXPECT_FALSE(cell(kBase + 0x500).flags & kCellPlainBits);
  EXPECT_FALSE(cell(kBase + 0x4FF).flags & (kCellPlainReadWord | kCellPlainWriteWord));
  EXPECT_TRUE(cell(kBase + 0x4FF).flags & kCellPlainRead);
  EXPECT_TRUE(cell(kBase + 0x510).flags & (kCellPlainRead | kCellPlainWrite));
  EXPECT_FALSE(cell(kBase + 0x510).flags & (kCellPlainReadWord | kCellPlainWriteWord));
  EXPECT_TRUE(cell(kBase + 0xFFFE).flags & kCellPlainReadWord);
  EXPECT_TRUE(cell(kBase + 0x0002).flags & kCellPlainReadWord);
  EXPECT_FALSE(cell(kBase + 0x0002).flags & kCellPlainWriteWord);
  EXPECT_TRUE(cell(kBase + 0x0003).flags & kCellPlainWriteWord);
}

// A bank's entries are made a page at a time, at the first decode in the
// page: the page's code cells get entries and lose their plain writes
// (with the word that reaches into the page from the one before), the
// cells of the pages around keep theirs until a decode in them, and a
// later code map gives an entry only where the page is made.
TEST_F(PlainBits, EntriesComeAPageAtATime) {
  constexpr uint32_t kPage = kEntryPageSize;
  map(kBase, kBase + 0xFFFF, 3);
  map(kBase + kPage - 0x10, kBase + 2 * kPage + 0x0F, 7);
  DecodedInsn* made = &entry(kBase + 2 * kPage - 2);
  EXPECT_EQ(stale_cells(), 0);
  struct Expect {
    uint32_t offset;
    bool has_entry;
    uint8_t plain_write;  // the byte and word bits
  };
  const Expect after_decode[] = {
      {kPage - 2, false, kCellPlainWrite | kCellPlainWriteWord},
      {kPage - 1, false, kCellPlainWrite},  // its word reaches a cell with an entry
      {kPage, true, 0},
      {2 * kPage - 1, true, 0},
      {2 * kPage, false, kCellPlainWrite | kCellPlainWriteWord},
  };
  for (const Expect& e : after_decode) {
    EXPECT_EQ(has_entry(cell(kBase + e.offset)), e.has_entry) << e.offset;
    EXPECT_EQ(cell(kBase + e.offset).flags & (kCellPlainWrite | kCellPlainWriteWord), e.plain_write) << e.offset;
  }
  // An instruction that runs into the next page, whose entries are not
  // made, keeps its bytes there from plain writes all the same, and a
  // write to its last byte empties it.
  m().cpu.pcb = kBank;
  refresh_bank_cache(m());
  m().cpu.pc = static_cast<uint16_t>(2 * kPage - 2);
  fetch_code<4>(&m(), made);
  EXPECT_FALSE(cell(kBase + 2 * kPage + 1).flags & kCellPlainWrite);
  EXPECT_EQ(stale_cells(), 0);
  SimInvalidateDecoded(cells(kBank), 2 * kPage + 1);
  EXPECT_FALSE(cell(kBase + 2 * kPage - 2).flags & kCellInsideInsn);
  EXPECT_EQ(stale_cells(), 0);
  // A code map after: entries in the made page, none in the others.
  map(kBase + kPage - 0x20, kBase + 2 * kPage + 0x1F, 7);
  EXPECT_FALSE(has_entry(cell(kBase + kPage - 0x20)));
  EXPECT_TRUE(has_entry(cell(kBase + kPage + 0x10)));
  EXPECT_FALSE(has_entry(cell(kBase + 2 * kPage + 0x1F)));
  EXPECT_EQ(stale_cells(), 0);
  // The whole bank's entries at once.
  EXPECT_EQ(create_decoded(m(), kBank), 0);
  EXPECT_TRUE(has_entry(cell(kBase + kPage - 0x20)));
  EXPECT_TRUE(has_entry(cell(kBase + 2 * kPage + 0x1F)));
  EXPECT_FALSE(has_entry(cell(kBase + 2 * kPage + 0x20)));
  EXPECT_EQ(stale_cells(), 0);
}

}  // namespace
