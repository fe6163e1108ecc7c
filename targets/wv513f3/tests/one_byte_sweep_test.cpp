// Every instruction of the one-byte map decoded and run once from one
// fixed state: none reaches a placeholder, stops or leaves the register
// bank pointer off RP's bank, and each counts one instruction.
#include <string>

#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/opcode_table.h"
#include "targets/wv513f3/tests/case_machine.h"
#include "targets/wv513f3/tests/executor_cases.h"

namespace {

using namespace wv513f3;

using OneByteSweep = CaseMachine;

TEST_F(OneByteSweep, EveryInstructionRunsFromAFixedState) {
  constexpr uint32_t kAt = 0x123000;
  int instructions = 0;
  for (uint32_t b = 0; b < kMapSize; ++b) {
    if (kFirstCoreFacts.facts[record_index(0, static_cast<int>(b))].kind != RecordKind::kInstruction) continue;
    ++instructions;
    SCOPED_TRACE(std::string(kFirstCoreFacts.facts[b].mnemonic) + " " + std::to_string(b));
    SetUp();
    // Every vector, popped bank and operand address lands in memory:
    // addr16 0x3000, addr24 0x123000, bank 0 for the zeros popped or read.
    map(0xFF0000, 0xFFFFFF, 3);
    load(kAt, {static_cast<uint8_t>(b), 0x00, 0x30, 0x12, 0x00});
    write_ps(m(), executor_cases::kS | executor_cases::rp(1));
    m().cpu.a = 0x00020001;
    start_at(kAt);
    ASSERT_TRUE(step()) << std::hex << m().run.stop_flags << " at " << m().run.stop_address;
    EXPECT_EQ(m().run.instructions, 1u);
    EXPECT_EQ(m().cpu.register_bank, data(0) + 0x180 + 16 * m().cpu.rp);
    EXPECT_NE(m().run.current_cell, nullptr);
  }
  EXPECT_EQ(instructions, 229);
}

}  // namespace
