// The access sequence of operands: bank wrap and tail copy, refusals,
// hooks, data breaks, marks and traces, and the invalidation of decoded
// instructions by every writer.
#include <cstring>

#include "targets/wv513f3/tests/engine_fixture.h"

namespace {

using namespace wv513f3;
using Primitives = EngineTest;

uint32_t dummy_executor(Machine*, DecodedInsn*) { return 0; }

// Marks [start, start + length) as one decoded instruction.
void decode(Machine& m, uint32_t start, uint16_t length) {
  DecodedInsn* e = decoded_entry(m, *cell_at(m, start));
  e->executor = dummy_executor;
  e->length = length;
  for (uint16_t i = 1; i < length; ++i) cell_at(m, (start & 0xFF0000) | ((start + i) & 0xFFFF))->flags |= kCellInsideInsn;
}

TEST_F(Primitives, AWordAtTheEndOfABankWrapsToItsStart) {
  map(0x010000, 0x01FFFF, 3);
  uint16_t v = 0xBEEF;
  SimWriteWordAt(m(), 1, 0xFFFF, &v);
  EXPECT_EQ(byte(0x01FFFF), 0xEF);
  EXPECT_EQ(byte(0x010000), 0xBE);
  uint16_t back = 0;
  SimReadWordAt(m(), 1, data(1), cells(1), 0xFFFF, &back);
  EXPECT_EQ(back, 0xBEEF);

  const uint32_t l = 0x11223344;
  SimWriteLong(m(), 1, 0xFFFE, &l);
  EXPECT_EQ(byte(0x01FFFE), 0x44);
  EXPECT_EQ(byte(0x01FFFF), 0x33);
  EXPECT_EQ(byte(0x010000), 0x22);
  EXPECT_EQ(byte(0x010001), 0x11);
  uint32_t lb = 0;
  SimReadLongAt(m(), 1, data(1), cells(1), 0xFFFE, &lb);
  EXPECT_EQ(lb, l);
}

TEST_F(Primitives, EveryWriterKeepsTheTailCopy) {
  map(0x020000, 0x02FFFF, 3);
  uint16_t v = 0x5566;
  SimWriteWordAt(m(), 2, 1, &v);
  poke(0x020000, {0x77});
  EXPECT_EQ(std::memcmp(data(2), data(2) + kBankSize, 3), 0);
  // A debugger write to offset 1 is what a fetch at 0xFFFF reads as its
  // third byte.
  poke(0x020001, {0x99});
  EXPECT_EQ(data(2)[0xFFFF + 2], 0x99);
  // A debugger read across 0xFFFF goes on in the next bank instead.
  uint8_t b[2];
  EXPECT_FALSE(read_bytes(m(), 0x02FFFF, b, 2));
}

TEST_F(Primitives, ARefusedWriteChangesNothingAndLeaves) {
  map(0x3000, 0x3000, 3);
  map(0x3001, 0x3001, 1);
  m().run.trace_control = 0x10;
  uint16_t v = 0x1234;
  EXPECT_THROW(SimWriteWordAt(m(), 0, 0x3000, &v), RunExit);
  EXPECT_EQ(m().run.stop_flags, kStopWriteRefused);
  EXPECT_EQ(m().run.stop_address, 0x3000u);
  EXPECT_EQ(byte(0x3000), 0);
  EXPECT_EQ(cell(0x3000).marks, 0u);
  EXPECT_EQ(m().trace_index, 0u);

  m().run.stop_flags = 0;
  uint8_t out[2];
  EXPECT_THROW(SimReadWordAt(m(), 5, data(5), cells(5), 0, reinterpret_cast<uint16_t*>(out)), RunExit);
  EXPECT_EQ(m().run.stop_flags, kStopReadRefused);
  EXPECT_EQ(m().run.stop_address, 0x050000u);
}

TEST_F(Primitives, MarksAndTracesAnAccess) {
  map(0x4000, 0x40FF, 3);
  m().run.trace_control = 0x10;
  m().run.cycles = 0x100000002ull;
  uint16_t v = 0xA55A;
  SimWriteWordAt(m(), 0, 0x4010, &v);
  uint16_t back;
  SimReadWordAt(m(), 0, data(0), cells(0), 0x4010, &back);
  EXPECT_EQ(cell(0x4010).marks, uint32_t{kMarkRead | kMarkWritten});
  EXPECT_EQ(cell(0x4011).marks, 0u);
  ASSERT_EQ(m().trace_index, 2u);
  EXPECT_EQ(m().trace[0].kind, 0x23);
  EXPECT_EQ(m().trace[0].operand_address, 0x4010u);
  EXPECT_EQ(m().trace[0].value, 0xA55Au);
  EXPECT_EQ(m().trace[0].cycles_low, 2u);
  EXPECT_EQ(m().trace[0].cycles_high, 1u);
  EXPECT_EQ(m().trace[1].kind, 0x22);
}

uint32_t g_wrap_offset = 0, g_wrap_cycles = 0;
int g_wraps = 0;
void note_wrap(uint32_t offset, uint32_t cycles_low) {
  ++g_wraps;
  g_wrap_offset = offset;
  g_wrap_cycles = cycles_low;
}

TEST_F(Primitives, ADataRecordThatWrapsTheRingTellsWhereAndWhen) {
  map(0x4000, 0x40FF, 3);
  m().run.trace_control = 0x10;
  m().trace_wrap = note_wrap;
  m().trace_index = kTraceRingSize - 1;
  m().run.cycles = 0x100000007ull;
  g_wraps = 0;
  uint8_t b = 0;
  SimReadByteAt(m(), 0, data(0), cells(0), 0x4000, &b);
  EXPECT_EQ(g_wraps, 1);
  EXPECT_TRUE(m().trace_wrapped);
  EXPECT_EQ(g_wrap_offset, (kTraceRingSize - 1) * 32);
  EXPECT_EQ(g_wrap_cycles, 7u);
  SimReadByteAt(m(), 0, data(0), cells(0), 0x4000, &b);
  EXPECT_EQ(g_wraps, 1);
}

int32_t g_hook_answer = 0;
int g_hook_calls = 0;
int32_t value_hook(Machine*, uint32_t, void* data, int32_t kind, uint32_t, uint32_t, uint32_t* extra, int32_t) {
  ++g_hook_calls;
  if ((kind & 0xF0) == 0x10) std::memset(data, 0x5A, kind & 0xF);
  *extra = 0x103;
  return g_hook_answer;
}

TEST_F(Primitives, TheValueHookTakesOrPassesAWrite) {
  map(0x5000, 0x50FF, 7);
  m().value_hook = value_hook;
  cell(0x5000).hook = value_hook;
  refresh_plain(cell(0x5000));
  decode(m(), 0x5000, 2);
  uint16_t v = 0x3412;
  g_hook_answer = 0;
  EXPECT_EQ(SimWriteWordAt(m(), 0, 0x5000, &v), 0x103u);
  EXPECT_EQ(byte(0x5000), 0);
  EXPECT_NE(cell(0x5000).decoded->executor, nullptr);
  EXPECT_EQ(cell(0x5000).marks, kMarkWritten);
  g_hook_answer = 1;
  SimWriteWordAt(m(), 0, 0x5000, &v);
  EXPECT_EQ(byte(0x5000), 0x12);
  EXPECT_EQ(cell(0x5000).decoded->executor, nullptr);
  // A read: the hook's value stands only when the value hook answers 0.
  uint16_t r = 0;
  g_hook_answer = 0;
  EXPECT_EQ(SimReadWordAt(m(), 0, data(0), cells(0), 0x5000, &r), 0x03u);
  EXPECT_EQ(r, 0x5A5A);
  g_hook_answer = 1;
  SimReadWordAt(m(), 0, data(0), cells(0), 0x5000, &r);
  EXPECT_EQ(r, 0x3412);
  // Any other hook only hears of the access: the image value replaces
  // what it wrote.
  m().value_hook = nullptr;
  g_hook_answer = 0;
  SimReadWordAt(m(), 0, data(0), cells(0), 0x5000, &r);
  EXPECT_EQ(r, 0x3412);
}

TEST_F(Primitives, DataBreaksCountPassesAndHitOnce) {
  map(0x6000, 0x60FF, 3);
  struct Case {
    uint8_t flags;
    uint32_t limit;
    uint32_t mask, compare;
    std::vector<uint16_t> writes;
    int hit_at;  // index of the write that hits, -1 for none
  };
  const Case cases[] = {
      {0x08, 0, 0, 0, {1, 2, 3}, 0},
      {0x08, 2, 0, 0, {1, 2, 3, 4}, 2},
      {0x04, 0, 0, 0, {1, 2}, -1},                    // a read break
      {0xC8, 0, 0x00FF, 0x12, {0x3412, 0x3413}, 1},   // not equal under the mask
      {0x88, 0, 0x00FF, 0x12, {0x3413, 0x3412}, 1},   // equal under the mask
  };
  for (const Case& c : cases) {
    AccessBreakNode node{c.compare, c.mask, c.limit, 0, nullptr, c.flags, nullptr, nullptr, nullptr};
    cell(0x6000).data_break = &node;
    refresh_plain(cell(0x6000));
    int hit = -1;
    for (size_t i = 0; i < c.writes.size(); ++i) {
      m().run.stop_flags = 0;
      SimWriteWordAt(m(), 0, 0x6000, &c.writes[i]);
      if (m().run.stop_flags & kStopWriteBreak) {
        EXPECT_EQ(hit, -1) << "hit twice";
        hit = static_cast<int>(i);
      }
    }
    EXPECT_EQ(hit, c.hit_at) << int{c.flags} << " " << c.limit;
    if (hit >= 0) {
      EXPECT_EQ(m().run.write_hit.address, 0x6000u);
    }
    cell(0x6000).data_break = nullptr;
    refresh_plain(cell(0x6000));
  }
}

TEST_F(Primitives, TheInvalidationWalkDropsWhatCoversTheWrittenByte) {
  map(0x7000, 0x7FFF, 7);
  decode(m(), 0x7010, 3);
  decode(m(), 0x7013, 1);
  // The third byte: the walk clears the second and third flags and the
  // entry of the first byte.
  SimInvalidateDecoded(cells(0), 0x7012);
  EXPECT_EQ(cell(0x7010).decoded->executor, nullptr);
  EXPECT_EQ(cell(0x7010).decoded->length, 0);
  EXPECT_EQ(cell(0x7011).flags & kCellInsideInsn, 0);
  EXPECT_EQ(cell(0x7012).flags & kCellInsideInsn, 0);
  EXPECT_NE(cell(0x7013).decoded->executor, nullptr);

  // The first byte: that entry alone.
  decode(m(), 0x7010, 3);
  SimInvalidateDecoded(cells(0), 0x7010);
  EXPECT_EQ(cell(0x7010).decoded->executor, nullptr);
  EXPECT_NE(cell(0x7011).flags & kCellInsideInsn, 0);

  // A word write whose second byte starts the next instruction drops it.
  decode(m(), 0x7010, 3);
  uint16_t v = 0;
  SimWriteWordAt(m(), 0, 0x7012, &v);
  EXPECT_EQ(cell(0x7010).decoded->executor, nullptr);
  EXPECT_EQ(cell(0x7013).decoded->executor, nullptr);
}

TEST_F(Primitives, TheWalkWrapsInItsBankAndEndsBeforeTheWrittenByte) {
  map(0x080000, 0x08FFFF, 7);
  decode(m(), 0x08FFFE, 4);
  SimInvalidateDecoded(cells(8), 0x0001);
  EXPECT_EQ(cell(0x08FFFE).decoded->executor, nullptr);
  EXPECT_EQ(cell(0x08FFFF).flags & kCellInsideInsn, 0);

  for (uint32_t i = 0; i < kBankSize; ++i) {
    cells(8)[i].flags |= kCellInsideInsn;
    refresh_plain(cells(8)[i]);
  }
  SimInvalidateDecoded(cells(8), 0x1000);
  uint32_t still_set = 0;
  for (uint32_t i = 0; i < kBankSize; ++i) still_set += cells(8)[i].flags & kCellInsideInsn;
  EXPECT_EQ(still_set, 1u);
  EXPECT_NE(cells(8)[0x1001].flags & kCellInsideInsn, 0);
}

TEST_F(Primitives, ADebuggerWriteIntoAnInstructionEmptiesItsEntry) {
  map(0x9000, 0x90FF, 7);
  decode(m(), 0x9020, 4);
  const uint8_t b = 0xAA;
  ASSERT_TRUE(debugger_write(m(), 0x9022, &b, 1));
  EXPECT_EQ(cell(0x9020).decoded->executor, nullptr);
  EXPECT_EQ(cell(0x9020).decoded->length, 0);
  EXPECT_EQ(byte(0x9022), 0xAA);
}

// Mapping code costs no decoded entries: a bank gets them at its first
// decode, all empty, and they are emptied again when code is mapped anew.
TEST_F(Primitives, CodeBanksGetTheirEntriesAtTheFirstDecode) {
  map(0xA000, 0xA0FF, 5);
  map(0xA100, 0xA1FF, 3);
  EXPECT_EQ(m().banks.decoded[0], nullptr);
  EXPECT_FALSE(has_entry(cell(0xA000)));
  EXPECT_NE(cell(0xA000).flags & kCellCode, 0);
  EXPECT_EQ(cell(0xA000).flags & (kCellReadable | kCellWritable), kCellReadable);
  EXPECT_EQ(cell(0xA100).flags & kCellCode, 0);
  decode(m(), 0xA010, 2);
  ASSERT_NE(m().banks.decoded[0], nullptr);
  EXPECT_EQ(cell(0xA000).decoded, &m().banks.decoded[0][0xA000]);
  EXPECT_EQ(cell(0xA000).decoded->executor, nullptr);
  EXPECT_FALSE(has_entry(cell(0xA100)));
  map(0xA000, 0xA0FF, 7);
  EXPECT_EQ(cell(0xA010).decoded->executor, nullptr);
  EXPECT_EQ(cell(0xA011).flags & kCellInsideInsn, 0);
  map(0xA000, 0xA0FF, 3);
  EXPECT_FALSE(has_entry(cell(0xA010)));
  EXPECT_EQ(cell(0xA010).flags & kCellCode, 0);
}

// Banks mapped as code have cells but no decoded entries.
TEST_F(Primitives, ManyCodeBanksMapWithoutEntries) {
  m().pages.storage_on = false;
  map(0x000000, 0x0FFFFF, 7);
  for (int b = 0; b < 16; ++b) {
    EXPECT_NE(m().banks.cells[b], nullptr) << b;
    EXPECT_EQ(m().banks.decoded[b], nullptr) << b;
  }
}

}  // namespace
