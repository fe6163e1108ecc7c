// Every second byte of the operand maps 4-19 decoded with fixed extension
// and operand bytes, plain and behind each prefix: the length of the rule
// (2 + the ea extension + the group's further bytes, one more a prefix),
// which is also the table's and the disassembler's; the cycle words of the
// group plus the prefixes; the executor of the governing record and the
// variant; the register number's field; the routines of the bank group;
// the read-modify-write flag.
#include <vector>

#include "targets/iface/dasm.h"
#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/opcode_table.h"
#include "targets/wv513f3/predecode_operand_maps.h"
#include "targets/wv513f3/tests/decode_fixture.h"

namespace {

using namespace wv513f3;

// Checks the decoder against the tables it is driven by. For each map, second byte and prefix set,
// expected_of works out shape, cycles and register numbering from the group tables, while decode
// pokes the bytes at kAt and runs the first byte's predecode on that cell's entry. The test then
// compares the entry's fields with the expectation. The executor is never called, so an entry
// shows decoding alone.
inline constexpr int32_t kFirstCoreChip = 70;
inline constexpr uint32_t kAt = 0x121000;
inline constexpr uint8_t kOperands[] = {0x34, 0x12, 0x56, 0x78, 0x9A};

class OperandMapDecode : public DecodeTest {
 protected:
  void SetUp() override {
    DecodeTest::SetUp();
    map(0x120000, 0x12FFFF, 7);
  }

  // The miss path's decode alone, the executor not run.
  const DecodedInsn& decode(const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) poke(kAt + static_cast<uint32_t>(i), {bytes[i]});
    start_at(kAt);
    DecodedInsn* e = decoded_entry(m(), cell(kAt));
    // Puts the machine where it stands once the first byte has been fetched: pc one further and
    // length 1. predecode carries both on over the remaining bytes, and the two lines after it
    // read them back.
    m().cpu.pc = static_cast<uint16_t>(kAt + 1);
    m().decode.length = 1;
    // Each decode goes to the same address, so the flag is cleared first; a 1 seen afterwards was
    // set by this decode.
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
  uint32_t bank_group;
};

// An 8-bit immediate and a branch distance take one byte each, a 16-bit immediate two, and other
// values none.
int further_bytes(const MemoryShape& s) {
  int n = 0;
  for (Further f : s.further) n += f == Further::kImm8 || f == Further::kRel ? 1 : f == Further::kImm16 ? 2 : 0;
  return n;
}

// What a second byte's group says: its memory shape, its cycle words and
// how its register form numbers the register.
struct Expected {
  MemoryShape shape;
  int32_t cycles;
  int32_t not_taken;
  RegisterNumber number;
  RegisterInto into;
  bool pair;  // maps 13-19
};

// The later maps have one table row each. The others have eight, picked by the top three bits of
// the second byte; the low five bits are the ea, a register below 8 and memory from there on.
Expected expected_of(int map, int b) {
  const int ea = b & 0x1F;
  if (map >= kFirstRegisterOperandMap) {
    const RegisterOperandMap& r = kRegisterOperandMaps[map - kFirstRegisterOperandMap];
    return {r.memory, r.cycles, kNotConditional, RegisterNumber::kLow3, RegisterInto::kAccess, true};
  }
  const OperandGroup& g = kOperandGroups[(map - kFirstGroupMap) * 8 + (b >> 5)];
  int32_t cycles = ea < 8 ? g.cycles_register : g.cycles_memory;
  // other_eas is a bit set indexed by ea; its members cost other_cycles in place of the usual
  // memory count.
  if (ea >= 8 && (g.other_eas >> ea & 1)) cycles = g.other_cycles;
  return {g.memory, cycles, ea < 8 ? g.not_taken_register : g.not_taken_memory, g.number, g.into, false};
}

TEST_F(OperandMapDecode, EverySecondBytePlainAndBehindEachPrefix) {
  // The last number is the group's offset in the access table, 36 a group: 72 is group 2. In the
  // last set two bank prefixes meet and the later, 0x06, decides, while 0x10 and 0x11 combine to
  // variant 3 in either order.
  const Prefixes kPrefixes[] = {{{}, 0, 0},          {{0x11}, 1, 0},      {{0x10}, 2, 0},
                                {{0x11, 0x10}, 3, 0}, {{0x04}, 0, 36},     {{0x05}, 0, 72},
                                {{0x06}, 0, 108},    {{0x07}, 0, 144},    {{0x05, 0x10, 0x06, 0x11}, 3, 108}};
  int decoded = 0;
  for (int map = 4; map < kMapCount; ++map) {
    for (int b = 0; b < kMapSize; ++b) {
      const int i = record_index(map, b);
      const int ea = b & 0x1F;
      const bool memory = ea >= 8;
      const Expected x = expected_of(map, b);
      const int length = 2 + (memory ? kEaForms[ea].bytes : 0) + further_bytes(x.shape);
      ASSERT_EQ(kFirstCoreFacts.facts[i].length, length) << map << ' ' << std::hex << b;
      // A group keeps its executors in the record of its first register or first memory byte. For
      // 0x4D that is 0x40 + 8 = 0x48; in maps 13-19 it is 0 or 8 for the whole map.
      const int first = (x.pair ? 0 : b & 0xE0) + (memory ? 8 : 0);
      const OpcodeRecord& governing = kFirstCoreTable.records[record_index(map, first)];
      for (const Prefixes& p : kPrefixes) {
        std::vector<uint8_t> bytes = p.bytes;
        bytes.push_back(static_cast<uint8_t>(0x6C + map));
        bytes.push_back(static_cast<uint8_t>(b));
        bytes.insert(bytes.end(), std::begin(kOperands), std::end(kOperands));
        const DecodedInsn& e = decode(bytes);
        const int n = static_cast<int>(p.bytes.size());
        const auto where = [&] { return testing::Message() << map << ' ' << std::hex << b << " behind " << n; };
        ASSERT_EQ(m().run.stop_flags, 0u) << where();
        EXPECT_EQ(e.length, length + n) << where();
        EXPECT_EQ(e.next_cell, &cell(kAt + e.length)) << where();
        EXPECT_EQ(e.cycles, (x.cycles < 0 ? 0 : x.cycles) + n) << where();
        if (x.not_taken != kNotConditional) {
          EXPECT_EQ(e.cycles_not_taken, x.not_taken + n) << where();
        }
        EXPECT_EQ(e.executor, governing.executor[p.variant]) << where();
        EXPECT_EQ(e.rmw_flag, memory && (x.shape.rmw || x.shape.rmw_flag) ? 1 : 0) << where();
        if (x.pair) {
          EXPECT_EQ(e.immediate, static_cast<uint32_t>(b >> 5)) << where();
          if (!memory) {
            EXPECT_EQ(e.access.reg, static_cast<uintptr_t>(b & 7)) << where();
          }
        } else if (!memory) {
          // A long register covers two word numbers, so the lowest bit is dropped: 6 and 7 both
          // give 3.
          const uint32_t number = x.number == RegisterNumber::kLongPair ? (b >> 1) & 3 : b & 7;
          if (x.into == RegisterInto::kImmediate) {
            EXPECT_EQ(e.immediate, number) << where();
          } else {
            EXPECT_EQ(e.access.reg, number) << where();
          }
        }
        if (memory && x.shape.read != kNoRoutine) {
          EXPECT_EQ(e.access.routine, EaAccessTable[ea_entry(static_cast<EaOp>(x.shape.read), p.bank_group, ea)])
              << where();
        }
        if (memory && x.shape.write != kNoRoutine) {
          // The read has already stepped the register in columns 12-15, so the write of a
          // read-modify-write uses the write-back columns 32-35.
          const int column = x.shape.rmw && ea >= 12 && ea <= 15 ? ea + 20 : ea;
          EXPECT_EQ(e.write_access, EaAccessTable[ea_entry(static_cast<EaOp>(x.shape.write), p.bank_group, column)])
              << where();
        }
        if (n == 0) {
          EXPECT_EQ(e.length, wvdi::DasmInstructionLength(kFirstCoreChip, bytes.data())) << where();
        }
        ++decoded;
      }
    }
  }
  // 16 maps, 256 second bytes and 9 prefix sets, so a loop that came out shorter would not pass
  // unnoticed.
  EXPECT_EQ(decoded, 16 * 256 * 9);
}

}  // namespace
