// The second-byte maps 1-3 decoded record by record, plain and behind
// prefixes, against the table and the disassembler; the bit and pointer
// fields their forms fill; and the decode edge cases of the three maps.
#include <vector>

#include "targets/iface/dasm.h"
#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/executors.h"
#include "targets/wv513f3/opcode_table.h"
#include "targets/wv513f3/pre_decoders.h"
#include "targets/wv513f3/tests/decode_fixture.h"

namespace {

using namespace wv513f3;

inline constexpr int32_t kFirstCoreChip = 70;
inline constexpr uint32_t kAt = 0x121000;
inline constexpr uint8_t kEscape[4] = {0, 0x6C, 0x6E, 0x6F};
inline constexpr uint8_t kOperands[] = {0x34, 0x12, 0x80, 0x00};

// What the hooks of the instruction's bytes were told, in order.
struct HookCall {
  uint32_t address;
  int32_t rmw;
};
std::vector<HookCall> g_calls;
int32_t record_call(Machine*, uint32_t address, void*, int32_t, uint32_t, uint32_t, uint32_t*, int32_t rmw) {
  g_calls.push_back({address, rmw});
  return 0;
}

class SecondByteDecode : public DecodeTest {
 protected:
  void SetUp() override {
    DecodeTest::SetUp();
    map(0x120000, 0x12FFFF, 7);
    g_calls.clear();
  }

  // The decode alone, as the run loop's miss path makes it: the
  // executor is not run.
  const DecodedInsn& decode(const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) poke(kAt + static_cast<uint32_t>(i), {bytes[i]});
    start_at(kAt);
    DecodedInsn* e = decoded_entry(m(), cell(kAt));
    *e = DecodedInsn{};
    m().cpu.pc = static_cast<uint16_t>(kAt + 1);
    m().decode.length = 1;
    const OpcodeRecord* r = &m().core.records[bytes[0]];
    r->predecode(&m(), e, r, bytes[0]);
    e->next_cell = &m().run.program.cells[m().cpu.pc];
    e->length = m().decode.length;
    clear_decode_state(m());
    return *e;
  }
};

bool rmw_form(PreForm f) {
  using enum PreForm;
  return f == kBitRmwIo || f == kBitRmwDirect || f == kBitRmwAddr16 || f == kBitClearIo || f == kBitClearDirect ||
         f == kBitClearAddr16 || f == kBitSetBranchAddr16;
}

TEST_F(SecondByteDecode, EveryRecordPlainAndBehindPrefixes) {
  struct Prefixes {
    std::vector<uint8_t> bytes;
    int variant;
  };
  const Prefixes kPrefixes[] = {{{}, 0}, {{0x11}, 1}, {{0x10}, 2}, {{0x11, 0x10}, 3}, {{0x06, 0x10}, 2}};
  int defined = 0;
  for (int map = 1; map <= 3; ++map) {
    for (int b = 0; b < kMapSize; ++b) {
      const int i = record_index(map, b);
      const RecordFacts& f = kFirstCoreFacts.facts[i];
      const OpcodeRecord& r = kFirstCoreTable.records[i];
      for (const Prefixes& p : kPrefixes) {
        std::vector<uint8_t> bytes = p.bytes;
        bytes.push_back(kEscape[map]);
        bytes.push_back(static_cast<uint8_t>(b));
        bytes.insert(bytes.end(), std::begin(kOperands), std::end(kOperands));
        const DecodedInsn& e = decode(bytes);
        const int n = static_cast<int>(p.bytes.size());
        if (f.kind != RecordKind::kInstruction) {
          // No operand byte after an undefined second byte is fetched.
          EXPECT_EQ(e.length, 2 + n) << map << ' ' << std::hex << b;
          EXPECT_EQ(e.executor, SimExecUndefined) << map << ' ' << std::hex << b;
          continue;
        }
        EXPECT_EQ(e.length, f.length + n) << map << ' ' << std::hex << b;
        EXPECT_EQ(e.cycles, (r.cycles < 0 ? 0 : r.cycles) + n) << map << ' ' << std::hex << b;
        if (r.cycles_not_taken >= 0) {
          EXPECT_EQ(e.cycles_not_taken, r.cycles_not_taken + n) << map << ' ' << std::hex << b;
        }
        EXPECT_EQ(e.executor, r.executor[p.variant]) << map << ' ' << std::hex << b << ' ' << p.variant;
        EXPECT_EQ(e.rmw_flag, rmw_form(f.form) ? 1 : 0) << map << ' ' << std::hex << b;
        EXPECT_EQ(m().run.stop_flags, 0u);
        if (n == 0) {
          EXPECT_EQ(e.length, wvdi::DasmInstructionLength(kFirstCoreChip, bytes.data())) << map << ' ' << std::hex << b;
          ++defined;
        }
        if (map == 1) {
          const uint16_t bit = static_cast<uint16_t>(1u << (b & 7));
          EXPECT_EQ(e.bit_mask, f.mnemonic == "CLRB" ? static_cast<uint16_t>(~bit) : bit) << std::hex << b;
        }
      }
    }
  }
  EXPECT_EQ(defined, 168 + 88 + 51);
}

TEST_F(SecondByteDecode, TheIoBitFormsIgnoreABankPrefixButCountIt) {
  // SETB io:3 after DTB: bank group 0, four bytes, one cycle more.
  const DecodedInsn& e = decode({0x05, 0x6C, 0x63, 0x20});
  EXPECT_EQ(e.access.routine, EaAccessTable[ea_entry(EaOp::kReadByte, 0, 0)]);
  EXPECT_EQ(e.write_access, EaAccessTable[ea_entry(EaOp::kWriteByte, 0, 0)]);
  EXPECT_EQ(e.operand_address, 0x20);
  EXPECT_EQ(e.bit_mask, 0x08);
  EXPECT_EQ(e.length, 4);
  EXPECT_EQ(e.cycles, 3 + 1);
  // CLRB dir:bp after ADB acts on ADB's bank.
  const DecodedInsn& d = decode({0x06, 0x6C, 0x48, 0x20});
  EXPECT_EQ(d.access.routine, EaAccessTable[ea_entry(EaOp::kReadByte, 3 * kEaColumns, 1)]);
  EXPECT_EQ(d.write_access, EaAccessTable[ea_entry(EaOp::kWriteByte, 3 * kEaColumns, 1)]);
  EXPECT_NE(d.access.routine, EaAccessTable[ea_entry(EaOp::kReadByte, 0, 1)]);
}

TEST_F(SecondByteDecode, AddressBytesOfTheWritingBitFormsPassRmwFlag) {
  struct Form {
    std::vector<uint8_t> bytes;
  };
  const Form kForms[] = {
      {{0x6C, 0x48, 0x20}},              // CLRB dir:0
      {{0x6C, 0x78, 0x34, 0x12}},        // SETB addr16:0
      {{0x6C, 0xF9, 0x34, 0x12, 0x00}},  // SBBS addr16:1,rel
      {{0x6C, 0x20, 0x20}},              // MOVB io:0,A
  };
  uint32_t at = kAt;
  for (const Form& f : kForms) {
    // Each at an address of its own: a first decode.
    at += 0x100;
    for (size_t i = 0; i < f.bytes.size(); ++i) poke(at + static_cast<uint32_t>(i), {f.bytes[i]});
    ASSERT_EQ(set_hook_range(m(), at, at + static_cast<uint32_t>(f.bytes.size()) - 1, record_call), 0);
    start_at(at);
    g_calls.clear();
    step();
    ASSERT_GE(g_calls.size(), 3u) << std::hex << int{f.bytes[1]};
    EXPECT_EQ(g_calls[0].address, at);
    EXPECT_EQ(g_calls[0].rmw, 0);
    EXPECT_EQ(g_calls[1].address, at + 1);
    EXPECT_EQ(g_calls[1].rmw, 0);
    EXPECT_EQ(g_calls[2].address, at + 2);
    EXPECT_EQ(g_calls[2].rmw, 1) << std::hex << int{f.bytes[1]};
    remove_all_hooks(m());
  }
}

TEST_F(SecondByteDecode, BitBranchTargetsAndPointerFields) {
  // BBC io:0,rel with displacement 0x80: 128 bytes back from its end.
  const DecodedInsn& b = decode({0x6C, 0x80, 0x20, 0x80});
  EXPECT_EQ(b.target_cell, &cell(kAt + 4 - 128));
  EXPECT_EQ(b.cycles_not_taken, 5);
  // MOVW A,@RL1+disp8 (0x6F 0x4A) with a displacement of -1.
  const DecodedInsn& p = decode({0x6F, 0x4A, 0xFF});
  EXPECT_EQ(p.access.routine, EaAccessTable[ea_entry(EaOp::kReadWord, 0, 5)]);
  EXPECT_EQ(p.operand_address, -1);
  // MOVW @AL,AH after PCB: the program bank's routine of column 3.
  const DecodedInsn& w = decode({0x04, 0x6F, 0x1D});
  EXPECT_EQ(w.write_access, EaAccessTable[ea_entry(EaOp::kWriteWord, kEaColumns, 3)]);
  EXPECT_EQ(w.length, 3);
  // 0x6F 0x21, which the disassembler lists, is undefined here.
  EXPECT_EQ(decode({0x6F, 0x21, 0x00}).executor, SimExecUndefined);
  // MOVSI: two bytes, the prefixes' cycles only.
  const DecodedInsn& s = decode({0x10, 0x11, 0x6E, 0x00});
  EXPECT_EQ(s.length, 4);
  EXPECT_EQ(s.cycles, 2);
}

}  // namespace
