// The step reaches plain memory through views of its pages, built from
// the map and the special bytes' places: a change of either after one
// step must be seen by the next.
#include <ostream>
#include <utility>

#include "targets/iface/settings.h"
#include "targets/wd513s1/tests/core_fixture.h"

namespace wd513s1 {
namespace {

TEST_F(CoreTest, AStepSeesTheMapChangedAfterThePreviousStep) {
  struct Case {
    const char* what;
    uint8_t kind;  // of the page 0x2000-0x20FF after the first step
    int32_t second;
    uint32_t fault;
  } cases[] = {
      {"read from a page made write-only", 2, kStopRead, 0x2000},
      {"write to a page made read-only", 1, kStopWrite, 0x2002},
      {"fetch from a page made unexecutable", 3, kStopFetch, 0x2005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    poke16(0x2000, 0x1234);
    // Each instruction twice; the NOPs in the page that changes.
    if (c.second == kStopFetch) at(0x2004);
    if (c.second == kStopRead) code({0x5A, 0x00, 0x20, 0x5A, 0x00, 0x20});  // MOVW A,0x2000
    if (c.second == kStopWrite) code({0x5B, 0x02, 0x20, 0x5B, 0x02, 0x20});  // MOVW 0x2002,A
    if (c.second == kStopFetch) code({0x00, 0x00});                          // NOP
    ASSERT_EQ(step(), kStopNone);
    map(0x2000, 0x20FF, c.kind);
    EXPECT_EQ(step(), c.second);
    EXPECT_EQ(t.run.fault_address, c.fault);
  }
}

// MOVW A,#imm16 at the end of the internal RAM's last page, whose next
// page is the bank's page in the page store: an operand byte past the
// page the fetch found comes from the next page, not from the internal
// RAM's bytes beyond its end.
TEST_F(CoreTest, AnOperandPastTheFetchedPageComesFromTheNextPage) {
  struct Case {
    uint32_t at;
    uint32_t al;
  } cases[] = {{0x10FD, 0x3412}, {0x10FE, 0x5634}, {0x10FF, 0x7856}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    SetUp();
    t.chip.in_ram[0] = 0x10FF;
    views_may_change(t);
    poke(0x1100, {0x56, 0x78});
    t.memory.in_ram[0x1100] = 0xEE;
    t.memory.in_ram[0x1101] = 0xEE;
    poke(0x10FE, {0x12, 0x34});
    at(c.at - 1);
    code({0x00, 0x4A});  // NOP, so that the fetch of MOVW is a prepared step's
    ASSERT_EQ(step(), kStopNone);
    ASSERT_EQ(step(), kStopNone);
    EXPECT_EQ(t.r[kAL], c.al);
  }
}

TEST_F(CoreTest, AStepSeesAnIcrBlockMovedOntoPlainMemory) {
  poke16(0x2000, 0x1234);
  code({0x5A, 0x00, 0x20, 0x5A, 0x00, 0x20});  // MOVW A,0x2000 twice
  ASSERT_EQ(step(), kStopNone);
  EXPECT_EQ(t.r[kAL], 0x1234u);
  t.chip.icr_start = 0x2000;
  views_may_change(t);  // as every setting that moves it does
  ASSERT_EQ(step(), kStopNone);
  EXPECT_EQ(t.r[kAL], 0xC7C7u);
}

// A 0 written there asks for a reset, which the step carries out: the
// program goes on at the reset vector, not after the store.
TEST_F(CoreTest, AStepSeesTheStandbyByteMovedOntoPlainMemory) {
  code({0x5B, 0x00, 0x30, 0x5B, 0x00, 0x30});  // MOVW 0x3000,A twice, A 0
  ASSERT_EQ(step(), kStopNone);
  ASSERT_EQ(full_pc(t), kCode + 3);
  t.chip.standby_address = 0x3000;
  views_may_change(t);  // as every setting that moves it does
  step();
  EXPECT_NE(full_pc(t), kCode + 6);
}

// A program's write into the current register bank tells the debugger
// that registers changed, also when only its second byte lies there; one
// into another bank does not.
TEST_F(CoreTest, AWriteIntoTheCurrentRegisterBankIsNoticed) {
  struct Case {
    uint8_t low;  // of the address 0x01xx written
    bool noticed;
  } cases[] = {{0x82, true}, {0xA2, false}, {0x7F, true}, {0x8F, true}, {0x90, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.low);
    SetUp();
    code({0x5B, c.low, 0x01});  // MOVW 0x01xx,A
    wvdi::clear_changed(wvdi::Change::kRegister);
    ASSERT_EQ(step(), kStopNone);
    EXPECT_EQ(wvdi::changed(wvdi::Change::kRegister) != 0, c.noticed);
  }
}

struct AccessOutcome {
  uint32_t cycles, al, at_2040, at_2000, at_018f;
  bool io_written, registers_changed;
  bool operator==(const AccessOutcome&) const = default;
  friend std::ostream& operator<<(std::ostream& o, const AccessOutcome& a) {
    return o << "cycles " << a.cycles << std::hex << ", AL " << a.al << ", 0x2040 " << a.at_2040 << ", 0x2000 "
             << a.at_2000 << ", 0x018F " << a.at_018f << ", I/O written " << a.io_written << ", registers changed "
             << a.registers_changed;
  }
};

// The debugger may change the map while a step calls it: here its port
// simulation takes the code's bank away when the step reports its
// cycles, and the fetch that ends the step must see that.
Target* g_unmapped_by_port = nullptr;
int32_t no_request() { return -1; }
int32_t answer_0(int32_t) { return 0; }
int32_t unmap_code_bank(uint32_t) {
  if (Target* t = std::exchange(g_unmapped_by_port, nullptr)) map_clear_range(*t, 0xFF0000, 0xFFFFFF);
  return 0;
}
int32_t answer_0_cycles(uint32_t) { return 0; }
int32_t none() { return 0; }
int32_t no_access(const deb_addr*, int32_t, int32_t, uint32_t) { return 0; }

TEST_F(CoreTest, AStepSeesTheMapChangedByTheDebuggerDuringIt) {
  static const DebPortCallbacks port{no_request, answer_0, unmap_code_bank, answer_0_cycles, none, none, no_access};
  DebuggerCallbackTables record = simrun::callback_record();
  record.port = &port;
  ASSERT_TRUE(wvdi::take_callback_tables(&record));
  code({0x00, 0x00});  // NOP twice
  g_unmapped_by_port = &t;
  EXPECT_EQ(step(), kStopFetch);
  EXPECT_EQ(t.run.fault_address, kCode + 1);
}

// An access within one plain page takes a short path unless a break is
// listed; a data break elsewhere sends it the long way, which must give
// the same value, waits, I/O hold-off and notices.
TEST_F(CoreTest, AnAccessOfAPlainPageAgreesWithTheLongWay) {
  struct Case {
    const char* what;
    std::initializer_list<uint8_t> insn;
  } cases[] = {
      {"odd word read", {0x5A, 0x01, 0x20}},           // MOVW A,0x2001
      {"even word read", {0x5A, 0x00, 0x20}},          // MOVW A,0x2000
      {"odd word write", {0x5B, 0x01, 0x20}},          // MOVW 0x2001,A
      {"write at the I/O limit", {0x5B, 0x40, 0x20}},  // MOVW 0x2040,A
      {"odd register write", {0x5B, 0x8F, 0x01}},      // MOVW 0x018F,A
  };
  auto run = [&](const Case& c, bool with_break) {
    SetUp();
    t.chip.io_max[0] = 0x2040;
    poke16(0x2000, 0x1234);
    poke16(0x2002, 0x5678);
    t.r[kAL] = 0xBEEF;
    if (with_break) {
      auto* n = new BreakNode{kDataBreak, {}, nullptr};
      n->word[0] = 1;
      n->word[4] = 0x7000;
      t.breaks = n;
    }
    code(c.insn);
    wvdi::clear_changed(wvdi::Change::kRegister);
    const uint32_t cycles = cycles_of_step();
    return AccessOutcome{cycles,
                         t.r[kAL],
                         peek16(0x2040),
                         peek16(0x2000),
                         peek16(0x018F),
                         t.flags.io_written,
                         wvdi::changed(wvdi::Change::kRegister) != 0};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AccessOutcome plain = run(c, false);
    EXPECT_EQ(plain, run(c, true));
  }
  EXPECT_EQ(run(cases[0], false).al, 0x7812u);
  EXPECT_TRUE(run(cases[3], false).io_written);
}

}  // namespace
}  // namespace wd513s1
