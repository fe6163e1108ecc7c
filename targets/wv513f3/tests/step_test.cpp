// The step over the decoded-instruction cache on fixture records: the
// miss and hit paths, the fetch step, escapes and the stops of a decode.
#include <vector>

#include "targets/wv513f3/fetch.h"
#include "targets/wv513f3/pre_decoders.h"
#include "targets/wv513f3/tests/decode_fixture.h"

namespace {

using namespace wv513f3;
using Step = DecodeTest;

// These globals outlive a single test. The fixture pre-decoders and executors write them and the
// tests read them back, so a test that checks a count calls reset_counts first.
int g_decodes = 0;
int g_executions = 0;
const OpcodeRecord* g_record = nullptr;
uint32_t g_byte = 0;
SimMemoryCell* g_current = nullptr;

// g_byte keeps its old value here, so it means something only after a decode has followed the
// reset.
void reset_counts() {
  g_decodes = g_executions = 0;
  g_record = nullptr;
  g_current = nullptr;
}

// Fixture pre-decoders: the common ending, after Size operand bytes into
// immediate.
template <uint32_t Size>
void fetching(Machine* m, DecodedInsn* e, const OpcodeRecord* r, uint32_t byte) {
  ++g_decodes;
  g_record = r;
  g_byte = byte;
  // With Size 0 nothing is fetched and the immediate is not written, as for an instruction that is
  // its opcode alone.
  if constexpr (Size > 0) e->immediate = fetch_code<Size>(m, e);
  // A record with negative cycles gives an entry that adds 0.
  e->cycles = r->cycles < 0 ? 0 : r->cycles;
  e->executor = r->executor[m->decode.variant];
}

// Stands in for an instruction's executor: it moves the run on to the entry's next cell and
// returns the cycles to count. The variant shows in the hundreds, so an entry of 3 cycles returns
// 3 under variant 0 and 203 under variant 2, and a wrongly chosen executor would spoil a test's
// cycle sum.
template <int Variant>
uint32_t counting(Machine* m, DecodedInsn* e) {
  ++g_executions;
  // Noted before the next line moves it, so this is the cell the instruction was started from.
  g_current = m->run.current_cell;
  m->run.current_cell = e->next_cell;
  return static_cast<uint32_t>(e->cycles) + Variant * 100;
}

OpcodeRecord fixture(SimPreDecoder pre, int32_t cycles = 2) {
  return {pre, {counting<0>, counting<1>, counting<2>, counting<3>}, cycles, -1};
}

// A hook that notes what it is told.
struct Heard {
  uint32_t address;
  int32_t kind;
  int32_t rmw;
};
// reset_counts does not empty this list; a test that counts calls clears it before each step.
std::vector<Heard> g_heard;
int32_t listening(Machine*, uint32_t address, void*, int32_t kind, uint32_t, uint32_t, uint32_t* extra, int32_t rmw) {
  g_heard.push_back({address, kind, rmw});
  *extra = 1;
  return 1;
}

// The opcode sits on the last byte of bank 1, so its four operand bytes must wrap to 0x010000 and
// not run on into bank 2.
TEST_F(Step, OperandBytesPastTheBankEndComeFromItsStart) {
  map(0x010000, 0x01FFFF, 7);
  record(0, 0x18) = fixture(fetching<4>);
  put(0x01FFFF, {0x18});
  put(0x010000, {0x11, 0x22, 0x33, 0x44});
  reset_counts();
  start_at(0x01FFFF);
  ASSERT_TRUE(step());
  const DecodedInsn& e = *cell(0x01FFFF).decoded;
  // The first operand byte is the lowest: 11 22 33 44 reads as 0x44332211.
  EXPECT_EQ(e.immediate, 0x44332211u);
  EXPECT_EQ(e.length, 5);
  EXPECT_EQ(e.next_cell, &cell(0x010004));
  EXPECT_EQ(m().run.current_cell, &cell(0x010004));
  for (uint32_t a = 0x010000; a <= 0x010003; ++a) EXPECT_NE(cell(a).flags & kCellInsideInsn, 0) << std::hex << a;
  EXPECT_EQ(cell(0x01FFFF).flags & kCellInsideInsn, 0);
  EXPECT_EQ(g_record, &record(0, 0x18));
  EXPECT_EQ(g_byte, 0x18u);
}

TEST_F(Step, ACachedInstructionIsNotDecodedAgain) {
  map(0x2000, 0x2FFF, 7);
  record(0, 0x4A) = fixture(fetching<2>, 3);
  put(0x2000, {0x4A, 0x34, 0x12});
  reset_counts();
  // The first pass decodes and runs, the second finds the entry in the cell and only runs it.
  for (int pass = 0; pass < 2; ++pass) {
    start_at(0x2000);
    ASSERT_TRUE(step());
  }
  EXPECT_EQ(g_decodes, 1);
  EXPECT_EQ(g_executions, 2);
  EXPECT_EQ(m().run.instructions, 2u);
  // Two passes of 3 cycles each; the decode itself adds none.
  EXPECT_EQ(m().run.cycles, 6u);
  EXPECT_EQ(cell(0x2000).marks & kMarkExecuted, kMarkExecuted);
  // A write into the instruction drops it; the next pass decodes anew.
  put(0x2002, {0x56});
  start_at(0x2000);
  ASSERT_TRUE(step());
  EXPECT_EQ(g_decodes, 2);
  // Byte 0x2002 is the high operand byte, so 0x1234 becomes 0x5634.
  EXPECT_EQ(cell(0x2000).decoded->immediate, 0x5634u);
}

TEST_F(Step, FetchHooksHearAWordOnceWhenDecodedAndEveryByteWhenCached) {
  map(0x3000, 0x3FFF, 7);
  record(0, 0x4A) = fixture(fetching<2>, 1);
  put(0x3000, {0x4A, 0x34, 0x12});
  for (uint32_t a = 0x3000; a <= 0x3002; ++a) {
    cell(a).hook = listening;
    // The hook was put straight into the cell, so what the cell derives from it has to be brought
    // up to date by hand.
    refresh_plain(cell(a));
  }
  g_heard.clear();
  start_at(0x3000);
  ASSERT_TRUE(step());
  // The decode reads the opcode as a byte (kind 17) and the operand as one word (kind 18), so the
  // hook on 0x3002 gets no call of its own.
  ASSERT_EQ(g_heard.size(), 2u);
  EXPECT_EQ(g_heard[0].address, 0x3000u);
  EXPECT_EQ(g_heard[0].kind, 17);
  EXPECT_EQ(g_heard[1].address, 0x3001u);
  EXPECT_EQ(g_heard[1].kind, 18);
  // Each hook's extra cycle is counted with the instruction's.
  EXPECT_EQ(m().run.cycles, 3u);
  g_heard.clear();
  start_at(0x3000);
  ASSERT_TRUE(step());
  // A cached entry has its bytes announced one by one, so the operand word now makes two calls of
  // kind 17.
  ASSERT_EQ(g_heard.size(), 3u);
  for (uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(g_heard[i].address, 0x3000 + i);
    EXPECT_EQ(g_heard[i].kind, 17);
  }
}

// The hook of a cached instruction's second byte writes into it.
bool g_armed = false;
int32_t rewriting(Machine* m, uint32_t address, void*, int32_t kind, uint32_t, uint32_t, uint32_t*, int32_t) {
  // It waits for g_armed so that a first pass can decode and run the instruction undisturbed.
  if (g_armed && kind == 17) {
    const uint8_t b = 0x99;
    store_bytes(*m, address, &b, 1);
  }
  return 1;
}

TEST_F(Step, AHookThatWritesIntoACachedInstructionStopsItBeforeItRuns) {
  map(0x4000, 0x4FFF, 7);
  record(0, 0x4A) = fixture(fetching<2>);
  put(0x4000, {0x4A, 0x34, 0x12});
  cell(0x4001).hook = rewriting;
  refresh_plain(cell(0x4001));
  reset_counts();
  g_armed = false;
  start_at(0x4000);
  ASSERT_TRUE(step());
  g_armed = true;
  start_at(0x4000);
  // The write drops the entry while its bytes are still being announced, so the step has to give
  // up before it calls the executor; g_executions stays at the 1 of the first pass.
  EXPECT_FALSE(step());
  g_armed = false;
  EXPECT_EQ(m().run.stop_flags, kStopInvalidated);
  EXPECT_EQ(g_executions, 1);
  // The run still stands on the instruction, so a later step can decode it afresh.
  EXPECT_EQ(m().run.current_cell, &cell(0x4000));
  EXPECT_EQ(cell(0x4000).decoded->executor, nullptr);
}

TEST_F(Step, ACodeAreaEndingInsideAnInstructionStopsAtItsFirstOtherByte) {
  map(0x015000, 0x015001, 7);
  map(0x015002, 0x0150FF, 3);
  record(0, 0x18) = fixture(fetching<4>);
  put(0x015000, {0x18, 1, 2, 3, 4});
  reset_counts();
  start_at(0x015000);
  EXPECT_FALSE(step());
  EXPECT_EQ(m().run.stop_flags, kStopNoCode);
  // The stop address is the offset within the bank: 0x5002, not 0x015002.
  EXPECT_EQ(m().run.stop_address, 0x5002u);
  EXPECT_EQ(cell(0x015000).decoded->executor, nullptr);
  // The bytes taken before the stop are not kept in the length, so the entry is left as if
  // undecoded.
  EXPECT_EQ(cell(0x015000).decoded->length, 0);
  EXPECT_EQ(g_executions, 0);
  // The same with a byte fetch over the edge.
  record(0, 0x42) = fixture(fetching<1>);
  // The code area shrinks to the opcode byte alone, so the single operand byte at 0x5001 already
  // lies outside.
  map(0x015001, 0x015001, 3);
  put(0x015000, {0x42, 7});
  start_at(0x015000);
  EXPECT_FALSE(step());
  EXPECT_EQ(m().run.stop_flags, kStopNoCode);
  EXPECT_EQ(m().run.stop_address, 0x5001u);
}

TEST_F(Step, ACellOutsideCodeStopsTheStep) {
  map(0x6000, 0x60FF, 3);
  start_at(0x6000);
  EXPECT_FALSE(step());
  EXPECT_EQ(m().run.stop_flags, kStopNoCode);
  EXPECT_EQ(m().run.stop_address, 0x6000u);
}

TEST_F(Step, EscapeByteAndSecondByteRunTheRecordOfTheirMap) {
  map(0x7000, 0x70FF, 7);
  record(19, 0x2C) = fixture(fetching<0>, 2);
  put(0x7000, {0x7F, 0x2C});
  reset_counts();
  start_at(0x7000);
  ASSERT_TRUE(step());
  EXPECT_EQ(g_record, &record(19, 0x2C));
  EXPECT_EQ(g_byte, 0x2Cu);
  // The pre-decoder fetched nothing, so both bytes were counted before it was called.
  EXPECT_EQ(cell(0x7000).decoded->length, 2);
  EXPECT_NE(cell(0x7001).flags & kCellInsideInsn, 0);
  EXPECT_EQ(g_executions, 1);
}

TEST_F(Step, APlaceholderStopsTheRunAtTheInstruction) {
  map(0x8000, 0x80FF, 7);
  // MOVB A,io:0 with a placeholder planted as its pre-decoder.
  record(1, 0x00).predecode = predecode_placeholder;
  put(0x8010, {0x6C, 0x00, 0x12});
  start_at(0x8010);
  EXPECT_FALSE(step());
  EXPECT_EQ(m().run.stop_flags, kStopGeneral);
  EXPECT_EQ(m().run.stop_address, 0x8010u);
  EXPECT_EQ(cell(0x8010).decoded->executor, nullptr);
  // An instruction that was never decoded is not counted as run.
  EXPECT_EQ(m().run.instructions, 0u);
}

}  // namespace
