// The memory-form pre-decoder template, instantiated for the memory forms
// of maps 4-19 in a fixture copy of the first core's table whose executors
// only fall through: the routines it installs with the prefix's group, the
// read-modify-write flag before the extension bytes, the extension and
// further bytes, the cycles and the executor of the governing record.
#include <vector>

#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/opcode_table.h"
#include "targets/wv513f3/predecode_memory.h"
#include "targets/wv513f3/tests/decode_fixture.h"

namespace {

using namespace wv513f3;

template <int Variant>
uint32_t falling_through(Machine* m, DecodedInsn* e) {
  m->run.current_cell = e->next_cell;
  return static_cast<uint32_t>(e->cycles);
}
uint32_t other_executor(Machine* m, DecodedInsn* e) { return falling_through<0>(m, e); }

struct Heard {
  uint32_t address;
  int32_t rmw;
};
std::vector<Heard> g_heard;
int32_t listening(Machine*, uint32_t address, void*, int32_t, uint32_t, uint32_t, uint32_t*, int32_t rmw) {
  g_heard.push_back({address, rmw});
  return 1;
}

class MemoryForms : public DecodeTest {
 protected:
  void SetUp() override {
    DecodeTest::SetUp();
    for (int i = record_index(4, 0); i < kRecordCount; ++i) {
      OpcodeRecord& r = records_[i];
      if (SimPreDecoder p = memory_pre_decoder(kFirstCoreFacts.facts[i].form)) r.predecode = p;
      r.executor[0] = falling_through<0>;
      r.executor[1] = falling_through<1>;
      r.executor[2] = falling_through<2>;
      r.executor[3] = falling_through<3>;
    }
    surcharge_.fill(0);
    m().core.ea_surcharge = surcharge_.data();
    map(0x120000, 0x12FFFF, 7);
  }
  const DecodedInsn& decode_at(uint32_t address, std::initializer_list<uint8_t> bytes) {
    put(address, bytes);
    start_at(address);
    EXPECT_TRUE(step());
    return *cell(address).decoded;
  }
  std::array<int32_t, kEaFieldCount> surcharge_{};
};

TEST_F(MemoryForms, ReadModifyWriteBranchBehindABankPrefix) {
  // DBNZ @RW0+,rel behind DTB: the executor and the cycle words of the
  // range's first record, the write-back column, the prefix and the ea
  // field's surcharge, which both cycle words get.
  record(8, 0xE8).executor[0] = other_executor;
  record(8, 0xE8).cycles = 6;
  record(8, 0xEC).cycles = 40;
  surcharge_[12] = 10;
  for (uint32_t a = 0x121000; a <= 0x121003; ++a) {
    cell(a).hook = listening;
    refresh_plain(cell(a));
  }
  g_heard.clear();
  const DecodedInsn& e = decode_at(0x121000, {0x05, 0x74, 0xEC, 0xFE});
  EXPECT_EQ(e.executor, other_executor);
  EXPECT_EQ(e.access.routine, EaAccessTable[ea_entry(EaOp::kReadByte, 72, 12)]);
  EXPECT_EQ(e.write_access, EaAccessTable[ea_entry(EaOp::kWriteByte, 72, 32)]);
  EXPECT_EQ(e.rmw_flag, 1);
  EXPECT_EQ(e.cycles, 6 + 10 + 1);
  EXPECT_EQ(e.cycles_not_taken, 6 + 10 + 1);
  EXPECT_EQ(e.length, 4);
  EXPECT_EQ(e.target_cell, &cell(0x121002));
  // The flag is set before the branch byte is fetched.
  ASSERT_EQ(g_heard.size(), 4u);
  EXPECT_EQ(g_heard[0].rmw, 0);
  EXPECT_EQ(g_heard[1].rmw, 0);
  EXPECT_EQ(g_heard[2].rmw, 0);
  EXPECT_EQ(g_heard[3].rmw, 1);
  EXPECT_EQ(g_heard[3].address, 0x121003u);
}

TEST_F(MemoryForms, PcRelativeCountsFromTheByteAfterItsDisplacement) {
  EXPECT_EQ(decode_at(0x121000, {0x72, 0x9E, 0x10, 0x00}).operand_address, 0x1014);
  EXPECT_EQ(decode_at(0x121000, {0x72, 0x9E, 0xF0, 0xFF}).operand_address, 0x0FF4);
  // The sum is kept; the routine takes its low 16 bits.
  EXPECT_EQ(decode_at(0x12FFF0, {0x72, 0x9E, 0x00, 0x01}).operand_address, 0x100F4);
  // CBNE @PC+disp16,#imm8,rel: the immediate follows the displacement.
  const DecodedInsn& e = decode_at(0x122000, {0x70, 0xFE, 0x02, 0x00, 0x5A, 0x10});
  EXPECT_EQ(e.operand_address, 0x2004 + 2);
  EXPECT_EQ(e.immediate, 0x5Au);
  EXPECT_EQ(e.target_cell, &cell(0x122016));
  EXPECT_EQ(e.length, 6);
  EXPECT_EQ(e.cycles, 5);
  EXPECT_EQ(e.cycles_not_taken, 5);
}

TEST_F(MemoryForms, RegisterFormsOfTheOperandMaps) {
  const DecodedInsn& xch = decode_at(0x121000, {0x7E, 0x2C});  // XCH R1,@RW0+
  EXPECT_EQ(xch.immediate, 1u);
  EXPECT_EQ(xch.rmw_flag, 1);
  EXPECT_EQ(xch.access.routine, EaAccessTable[ea_entry(EaOp::kReadByte, 0, 12)]);
  EXPECT_EQ(xch.write_access, EaAccessTable[ea_entry(EaOp::kWriteByte, 0, 32)]);
  EXPECT_EQ(xch.cycles, 2);
  const DecodedInsn& movw = decode_at(0x121010, {0x7B, 0xFF, 0x34, 0x12});  // MOVW RW7,addr16
  EXPECT_EQ(movw.immediate, 7u);
  EXPECT_EQ(movw.operand_address, 0x1234);
  EXPECT_EQ(movw.access.routine, EaAccessTable[ea_entry(EaOp::kReadWord, 0, 31)]);
  EXPECT_EQ(movw.length, 4);
  EXPECT_EQ(movw.rmw_flag, 0);
}

TEST_F(MemoryForms, CyclesByEaAndReturnAddresses) {
  EXPECT_EQ(decode_at(0x121000, {0x71, 0xAD}).cycles, 3);  // MOVL @RW1+,A
  EXPECT_EQ(decode_at(0x121000, {0x71, 0xA9}).cycles, 2);  // MOVL @RW1,A
  EXPECT_EQ(decode_at(0x121000, {0x71, 0xD0, 0x01, 0x22}).cycles, 2);  // MOV @RW0+disp8,#imm8
  const DecodedInsn& mov = decode_at(0x121000, {0x71, 0xC8, 0x22});  // MOV @RW0,#imm8
  EXPECT_EQ(mov.cycles, 1);
  EXPECT_EQ(mov.immediate, 0x22u);
  EXPECT_EQ(decode_at(0x124000, {0x73, 0x3F, 0x00, 0x50}).immediate, 0x4004u);  // CALL @addr16
  EXPECT_EQ(decode_at(0x123450, {0x71, 0x3F, 0x00, 0x50}).immediate, 0x123454u);  // CALLP @addr16
  // JMP @RW0 is decoded as a read-modify-write; MOVW A,@RW0 is not.
  EXPECT_EQ(decode_at(0x121000, {0x73, 0x08}).rmw_flag, 1);
  EXPECT_EQ(decode_at(0x121000, {0x73, 0x88}).rmw_flag, 0);
  // Every multiply and divide is timed by its executor.
  EXPECT_EQ(decode_at(0x121000, {0x10, 0x78, 0x48}).cycles, 1);
}

TEST_F(MemoryForms, EveryMemoryRecordDecodesToItsLength) {
  int decoded = 0;
  for (int i = record_index(4, 0); i < kRecordCount; ++i) {
    if (!memory_pre_decoder(kFirstCoreFacts.facts[i].form)) continue;
    const int map_number = i >> 8;
    const DecodedInsn& e =
        decode_at(0x126000, {static_cast<uint8_t>(0x6C + map_number), static_cast<uint8_t>(i), 0, 0, 0, 0, 0});
    EXPECT_EQ(e.length, kFirstCoreFacts.facts[i].length) << std::hex << i;
    EXPECT_EQ(e.next_cell, &cell(0x126000 + e.length)) << std::hex << i;
    ++decoded;
  }
  EXPECT_EQ(decoded, 16 * 192);
}

}  // namespace
