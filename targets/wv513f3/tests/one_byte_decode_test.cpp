// Every defined byte of the one-byte map decoded with fixed operand bytes,
// plain and behind each prefix: the length, the cycle words and the
// executor of the variant that the table gives, and the length the
// disassembler gives.
#include <vector>

#include "targets/iface/dasm.h"
#include "targets/wv513f3/opcode_table.h"
#include "targets/wv513f3/tests/decode_fixture.h"

namespace {

using namespace wv513f3;

inline constexpr int32_t kFirstCoreChip = 70;
inline constexpr uint32_t kAt = 0x121000;
// Operand bytes that every form takes: far targets name the code bank.
inline constexpr uint8_t kOperands[] = {0x34, 0x12, 0x12, 0x00, 0x00};

class OneByteDecode : public DecodeTest {
 protected:
  void SetUp() override {
    DecodeTest::SetUp();
    map(0x120000, 0x12FFFF, 7);
    map(0xFF0000, 0xFFFFFF, 3);
  }

  // The miss path's decode alone: the executor is not run, so no
  // instruction can change what the test looks at.
  const DecodedInsn& decode(const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) poke(kAt + static_cast<uint32_t>(i), {bytes[i]});
    start_at(kAt);
    DecodedInsn* e = decoded_entry(m(), cell(kAt));
    m().cpu.pc = static_cast<uint16_t>(kAt + 1);
    m().decode.length = 1;
    e->rmw_flag = 0;
    const OpcodeRecord* r = &m().core.records[bytes[0]];
    r->predecode(&m(), e, r, bytes[0]);
    e->next_cell = &m().run.program.cells[m().cpu.pc];
    e->length = m().decode.length;
    return *e;
  }
};

struct Prefixes {
  std::vector<uint8_t> bytes;
  int variant;
};

TEST_F(OneByteDecode, EveryInstructionPlainAndBehindEachPrefix) {
  const Prefixes kPrefixes[] = {{{}, 0},     {{0x11}, 1},   {{0x10}, 2},   {{0x11, 0x10}, 3},
                                {{0x04}, 0}, {{0x05}, 0},   {{0x06}, 0},   {{0x07}, 0},
                                {{0x05, 0x10, 0x06, 0x11}, 3}};
  int decoded = 0;
  for (int b = 0; b < kMapSize; ++b) {
    const RecordFacts& f = kFirstCoreFacts.facts[b];
    if (f.kind != RecordKind::kInstruction) continue;
    const OpcodeRecord& r = kFirstCoreTable.records[b];
    // MOV ILM, AND CCR, OR CCR and POPW PS run inside a chain, and the
    // chain goes on behind them.
    const bool in_chain = b == 0x1A || b == 0x24 || b == 0x25 || b == 0x5E;
    for (const Prefixes& p : kPrefixes) {
      if (in_chain && !p.bytes.empty()) continue;
      std::vector<uint8_t> bytes = p.bytes;
      bytes.push_back(static_cast<uint8_t>(b));
      bytes.insert(bytes.end(), std::begin(kOperands), std::end(kOperands));
      const DecodedInsn& e = decode(bytes);
      const int n = static_cast<int>(p.bytes.size());
      EXPECT_EQ(e.length, f.length + n) << std::hex << b << " behind " << n;
      EXPECT_EQ(e.cycles, (r.cycles < 0 ? 0 : r.cycles) + n) << std::hex << b << " behind " << n;
      if (r.cycles_not_taken >= 0) {
        EXPECT_EQ(e.cycles_not_taken, r.cycles_not_taken + n) << std::hex << b;
      }
      EXPECT_EQ(e.executor, r.executor[p.variant]) << std::hex << b << " variant " << p.variant;
      EXPECT_EQ(e.next_cell, &cell(kAt + e.length)) << std::hex << b;
      EXPECT_EQ(m().run.stop_flags, 0u) << std::hex << b;
      if (n == 0) {
        EXPECT_EQ(e.length, wvdi::DasmInstructionLength(kFirstCoreChip, bytes.data())) << std::hex << b;
      }
      ++decoded;
    }
  }
  EXPECT_EQ(decoded, 225 * 9 + 4);
}

}  // namespace
