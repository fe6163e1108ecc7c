// The operand maps on assembled snippets (operand_map_cases.h): the decode
// edge cases (register numbers and their fields, targets and return
// addresses across the bank's end, cycles by ea, the executor words the
// prefixes select, the read-modify-write flag, the routines of the stack
// bank and of a prefix), and the executors where a case table cannot look:
// hooks and their extra cycles, an instruction that writes its own bytes,
// counted loops, the trace records of a far-pointer read.
#include <vector>

#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/fused_executors.h"
#include "targets/wv513f3/opcode_table.h"
#include "targets/wv513f3/tests/case_machine.h"
#include "targets/wv513f3/tests/executor_cases.h"

namespace {

using namespace wv513f3;
using executor_cases::rw_at;

const OpcodeRecord& record(int map, int byte) { return kFirstCoreTable.records[record_index(map, byte)]; }

class OperandMapSnippet : public CaseMachine {
 protected:
  // The snippet decoded at the address by one step, whatever its executor
  // does. The entry is the address's: a later decode there replaces it.
  const DecodedInsn& decode(const std::string& name, uint32_t at = 0x125000) {
    load(at, assembled(name));
    start_at(at);
    step();
    return *cell(at).decoded;
  }
  void set_rw(uint32_t bank, uint32_t i, uint16_t v) {
    poke(rw_at(bank, i), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)});
  }
};

// ---- Decoding.

TEST_F(OperandMapSnippet, LongRegisterFormsNameRlByTheFieldsBits1And2) {
  const DecodedInsn& even = decode("addl_a_rl1");
  EXPECT_EQ(assembled("addl_a_rl1"), (std::vector<uint8_t>{0x70, 0x02}));
  EXPECT_EQ(even.access.reg, 1u);
  const SimExecutor executor = even.executor;
  const DecodedInsn& odd = decode("addl_a_rl1_odd");
  EXPECT_EQ(odd.access.reg, 1u);
  EXPECT_EQ(odd.executor, executor);
  EXPECT_EQ(odd.length, 2);
  EXPECT_EQ(odd.cycles, 2);
}

TEST_F(OperandMapSnippet, Map11PutsTheRegisterIntoImmediate) {
  const DecodedInsn& addw = decode("addw_rw5_a");
  EXPECT_EQ(assembled("addw_rw5_a"), (std::vector<uint8_t>{0x77, 0x05}));
  EXPECT_EQ(addw.immediate, 5u);
  const DecodedInsn& add = decode("add_r5_a");
  EXPECT_EQ(add.access.reg, 5u);
}

TEST_F(OperandMapSnippet, CompareBranchThroughMemoryTakesItsBytesInOrder) {
  const DecodedInsn& e = decode("cwbne_at_rw1_disp8", 0x122000);
  EXPECT_EQ(e.length, 6);
  EXPECT_EQ(e.operand_address, 0x10);
  EXPECT_EQ(e.immediate, 0x1234u);
  EXPECT_EQ(e.target_cell, &cell(0x122006 + 0x20));
  EXPECT_EQ(e.access.routine, EaAccessTable[ea_entry(EaOp::kReadWord, 0, 17)]);
  EXPECT_EQ(e.cycles, 6);
  EXPECT_EQ(e.cycles_not_taken, 6);
}

TEST_F(OperandMapSnippet, ABranchAcrossTheBanksEndStaysInTheBank) {
  const DecodedInsn& e = decode("dbnz_r3", 0x12FFFD);
  EXPECT_EQ(assembled("dbnz_r3"), (std::vector<uint8_t>{0x74, 0xE3, 0x05}));
  EXPECT_EQ(e.access.reg, 3u);
  EXPECT_EQ(e.target_cell, &cell(0x120005));
  EXPECT_EQ(e.next_cell, &cell(0x120000));
}

TEST_F(OperandMapSnippet, CallsStoreTheirReturnAddresses) {
  const DecodedInsn& callp = decode("callp_rl2", 0x123456);
  EXPECT_EQ(callp.access.reg, 2u);
  EXPECT_EQ(callp.immediate, 0x123458u);
  EXPECT_EQ(callp.cycles, 5);
  const DecodedInsn& call = decode("call_at_addr16", 0x124000);
  EXPECT_EQ(assembled("call_at_addr16"), (std::vector<uint8_t>{0x73, 0x3F, 0x00, 0x50}));
  EXPECT_EQ(call.immediate, 0x4004u);
  EXPECT_EQ(call.operand_address, 0x5000);
  EXPECT_EQ(call.rmw_flag, 1);
  EXPECT_EQ(call.cycles, 5);
  const DecodedInsn& far = decode("callp_at_addr16", 0x12FFFE);
  EXPECT_EQ(far.immediate, 0x120002u);
  EXPECT_EQ(far.access.routine, EaAccessTable[ea_entry(EaOp::kReadFar, 0, 31)]);
}

TEST_F(OperandMapSnippet, MovlAndMovImmediateTakeTheirCyclesByEa) {
  EXPECT_EQ(decode("movl_at_rw1_plus_a").cycles, 3);
  EXPECT_EQ(decode("movl_at_rw1_a").cycles, 2);
  EXPECT_EQ(decode("mov_at_rw0_disp8_imm8").cycles, 2);
  const DecodedInsn& mov = decode("mov_at_rw0_imm8");
  EXPECT_EQ(mov.cycles, 1);
  EXPECT_EQ(mov.immediate, 0x22u);
  EXPECT_EQ(mov.write_access, EaAccessTable[ea_entry(EaOp::kWriteByte, 0, 8)]);
}

TEST_F(OperandMapSnippet, Map12StoresOnlyThePrefixCycles) {
  EXPECT_EQ(decode("plain_mulu_a_r0").cycles, 0);
  const DecodedInsn& e = decode("cmr_divuw_a_at_rw0");
  EXPECT_EQ(e.cycles, 1);
  EXPECT_EQ(e.executor, record(12, 0xA8).executor[2]);
  EXPECT_EQ(e.rmw_flag, 1);
}

TEST_F(OperandMapSnippet, PrefixesSelectWords2To4) {
  const OpcodeRecord& r = record(4, 0x08);
  EXPECT_EQ(decode("addl_a_at_rw0").executor, r.executor[0]);
  EXPECT_EQ(decode("ncc_addl_a_at_rw0").executor, r.executor[1]);
  EXPECT_EQ(decode("cmr_addl_a_at_rw0").executor, r.executor[2]);
  const DecodedInsn& both = decode("ncc_cmr_addl_a_at_rw0");
  EXPECT_EQ(both.executor, r.executor[3]);
  EXPECT_EQ(both.cycles, 3 + 2);
  for (int i = 0; i < kVariantCount; ++i)
    for (int j = i + 1; j < kVariantCount; ++j) EXPECT_NE(r.executor[i], r.executor[j]) << i << ' ' << j;
}

TEST_F(OperandMapSnippet, JumpsThroughMemoryAreDecodedAsReadModifyWrites) {
  const DecodedInsn& jmp = decode("jmp_at_rw0");
  EXPECT_EQ(jmp.rmw_flag, 1);
  EXPECT_EQ(jmp.access.routine, EaAccessTable[ea_entry(EaOp::kReadWord, 0, 8)]);
  EXPECT_EQ(decode("movw_a_at_rw0").rmw_flag, 0);
}

TEST_F(OperandMapSnippet, RegisterPairMaps) {
  const DecodedInsn& mov = decode("mov_r2_r5");
  EXPECT_EQ(assembled("mov_r2_r5"), (std::vector<uint8_t>{0x7A, 0x45}));
  EXPECT_EQ(mov.immediate, 2u);
  EXPECT_EQ(mov.access.reg, 5u);
  EXPECT_EQ(mov.length, 2);
  EXPECT_EQ(mov.cycles, 1);

  const DecodedInsn& movw = decode("plain_movw_rw7_addr16");
  EXPECT_EQ(assembled("plain_movw_rw7_addr16"), (std::vector<uint8_t>{0x7B, 0xFF, 0x34, 0x12}));
  EXPECT_EQ(movw.length, 4);
  EXPECT_EQ(movw.immediate, 7u);
  EXPECT_EQ(movw.access.routine, EaAccessTable[ea_entry(EaOp::kReadWord, 0, 31)]);

  const DecodedInsn& xch = decode("xch_r1_at_rw0_plus");
  EXPECT_EQ(assembled("xch_r1_at_rw0_plus"), (std::vector<uint8_t>{0x7E, 0x2C}));
  EXPECT_EQ(xch.immediate, 1u);
  EXPECT_EQ(xch.rmw_flag, 1);
  EXPECT_EQ(xch.access.routine, EaAccessTable[ea_entry(EaOp::kReadByte, 0, 12)]);
  EXPECT_EQ(xch.write_access, EaAccessTable[ea_entry(EaOp::kWriteByte, 0, 32)]);
  EXPECT_EQ(xch.cycles, 2);
}

TEST_F(OperandMapSnippet, MoveaThroughRw3TakesTheStackBankOrThePrefixs) {
  const DecodedInsn& plain = decode("movea_rw0_at_rw3");
  EXPECT_EQ(assembled("movea_rw0_at_rw3"), (std::vector<uint8_t>{0x79, 0x0B}));
  ASSERT_EQ(ea_bank(0, 11), EaBank::kSpb);
  EXPECT_EQ(plain.access.routine, EaAccessTable[ea_entry(EaOp::kAddress, 0, 11)]);
  const DecodedInsn& dtb = decode("dtb_movea_rw0_at_rw3", 0x125100);
  EXPECT_EQ(dtb.access.routine, EaAccessTable[ea_entry(EaOp::kAddress, 72, 11)]);
  EXPECT_NE(dtb.access.routine, plain.access.routine);
  // The address routine's bank: the stack bank, then DTB.
  m().cpu.usb = 0x07;
  m().cpu.dtb = 0x13;
  refresh_bank_cache(m());
  set_rw(0, 3, 0x1234);
  const OperandResult from_stack = plain.access.routine(&m(), const_cast<DecodedInsn*>(&plain), 0);
  EXPECT_EQ(from_stack.wait, 0u);
  EXPECT_EQ(from_stack.value, 0x071234u);
  const OperandResult from_dtb = dtb.access.routine(&m(), const_cast<DecodedInsn*>(&dtb), 0);
  EXPECT_EQ(from_dtb.wait, 0u);
  EXPECT_EQ(from_dtb.value, 0x131234u);
}

// NCC before MOVW RWi,ea: the flag-free word load is MOVEA's memory
// executor.
TEST_F(OperandMapSnippet, NccMovwToARegisterIsMoveasExecutor) {
  EXPECT_EQ(decode("ncc_movw_rw2_at_rw0").executor, record(13, 0x08).executor[0]);
  EXPECT_EQ(decode("ncc_movea_rw2_at_rw0").executor, record(13, 0x08).executor[0]);
  EXPECT_EQ(decode("ncc_cmr_movw_rw2_at_rw0").executor, record(13, 0x08).executor[2]);
  EXPECT_NE(record(15, 0x08).executor[0], record(13, 0x08).executor[0]);
}

// ---- Executors.

struct Heard {
  uint32_t address;
  int32_t kind;
  int32_t rmw;
};
std::vector<Heard> g_heard;
int32_t waiting_hook(Machine*, uint32_t address, void*, int32_t kind, uint32_t, uint32_t, uint32_t* extra, int32_t rmw) {
  g_heard.push_back({address, kind, rmw});
  *extra = 3;
  return 1;
}

// CMPL under NCC still reads: the hook runs and its extra cycles count.
TEST_F(OperandMapSnippet, NccCmplStillCallsTheOperandsHook) {
  load(0x125000, assembled("ncc_cmpl_a_at_rw0"));
  set_rw(0, 0, 0x1000);
  cell(0x131000).hook = waiting_hook;
  refresh_plain(cell(0x131000));
  g_heard.clear();
  write_ps(m(), executor_cases::kC | executor_cases::kN);
  start_at(0x125000);
  ASSERT_TRUE(step());
  ASSERT_EQ(g_heard.size(), 1u);
  EXPECT_EQ(g_heard[0].address, 0x131000u);
  EXPECT_EQ(g_heard[0].kind, 0x14);
  EXPECT_EQ(g_heard[0].rmw, 0);
  EXPECT_EQ(m().run.cycles, 1u + 3 + 3);
  EXPECT_EQ(compose_ps(m().cpu), executor_cases::kC | executor_cases::kN);
}

// JMP @ea: the branch record before the read's extra cycles, which go to
// the counter; the hook sees the read-modify-write flag.
TEST_F(OperandMapSnippet, AJumpThroughMemoryCountsItsReadsExtrasAfterTheRecord) {
  load(0x125000, assembled("jmp_at_rw0"));
  set_rw(0, 0, 0x1000);
  poke(0x131000, {0x00, 0x60});
  cell(0x131000).hook = waiting_hook;
  refresh_plain(cell(0x131000));
  g_heard.clear();
  m().run.trace_control = kTraceBranches;
  m().run.cycles = 100;
  start_at(0x125000);
  ASSERT_TRUE(step());
  EXPECT_EQ(m().run.current_cell, &cell(0x126000));
  ASSERT_EQ(g_heard.size(), 1u);
  EXPECT_EQ(g_heard[0].rmw, 1);
  EXPECT_EQ(m().trace[0].operand_address, 0x126000u);
  EXPECT_EQ(m().trace[0].cycles_low, 100u);
  EXPECT_EQ(m().run.cycles, 100u + 4 + 3);
}

// The write drops the instruction's entry; the executor still ends on the
// cell decoded before, and the next pass decodes the new bytes.
TEST_F(OperandMapSnippet, AnInstructionThatWritesItsOwnBytesIsDecodedAfresh) {
  load(0x125000, assembled("add_at_rw0_a"));
  ASSERT_EQ(assembled("add_at_rw0_a"), (std::vector<uint8_t>{0x75, 0x08}));
  m().cpu.dtb = 0x12;
  refresh_bank_cache(m());
  set_rw(0, 0, 0x5000);
  m().cpu.a = 1;
  start_at(0x125000);
  ASSERT_TRUE(step());
  EXPECT_EQ(byte(0x125000), 0x76);
  EXPECT_EQ(m().run.current_cell, &cell(0x125002));
  EXPECT_EQ(m().run.cycles, 3u);
  EXPECT_EQ(cell(0x125000).decoded->executor, nullptr);
  // ADDW A,@RW0: AL + the word 0x0876.
  start_at(0x125000);
  ASSERT_TRUE(step());
  EXPECT_EQ(m().cpu.a & 0xFFFF, 0x0877u);
  // The record's executor, as made for the entry's operand routine.
  const DecodedInsn& e = *cell(0x125000).decoded;
  EXPECT_EQ(e.executor, fused_executor(record(10, 0x08).executor[0], e.access.routine, e.write_access));
  EXPECT_EQ(m().run.cycles, 3u + 2);
}

// DWBNZ RW2,$ runs n times from n, 65536 times from 0.
TEST_F(OperandMapSnippet, ACountedLoopRunsItsCount) {
  load(0x125000, assembled("dwbnz_rw2_self"));
  for (const uint32_t n : {1u, 3u, 0x10000u}) {
    set_rw(0, 2, static_cast<uint16_t>(n));
    start_at(0x125000);
    uint32_t runs = 0;
    do {
      ASSERT_TRUE(step());
      ++runs;
    } while (m().run.current_cell == &cell(0x125000) && runs <= 0x10000);
    EXPECT_EQ(runs, n);
    EXPECT_EQ(m().run.current_cell, &cell(0x125003));
  }
}

// CALLP @ea: the two pushes, then the pointer's byte at +2 (kind 0x12),
// then its word (0x22).
TEST_F(OperandMapSnippet, AFarPointerReadTracesItsByteThenItsWord) {
  load(0x125000, assembled("callp_at_addr16"));
  poke(0x132000, {0x00, 0x70, 0x12});
  m().run.trace_control = kTraceData;
  start_at(0x125000);
  ASSERT_TRUE(step());
  EXPECT_EQ(m().run.current_cell, &cell(0x127000));
  ASSERT_EQ(m().trace_index, 4u);
  EXPECT_EQ(m().trace[0].kind, 0x23);
  EXPECT_EQ(m().trace[0].operand_address, 0x0005FEu);
  EXPECT_EQ(m().trace[1].kind, 0x23);
  EXPECT_EQ(m().trace[2].kind, 0x12);
  EXPECT_EQ(m().trace[2].operand_address, 0x132002u);
  EXPECT_EQ(m().trace[3].kind, 0x22);
  EXPECT_EQ(m().trace[3].operand_address, 0x132000u);
  EXPECT_EQ(m().run.cycles, 7u);
}

}  // namespace
