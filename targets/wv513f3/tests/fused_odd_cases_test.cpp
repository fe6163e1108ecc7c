// The executors made for one operand routine (fused_executors.h) against
// the record's own executor, which goes through the entry's routine, on
// the cases where the plain case must give way: a wait on the operand's
// cell, a hook, a data break, data trace, a bank without memory, a word
// across the end of its bank and decoded code under a write, beside the
// plain case itself. Every fused pair of the memory columns below is
// taken on each case, and the two must leave the same registers, A,
// flags, bytes, marks, trace records, hook calls, stop and cycles.
#include <array>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/fused_executors.h"
#include "targets/wv513f3/opcodes.h"
#include "targets/wv513f3/tests/engine_fixture.h"

namespace {

using namespace wv513f3;

constexpr uint32_t kData = 0x12;
constexpr uint32_t kCode = 0x110000;
constexpr uint32_t kUnmapped = 0x40;

int g_hook_calls = 0;
int32_t counting_hook(Machine*, uint32_t, void*, int32_t, uint32_t, uint32_t, uint32_t* extra, int32_t) {
  ++g_hook_calls;
  *extra = 2;
  return 1;
}

struct Outcome {
  bool refused = false;
  uint32_t cycles = 0;
  uint32_t a = 0;
  std::array<uint16_t, 8> rw{};
  uint32_t z = 0, n = 0, c = 0, v = 0;
  std::array<uint8_t, 3> bytes{};
  std::array<uint32_t, 3> marks{};
  uint32_t trace_index = 0;
  uint32_t trace_address = 0;
  int hook_calls = 0;
  uint32_t stop_flags = 0, stop_address = 0;
  SimMemoryCell* next = nullptr;
  bool code_kept = false;
  bool operator==(const Outcome&) const = default;
};

class FusedOddCases : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    map(kData << 16, kData << 16 | 0xFFFF, 3);
    map(kCode, kCode + 0xFFF, 7);
  }

  // The registers or the field that put the operand of the column at the
  // offset of the data bank.
  static void aim(Cpu& c, DecodedInsn& e, int column, uint32_t offset) {
    auto set = [&](int j, uint32_t v) {
      const auto w = static_cast<uint16_t>(v);
      std::memcpy(c.register_bank + 2 * j, &w, 2);
    };
    if (column == 1) {
      c.dpr = static_cast<uint8_t>(offset >> 8);
      e.operand_address = static_cast<int32_t>(offset & 0xFF);
    } else if (column == 8 || column == 12) {
      set(0, offset);
    } else if (column == 19) {
      set(3, offset + 2);
      e.operand_address = -2;
    } else {
      e.operand_address = static_cast<int32_t>(offset);
    }
  }

  struct Case {
    const char* what;
    uint32_t offset;
    std::function<void(Machine&, uint32_t address)> arrange;
    // What the case must show on either side, so that a fault the two
    // share (in the plain cells both take) shows too.
    std::function<void(const Outcome&, bool writes, int size)> shows;
  };

  // The case's arrangement is made afresh before each run on the same
  // machine (each arrangement may be made again), what a run changes is
  // put back.
  Outcome run(SimExecutor x, SimOperandAccess read, SimOperandAccess write, int column, const Case& k) {
    g_hook_calls = 0;
    Cpu& c = m().cpu;
    write_ps(m(), 0x20);  // S: the system stack, whose bank is SSB
    c.dtb = c.adb = c.ssb = c.usb = kData;
    refresh_bank_cache(m());
    c.a = 0x8001F0F0;
    for (int j = 0; j < 8; ++j) {
      const auto w = static_cast<uint16_t>(0x1111 * j);
      std::memcpy(c.register_bank + 2 * j, &w, 2);
    }
    DecodedInsn e{};
    e.access.routine = read;
    e.write_access = write;
    e.cycles = 4;
    e.next_cell = &cell(kCode + 0x10);
    aim(c, e, column, k.offset);
    const uint32_t address = kData << 16 | k.offset;
    poke(address, {0x81});
    poke(kData << 16 | ((k.offset + 1) & 0xFFFF), {0x7E});
    for (uint32_t i = 0; i < 3; ++i) cell(kData << 16 | ((k.offset + i) & 0xFFFF)).marks = 0;
    m().trace_index = 0;
    m().run.current_cell = &cell(kCode);
    m().run.stop_flags = 0;
    m().run.stop_address = 0;
    m().run.read_hit = {};
    m().run.write_hit = {};
    if (k.arrange) k.arrange(m(), address);
    Outcome o;
    try {
      o.cycles = x(&m(), &e);
    } catch (const RunExit&) {
      o.refused = true;
    }
    o.a = c.a;
    for (int j = 0; j < 8; ++j) std::memcpy(&o.rw[j], c.register_bank + 2 * j, 2);
    o.z = c.z();
    o.n = c.n();
    o.c = c.c;
    o.v = c.v;
    for (uint32_t i = 0; i < 3; ++i) {
      const uint32_t at = kData << 16 | ((k.offset + i) & 0xFFFF);
      o.bytes[i] = data(kData)[at & 0xFFFF];
      o.marks[i] = cell(at).marks;
    }
    o.trace_index = m().trace_index;
    o.trace_address = m().trace_index ? m().trace[0].operand_address : 0;
    o.hook_calls = g_hook_calls;
    o.stop_flags = m().run.stop_flags;
    o.stop_address = m().run.stop_address;
    o.next = m().run.current_cell;
    const DecodedInsn* under = cell(address).decoded;
    o.code_kept = under && under->executor;
    return o;
  }
};

uint32_t some_executor(Machine*, DecodedInsn*) { return 0; }

TEST_F(FusedOddCases, EachFusedExecutorDoesWhatTheRecordsDoes) {
  const Case cases[] = {
      {"plain", 0x2000, nullptr,
       [](const Outcome& o, bool, int) {
         EXPECT_EQ(o.cycles, 4u);
         EXPECT_EQ(o.trace_index, 0u);
       }},
      {"a word wait", 0x2000,
       [](Machine& m, uint32_t a) {
         cell_at(m, a)->wait_word = 3;
         refresh_plain(*cell_at(m, a));
       },
       [](const Outcome& o, bool, int size) { EXPECT_EQ(o.cycles, size == 2 ? 7u : 4u); }},
      {"a byte wait", 0x2000,
       [](Machine& m, uint32_t a) {
         cell_at(m, a)->wait_byte = 5;
         refresh_plain(*cell_at(m, a));
       },
       [](const Outcome& o, bool, int size) { EXPECT_EQ(o.cycles, size == 1 ? 9u : 4u); }},
      {"a hook on the second byte", 0x2000,
       [](Machine& m, uint32_t a) { EXPECT_EQ(set_hook_range(m, a + 1, a + 1, counting_hook), 0); },
       [](const Outcome& o, bool, int) { EXPECT_EQ(o.hook_calls, 0); }},
      {"a hook on the first byte", 0x2000,
       [](Machine& m, uint32_t a) { EXPECT_EQ(set_hook_range(m, a, a, counting_hook), 0); },
       [](const Outcome& o, bool, int) { EXPECT_EQ(o.hook_calls, 1); }},
      {"a data break", 0x2000,
       [](Machine& m, uint32_t a) { EXPECT_TRUE(set_data_break(m, {a, 3, 3, 0, 0, 0})); },
       [](const Outcome& o, bool writes, int) {
         EXPECT_EQ(o.stop_flags, writes ? kStopWriteBreak : kStopReadBreak);
       }},
      {"data traced", 0x2000,
       [](Machine& m, uint32_t) {
         m.run.trace_control = kTraceData;
         refresh_plain_views(m);
       },
       [](const Outcome& o, bool, int) {
         EXPECT_EQ(o.trace_index, 1u);
         EXPECT_EQ(o.trace_address, kData << 16 | 0x2000);
       }},
      {"no memory in the bank", 0x2000,
       [](Machine& m, uint32_t) {
         Cpu& c = m.cpu;
         c.dtb = c.adb = c.ssb = c.usb = kUnmapped;
         refresh_bank_cache(m);
       },
       [](const Outcome& o, bool, int) { EXPECT_TRUE(o.refused); }},
      {"a word across the bank's end", 0xFFFF, nullptr,
       [](const Outcome& o, bool writes, int size) {
         if (writes && size == 2) {
           EXPECT_EQ(o.marks[0], kMarkWritten);
         }
       }},
      {"a word at the bank's start", 0x0000, nullptr, nullptr},
      {"decoded code under the operand", 0x2000,
       [](Machine& m, uint32_t a) {
         // Code over the operand's bytes, an entry decoded there.
         EXPECT_EQ(map_set(m, a, a + 2, 7), 0);
         DecodedInsn* d = decoded_entry(m, *cell_at(m, a));
         ASSERT_NE(d, nullptr);
         d->executor = some_executor;
         d->length = 2;
       },
       [](const Outcome& o, bool writes, int) { EXPECT_EQ(o.code_kept, !writes); }},
  };
  std::set<SimExecutor> executors;
  for (const OpcodeRecord& r : kFirstCoreTable.records)
    if (r.executor[0]) executors.insert(r.executor[0]);
  int pairs = 0;
  for (const Case& k : cases) {
    // A fresh machine for each case.
    SetUp();
    pairs = 0;
    for (int column : {1, 8, 12, 19, 31})
      for (EaOp op : {EaOp::kReadByte, EaOp::kReadWord, EaOp::kWriteByte, EaOp::kWriteWord}) {
        const SimOperandAccess routine = EaAccessTable[ea_entry(op, 0, column)];
        const bool writes = op == EaOp::kWriteByte || op == EaOp::kWriteWord;
        // A store's entry holds no read routine of its own: a long read's
        // stands for whatever it holds, which no executor is made for and
        // which is never a register number.
        const SimOperandAccess read = writes ? EaAccessTable[ea_entry(EaOp::kReadLong, 0, column)] : routine;
        const SimOperandAccess write = writes ? routine : nullptr;
        for (SimExecutor x : executors) {
          const SimExecutor f = fused_executor(x, read, write);
          if (f == x) continue;
          ++pairs;
          const Outcome want = run(x, read, write, column, k);
          const Outcome got = run(f, read, write, column, k);
          if (k.shows) {
            SCOPED_TRACE(std::string(k.what) + ", column " + std::to_string(column));
            k.shows(got, writes, op == EaOp::kReadByte || op == EaOp::kWriteByte ? 1 : 2);
          }
          EXPECT_TRUE(got == want) << k.what << ", column " << column << ", operation " << static_cast<int>(op)
                                   << ": cycles " << got.cycles << " for " << want.cycles << ", A " << std::hex
                                   << got.a << " for " << want.a << ", refused " << got.refused << " for "
                                   << want.refused;
        }
      }
    }
  // The loads, the word arithmetic into A and the stores, at each column.
  EXPECT_GE(pairs, 5 * 9);
}

}  // namespace
