// The decode edge cases of the one-byte map on assembled snippets
// (executor_cases.h): prefix chains, the bank group of the I/O forms, the
// far targets and their bank check, the fixed vectors, and the operand
// fields of the forms whose executors come later.
#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/opcode_table.h"
#include "targets/wv513f3/tests/case_machine.h"

namespace {

using namespace wv513f3;

// Bank 0x12, offset 0x5000: near targets below are expected in bank 0x12.
inline constexpr uint32_t kAt = 0x125000;

const OpcodeRecord& record(int byte) { return kFirstCoreTable.records[byte]; }

// Every snippet is loaded at the same address, so finish the checks on one returned entry before
// decoding the next. The result of step() is dropped on purpose: an executor that stops the run
// does not matter once the entry is filled.
class DecodeSnippet : public CaseMachine {
 protected:
  // The snippet decoded at kAt by one step, whatever its executor does.
  const DecodedInsn& decode(const std::string& name) {
    load(kAt, assembled(name));
    start_at(kAt);
    step();
    return *cell(kAt).decoded;
  }
};

TEST_F(DecodeSnippet, PrefixesMakeOneEntryAtTheFirstPrefixByte) {
  const DecodedInsn& e = decode("ncc_cmr_movw_a_rw0");
  // NCC and CMR together select executor slot 3. The two prefixes add a cycle and a byte each, and
  // only the first prefix's cell stays free of the inside-instruction flag.
  EXPECT_EQ(e.executor, record(0x88).executor[3]);
  EXPECT_EQ(e.cycles, 3);
  EXPECT_EQ(e.length, 3);
  EXPECT_EQ(cell(kAt).flags & kCellInsideInsn, 0);
  EXPECT_NE(cell(kAt + 1).flags & kCellInsideInsn, 0);
  EXPECT_NE(cell(kAt + 2).flags & kCellInsideInsn, 0);
  // The prefix state is back at 0 after the step, so it cannot leak into the next instruction.
  EXPECT_EQ(m().decode.variant, 0u);

  const DecodedInsn& add = decode("ncc_cmr_add_imm8");
  EXPECT_EQ(add.executor, record(0x30).executor[3]);
  EXPECT_EQ(add.cycles, 3);
  EXPECT_EQ(add.length, 4);
  EXPECT_EQ(add.immediate, 0x5Au);
}

TEST_F(DecodeSnippet, TheLaterBankPrefixChoosesTheRoutine) {
  const DecodedInsn& e = decode("dtb_adb_movw_a_dir");
  // The bank group is a multiple of 36 in the table index: 108 is group 3, ADB. Had the earlier
  // DTB won, it would be 72.
  EXPECT_EQ(e.access.routine, EaAccessTable[ea_entry(EaOp::kReadWord, 108, 1)]);
  EXPECT_EQ(e.operand_address, 0x40);
  EXPECT_EQ(e.length, 4);
  EXPECT_EQ(e.cycles, 1 + 2);
}

TEST_F(DecodeSnippet, IoFormsIgnoreABankPrefixButCountIt) {
  const DecodedInsn& e = decode("adb_mov_a_io");
  // Group 0 although ADB was given, which would be 108; the prefix still shows in the length of 3.
  EXPECT_EQ(e.access.routine, EaAccessTable[ea_entry(EaOp::kReadByte, 0, 0)]);
  EXPECT_EQ(e.operand_address, 0x20);
  EXPECT_EQ(e.length, 3);
  EXPECT_EQ(e.cycles, 2);
  const DecodedInsn& w = decode("dtb_mov_io_imm8");
  EXPECT_EQ(w.write_access, EaAccessTable[ea_entry(EaOp::kWriteByte, 0, 0)]);
  EXPECT_EQ(w.operand_address, 0x12);
  EXPECT_EQ(w.immediate, 0x34u);
  EXPECT_EQ(w.length, 4);
  EXPECT_EQ(m().decode.bank_group, 0u);
}

TEST_F(DecodeSnippet, PrefixesBeforeOneRoutineChangeOnlyCyclesAndLength) {
  const DecodedInsn& e = decode("ncc_cmr_bra");
  EXPECT_EQ(e.executor, record(0x60).executor[0]);
  EXPECT_EQ(e.cycles, 2 + 2);
  EXPECT_EQ(e.length, 4);
  // The target is the BRA opcode itself, two bytes past the entry's first cell, because the
  // prefixes occupy kAt and kAt + 1.
  EXPECT_EQ(e.target_cell, &cell(kAt + 2));
}

TEST_F(DecodeSnippet, APrefixedConditionalBranchCountsThePrefixBothWays) {
  const DecodedInsn& e = decode("cmr_bnz");
  EXPECT_EQ(e.cycles, 3);
  EXPECT_EQ(e.cycles_not_taken, 3);
  EXPECT_EQ(e.target_cell, &cell(kAt + 1 + 0x13));
}

TEST_F(DecodeSnippet, ADisplacementAndARegisterField) {
  const DecodedInsn& e = decode("movw_a_rw7_disp8");
  // 144 is group 4, the stack bank, without any prefix: @RW7 uses that bank by default. Column 23
  // is @RW7+disp8.
  EXPECT_EQ(e.access.routine, EaAccessTable[ea_entry(EaOp::kReadWord, 144, 23)]);
  EXPECT_EQ(e.operand_address, 0x7F);
  EXPECT_EQ(e.length, 3);
}

TEST_F(DecodeSnippet, ImmediateForms) {
  // The signed byte is extended to 32 bits, so -2 becomes 0xFFFFFFFE.
  EXPECT_EQ(decode("addsp_simm8").immediate, 0xFFFFFFFEu);
  const DecodedInsn& rp = decode("mov_rp_imm8");
  EXPECT_EQ(rp.immediate, 0x05u);
  EXPECT_EQ(rp.cycles, 0);
  EXPECT_EQ(decode("mov_ilm_imm8").immediate, 0x06u);
  const DecodedInsn& list = decode("pushw_rlist");
  EXPECT_EQ(list.bit_mask, 0x81);
  EXPECT_EQ(list.cycles, 0);
  const DecodedInsn& jctx = decode("jctx");
  EXPECT_EQ(jctx.access.routine, EaAccessTable[ea_entry(EaOp::kReadWord, 108, 3)]);
  EXPECT_EQ(jctx.cycles, 1);
  EXPECT_EQ(jctx.length, 2);
}

TEST_F(DecodeSnippet, NearTargetsAndReturnAddresses) {
  const DecodedInsn& jmp = decode("jmp_addr16");
  EXPECT_EQ(jmp.target_cell, &cell(0x122345));
  const DecodedInsn& call = decode("call_addr16");
  EXPECT_EQ(call.target_cell, &cell(0x124321));
  // A near call keeps a 16-bit return offset, 0x5003, while CALLP keeps the bank as well,
  // 0x125004.
  EXPECT_EQ(call.immediate, (kAt + 3) & 0xFFFF);
  const DecodedInsn& callp = decode("callp_addr24");
  EXPECT_EQ(callp.target_cell, &cell(0x127654));
  EXPECT_EQ(callp.target_bank_data, data(0x12));
  EXPECT_EQ(callp.target_bank_cells, cells(0x12));
  EXPECT_EQ(callp.immediate, kAt + 4);
}

TEST_F(DecodeSnippet, FarTargetsInOtherBanks) {
  // INT addr16 goes to bank 0xFF whatever bank it runs in. The bank must be mapped before the
  // step, since a far target without memory is not decoded.
  map(0xFF0000, 0xFFFFFF, 3);
  const DecodedInsn& e = decode("int_addr16");
  EXPECT_EQ(e.target_cell, &cell(0xFF1234));
  EXPECT_EQ(e.target_bank_data, data(0xFF));
  EXPECT_EQ(e.target_bank_cells, cells(0xFF));
  EXPECT_EQ(e.immediate, kAt + 3);
  EXPECT_EQ(e.cycles, 8);
  const DecodedInsn& p = decode("intp_addr24");
  EXPECT_EQ(p.target_cell, &cell(0x123456));
  EXPECT_EQ(p.immediate, kAt + 4);
}

TEST_F(DecodeSnippet, AFarJumpIntoABankWithoutMemoryStaysUndecoded) {
  load(kAt, assembled("jmpp_far"));
  start_at(kAt);
  EXPECT_FALSE(step());
  EXPECT_EQ(m().run.stop_flags, kStopNoCode);
  // Only the offset of the target 0x550010 is reported, without its bank.
  EXPECT_EQ(m().run.stop_address, 0x0010u);
  EXPECT_EQ(cell(kAt).decoded->executor, nullptr);
  // Length 0 and a null executor mark the entry as not decoded, which lets the same bytes be
  // decoded after the bank is mapped. No cycles are charged and the current cell stays on the
  // jump.
  EXPECT_EQ(cell(kAt).decoded->length, 0);
  EXPECT_EQ(m().run.current_cell, &cell(kAt));
  EXPECT_EQ(m().run.cycles, 0u);
  // Once the bank exists the same bytes decode.
  map(0x550000, 0x55FFFF, 7);
  start_at(kAt);
  step();
  const DecodedInsn& e = *cell(kAt).decoded;
  EXPECT_EQ(e.executor, record(0x63).executor[0]);
  EXPECT_EQ(e.length, 4);
  EXPECT_EQ(e.target_cell, &cell(0x550010));
  EXPECT_EQ(e.target_bank_data, data(0x55));
}

TEST_F(DecodeSnippet, TheVectorsAreFixedAtDecode) {
  // TBR moves the hardware vectors, not these.
  ASSERT_TRUE(write_tbr(m(), 0x1200));
  const DecodedInsn& int9 = decode("int9");
  // The vector of number n lies at 0xFFFFFC - 4 * n: 9 gives 0xFFFFD8 and 255 gives 0xFFFC00.
  EXPECT_EQ(int9.operand_address, 0xFFFFD8);
  EXPECT_EQ(int9.access.routine, EaAccessTable[ea_entry(EaOp::kReadLong, 0, 2)]);
  EXPECT_EQ(int9.immediate, kAt + 1);
  EXPECT_EQ(decode("int_0").operand_address, 0xFFFFFC);
  const DecodedInsn& int255 = decode("int_255");
  EXPECT_EQ(int255.operand_address, 0xFFFC00);
  EXPECT_EQ(int255.immediate, kAt + 2);
  // CALLV reads its table in the program bank, after DTB too.
  const DecodedInsn& callv = decode("dtb_callv_15");
  // CALLV entries are two bytes wide and run down from 0xFFFE: 0xFFFE - 2 * 15 = 0xFFE0. Group 36
  // / 36 = 1 is the program bank; DTB would have given 72.
  EXPECT_EQ(callv.operand_address, 0xFFE0);
  EXPECT_EQ(callv.access.routine, EaAccessTable[ea_entry(EaOp::kReadWord, 36, 31)]);
  EXPECT_EQ(callv.immediate, (kAt + 2) & 0xFFFF);
  EXPECT_EQ(callv.cycles, 5 + 1);
}

}  // namespace
