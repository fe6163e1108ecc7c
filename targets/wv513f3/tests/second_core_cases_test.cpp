// The second and third cores' records at work: what their pre-decoders
// store (the cycle field from the second core's words 5 and 6 plus the
// addressing-mode extra and the prefixes, the executor of the record that
// governs), and the cycles and effects of single instructions on the case
// machine, where the two cores part and where they agree.
#include <cstdint>
#include <vector>

#include "targets/wv513f3/core_profile.h"
#include "targets/wv513f3/executors.h"
#include "targets/wv513f3/second_core_table.h"
#include "targets/wv513f3/tests/case_machine.h"
#include "targets/wv513f3/tests/executor_cases.h"

namespace {

using namespace wv513f3;
using namespace executor_cases;

inline constexpr uint32_t kAt = 0x121000;
inline constexpr uint32_t kTrapHandler = 0x123400;
inline constexpr uint32_t kTrapVector = 0xFFFFD4;
// RW0 and RW1 point at bytes of the data bank; R0 (the low byte of RW4)
// holds 3.
inline constexpr uint16_t kRw0 = 0x0200, kRw1 = 0x0210;
inline constexpr uint8_t kAtRw0 = 0x05, kAtRw1 = 0x07;
inline constexpr uint32_t kAddr16 = 0x0300;
inline constexpr uint8_t kAtAddr16 = 0x09;
inline constexpr uint8_t kR0 = 3;
// The register list tests: RP's bank and the common bank hold
// different RW0.
inline constexpr uint32_t kRp = 3;
inline constexpr uint16_t kRw0OfRp = 0x1111, kRw0Common = 0x2222;

const CoreProfile& profile_of(CoreKind k) { return k == CoreKind::kThird ? kThirdCoreProfile : kSecondCoreProfile; }

class OtherCoreCases : public CaseMachine {
 protected:
  void SetUp() override {
    CaseMachine::SetUp();
    map(0xFF0000, 0xFFFFFF, 3);
    const uint32_t h = kTrapHandler;
    poke(kTrapVector, {static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h >> 16), 0});
    poke(kDataBank << 16 | kRw0, {kAtRw0});
    poke(kDataBank << 16 | kRw1, {kAtRw1});
    poke(kDataBank << 16 | kAddr16, {kAtAddr16});
    poke(0x000180, {static_cast<uint8_t>(kRw0Common), kRw0Common >> 8});
    Cpu& c = m().cpu;
    c.rp = kRp;
    refresh_register_bank(m());
    set_word(0, kRw0);
    set_word(1, kRw1);
    set_word(4, kR0);
  }
  void use(CoreKind k) { use_profile(m(), profile_of(k)); }
  void set_word(int i, uint16_t v) {
    m().cpu.register_bank[2 * i] = static_cast<uint8_t>(v);
    m().cpu.register_bank[2 * i + 1] = static_cast<uint8_t>(v >> 8);
  }
  uint16_t word_at(uint32_t address) { return static_cast<uint16_t>(byte(address) | byte(address + 1) << 8); }
  // Where the run goes on: the executors leave the current cell there.
  uint32_t next() const { return m_->run.current_cell->address; }
  // The current stack's top.
  uint32_t stack_top() const { return uint32_t{m_->cpu.stack_bank} << 16 | *m_->cpu.stack_pointer; }
  // One instruction at kAt; the executor's cycles.
  uint32_t run(CoreKind k, const std::vector<uint8_t>& code) {
    use(k);
    load(kAt, code);
    start_at(kAt);
    try {
      return step_instruction(m());
    } catch (const RunExit&) {
      ADD_FAILURE() << "the run stopped";
      return ~0u;
    }
  }
};

// ---- The pre-decoders -----------------------------------------------------------

struct DecodeCase {
  const char* name;
  std::vector<uint8_t> code;
  int32_t cycles;
  int governing_map, governing_byte, variant;  // the executor word stored
  uint32_t immediate;
};

// MOV RP,#imm8, JCTX, POPW PS and RETI take their cycle field from word 5
// (2, 14, 4, 17), where the first core's records give 0; MOV ea,#imm8
// takes record 0xC8's word 5 (4) and executor for every memory form, plus
// the mode's extra; each prefix adds 1.
const DecodeCase kDecodeCases[] = {
    {"MOV RP,#imm8 keeps five bits", {0x0A, 0xE5}, 2, 0, 0x0A, 0, 0x05},
    {"MOV RP,#imm8 after CMR", {0x10, 0x0A, 0x05}, 3, 0, 0x0A, 2, 0x05},
    {"JCTX @A", {0x13}, 14, 0, 0x13, 0, 0},
    {"POPW PS", {0x5E}, 4, 0, 0x5E, 0, 0},
    {"RETI", {0x6B}, 17, 0, 0x6B, 0, 0},
    {"MOV @RW0,#imm8", {0x71, 0xC8, 0x44}, 4 + 2, 5, 0xC8, 0, 0x44},
    {"MOV @RW1+,#imm8", {0x71, 0xCD, 0x44}, 4 + 4, 5, 0xC8, 0, 0x44},
    {"MOV @RW0+disp8,#imm8", {0x71, 0xD0, 0x10, 0x44}, 4 + 2, 5, 0xC8, 0, 0x44},
    {"MOV @RW0+RW7,#imm8", {0x71, 0xDC, 0x44}, 4 + 4, 5, 0xC8, 0, 0x44},
    {"MOV addr16,#imm8", {0x71, 0xDF, 0x00, 0x03, 0x44}, 4 + 1, 5, 0xC8, 0, 0x44},
    {"CMR MOV @PC+disp16,#imm8", {0x10, 0x71, 0xDE, 0x00, 0x01, 0x44}, 1 + 4 + 2, 5, 0xC8, 2, 0x44},
    {"NCC CMR MOV addr16,#imm8", {0x11, 0x10, 0x71, 0xDF, 0x00, 0x03, 0x44}, 2 + 4 + 1, 5, 0xC8, 3, 0x44},
};

TEST_F(OtherCoreCases, PreDecodersStoreTheSecondCoresCyclesAndTheGoverningExecutor) {
  for (CoreKind k : {CoreKind::kSecond, CoreKind::kThird})
    for (const DecodeCase& c : kDecodeCases) {
      SCOPED_TRACE(c.name);
      SetUp();
      use(k);
      load(kAt, c.code);
      start_at(kAt);
      // The decode alone, as the miss path does it.
      DecodedInsn* e = decoded_entry(m(), cell(kAt));
      ASSERT_NE(e, nullptr);
      m().cpu.pc = static_cast<uint16_t>(kAt + 1);
      m().decode.length = 1;
      const OpcodeRecord* r = &m().core.records[c.code[0]];
      r->predecode(&m(), e, r, c.code[0]);
      EXPECT_EQ(e->cycles, c.cycles);
      EXPECT_EQ(e->executor, m().core.records[record_index(c.governing_map, c.governing_byte)].executor[c.variant]);
      EXPECT_EQ(e->immediate, c.immediate);
      EXPECT_EQ(m().cpu.pc, static_cast<uint16_t>(kAt + c.code.size()));
    }
}

// ---- Cycles and effects of single instructions ------------------------------------

struct CycleCase {
  const char* name;
  CoreKind core;
  std::vector<uint8_t> code;
  uint16_t ccr;       // before
  uint32_t cycles;    // the executor's, before any wait
  uint32_t next;      // PCB:PC after
  uint32_t a;         // after; A is 0x10 before
  uint16_t ccr_after;
};

constexpr uint32_t after(size_t length) { return kAt + static_cast<uint32_t>(length); }
constexpr uint32_t branch_to(size_t length, int8_t rel) { return kAt + static_cast<uint32_t>(length) + rel; }

const CycleCase kCycleCases[] = {
    // ADD A,@RW0+: 4 + the extra 4; ADD A,R0: 3; ADD A,addr16: 4 + 1.
    {"ADD A,@RW0+", CoreKind::kSecond, {0x74, 0x0C}, 0, 8, after(2), 0x10 + kAtRw0, 0},
    {"ADD A,R0", CoreKind::kSecond, {0x74, 0x00}, 0, 3, after(2), 0x10 + kR0, 0},
    {"ADD A,addr16", CoreKind::kSecond, {0x74, 0x1F, 0x00, 0x03}, 0, 5, after(4), 0x10 + kAtAddr16, 0},
    // NCC: 1 + 3, and the flags stay (Z and C set before, the sum clears them).
    {"NCC ADD A,R0", CoreKind::kSecond, {0x11, 0x74, 0x00}, kZ | kC, 4, after(3), 0x10 + kR0, kZ | kC},
    {"ADD A,R0 sets the flags", CoreKind::kSecond, {0x74, 0x00}, kZ | kC, 3, after(2), 0x10 + kR0, 0},
    // BZ: 4 taken, 3 not.
    {"BZ taken", CoreKind::kSecond, {0xF0, 0x10}, kZ, 4, branch_to(2, 0x10), 0x10, kZ},
    {"BZ not taken", CoreKind::kSecond, {0xF0, 0x10}, 0, 3, after(2), 0x10, 0},
    // CBNE @RW1,#imm8,rel: 7 + 2 taken, 6 + 2 not.
    {"CBNE @RW1 taken", CoreKind::kSecond, {0x70, 0xE9, kAtRw1 + 1, 0x20}, 0, 9, branch_to(4, 0x20), 0x10, kN | kC},
    {"CBNE @RW1 not taken", CoreKind::kSecond, {0x70, 0xE9, kAtRw1, 0x20}, 0, 8, after(4), 0x10, kZ},
    // CWBNE @RW0+,#imm16,rel: the second core's 7/6 + 4; the third core
    // traps, as on MUL A, to the handler of 0xFFFFD4.
    {"CWBNE @RW0+ on the second core", CoreKind::kSecond, {0x70, 0x4C, kAtRw0, 0x00, 0x20}, 0, 10, after(5), 0x10, kZ},
    {"CWBNE @RW0+ traps on the third core", CoreKind::kThird, {0x70, 0x4C, kAtRw0, 0x00, 0x20}, 0, 0, kTrapHandler,
     0x10, 0},
    {"MUL A traps on the third core", CoreKind::kThird, {0x6F, 0x78}, 0, 0, kTrapHandler, 0x10, 0},
    // The third core agrees where it lacks nothing.
    {"ADD A,@RW0+ on the third core", CoreKind::kThird, {0x74, 0x0C}, 0, 8, after(2), 0x10 + kAtRw0, 0},
    {"BZ not taken on the third core", CoreKind::kThird, {0xF0, 0x10}, 0, 3, after(2), 0x10, 0},
};

TEST_F(OtherCoreCases, CyclesAndEffectsOfSingleInstructions) {
  for (const CycleCase& c : kCycleCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    m().cpu.a = 0x10;
    SimSetCcr(m(), c.ccr);
    EXPECT_EQ(run(c.core, c.code), c.cycles);
    EXPECT_EQ(next(), c.next) << std::hex << next();
    EXPECT_EQ(m().cpu.a, c.a) << std::hex << m().cpu.a;
    EXPECT_EQ(compose_ps(m().cpu) & 0x1F, c.ccr_after & 0x1F);
  }
}

// MUL A on the second core multiplies AL by AH and goes on; the trap on
// the third pushes the undefined instruction's address.
TEST_F(OtherCoreCases, MulAExecutesOnTheSecondCoreAndTrapsOnTheThird) {
  m().cpu.a = 0x00FE0003;  // AH 0x00FE, AL 3: -2 x 3
  run(CoreKind::kSecond, {0x6F, 0x78});
  EXPECT_EQ(next(), after(2));
  EXPECT_EQ(m().cpu.a & 0xFFFF, 0xFFFAu);
  SetUp();
  m().cpu.a = 0x00FE0003;
  run(CoreKind::kThird, {0x6F, 0x78});
  EXPECT_EQ(next(), kTrapHandler);
  EXPECT_EQ(word_at(m().cpu.ssp + 2), static_cast<uint16_t>(kAt));  // the return PC above PS
  EXPECT_EQ(m().cpu.a, 0x00FE0003u);
}

// CMR before a register list: the common bank on the second core, RP's
// bank on the third.
TEST_F(OtherCoreCases, CmrOnRegisterListsActsOnTheCommonBankOnlyOnTheSecondCore) {
  for (CoreKind k : {CoreKind::kSecond, CoreKind::kThird}) {
    SCOPED_TRACE(k == CoreKind::kSecond ? "second" : "third");
    SetUp();
    set_word(0, kRw0OfRp);
    const uint32_t top = stack_top();
    run(k, {0x10, 0x4F, 0x01});  // CMR PUSHW (RW0)
    EXPECT_EQ(stack_top(), top - 2);
    EXPECT_EQ(word_at(stack_top()), k == CoreKind::kSecond ? kRw0Common : kRw0OfRp);
    SetUp();
    poke(stack_top(), {0x34, 0x12});
    run(k, {0x10, 0x5F, 0x01});  // CMR POPW (RW0)
    EXPECT_EQ(word_at(0x000180), k == CoreKind::kSecond ? 0x1234 : kRw0Common);
    EXPECT_EQ(word_at(0x000180 + 16 * kRp), k == CoreKind::kSecond ? kRw0 : 0x1234);
  }
}

// 71 DE behind CMR runs record 0xC8's CMR executor: the byte lands at
// PC + disp16 in the program bank, in 1 + 4 + 2 cycles.
TEST_F(OtherCoreCases, MovAtPcDisp16AfterCmrRunsTheCmrExecutorOfRecordC8) {
  for (CoreKind k : {CoreKind::kSecond, CoreKind::kThird}) {
    SetUp();
    EXPECT_EQ(run(k, {0x10, 0x71, 0xDE, 0x00, 0x01, 0x5A}), 7u);
    EXPECT_EQ(byte(kAt + 5 + 0x100), 0x5A);
    EXPECT_EQ(next(), after(6));
  }
}

}  // namespace
