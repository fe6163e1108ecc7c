// The instructions that save or load a whole processor context (INT9,
// INT, INTP, RETI, JCTX), the refused stack and vector accesses, the
// cycles an instruction counts straight into the counter, and the
// instructions that run inside a prefix chain; on the case machine with
// the vector bank 0xFF mapped and the bytes the assembler made.
#include <array>
#include <utility>
#include <vector>

#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/tests/case_machine.h"
#include "targets/wv513f3/tests/one_byte_cases.h"

namespace {

using namespace wv513f3;
using namespace executor_cases;

constexpr uint32_t kHandler = 0x123400;
// I, N, C; the user stack; RP 5, ILM 3.
constexpr uint16_t kBeforePs = kI | kN | kC | rp(5) | ilm(3);

class Context : public CaseMachine {
 protected:
  void SetUp() override { prepare(true); }
  void prepare(bool vectors) {
    CaseMachine::SetUp();
    if (vectors) map(0xFF0000, 0xFFFFFF, 3);
    Cpu& c = m().cpu;
    c.a = 0xA1A2B1B2;
    c.dpr = 0x55;
    c.adb = 0x14;
    c.dtb = 0x13;
    write_ps(m(), kBeforePs);
  }
  void put_long(uint32_t address, uint32_t v) {
    poke(address, {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                   static_cast<uint8_t>(v >> 24)});
  }
  void put_word(uint32_t address, uint16_t v) { poke(address, {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}); }
  uint16_t word(uint32_t address) { return static_cast<uint16_t>(byte(address) | byte(address + 1) << 8); }
  // The snippet at the address, run from there for one step; answers the
  // executor's cycles, or ~0 when the run stopped.
  uint32_t run(const char* snippet, uint32_t at) {
    load(at, assembled(snippet));
    start_at(at);
    return step_now();
  }
  uint32_t step_now() {
    try {
      return step_instruction(m());
    } catch (const RunExit&) {
      return ~0u;
    }
  }
  // The frame an entry from the state of SetUp pushed below SSP 0x0800,
  // returning to 0x12:offset.
  void expect_frame(uint16_t offset) {
    const std::array<uint16_t, 6> frame = {0xA1A2, 0xB1B2, 0x5514, 0x1312, offset, kBeforePs};
    for (size_t i = 0; i < frame.size(); ++i) EXPECT_EQ(word(kSsp - 2 * (i + 1)), frame[i]) << i;
  }
  void expect_context_restored(uint16_t offset) {
    const Cpu& c = m().cpu;
    EXPECT_EQ(c.a, 0xA1A2B1B2u);
    EXPECT_EQ(compose_ps(c), kBeforePs);
    EXPECT_EQ(c.dpr, 0x55);
    EXPECT_EQ(c.adb, 0x14);
    EXPECT_EQ(c.dtb, 0x13);
    EXPECT_EQ(c.pcb, 0x12);
    EXPECT_EQ(c.stack_pointer, &m().cpu.usp);
    EXPECT_EQ(c.register_bank, data(0) + 0x180 + 16 * 5);
    EXPECT_EQ(m().run.current_cell, &cell(0x120000 | offset));
  }
};

// The entry of every software interrupt from the user stack: the frame on
// SSB:SSP, S = 1, I = 0, USP unchanged; the vectors of INT9 and INT #n at
// their fixed addresses with bits 24-31 ignored, INT addr16 in bank 0xFF.
TEST_F(Context, SoftwareInterruptsPushTheFrameOnTheSystemStack) {
  struct Entry {
    const char* snippet;
    uint32_t vector;  // 0: the target is in the instruction
    uint32_t target;
    uint32_t cycles;
    uint16_t length;
  };
  const Entry entries[] = {
      {"int9", 0xFFFFD8, kHandler, 12, 1},
      {"int_0", 0xFFFFFC, kHandler, 12, 2},
      {"int_255", 0xFFFC00, kHandler, 12, 2},
      {"int_7", 0xFFFFE0, kHandler, 12, 2},
      {"int_addr16", 0, 0xFF1234, 8, 3},
      {"intp_addr24", 0, 0x123456, 8, 4},
  };
  for (const Entry& x : entries) {
    SCOPED_TRACE(x.snippet);
    SetUp();
    if (x.vector) put_long(x.vector, 0xAB000000 | x.target);
    ASSERT_EQ(run(x.snippet, 0x123000), x.cycles);
    expect_frame(static_cast<uint16_t>(0x3000 + x.length));
    const Cpu& c = m().cpu;
    EXPECT_EQ(c.ssp, kSsp - 12);
    EXPECT_EQ(c.usp, kUsp);
    EXPECT_EQ(c.s, 1u);
    EXPECT_EQ(c.stack_pointer, &m().cpu.ssp);
    EXPECT_EQ(c.i, 0u);
    EXPECT_EQ(c.ilm, 3u);
    EXPECT_EQ(c.rp, 5u);
    EXPECT_EQ(c.pcb, x.target >> 16);
    EXPECT_EQ(m().run.current_cell, &cell(x.target));
  }
}

// INT #7 and RETI with nothing between them give back every register; a
// handler that changed RP costs RETI 23 cycles instead of 6. The popped
// S = 0 selects the user stack, whose words the frame's are not.
TEST_F(Context, ReturnFromInterruptRestoresTheContext) {
  for (const bool change_rp : {false, true}) {
    SCOPED_TRACE(change_rp);
    SetUp();
    put_long(0xFFFFE0, kHandler);
    load(kHandler, assembled("reti"));
    ASSERT_EQ(run("int_7", 0x123000), 12u);
    if (change_rp) {
      m().cpu.rp = 1;
      refresh_register_bank(m());
    }
    EXPECT_EQ(step_now(), change_rp ? 23u : 6u);
    expect_context_restored(0x3002);
    EXPECT_EQ(m().cpu.ssp, kSsp);
    EXPECT_EQ(m().cpu.usp, kUsp);
  }
}

// A frame whose return bank has no memory: PS, RP, ILM, DTB and PCB are
// loaded and SSP is past the first three words when the run stops at the
// target; DPR, ADB and A are as they were.
TEST_F(Context, ReturnIntoABankWithoutMemoryStopsAtTheTarget) {
  write_ps(m(), kS);
  m().cpu.ssp = kSsp - 12;
  const uint16_t frame[] = {kBeforePs, 0x4321, 0x0720, 0x7788, 0x1111, 0x2222};
  for (int i = 0; i < 6; ++i) put_word(kSsp - 12 + 2 * i, frame[i]);
  EXPECT_EQ(run("reti", 0x123000), ~0u);
  const Cpu& c = m().cpu;
  EXPECT_EQ(m().run.stop_flags, kStopNoCode);
  EXPECT_EQ(m().run.stop_address, 0x204321u);
  EXPECT_EQ(compose_ps(c), kBeforePs);
  EXPECT_EQ(c.dtb, 0x07);
  EXPECT_EQ(c.pcb, 0x20);
  EXPECT_EQ(c.ssp, kSsp - 6);
  EXPECT_EQ(c.dpr, 0x55);
  EXPECT_EQ(c.adb, 0x14);
  EXPECT_EQ(c.a, 0xA1A2B1B2u);
  EXPECT_EQ(c.register_bank, data(0) + 0x180 + 16 * 5);
}

// JCTX @A on the frame INT9 pushed, read in DTB's bank or, after SPB, on
// the current stack, resumes after the INT9 with the context of before
// it; SSP stays where the entry left it. 6 cycles with RP as the frame's,
// 23 with another, and the prefix's.
TEST_F(Context, JctxResumesTheFrameOfInt9) {
  struct Way {
    const char* snippet;
    bool frame_bank_is_dtb;
    uint32_t handler_rp;
    uint32_t cycles;
  };
  for (const Way& w : {Way{"jctx_plain", true, 5, 6}, Way{"spb_jctx", false, 0, 1 + 23}}) {
    SCOPED_TRACE(w.snippet);
    SetUp();
    put_long(0xFFFFD8, kHandler);
    ASSERT_EQ(run("int9", 0x123000), 12u);
    // What the handler changed.
    Cpu& c = m().cpu;
    c.a = 0x77770000 | (kSsp - 12);
    c.dtb = w.frame_bank_is_dtb ? 0 : 0x14;
    c.adb = 0x13;
    c.dpr = 0x77;
    c.rp = w.handler_rp;
    c.c = 0;
    c.nz = SignWord::of(1, 0);
    refresh_register_bank(m());
    refresh_bank_cache(m());
    load(kHandler, assembled(w.snippet));
    EXPECT_EQ(step_now(), w.cycles);
    expect_context_restored(0x3001);
    EXPECT_EQ(m().cpu.ssp, kSsp - 12);
  }
}

// A context whose fifth word has no memory (DTB's bank ends at 0x7FFF):
// the run stops there with AL advanced to it and DPR already loaded, the
// other registers as they were.
TEST_F(Context, JctxStopsAtAWordItCannotRead) {
  const uint16_t block[] = {kS, 0x4000, 0x1312, 0x9914};
  for (int i = 0; i < 4; ++i) put_word(0x137FF8 + 2 * i, block[i]);
  m().cpu.a = 0xA1A27FF8;
  EXPECT_EQ(run("jctx_plain", 0x123000), ~0u);
  EXPECT_EQ(m().run.stop_flags, kStopReadRefused);
  EXPECT_EQ(m().run.stop_address, 0x138000u);
  EXPECT_EQ(m().cpu.a, 0xA1A28000u);
  EXPECT_EQ(m().cpu.dpr, 0x99);
  EXPECT_EQ(m().cpu.adb, 0x14);
  EXPECT_EQ(compose_ps(m().cpu), kBeforePs);
}

// The frame's read waits are part of RETI's answer.
TEST_F(Context, RetiAnswersItsReadsWaits) {
  put_long(0xFFFFE0, kHandler);
  ASSERT_EQ(run("int_7", 0x123000), 12u);
  cell(kSsp - 12).wait_word = 2;
  refresh_plain(cell(kSsp - 12));
  cell(kSsp - 2).wait_word = 3;
  refresh_plain(cell(kSsp - 2));
  load(kHandler, assembled("reti"));
  EXPECT_EQ(step_now(), 6u + 2 + 3);
  expect_context_restored(0x3002);
}

// Refused accesses stop with their codes and addresses, the session
// intact: a push onto a read-only stack (10, SP already moved), a vector
// in a bank without memory (9, after the frame, S and I).
TEST_F(Context, RefusedStackAndVectorAccessesStop) {
  write_ps(m(), kS);
  m().cpu.ssb = kReadOnlyBank;
  refresh_bank_cache(m());
  EXPECT_EQ(run("pushw_a", 0x123000), ~0u);
  EXPECT_EQ(m().run.stop_flags, kStopWriteRefused);
  EXPECT_EQ(m().run.stop_address, (kReadOnlyBank << 16) | (kSsp - 2));
  EXPECT_EQ(m().cpu.ssp, kSsp - 2);

  prepare(false);
  EXPECT_EQ(run("int_0", 0x123000), ~0u);
  EXPECT_EQ(m().run.stop_flags, kStopReadRefused);
  EXPECT_EQ(m().run.stop_address, 0xFFFFFCu);
  expect_frame(0x3002);
  EXPECT_EQ(m().cpu.s, 1u);
  EXPECT_EQ(m().cpu.i, 0u);
}

// The vector read's wait cycles go into the counter, not into CALLV's
// answer, so the event advance does not see them.
TEST_F(Context, CallvCountsTheVectorsWaitStraightIntoTheCounter) {
  put_word(0x12FFE0, 0x3200);
  cell(0x12FFE0).wait_word = 3;
  refresh_plain(cell(0x12FFE0));
  EXPECT_EQ(run("callv_15_wait", 0x123000), 5u);
  EXPECT_EQ(m().run.cycles, 5u + 3u);
  EXPECT_EQ(m().run.current_cell, &cell(0x123200));
}

// Likewise the waits of INT9's and INT #n's vector reads.
TEST_F(Context, SoftwareInterruptsCountTheVectorsWaitStraightIntoTheCounter) {
  for (const auto& [snippet, vector] : {std::pair{"int9", 0xFFFFD8u}, std::pair{"int_7", 0xFFFFE0u}}) {
    SCOPED_TRACE(snippet);
    SetUp();
    put_long(vector, kHandler);
    cell(vector).wait_long = 4;
    refresh_plain(cell(vector));
    EXPECT_EQ(run(snippet, 0x123000), 12u);
    EXPECT_EQ(m().run.cycles, 12u + 4u);
    EXPECT_EQ(m().run.current_cell, &cell(kHandler));
  }
}

// NCC MOV ILM,#5 ADD A,#1: MOV ILM runs inside the chain, counted as an
// instruction, before the ADD, which runs without flags; a second pass
// over the same bytes does the same.
TEST_F(Context, MovIlmInsideAChainRunsFirstOnEveryPass) {
  write_ps(m(), kZ);
  m().cpu.a = 0x7F;
  const std::vector<uint8_t> bytes = assembled("ncc_mov_ilm_add");
  ASSERT_EQ(bytes, (std::vector<uint8_t>{0x11, 0x1A, 0x05, 0x30, 0x01}));
  load(0x123000, bytes);
  for (uint32_t pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    m().cpu.ilm = 0;
    start_at(0x123000);
    ASSERT_TRUE(step());
    EXPECT_EQ(m().cpu.ilm, 5u);
    EXPECT_EQ(compose_ps(m().cpu), kZ | ilm(5));
    EXPECT_EQ(m().cpu.a, 0x7Fu + pass);
    EXPECT_EQ(m().run.instructions, 2 * pass);
    EXPECT_EQ(m().run.cycles, 3 * pass);
    EXPECT_EQ(m().run.current_cell, &cell(0x123005));
  }
}

// The PS that PUSHW PS pushes after NCC MOV ILM,#6 holds the new ILM.
TEST_F(Context, MovIlmInsideAChainTakesEffectBeforeThePrefixedInstruction) {
  write_ps(m(), kS | ilm(2));
  load(0x123000, assembled("ncc_mov_ilm_pushw_ps"));
  start_at(0x123000);
  ASSERT_TRUE(step());
  EXPECT_EQ(m().cpu.ssp, kSsp - 2);
  EXPECT_EQ(word(kSsp - 2), kS | ilm(6));
}

// CMR AND CCR,#0xDF PUSHW (RW0): the CCR change inside the chain selects
// the user stack before the prefixed push, which takes bank 0's RW0.
TEST_F(Context, AndCcrInsideAChainSwitchesTheStackFirst) {
  write_ps(m(), kS | rp(2));
  poke(rw_at(0, 0), {0x01, 0xB0});
  poke(rw_at(2, 0), {0x02, 0xB2});
  load(0x123000, assembled("cmr_and_ccr_pushw"));
  start_at(0x123000);
  ASSERT_TRUE(step());
  EXPECT_EQ(m().cpu.s, 0u);
  EXPECT_EQ(m().cpu.ssp, kSsp);
  EXPECT_EQ(m().cpu.usp, kUsp - 2);
  EXPECT_EQ(word(kUsp - 2), 0xB001);
  EXPECT_EQ(m().run.instructions, 2u);
}

}  // namespace
