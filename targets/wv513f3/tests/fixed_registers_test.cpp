// The executors that the decode puts in place of a register form's own,
// made for one register number (fused_executors.h): for every executor
// of both cores' records and every number, the one the decode keeps does
// what the record's does from a table of states (values that carry,
// overflow, reach 0, sign-extend, and a bank other than 0). A fixed
// register that is the wrong one, a width or a flag rule that differs
// shows as a difference in the registers, A, the flags, the marks, the
// next cell or the cycles.
#include <array>
#include <cstring>
#include <set>

#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/fused_executors.h"
#include "targets/wv513f3/opcodes.h"
#include "targets/wv513f3/second_core_table.h"
#include "targets/wv513f3/tests/engine_fixture.h"

namespace {

using namespace wv513f3;

struct State {
  uint32_t a;
  std::array<uint16_t, 8> rw;
  uint32_t immediate;
  uint32_t c;
  uint32_t rp;
};

constexpr State kStates[] = {
    {0x12345678, {0x0001, 0x7FFF, 0x8000, 0xFFFF, 0x0000, 0x1234, 0x00FF, 0x0080}, 0x0001, 0, 0},
    {0x0000FFFF, {0x8000, 0x0000, 0x0001, 0x7FFF, 0xFF80, 0x007F, 0x5555, 0xAAAA}, 0x8001, 1, 0},
    {0xFFFF0080, {0x00FF, 0x0100, 0xFFFF, 0x0002, 0x8001, 0x7F7F, 0x0000, 0xFFFE}, 0x00FF, 1, 3},
    {0x00000000, {0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000}, 0x0000, 0, 31},
};

struct Outcome {
  uint32_t cycles;
  uint32_t a;
  std::array<uint16_t, 8> rw;
  uint32_t c, v;
  uint32_t z, n;
  SimMemoryCell* next;
  uint32_t marks;
  bool operator==(const Outcome&) const = default;
};

class FixedRegisters : public EngineTest {
 protected:
  static constexpr uint32_t kCode = 0x120000;

  void SetUp() override {
    EngineTest::SetUp();
    map(kCode, kCode + 0xFFF, 7);
  }

  Outcome run(SimExecutor x, uint32_t number, const State& s) {
    Cpu& c = m().cpu;
    c.rp = s.rp;
    refresh_register_bank(m());
    c.a = s.a;
    c.c = s.c;
    c.v = 0;
    c.nz = SignWord::of(0, 0);
    for (int j = 0; j < 8; ++j) std::memcpy(c.register_bank + 2 * j, &s.rw[j], 2);
    DecodedInsn e{};
    e.access.reg = number;
    e.immediate = s.immediate;
    e.cycles = 7;
    e.cycles_not_taken = 5;
    e.next_cell = &cell(kCode + 0x10);
    e.target_cell = &cell(kCode + 0x20);
    cell(kCode).marks = 0;
    m().run.current_cell = &cell(kCode);
    Outcome o{};
    o.cycles = x(&m(), &e);
    o.a = c.a;
    for (int j = 0; j < 8; ++j) std::memcpy(&o.rw[j], c.register_bank + 2 * j, 2);
    o.c = c.c;
    o.v = c.v;
    o.z = c.z();
    o.n = c.n();
    o.next = m().run.current_cell;
    o.marks = cell(kCode).marks;
    return o;
  }
};

TEST_F(FixedRegisters, DoWhatTheRecordsExecutorsDoForEveryNumber) {
  std::set<SimExecutor> executors;
  for (const OpcodeTable* t : {&kFirstCoreTable, &kSecondCoreTable})
    for (const OpcodeRecord& r : t->records)
      if (r.executor[0]) executors.insert(r.executor[0]);
  std::set<SimExecutor> fixed;
  for (SimExecutor x : executors)
    for (uint32_t number = 0; number < 8; ++number) {
      const SimExecutor f = fused_executor(x, reinterpret_cast<SimOperandAccess>(uintptr_t{number}), nullptr);
      if (f == x) continue;
      fixed.insert(f);
      for (const State& s : kStates) {
        const Outcome want = run(x, number, s);
        const Outcome got = run(f, number, s);
        EXPECT_TRUE(got == want) << "register " << number << ", A " << std::hex << s.a << ": A " << got.a << " for "
                                 << want.a << ", cycles " << got.cycles << " for " << want.cycles;
      }
    }
  // The loads, stores, immediates, loops and arithmetic into A at both
  // widths that the decode fixes, eight registers each.
  EXPECT_GE(fixed.size(), 18u * 8);
}

// A number past the eight registers keeps the record's executor.
TEST_F(FixedRegisters, ANumberPastTheRegistersKeepsTheRecordsExecutor) {
  std::set<SimExecutor> executors;
  for (const OpcodeRecord& r : kFirstCoreTable.records)
    if (r.executor[0]) executors.insert(r.executor[0]);
  for (SimExecutor x : executors)
    EXPECT_EQ(fused_executor(x, reinterpret_cast<SimOperandAccess>(uintptr_t{8}), nullptr), x);
}

}  // namespace
