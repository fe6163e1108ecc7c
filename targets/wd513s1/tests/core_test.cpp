// The edge cases of the step, the memory routines, the addressing modes,
// the ALU and the first-byte instructions, on a fresh target each.
#include <cstdio>
#include <string>

#include "targets/wd513s1/tests/core_fixture.h"

namespace wd513s1 {
namespace {

// Request n of the port simulation with its ICR at the given level.
void icr_of(CoreTest& c, Target& t, int32_t n, int index, uint8_t level) {
  // ChipSettings starts every irq_icr entry at -1, so the request needs an index here; the level
  // byte then goes to icr_start + index, 0x0000B0 for index 0.
  t.chip.irq_icr[n] = index;
  c.poke(t.chip.icr_start + static_cast<uint32_t>(index), {level});
}
// Vectors run downwards from 0xFFFFFC, four bytes each, so vector 11 lies at 0xFFFFD0. The handler
// goes in low byte first with its bank third; the fourth byte is left alone.
void vector_of(CoreTest& c, uint32_t n, uint32_t handler) {
  const uint32_t at = 0xFFFFFC - 4 * n;
  c.poke(at, {static_cast<uint8_t>(handler), static_cast<uint8_t>(handler >> 8), static_cast<uint8_t>(handler >> 16)});
}

TEST_F(CoreTest, PcWrapsWithinItsBank) {
  at(0xFFFFFF);
  code({0x00});
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(full_pc(t), 0xFF0000u);
}

// The request is pending from the first step with ILM at 7, so the PCs 0x1001 and 0x1002 show that
// neither prefix lets it in. 0x4000 in bank 0 stays 0 and loading 0x5A would clear Z, so AL and Z
// each prove one prefix.
TEST_F(CoreTest, NccAndBankPrefixBothActOnTheNextInstructionWithNoInterruptBetween) {
  t.r[kPS] |= kFlagI | 7u << 13;
  icr_of(*this, t, 0, 0, 1);
  vector_of(*this, 11, 0xFF2000);
  request(0, 0);
  poke(0xFF4000, {0x5A});
  code({0x11, 0x04, 0x52, 0x00, 0x40});  // NCC; PCB; MOV A,0x4000
  t.r[kPS] |= kFlagZ;
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(t.r[kPC], 0x1001u);
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(t.r[kPC], 0x1002u);
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(t.r[kAL], 0x5Au) << "read from the program bank";
  EXPECT_TRUE(flag(t, kFlagZ)) << "NCC kept the flags";
  EXPECT_EQ(full_pc(t), 0xFF2000u) << "the request is taken after the instruction";
}

// The request is not periodic, so it enters the handler once, right after the stepped CALL. The
// five further steps are the handler's own CALL and four rounds of BRA; the inner return,
// 0xFF2003, must not replace 0xFF1003, the address after the three-byte outer CALL.
TEST_F(CoreTest, StepOverACallThatNeverReturnsKeepsRunningAndAnInnerCallKeepsTheReturn) {
  t.r[kPS] |= kFlagI | 7u << 13;
  icr_of(*this, t, 0, 0, 1);
  vector_of(*this, 11, 0xFF2000);
  request(0, 0, false);
  code({0x64, 0x00, 0x30});  // CALL 0x3000
  poke(0xFF3000, {0x60, 0xFE});  // BRA self
  poke(0xFF2000, {0x64, 0x00, 0x30});  // the handler calls the same endless routine
  start_step(t, true);
  exec_one(t);
  int32_t state = 0;
  EXPECT_EQ(query_run_state(t, &state), 0);
  EXPECT_EQ(state, kStateRunning);
  EXPECT_EQ(full_pc(t), 0xFF2000u);
  for (int i = 0; i < 5; ++i) {
    exec_one(t);
    EXPECT_EQ(query_run_state(t, &state), 0);
    EXPECT_EQ(state, kStateRunning);
  }
  EXPECT_EQ(t.run.step_over_return, 0xFF1003u);
}

TEST_F(CoreTest, AFetchFaultAnswersAgainUntilAStart) {
  // Kind 3 is kind 7 without the execute bit (4), so only the fetch fails. The stop stays until
  // step() calls start_step again, which is why exec_one alone repeats it.
  map(0xFF1000, 0xFF1FFF, 3);
  EXPECT_EQ(start_step(t, false), kStopFetch);
  EXPECT_EQ(exec_one(t), kStopFetch);
  EXPECT_EQ(exec_one(t), kStopFetch);
  EXPECT_EQ(t.run.fault_address, 0xFF1000u);
  map(0xFF1000, 0xFF1FFF, 7);
  code({0x00});
  EXPECT_EQ(step(), 0);
}

TEST_F(CoreTest, AWordReadOverAnUnreadableByteGivesFfThereAnd908) {
  // Kind 2 has the write bit but not the read bit (1), so the high byte reads as FF while the low
  // byte 0x34 still arrives. AL is loaded although the step reports the stop.
  map(0x002001, 0x002001, 2);
  poke(0x002000, {0x34});
  code({0x5A, 0x00, 0x20});  // MOVW A,0x2000
  EXPECT_EQ(step(), kStopRead);
  EXPECT_EQ(t.r[kAL], 0xFF34u);
  EXPECT_EQ(t.run.fault_address, 0x002001u);
}

TEST_F(CoreTest, PrefixesCountAsInstructions) {
  code({0x11, 0x00});
  step();
  step();
  EXPECT_EQ(t.counter[kTotalInsns], 2u);
}

TEST_F(CoreTest, AnAbortBetweenStepsReports903) {
  code({0x00});
  EXPECT_EQ(step(), 0);
  abort_run(t);
  int32_t state = 0;
  EXPECT_EQ(query_run_state(t, &state), kStopAborted);
  EXPECT_EQ(state, kStateStopped);
}

// 0x80 is its own negative in a byte, hence V. The result is sign-extended over the old high byte
// 0x12, giving 0xFF80.
TEST_F(CoreTest, NegOfTheByte80) {
  t.r[kAL] = 0x1280;
  code({0x03});
  step();
  EXPECT_EQ(t.r[kAL], 0xFF80u);
  EXPECT_TRUE(flag(t, kFlagV));
}

// 0x1000 / 0x10 is 0x100, one more than a byte quotient holds. C is set beforehand so that its
// clearing shows; the registers are what stays unchanged.
TEST_F(CoreTest, DivuOverflowChangesNothing) {
  t.r[kAH] = 0x1000;
  t.r[kAL] = 0x0010;
  t.r[kPS] |= kFlagC;
  code({0x26});
  step();
  EXPECT_EQ(t.r[kAH], 0x1000u);
  EXPECT_EQ(t.r[kAL], 0x0010u);
  EXPECT_TRUE(flag(t, kFlagV));
  EXPECT_FALSE(flag(t, kFlagC));
}

// The low digit of 0xE3 is the vector number: 0xFFFE - 2 * 3 = 0xFFF8 in the program bank. The
// return address is a single word, just past the one-byte code.
TEST_F(CoreTest, CallvReadsItsVectorInTheProgramBank) {
  poke16(0xFFFFF8, 0x2345);
  code({0xE3});
  step();
  EXPECT_EQ(full_pc(t), 0xFF2345u);
  EXPECT_EQ(peek16(t.r[kSSP]), 0x1001u);
}

// List byte 0x81 has bits 0 and 7 set, for RW0 and RW7. RW7 goes first and so takes the higher
// address.
TEST_F(CoreTest, PushwListPushesRw7FirstAndCosts31OnKind68) {
  chip(68);
  set_reg_word(0, 0x1111);
  set_reg_word(7, 0x7777);
  code({0x4F, 0x81});
  EXPECT_EQ(cycles_of_step(), 31u);
  EXPECT_EQ(t.r[kSSP], kStack - 4);
  EXPECT_EQ(peek16(kStack - 2), 0x7777u);
  EXPECT_EQ(peek16(kStack - 4), 0x1111u);
}

// The stop is reported after the push is done: the word is in bank 0, not in the program bank the
// prefix named.
TEST_F(CoreTest, BankPrefixBeforePushwIsRefusedAndStillPushesOnTheStack) {
  t.r[kAL] = 0xBEEF;
  code({0x04, 0x4C});
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(step(), kStopRefusedPrefix);
  EXPECT_EQ(peek16(kStack - 2), 0xBEEFu);
}

// Level 2 passes once ILM is 5, yet the step that sets ILM ends at the next instruction; the
// request enters only after the NOP.
TEST_F(CoreTest, NoInterruptInTheStepOfMovIlm) {
  t.r[kPS] |= kFlagI;
  icr_of(*this, t, 0, 0, 2);
  vector_of(*this, 11, 0xFF2000);
  request(0, 0);
  code({0x1A, 0x05, 0x00});  // MOV ILM,#5; NOP
  step();
  EXPECT_EQ(full_pc(t), 0xFF1002u);
  step();
  EXPECT_EQ(full_pc(t), 0xFF2000u);
}

// The second byte comes from 0x120000, since bank_step carries within 16 bits and never into bank
// 0x13.
TEST_F(CoreTest, AWordReadWrapsWithinItsBank) {
  map(0x120000, 0x12FFFF, 3);
  poke(0x12FFFF, {0x11});
  poke(0x120000, {0x22});
  EXPECT_EQ(read_mem(t, 0x12FFFF, 2), 0x2211u);
}

TEST_F(CoreTest, AWordWriteStopsAtItsProtectedSecondByte) {
  // Kind 5 lacks the write bit (2). The low byte is written first and stays written when the
  // second one is refused.
  map(0x003001, 0x003001, 5);
  t.r[kAL] = 0xA1B2;
  code({0x5B, 0x00, 0x30});  // MOVW 0x3000,A
  EXPECT_EQ(step(), kStopWrite);
  EXPECT_EQ(peek(0x003000), 0xB2);
  EXPECT_EQ(peek(0x003001), 0x00);
  EXPECT_EQ(t.run.fault_address, 0x003001u);
}

TEST_F(CoreTest, AnOddExternalWordCostsFourWaitsOnKind68AndThreeOn66) {
  map(0x200000, 0x20FFFF, 3);
  // Access kinds are a list apart from the permissions that map() sets; kind 1 there is what makes
  // bank 0x20 cost waits.
  memmap::MapAreaList next{};
  ASSERT_TRUE(memmap::paint_areas(t.memory.access_kinds, 0x200000, 0x20FFFF, 1, next));
  t.memory.access_kinds = next;
  chip(68);
  EXPECT_EQ(wait_cycles(t, 0x200001, 2), 4u);
  chip(66);
  EXPECT_EQ(wait_cycles(t, 0x200001, 2), 3u);
  EXPECT_EQ(wait_cycles(t, 0x000200, 4), 0u) << "aligned in internal RAM";
}

// RW2 of bank 1 is at 0x0194 (0x180 + 16 RP + 4).
TEST_F(CoreTest, RegisterBankFollowsRpUnlessCmr) {
  t.r[kPS] = (t.r[kPS] & ~0x1F00u) | 1u << 8;
  poke16(0x000194, 0x1234);
  // RW2 of bank 0, at 0x180 + 4: CMR makes the next instruction use bank 0 whatever RP holds.
  poke16(0x000184, 0x5678);
  code({0x8A, 0x10, 0x8A});  // MOVW A,RW2; CMR; MOVW A,RW2
  step();
  EXPECT_EQ(t.r[kAL], 0x1234u);
  step();
  step();
  EXPECT_EQ(t.r[kAL], 0x5678u);
}

// ps is the whole PS before the step; 0xA0 has S set and C, V, Z, N and T clear. A flag named in
// neither want mask is not checked.
struct AluCase {
  const char* name;
  std::vector<uint8_t> bytes;
  uint32_t ah, al, ps;
  uint32_t want_al, want_flags_set, want_flags_clear;
};

// The rows differ in what becomes of the high byte: AND keeps 0x12, while ADD clears it, as the
// byte sum 0xFF + 0x01 leaves 0x00 and a carry. In the LSRW row the C set beforehand is not
// shifted into bit 15, or the result would be 0xC000.
const AluCase kAluCases[] = {
    {"decimal 45 + 38", {0x02}, 0x45, 0x38, 0xA0, 0x83, 0, kFlagC | kFlagZ},
    {"decimal 99 + 01", {0x02}, 0x99, 0x01, 0xA0, 0x00, kFlagC | kFlagZ, 0},
    {"decimal 10 - 01", {0x12}, 0x10, 0x01, 0xA0, 0x09, 0, kFlagC},
    {"decimal 00 - 01", {0x12}, 0x00, 0x01, 0xA0, 0x99, kFlagC, 0},
    {"AND A,#0F keeps the high byte", {0x34, 0x0F}, 0, 0x12F3, 0xA0, 0x1203, 0, kFlagV},
    {"ADD A,#01 carries out of the byte", {0x30, 0x01}, 0, 0x12FF, 0xA0, 0x0000, kFlagC | kFlagZ, kFlagV},
    {"MOV A,#80 is negative", {0x42, 0x80}, 0, 0, 0xA0, 0x0080, kFlagN, kFlagZ},
    {"LSRW A of 8001 with C", {0x0F}, 0, 0x8001, 0xA0 | kFlagC, 0x4000, kFlagC | kFlagT, kFlagN},
    {"NEGW A of 8000", {0x0B}, 0, 0x8000, 0xA0, 0x8000, kFlagV | kFlagN | kFlagC, 0},
    {"CMPW A of equal words", {0x2B}, 0x1234, 0x1234, 0xA0, 0x1234, kFlagZ, kFlagC},
};

class Alu : public CoreTest, public ::testing::WithParamInterface<AluCase> {};

TEST_P(Alu, ResultAndFlags) {
  const AluCase& c = GetParam();
  t.r[kAH] = c.ah;
  t.r[kAL] = c.al;
  t.r[kPS] = c.ps;
  // poke takes an initializer list, which a vector cannot supply, so the bytes go in one at a
  // time.
  for (size_t i = 0; i < c.bytes.size(); ++i) poke(kCode + static_cast<uint32_t>(i), {c.bytes[i]});
  step();
  EXPECT_EQ(t.r[kAL], c.want_al) << c.name;
  EXPECT_EQ(t.r[kPS] & c.want_flags_set, c.want_flags_set) << c.name;
  EXPECT_EQ(t.r[kPS] & c.want_flags_clear, 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Accumulator, Alu, ::testing::ValuesIn(kAluCases));

// Without the prefix this ADD would set C and Z, as in the table above; comparing the whole PS
// catches any other bit that moves too.
TEST_F(CoreTest, NccLeavesTheFlagsOfEveryRoutine) {
  t.r[kAL] = 0x00FF;
  t.r[kPS] = 0xA0;
  code({0x11, 0x30, 0x01});  // NCC; ADD A,#1
  step();
  step();
  EXPECT_EQ(t.r[kAL], 0u);
  EXPECT_EQ(t.r[kPS], 0xA0u);
}

// The byte move adds 1 to RW0 and the word move 2, so 0x0200 becomes 0x0201 and then 0x0203. R1 is
// at 0x180 + 9 because the byte registers start at offset 8 of the bank.
TEST_F(CoreTest, PostIncrementAdvancesByTheOperandSize) {
  set_reg_word(0, 0x0200);
  poke(0x000200, {0x42});
  code({0x7A, 0x2C});  // MOV R1,@RW0+
  step();
  EXPECT_EQ(reg_word(0), 0x0201u);
  EXPECT_EQ(peek(0x180 + 9), 0x42);
  // code() writes at the current PC, so PC has to go back first.
  at(kCode);
  code({0x7B, 0x2C});  // MOVW RW1,@RW0+
  step();
  EXPECT_EQ(reg_word(0), 0x0203u);
}

// The operand address is 0x1000 + 4 + 0 = 0x1004 in the program bank, and R0 is byte 8 of register
// bank 0.
TEST_F(CoreTest, PcRelativeModeCountsFromTheInstructionPlusFour) {
  poke(0xFF1004, {0x99});
  code({0x7A, 0x1E, 0x00, 0x00});  // MOV R0,@PC+0
  step();
  EXPECT_EQ(peek(0x188), 0x99);
}

// The word at SSP + 2 is the saved PC of the exception frame.
TEST_F(CoreTest, TheUndefinedCodeEntersVector10) {
  vector_of(*this, 10, 0xFF5000);
  code({0x0D});
  step();
  EXPECT_EQ(full_pc(t), 0xFF5000u);
  EXPECT_EQ(peek16(t.r[kSSP] + 2), 0x1000u) << "the saved PC is the code's own";
}

}  // namespace
}  // namespace wd513s1

namespace wd513s1 {
namespace {

// Past the buffer limit a page lives in a spill file; reads and writes
// alternate on it, and the file goes when the page does.
TEST_F(CoreTest, ASpilledPageKeepsItsBytes) {
  // The limit must be 0 before map() creates the page; banks 0x00 and 0xFF were already mapped by
  // SetUp.
  t.memory.pages.buffer_limit = 0;
  map(0x300000, 0x30FFFF, 3);
  const memmap::MapPage& page = t.memory.pages.page[memmap::page_of(t.memory.pages, 0x30)];
  ASSERT_FALSE(page.spill_path.empty());
  // A copy, since page refers into the store, whose entry need not keep the path once the bank is
  // unmapped.
  const std::string path = page.spill_path;
  // A C stream open for both reading and writing needs repositioning between the two, so each
  // round changes direction twice to exercise that.
  for (uint32_t i = 0; i < 8; ++i) {
    ASSERT_EQ(image_write(t, 0x30FF00 + i, static_cast<uint8_t>(0xA0 + i)), 0);
    EXPECT_EQ(peek(0x30FF00 + i), 0xA0 + i);
  }
  EXPECT_EQ(peek(0x300000), 0x00);
  EXPECT_EQ(peek(0x30FF03), 0xA3);
  // Kind 0 takes all access away from the bank, and with it the page and its file.
  map(0x300000, 0x30FFFF, 0);
  std::FILE* gone = std::fopen(path.c_str(), "rb");
  EXPECT_EQ(gone, nullptr) << path;
  if (gone) std::fclose(gone);
}

}  // namespace
}  // namespace wd513s1
