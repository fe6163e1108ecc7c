// The step's short ways (the register bank's bytes, ...) against the long
// way: each program runs once plainly and once with a data break listed
// that none of its accesses meets, which sends every access the long way;
// registers, memory, cycles, stops and notices must agree. And what the
// short ways are made from, changed between two steps, must be seen by
// the second.
#include <cstring>
#include <functional>
#include <ostream>
#include <random>
#include <vector>

#include "targets/iface/settings.h"
#include "targets/wd513s1/ea_groups.h"
#include "targets/wd513s1/tests/core_fixture.h"

namespace wd513s1 {
namespace {

struct Outcome {
  std::vector<uint32_t> registers;
  std::vector<uint8_t> banks, data;
  std::vector<int32_t> stops;
  uint32_t cycles = 0, instructions = 0;
  bool registers_changed = false, memory_changed = false;
  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& o, const Outcome& a) {
    o << std::hex << "registers";
    for (uint32_t r : a.registers) o << ' ' << r;
    o << "; stops";
    for (int32_t s : a.stops) o << ' ' << std::dec << s;
    return o << "; cycles " << a.cycles << ", instructions " << a.instructions << ", registers changed "
             << a.registers_changed;
  }
};

struct Program {
  const char* what;
  std::vector<uint8_t> bytes;
  int steps;
  std::function<void(CoreTest&, Target&)> prepare = [](CoreTest&, Target&) {};
};

// The inert data break's place, which no program reaches.
inline constexpr uint32_t kInertBreak = 0x7000;

class ShortWays : public CoreTest {
 public:
  Outcome run(const Program& p, bool long_way) {
    SetUp();
    for (uint32_t a = 0x2000; a < 0x2020; a += 2) poke16(a, 0x0101 * ((a >> 1) & 0x7F) + 3);
    t.r[kAL] = 0x8421;
    t.r[kAH] = 0x0F0F;
    p.prepare(*this, t);
    if (long_way) list_inert_break(t, kInertBreak);
    uint32_t at = full_pc(t);
    for (uint8_t b : p.bytes) image_write(t, at++, b);
    wvdi::clear_changed(wvdi::Change::kRegister);
    wvdi::clear_changed(wvdi::Change::kMemory);
    Outcome o;
    for (int i = 0; i < p.steps; ++i) o.stops.push_back(step());
    o.registers.assign(std::begin(t.r), std::end(t.r));
    for (uint32_t a = 0x180; a < 0x380; ++a) o.banks.push_back(peek(a));
    for (uint32_t a = 0x0600; a < 0x0800; ++a) o.data.push_back(peek(a));
    for (uint32_t a = 0x2000; a < 0x2040; ++a) o.data.push_back(peek(a));
    o.cycles = t.counter[kTotalCycles];
    o.instructions = t.counter[kTotalInsns];
    o.registers_changed = wvdi::changed(wvdi::Change::kRegister) != 0;
    o.memory_changed = wvdi::changed(wvdi::Change::kMemory) != 0;
    return o;
  }
};

void set_rp(Target& t, uint32_t rp) { t.r[kPS] = (t.r[kPS] & ~0x1F00u) | rp << 8; }

const Program kPrograms[] = {
    {"register moves of every width",
     {0xA8, 0x34, 0x12, 0x88, 0x93, 0x83, 0x9F, 0xA5, 0x7F, 0xB5, 0x8F},
     8},  // MOVW RW0,#1234; MOVW A,RW0; MOV R3,A; MOV A,R3; MOVW RW7,A; MOV R5,#7F; MOVX A,R5; MOVW A,RW7
    {"a sum through @RW0+ closed by DWBNZ",
     {0xA8, 0x00, 0x20, 0xA9, 0x04, 0x00, 0x76, 0x0C, 0x76, 0xE1, 0xFB},
     10},  // MOVW RW0,#2000; MOVW RW1,#4; loop: ADDW A,@RW0+; DWBNZ RW1,loop
    {"RP moved between register moves",
     {0xA8, 0x01, 0x00, 0x0A, 0x03, 0x88, 0xA8, 0x02, 0x00, 0x0A, 0x00, 0x88, 0x0A, 0x03, 0x88},
     8},  // MOVW RW0,#1; MOV RP,#3; MOVW A,RW0; MOVW RW0,#2; MOV RP,#0; MOVW A,RW0; MOV RP,#3; MOVW A,RW0
    {"CMR on a bank other than bank 0",
     {0xA9, 0x11, 0x11, 0x10, 0xA9, 0x22, 0x22, 0x89, 0x10, 0x89, 0x89},
     7,
     [](CoreTest&, Target& t) { set_rp(t, 2); }},  // MOVW RW1,#1111; CMR; MOVW RW1,#2222; MOVW A,RW1; CMR; MOVW A,RW1; MOVW A,RW1
    {"POPW PS moves RP",
     {0x4A, 0xA0, 0x05, 0x4C, 0x5E, 0xAA, 0x07, 0x00, 0x8A, 0x4A, 0xA0, 0x00, 0x4C, 0x5E, 0x8A},
     9},  // MOVW A,#05A0; PUSHW A; POPW PS; MOVW RW2,#7; MOVW A,RW2; MOVW A,#00A0; PUSHW A; POPW PS; MOVW A,RW2
    {"a frame made with LINK and left with UNLINK",
     {0xAB, 0x00, 0x07, 0x08, 0x04, 0xCB, 0xFE, 0xBB, 0xFE, 0x09},
     5},  // MOVW RW3,#0700; LINK #4; MOVW @RW3-2,A; MOVW A,@RW3-2; UNLINK
    {"a word at an odd address through @RW3-2",
     {0xAB, 0x03, 0x07, 0xCB, 0xFE, 0xBB, 0xFE},
     3},  // MOVW RW3,#0703; MOVW @RW3-2,A; MOVW A,@RW3-2
    {"register lists pushed and popped",
     {0xA8, 0x11, 0x11, 0xAA, 0x33, 0x33, 0x4F, 0x05, 0x5F, 0x0A},
     4},  // MOVW RW0,#1111; MOVW RW2,#3333; PUSHW (RW0,RW2); POPW (RW1,RW3)
    {"long registers and exchanges",
     {0x71, 0x80, 0x72, 0xE6, 0x73, 0xE1, 0x71, 0xA2},
     4},  // MOVL A,RL0; XCH A,R6; XCHW A,RW1; MOVL RL1,A
    {"register writes at the I/O limit hold an interrupt off",
     {0xA8, 0x01, 0x00, 0x00, 0xA8, 0x02, 0x00},
     3,
     [](CoreTest&, Target& t) {
       t.chip.io_max[0] = 0x181;
       views_may_change(t);
     }},  // MOVW RW0,#1; NOP; MOVW RW0,#2
    {"the bank's page holding the ICRs",
     {0xA8, 0x77, 0x66, 0x8E, 0x9E},
     3,
     [](CoreTest&, Target& t) {
       t.chip.icr_start = 0x1B0;
       set_rp(t, 2);
       views_may_change(t);
     }},  // MOVW RW0,#6677; MOVW A,RW6; MOVW RW6,A
};

TEST_F(ShortWays, RegisterOperandsAgreeWithTheLongWay) {
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(p.what);
    const Outcome plain = run(p, false);
    const Outcome long_way = run(p, true);
    EXPECT_EQ(plain, long_way);
    for (int32_t s : plain.stops) EXPECT_EQ(s, kStopNone);
  }
}

// MOVW A,RW0 twice, then MOVW RW0,A (RW0 of bank 0 0x1234, of bank 1
// 0x5678), with a change after the first.
TEST_F(CoreTest, TheRegisterBankIsMadeAfreshWhenWhatItCameFromChanges) {
  struct Case {
    const char* what;
    std::function<void(CoreTest&, Target&)> change;
    uint32_t al;
    int32_t third;
  } cases[] = {
      {"nothing", [](CoreTest&, Target&) {}, 0x1234, kStopNone},
      {"RP written by the debugger", [](CoreTest&, Target& t) { set_rp(t, 1); }, 0x5678, kStopNone},
      {"the ICRs moved onto the bank",
       [](CoreTest&, Target& t) {
         t.chip.icr_start = 0x180;
         views_may_change(t);
       },
       0xC7C7, kStopNone},
      {"the bank's page made read-only", [](CoreTest& c, Target&) { c.map(0x000100, 0x0001FF, 5); }, 0x1234,
       kStopWrite},
      {"a data break on writes of RW0",
       [](CoreTest&, Target& t) {
         list_inert_break(t, kInertBreak);
         t.breaks->word[4] = 0x180;
         t.breaks->word[8] = 2;
       },
       0x1234, kStopDataWrite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    poke16(0x180, 0x1234);
    poke16(0x190, 0x5678);
    code({0x88, 0x88, 0x98});
    ASSERT_EQ(step(), kStopNone);
    c.change(*this, t);
    ASSERT_EQ(step(), kStopNone);
    EXPECT_EQ(t.r[kAL], c.al);
    EXPECT_EQ(step(), c.third);
    if (c.third == kStopWrite) {
      EXPECT_EQ(t.run.fault_address, 0x180u);
    }
  }
}

// Whether a register write lies at or below the I/O limit is found with
// the register bank's bytes: a new limit between two steps must reach
// the next write, whichever way.
TEST_F(CoreTest, ANewIoLimitReachesTheNextRegisterWrite) {
  code({0xA8, 0x01, 0x00, 0xA8, 0x02, 0x00, 0xA9, 0x03, 0x00, 0xA8, 0x04, 0x00});  // MOVW RW0/RW0/RW1/RW0,#n
  struct Step {
    uint32_t limit;
    bool io_written;
  } steps[] = {{0, false}, {0x180, true}, {0x181, false}, {0x17F, false}};
  for (const Step& s : steps) {
    const uint32_t words[3] = {s.limit, 0, 0};
    set_io_limit(t, words);
    ASSERT_EQ(step(), kStopNone);
    EXPECT_EQ(t.flags.io_written, s.io_written) << std::hex << "limit " << s.limit;
  }
}

// A handler made for one mode against the row's handler, which reaches
// the operand through the mode's routines: every operation and mode of
// the groups 0x70-0x78 from seeded states (banks mapped and not, prefixes,
// NCC, CMR, register banks), taking the plain accesses and the long way.
struct HandlerOutcome {
  std::vector<uint32_t> registers;
  int32_t stop;
  uint32_t fault, cycles, last_write_value, last_write_count;
  uint8_t prefix[5];
  bool io_written, registers_changed;
  bool operator==(const HandlerOutcome&) const = default;
};

class ModeHandlers : public CoreTest {
 public:
  std::vector<uint8_t> ram_before, code_bank_before, vectors_before;
  uint8_t* code_bank = nullptr;
  struct State {
    uint32_t r[kRegCount];
    PrefixState prefix;
  } state{};

  void seed_state(std::mt19937& random) {
    for (uint8_t& b : t.memory.in_ram) b = static_cast<uint8_t>(random());
    code_bank = t.memory.pages.page[memmap::page_of(t.memory.pages, 0xFF)].buffer.get();
    for (uint32_t i = 0; i < 0x10000; ++i) code_bank[i] = static_cast<uint8_t>(random());
    for (uint8_t& b : t.memory.vector_area) b = static_cast<uint8_t>(random());
    static constexpr uint32_t kBanks[] = {0x00, 0xFF, 0x12};
    for (Reg r : {kDTB, kADB, kUSB, kSSB}) t.r[r] = kBanks[random() % 3];
    for (Reg r : {kAH, kAL, kUSP, kSSP}) t.r[r] = random() & 0xFFFF;
    t.r[kDPR] = random() & 0xFF;
    t.r[kPS] = (random() & 0xFF7F) | 0x80;
    const uint32_t p = random() % 8;
    t.prefix = PrefixState{};
    if (p == 1) t.prefix.ncc = kActive;
    if (p == 2) t.prefix.cmr = kActive;
    if (p == 3) {
      t.prefix.bank = kActive;
      static constexpr uint8_t kSelectors[] = {kPCB, kDTB, kADB, kUSB};
      t.prefix.selector = kSelectors[random() % 4];
    }
    std::copy(std::begin(t.r), std::end(t.r), std::begin(state.r));
    state.prefix = t.prefix;
    ram_before.assign(std::begin(t.memory.in_ram), std::end(t.memory.in_ram));
    code_bank_before.assign(code_bank, code_bank + 0x10000);
    vectors_before.assign(std::begin(t.memory.vector_area), std::end(t.memory.vector_area));
  }
  // Bank 0 in the internal RAM, bank 0xFF in its page but for the
  // vectors' area.
  std::vector<uint8_t> memory() const {
    std::vector<uint8_t> m(std::begin(t.memory.in_ram), std::end(t.memory.in_ram));
    m.insert(m.end(), code_bank, code_bank + 0x10000);
    m.insert(m.end(), std::begin(t.memory.vector_area), std::end(t.memory.vector_area));
    return m;
  }

  HandlerOutcome run(Handler h, uint8_t first, uint8_t b1, bool long_way) {
    std::memcpy(t.memory.in_ram, ram_before.data(), ram_before.size());
    std::memcpy(code_bank, code_bank_before.data(), code_bank_before.size());
    std::memcpy(t.memory.vector_area, vectors_before.data(), vectors_before.size());
    std::copy(std::begin(state.r), std::end(state.r), std::begin(t.r));
    t.prefix = state.prefix;
    at(kCode);
    code({first, b1});
    t.fetch[0] = first;
    t.fetch[1] = b1;
    t.insn_address = kCode;
    t.run.stop = kStopNone;
    t.run.fault_address = 0;
    t.step_cycles = 0;
    t.flags = StepFlags{};
    t.last_write_value = t.last_write_count = 0;
    t.ea.operand_offset = 0;
    page_views(t);
    t.memory.views_checked = true;
    t.memory.plain = long_way ? 0 : t.memory.plain_base;
    forget_register_bank(t);
    // As a step leaves them: the register bank made where the state
    // allows, and the code's page found by the fetch.
    t.memory.code_page = nullptr;
    if (!long_way) {
      make_register_bank(t);
      t.memory.code_page = t.memory.views.plain_fetch[kCode >> kViewPageBits];
    }
    wvdi::clear_changed(wvdi::Change::kRegister);
    h(t);
    HandlerOutcome o{{std::begin(t.r), std::end(t.r)},
                     t.run.stop,
                     t.run.fault_address,
                     t.step_cycles,
                     t.last_write_value,
                     t.last_write_count,
                     {t.prefix.bank, t.prefix.ncc, t.prefix.cmr, t.prefix.pending, t.prefix.selector},
                     t.flags.io_written,
                     wvdi::changed(wvdi::Change::kRegister) != 0};
    t.memory.views_checked = false;
    t.memory.plain = 0;
    t.memory.code_page = nullptr;
    return o;
  }
};

TEST_F(ModeHandlers, EveryModeHandlerAgreesWithTheRowsHandler) {
  std::mt19937 random(70);
  int differing = 0;
  for (int seed = 0; seed < 6; ++seed) {
    SetUp();
    seed_state(random);
    const bool long_way = seed % 3 == 2;
    for (int first = 0x70; first <= 0x78; ++first)
      for (int b1 = 0; b1 < 256; ++b1) {
        const auto f = static_cast<uint8_t>(first), b = static_cast<uint8_t>(b1);
        const HandlerOutcome made = run(kModeHandlers[(first - 0x70) * 256 + b1], f, b, long_way);
        const std::vector<uint8_t> memory_made = memory();
        const HandlerOutcome routines =
            run(kHandlerTable[kGroupModes + 8 * (first - 0x70) + (b1 >> 5)], f, b, long_way);
        const bool same = made == routines && memory_made == memory();
        if (!same && ++differing < 10) ADD_FAILURE() << std::hex << "seed " << seed << ": " << first << ' ' << b1;
      }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace wd513s1
