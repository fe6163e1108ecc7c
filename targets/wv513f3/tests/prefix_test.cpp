// Prefix chains, undefined opcodes and the undefined-instruction trap,
// with the first core's records where they exist and fixture records for
// the instructions a chain carries.
#include <array>
#include <vector>

#include "targets/wv513f3/executors.h"
#include "targets/wv513f3/fetch.h"
#include "targets/wv513f3/opcode_table.h"
#include "targets/wv513f3/tests/decode_fixture.h"

namespace {

using namespace wv513f3;
using Prefix = DecodeTest;

// These counters outlive a test, so a test that checks them calls reset_counts first. Fewer
// decodes than runs means that a cached entry was run again.
int g_decodes = 0;
int g_runs = 0;
std::vector<SimMemoryCell*> g_current;

void immediate_byte(Machine* m, DecodedInsn* e, const OpcodeRecord* r, uint32_t) {
  ++g_decodes;
  // No length is set here, because the fetch accounts for the byte: after 24 5A at 0x3001 the next
  // opcode is taken from 0x3003.
  e->immediate = SimFetchCodeByte(m, e);
  e->cycles = r->cycles;
  e->executor = r->executor[m->decode.variant];
}

void no_operand(Machine* m, DecodedInsn* e, const OpcodeRecord* r, uint32_t) {
  ++g_decodes;
  // Assigned, not added: the cycles of prefixes in front come on top afterwards, so a record of 1
  // behind two prefixes ends as 3.
  e->cycles = r->cycles;
  e->cycles_not_taken = r->cycles_not_taken;
  e->executor = r->executor[m->decode.variant];
}

// Keeps the bank group it was decoded under.
void bank_group_kept(Machine* m, DecodedInsn* e, const OpcodeRecord* r, uint32_t) {
  e->immediate = m->decode.bank_group;
  e->cycles = r->cycles;
  e->executor = r->executor[m->decode.variant];
}

// The body ignores Variant. The parameter only gives each variant a function of its own, so that
// comparing addresses shows which one the decoder chose.
template <int Variant>
uint32_t falling_through(Machine* m, DecodedInsn* e) {
  ++g_runs;
  // Noted before the cell moves on, so the list tells where each run started, not where it went.
  g_current.push_back(m->run.current_cell);
  m->run.current_cell = e->next_cell;
  return static_cast<uint32_t>(e->cycles);
}

// The not-taken count is fixed at 7, unlike any cycles passed here, so a mix-up of the two fields
// shows.
constexpr OpcodeRecord fixture(SimPreDecoder pre, int32_t cycles) {
  return {pre, {falling_through<0>, falling_through<1>, falling_through<2>, falling_through<3>}, cycles, 7};
}

void reset_counts() {
  g_decodes = g_runs = 0;
  g_current.clear();
}

TEST_F(Prefix, PrefixesChooseTheVariantAndAddTheirCycles) {
  map(0x1000, 0x10FF, 7);
  record(0, 0x88) = fixture(no_operand, 1);
  put(0x1000, {0x11, 0x10, 0x88});
  reset_counts();
  start_at(0x1000);
  ASSERT_TRUE(step());
  const DecodedInsn& e = *cell(0x1000).decoded;
  EXPECT_EQ(e.executor, falling_through<3>);
  // 1 from the record and 1 for each of the two prefixes; the not-taken count gets the same 2.
  EXPECT_EQ(e.cycles, 3);
  EXPECT_EQ(e.cycles_not_taken, 7 + 2);
  EXPECT_EQ(e.length, 3);
  // The flag marks the bytes after the first. An invalidation walks back over it from a written
  // byte to the entry at the start.
  EXPECT_EQ(cell(0x1000).flags & kCellInsideInsn, 0);
  EXPECT_NE(cell(0x1001).flags & kCellInsideInsn, 0);
  EXPECT_NE(cell(0x1002).flags & kCellInsideInsn, 0);
  // The prefix state must be back at zero after the decode, or the next instruction would inherit
  // it.
  EXPECT_EQ(m().decode.variant, 0u);
  EXPECT_EQ(m().decode.bank_group, 0u);
  EXPECT_EQ(m().run.cycles, 3u);
  // The later bank prefix wins.
  record(0, 0x20) = fixture(bank_group_kept, 1);
  put(0x1010, {0x05, 0x06, 0x20});
  start_at(0x1010);
  ASSERT_TRUE(step());
  // 108 is the group of 0x06; the 0x05 before it would have given 72. Bank prefixes leave the
  // variant at 0.
  EXPECT_EQ(cell(0x1010).decoded->immediate, 108u);
  EXPECT_EQ(cell(0x1010).decoded->executor, falling_through<0>);
}

TEST_F(Prefix, AnUndefinedOpcodeAfterPrefixesTrapsWithTheirCycles) {
  map(0x1000, 0x10FF, 7);
  map(0xFF0000, 0xFFFFFF, 3);
  // The vector is stored low byte first, with the bank in the third byte: 80 10 00 is 0x001080,
  // inside the code mapped above.
  put(0xFFFFD4, {0x80, 0x10, 0x00, 0x00});
  m().cpu.ssp = 0x0800;
  map(0x0700, 0x07FF, 3);
  put(0x1000, {0x11, 0x10, 0x0D});
  start_at(0x1000);
  ASSERT_TRUE(step());
  const DecodedInsn& e = *cell(0x1000).decoded;
  EXPECT_EQ(e.executor, SimExecUndefined);
  EXPECT_EQ(e.length, 3);
  // The entry keeps the 2 prefix cycles, but the trap adds none of them to the run's count.
  EXPECT_EQ(e.cycles, 2);
  EXPECT_EQ(m().run.cycles, 0u);
  EXPECT_EQ(m().run.instructions, 1u);
  EXPECT_EQ(m().run.current_cell, &cell(0x1080));
  // The return offset on the stack is the first prefix byte's.
  EXPECT_EQ(m().cpu.ssp, 0x07F4);
  EXPECT_EQ(byte(0x07F6) | byte(0x07F7) << 8, 0x1000);
}

// Every undefined opcode of maps 0-3 is the trap at once: the byte after
// it lies outside the code area, so fetching it would stop the step.
TEST_F(Prefix, EveryUndefinedOpcodeDecodesToTheTrapWithoutFetching) {
  map(0xFF0000, 0xFFFFFF, 3);
  put(0xFFFFD4, {0x00, 0x20, 0x00, 0x00});
  map(0x0700, 0x07FF, 3);
  map(0x2000, 0x2FFF, 7);
  int trapped = 0;
  for (int i = 0; i < record_index(4, 0); ++i) {
    if (kFirstCoreFacts.facts[i].kind != RecordKind::kUndefined) continue;
    const int map_number = i >> 8;
    const uint8_t escape = map_number == 1 ? 0x6C : map_number == 2 ? 0x6E : 0x6F;
    const uint8_t byte = static_cast<uint8_t>(i);
    // Mapped anew each round, since a map 0 opcode has its second byte taken out of the code area,
    // while an escaped opcode needs it there.
    map(0x1000, 0x1001, 7);
    map(0x1000 + (map_number ? 2 : 1), 0x10FF, 3);
    if (map_number) put(0x1000, {escape, byte}); else put(0x1000, {byte});
    // Each trap pushes 12 bytes, so without this the 256 bytes of stack would run out at the 22nd
    // trap.
    m().cpu.ssp = 0x0800;
    start_at(0x1000);
    ASSERT_TRUE(step()) << std::hex << i;
    const DecodedInsn& e = *cell(0x1000).decoded;
    EXPECT_EQ(e.executor, SimExecUndefined) << std::hex << i;
    EXPECT_EQ(e.length, map_number ? 2 : 1) << std::hex << i;
    EXPECT_EQ(m().run.current_cell, &cell(0x2000)) << std::hex << i;
    ++trapped;
  }
  // Guards against a loop that skips records and passes without testing them.
  EXPECT_EQ(trapped, 463);
}

TEST_F(Prefix, AChainWithAnInstructionInsideIsDecodedOnEveryPass) {
  map(0x3000, 0x30FF, 7);
  record(0, 0x24) = fixture(immediate_byte, 1);
  record(0, 0x00) = fixture(no_operand, 1);
  put(0x3000, {0x10, 0x24, 0x5A, 0x00});
  reset_counts();
  for (int pass = 1; pass <= 2; ++pass) {
    start_at(0x3000);
    ASSERT_TRUE(step());
    EXPECT_EQ(g_decodes, 2 * pass);
    EXPECT_EQ(g_runs, 2 * pass);
    EXPECT_EQ(m().run.instructions, 2u * pass);
    EXPECT_EQ(m().run.current_cell, &cell(0x3004));
    // The chain's entry stays empty, which is why the second pass decodes both instructions again.
    EXPECT_EQ(cell(0x3000).decoded->executor, nullptr);
  }
  // Both instructions ran from the chain's first byte; the one inside it
  // took the chain's variant.
  ASSERT_EQ(g_current.size(), 4u);
  for (SimMemoryCell* c : g_current) EXPECT_EQ(c, &cell(0x3000));
  // Each pass costs 1 for the prefix and 1 for each of the two instructions; the count runs on
  // over both passes.
  EXPECT_EQ(m().run.cycles, 2u * (1 + 1 + 1));
}

TEST_F(Prefix, AChainWithoutAnInstructionInsideIsCached) {
  map(0x3000, 0x30FF, 7);
  record(0, 0x00) = fixture(no_operand, 1);
  put(0x3000, {0x10, 0x00});
  reset_counts();
  for (int pass = 0; pass < 2; ++pass) {
    start_at(0x3000);
    ASSERT_TRUE(step());
  }
  // The second pass ran the entry the first one left.
  EXPECT_EQ(g_decodes, 1);
  EXPECT_EQ(g_runs, 2);
  EXPECT_EQ(cell(0x3000).decoded->length, 2);
}

TEST_F(Prefix, ABankOfPrefixesStopsAtTheLastByteTheChainMayFetch) {
  m().pages.storage_on = false;
  map(0x010000, 0x01FFFF, 7);
  std::vector<uint8_t> prefixes(0x10000, 0x04);
  ASSERT_TRUE(store_bytes(m(), 0x010000, prefixes.data(), 0x10000));
  start_at(0x010000);
  EXPECT_FALSE(step());
  EXPECT_EQ(m().run.stop_flags, kStopInvalidated);
  EXPECT_EQ(m().run.stop_address, 0u);
  EXPECT_EQ(cell(0x010000).decoded->executor, nullptr);
  // 65534 prefix bytes still end in an instruction: the 65535th byte is
  // the chain's last.
  map(0xFF0000, 0xFFFFFF, 3);
  // The trap continues at 0x010000, the start of the same bank, which is mapped as code.
  put(0xFFFFD4, {0x00, 0x00, 0x01, 0x00});
  map(0x0700, 0x07FF, 3);
  m().cpu.ssp = 0x0800;
  // Offset 0xFFFE is the 65535th byte. Offset 0xFFFF still holds a prefix but is not reached.
  put(0x01FFFE, {0x0D});
  start_at(0x010000);
  ASSERT_TRUE(step());
  EXPECT_EQ(cell(0x010000).decoded->length, 0xFFFF);
  // One cycle for each of the 65534 prefixes.
  EXPECT_EQ(cell(0x010000).decoded->cycles, 0xFFFE);
}

// ---- The trap.

class Trap : public DecodeTest {
 protected:
  // Nearly every register byte differs, so a swapped or misplaced word in the frame shows. The
  // user stack is selected, with a pointer unlike the system one, to prove that the trap switches
  // stacks.
  void SetUp() override {
    DecodeTest::SetUp();
    map(0x120000, 0x12FFFF, 7);
    map(0x0800, 0x0FFF, 3);
    Cpu& c = m().cpu;
    c.a = 0xA1A2B1B2;
    c.dpr = 0x55;
    c.adb = 0x66;
    c.dtb = 0x77;
    c.ssb = 0x00;
    c.ssp = 0x1000;
    c.usb = 0x33;
    c.usp = 0x2222;
    write_ps(m(), 0x0040 | 0x0001);  // I, C; user stack
    put(0x123456, {0x0D});
  }
  // Maps bank 0xFF and stores the target low byte first: 0x124000 becomes 00 40 12 AB. The fourth
  // byte is filled to show that it does not affect the target.
  void vector(uint32_t target) {
    map(0xFF0000, 0xFFFFFF, 3);
    put(0xFFFFD4, {static_cast<uint8_t>(target), static_cast<uint8_t>(target >> 8),
                   static_cast<uint8_t>(target >> 16), 0xAB});
  }
  // Reads a little-endian word from bank 0, where SSB points.
  uint16_t stacked(uint32_t offset) {
    return static_cast<uint16_t>(byte(offset) | byte(offset + 1) << 8);
  }
};

TEST_F(Trap, PushesTheFrameAndContinuesAtTheVector) {
  vector(0x124000);
  const uint16_t ps = compose_ps(m().cpu);
  start_at(0x123456);
  ASSERT_TRUE(step());
  const std::array<uint16_t, 6> frame = {0xA1A2, 0xB1B2, 0x5566, 0x7712, 0x3456, ps};
  // The stack grows down, so word 0 lies at 0x0FFE and PS, the last, at 0x0FF4.
  for (size_t i = 0; i < frame.size(); ++i) EXPECT_EQ(stacked(0x1000 - 2 * (i + 1)), frame[i]) << i;
  const Cpu& c = m().cpu;
  EXPECT_EQ(c.ssp, 0x1000 - 12);
  EXPECT_EQ(c.s, 1u);
  EXPECT_EQ(c.stack_pointer, &m().cpu.ssp);
  EXPECT_EQ(c.i, 0u);
  EXPECT_EQ(c.c, 1u);
  EXPECT_EQ(c.pcb, 0x12);
  EXPECT_EQ(m().run.current_cell, &cell(0x124000));
  EXPECT_EQ(m().run.instructions, 1u);
  EXPECT_EQ(m().run.cycles, 0u);
  EXPECT_EQ(m().run.stop_flags, 0u);
}

TEST_F(Trap, WithoutBankFFItStopsAtTheVector) {
  // vector() is not called, so bank 0xFF has no memory and the read of the vector is refused. The
  // current cell stays at the trapping instruction.
  start_at(0x123456);
  EXPECT_FALSE(step());
  EXPECT_EQ(m().run.stop_flags, kStopReadRefused);
  EXPECT_EQ(m().run.stop_address, 0xFFFFD4u);
  EXPECT_EQ(m().run.current_cell, &cell(0x123456));
}

TEST_F(Trap, AReadBreakOnTheVectorOnlyRecordsItsStop) {
  vector(0x124000);
  auto* node = new AccessBreakNode{};
  node->flags = 0x04;  // word reads
  node->cell = &cell(0xFFFFD4);
  // A ring of one node links to itself in both directions.
  node->next = node->prev = node;
  m().break_ring = node;
  cell(0xFFFFD4).data_break = node;
  refresh_plain(cell(0xFFFFD4));
  start_at(0x123456);
  // Unlike a refused read, the break does not cut the trap short: the step completes, the stop is
  // recorded and the current cell is already at the target.
  ASSERT_TRUE(step());
  EXPECT_EQ(m().run.stop_flags, kStopReadBreak);
  EXPECT_EQ(m().run.stop_address, 0xFFFFD4u);
  EXPECT_EQ(m().run.read_hit.address, 0xFFFFD4u);
  EXPECT_EQ(m().run.current_cell, &cell(0x124000));
}

int g_wraps = 0;
void count_wrap(uint32_t, uint32_t) { ++g_wraps; }

TEST_F(Trap, ItsBranchRecordWrapsTheTraceRing) {
  vector(0x124000);
  m().run.trace_control = kTraceBranches;
  // Starts at the last slot, so the trap's single record fills it, takes the index back to 0 and
  // calls the wrap function once.
  m().trace_index = kTraceRingSize - 1;
  m().trace_wrap = count_wrap;
  g_wraps = 0;
  start_at(0x123456);
  ASSERT_TRUE(step());
  const SimTraceRecord& r = m().trace[kTraceRingSize - 1];
  EXPECT_EQ(r.insn_address, 0x123456u);
  EXPECT_EQ(r.operand_address, 0x124000u);
  EXPECT_EQ(r.kind, 1);
  EXPECT_EQ(m().trace_index, 0u);
  EXPECT_TRUE(m().trace_wrapped);
  EXPECT_EQ(g_wraps, 1);
}

TEST_F(Trap, AVectorIntoABankWithoutMemoryStopsThere) {
  vector(0x550010);
  start_at(0x123456);
  EXPECT_FALSE(step());
  // The vector itself was readable, so the stop names the missing target, not 0xFFFFD4 as a
  // refused vector read does.
  EXPECT_EQ(m().run.stop_flags, kStopNoCode);
  EXPECT_EQ(m().run.stop_address, 0x550010u);
  EXPECT_EQ(m().cpu.pcb, 0x55);
  // PCB:PC name the target, not the trap's offset in the missing bank.
  EXPECT_EQ(m().cpu.pc, 0x0010);
}

}  // namespace
