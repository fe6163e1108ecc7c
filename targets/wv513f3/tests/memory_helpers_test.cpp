// The executors' memory helpers: SimWriteWordInBank with the bank's
// image and cells in hand, SimReadWord's first-cell test, SimSetCcr; and
// the pushes and pops of the current stack built on them.
#include <cstring>

#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/tests/engine_fixture.h"

namespace {

using namespace wv513f3;
using MemoryHelpers = EngineTest;

// Gives decoded entries a non-null executor; the tests only compare its address, to see whether an
// entry was kept or dropped.
uint32_t dummy_executor(Machine*, DecodedInsn*) { return 0; }

// Looks up the bank's image and cells anew on each call, so a bank mapped just before is seen. For
// a bank never mapped, the helper itself has to refuse the write.
uint32_t write_word(Machine& m, uint32_t bank, uint32_t offset, uint16_t v) {
  return SimWriteWordInBank(m, bank, m.banks.data[bank], m.banks.cells[bank], offset, &v);
}

// The write and whether it stopped the run.
bool write_completes(Machine& m, uint32_t bank, uint32_t offset, uint16_t v) {
  // A refused write leaves the helper as a thrown RunExit. A write break does not: there
  // write_word returns normally and only stop_flags tells.
  try {
    write_word(m, bank, offset, v);
    return true;
  } catch (const RunExit&) {
    return false;
  }
}

// The word at offset FFFF wraps within its bank: low byte at 20FFFF, high byte at 200000. Kind 1
// at 200000 refuses the write although 20FFFF is writable, so 20FFFF must keep its 0x11 and stay
// unmarked, and the stop address is the word's start, not the refusing cell.
TEST_F(MemoryHelpers, AWordAtFFFFNeedsBothCellsWritable) {
  map(0x200000, 0x200000, 1);
  map(0x20FFFF, 0x20FFFF, 3);
  poke(0x20FFFF, {0x11});
  EXPECT_FALSE(write_completes(m(), 0x20, 0xFFFF, 0xBEEF));
  EXPECT_EQ(m().run.stop_flags, kStopWriteRefused);
  EXPECT_EQ(m().run.stop_address, 0x20FFFFu);
  EXPECT_EQ(byte(0x20FFFF), 0x11);
  EXPECT_EQ(cell(0x20FFFF).marks & kMarkWritten, 0);
  // Writable at both ends, the high byte goes to offset 0 and its copy
  // behind the bank.
  map(0x200000, 0x200000, 3);
  m().run.stop_flags = 0;
  EXPECT_TRUE(write_completes(m(), 0x20, 0xFFFF, 0xBEEF));
  EXPECT_EQ(byte(0x20FFFF), 0xEF);
  EXPECT_EQ(byte(0x200000), 0xBE);
  EXPECT_EQ(data(0x20)[kBankSize], 0xBE);
  // A bank without memory refuses at once.
  EXPECT_FALSE(write_completes(m(), 0x21, 0x0010, 1));
  EXPECT_EQ(m().run.stop_address, 0x210010u);
}

// The image repeats its first bytes behind the bank's end. A word at offset 1 changes bytes 1 and
// 2, so both must reach the copy, while byte 0 keeps its 0x77 there; hence the comparison of three
// bytes.
TEST_F(MemoryHelpers, AWriteAtOffset1KeepsTheTail) {
  map(0x200000, 0x20FFFF, 3);
  poke(0x200000, {0x77});
  write_word(m(), 0x20, 1, 0x5566);
  EXPECT_EQ(std::memcmp(data(0x20), data(0x20) + kBankSize, 3), 0);
  uint16_t w = 0;
  SimReadWordAt(m(), 0x20, data(0x20), cells(0x20), 0xFFFF, &w);
  EXPECT_EQ(w >> 8, 0x77);
}

// Writes 1 and 2 use up the limit and leave stop_flags at 0. Write 3 sets kStopWriteBreak, yet its
// value is already in memory.
TEST_F(MemoryHelpers, AWriteBreakWithLimit2StopsOnTheThirdWriteWhichHappens) {
  map(0x200000, 0x20FFFF, 3);
  auto* node = new AccessBreakNode{};
  node->flags = 0x08;  // word writes
  node->limit = 2;
  node->cell = &cell(0x201000);
  // A ring of one node links to itself both ways. The node has to hang on the machine's ring and
  // on the cell, and refresh_plain follows each direct change of a cell's flags, break or hook.
  node->next = node->prev = node;
  m().break_ring = node;
  cell(0x201000).data_break = node;
  refresh_plain(cell(0x201000));
  for (uint16_t n = 1; n <= 3; ++n) {
    write_word(m(), 0x20, 0x1000, n);
    EXPECT_EQ(byte(0x201000), n);
    EXPECT_EQ(m().run.stop_flags, n == 3 ? kStopWriteBreak : 0u) << n;
  }
  EXPECT_EQ(m().run.stop_address, 0x201000u);
  EXPECT_EQ(m().run.write_hit.address, 0x201000u);
  EXPECT_EQ(m().run.write_hit.cell, &cell(0x201000));
}

int g_plugin_calls = 0;
// Answers 0, which keeps the write out of the image, and hands back 3 through extra, which
// write_word then returns.
int32_t absorbing(Machine*, uint32_t, void*, int32_t kind, uint32_t, uint32_t, uint32_t* extra, int32_t) {
  ++g_plugin_calls;
  EXPECT_EQ(kind, 34);
  *extra = 3;
  return 0;
}

TEST_F(MemoryHelpers, APluginHookAnswering0KeepsTheImageButBreaksMarksAndTraces) {
  map(0x200000, 0x20FFFF, 7);
  poke(0x201000, {0x12, 0x34});
  // Builds a decoded two-byte instruction by hand: the entry sits on the first cell, and the
  // second is flagged as inside it. Since the image does not change, both must survive the write.
  DecodedInsn* e = decoded_entry(m(), cell(0x201000));
  e->executor = dummy_executor;
  e->length = 2;
  cell(0x201001).flags |= kCellInsideInsn;
  refresh_plain(cell(0x201001));
  auto* node = new AccessBreakNode{};
  node->flags = 0x08;
  node->cell = &cell(0x201000);
  node->next = node->prev = node;
  m().break_ring = node;
  cell(0x201000).data_break = node;
  refresh_plain(cell(0x201000));
  m().value_hook = absorbing;
  cell(0x201000).hook = absorbing;
  refresh_plain(cell(0x201000));
  m().run.trace_control = kTraceData;
  g_plugin_calls = 0;
  EXPECT_EQ(write_word(m(), 0x20, 0x1000, 0xBEEF), 3u);
  EXPECT_EQ(g_plugin_calls, 1);
  EXPECT_EQ(byte(0x201000), 0x12);
  EXPECT_EQ(byte(0x201001), 0x34);
  EXPECT_EQ(e->executor, dummy_executor);
  EXPECT_NE(cell(0x201001).flags & kCellInsideInsn, 0);
  EXPECT_EQ(m().run.stop_flags, kStopWriteBreak);
  EXPECT_NE(cell(0x201000).marks & kMarkWritten, 0);
  ASSERT_EQ(m().trace_index, 1u);
  EXPECT_EQ(m().trace[0].kind, 35);
  EXPECT_EQ(m().trace[0].value, 0xBEEFu);
  m().value_hook = nullptr;
}

// The word at 201001 covers the last byte of the first instruction and the first byte of the
// second. Touching one byte is enough to drop either entry.
TEST_F(MemoryHelpers, AWordWriteDropsTheInstructionsItCovers) {
  map(0x200000, 0x20FFFF, 7);
  for (uint32_t a : {0x201000u, 0x201002u}) {
    DecodedInsn* e = decoded_entry(m(), cell(a));
    e->executor = dummy_executor;
    e->length = 2;
    cell(a + 1).flags |= kCellInsideInsn;
    refresh_plain(cell(a + 1));
  }
  write_word(m(), 0x20, 0x1001, 0xFFFF);
  EXPECT_EQ(cell(0x201000).decoded->executor, nullptr);
  EXPECT_EQ(cell(0x201002).decoded->executor, nullptr);
  EXPECT_EQ(cell(0x201001).flags & kCellInsideInsn, 0);
}

// The high byte would come from 200000, which is unmapped, and still nothing stops. Only the low
// byte, 0x12 from 20FFFF, is checked.
TEST_F(MemoryHelpers, SimReadWordTestsTheFirstCellOnly) {
  map(0x20FFFE, 0x20FFFF, 3);
  poke(0x20FFFE, {0x34, 0x12});
  uint16_t w = 0;
  SimReadWord(m(), 0x20, 0xFFFF, &w);
  EXPECT_EQ(w & 0xFF, 0x12);
  EXPECT_EQ(m().run.stop_flags, 0u);
}

TEST_F(MemoryHelpers, SetCcrSwitchesTheStackOnlyWhenSChanges) {
  Cpu& c = m().cpu;
  write_ps(m(), 0x7F);  // every flag, S = 1
  c.ssb = 0x10;
  c.usb = 0x20;
  SimSetCcr(m(), 0x20);
  EXPECT_EQ(compose_ps(c) & 0xFF, 0x20);
  EXPECT_EQ(c.stack_pointer, &c.ssp);
  EXPECT_EQ(c.stack_bank, 0x10);
  // 0x9F loses bit 7 and becomes 0x1F; with bit 5, S, now clear, pointer and bank move to the user
  // stack.
  SimSetCcr(m(), 0x9F);  // bit 7 ignored, S = 0
  EXPECT_EQ(compose_ps(c) & 0xFF, 0x1F);
  EXPECT_EQ(c.stack_pointer, &c.usp);
  EXPECT_EQ(c.stack_bank, 0x20);
  // RP and ILM stay.
  write_ps(m(), 0xE520);
  SimSetCcr(m(), 0x41);
  EXPECT_EQ(compose_ps(c), 0xE541);
}

TEST_F(MemoryHelpers, PushesAndPopsUseTheCurrentStack) {
  map(0x000000, 0x00FFFF, 3);
  Machine& mm = m();
  write_ps(mm, 0);  // the user stack
  mm.cpu.usp = 0x0000;
  mm.cpu.ssp = 0x0800;
  // The push steps USP down by 2 first, so 0000 wraps to FFFE and the word fills the bank's last
  // two bytes, low byte first. The pop wraps back to 0000.
  EXPECT_EQ(push_word(&mm, 0xCAFE), 0u);
  EXPECT_EQ(mm.cpu.usp, 0xFFFE);
  EXPECT_EQ(byte(0x00FFFE) | byte(0x00FFFF) << 8, 0xCAFE);
  uint16_t v = 0;
  pop_word(&mm, &v);
  EXPECT_EQ(v, 0xCAFE);
  EXPECT_EQ(mm.cpu.usp, 0x0000);
  EXPECT_EQ(mm.cpu.ssp, 0x0800);
}

}  // namespace
