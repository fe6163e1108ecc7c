// The interface operations through the module's exports, as the debugger
// calls them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/simrun/host.h"
#include "tools/simrun/standins.h"

namespace {

class Module : public ::testing::Test {
 protected:
  // The handle check keeps a second call from loading the module again, since module_ outlives the
  // suite.
  static void SetUpTestSuite() {
    if (module_.handle()) return;
    std::string error;
    ASSERT_TRUE(module_.load(WD513S1_MODULE, error)) << error;
    simrun::bind(module_);
  }
  // Only banks 0x00 and 0xFF are mapped, with kind 7, so 0x010000 is the first unmapped address;
  // the tests that expect error 267 rely on that gap. The second clear drops whatever the set-up
  // calls left, so that errors() shows a test's own errors alone.
  void SetUp() override {
    simrun::clear_stand_in_results();
    simrun::stand_ins().requests.clear();
    ASSERT_EQ(call("WvdiInitialize"), 0);
    ASSERT_EQ(call("WvdiEnvSetChip", {1}), 0);
    map(0x000000, 0x00FFFF, 7);
    map(0xFF0000, 0xFFFFFF, 7);
    simrun::clear_stand_in_results();
  }

  // The export is always handed kMaxParams arguments, however few the test gives; the rest stay as
  // value-initialised. No more than kMaxParams words may be passed, as the loop has no bound of
  // its own.
  static int64_t call(std::string_view name, std::initializer_list<uint64_t> words = {}) {
    std::vector<wvdi::CallArg> args(wvdi::kMaxParams);
    size_t i = 0;
    for (uint64_t w : words) args[i++].word = w;
    return module_.call(name, args.data());
  }
  template <class T>
  static uint64_t ptr(T* p) {
    return reinterpret_cast<uintptr_t>(p);
  }
  // The end address is inclusive. A failed ASSERT here leaves only this helper, not the test that
  // called it.
  static void map(uint32_t start, uint32_t end, int32_t kind) {
    WvdiMapRecord r{{start, 0, 0}, end, kind, {}};
    ASSERT_EQ(call("WvdiMapSet", {ptr(&r)}), 0);
  }
  static int64_t write(uint32_t address, const std::vector<uint8_t>& bytes) {
    deb_addr a{address, 0, 0};
    return call("WvdiMemWrite", {ptr(&a), 0, bytes.size(), ptr(bytes.data())});
  }
  // The count goes in by pointer and comes back as the number of bytes delivered, to which the
  // result is cut: asking for 4 bytes at 0x00FFFE gives 2. Pass result to see the return code,
  // which is otherwise dropped.
  static std::vector<uint8_t> read(uint32_t address, uint16_t count, int64_t* result = nullptr) {
    std::vector<uint8_t> bytes(count);
    deb_addr a{address, 0, 0};
    const int64_t r = call("WvdiMemRead", {ptr(&a), 0, ptr(&count), ptr(bytes.data())});
    if (result) *result = r;
    bytes.resize(count);
    return bytes;
  }
  // The odd start value shows whether the export wrote anything: a number that names no readable
  // register returns 0 and leaves 0xDEADBEEF in place.
  static uint32_t reg(int n) {
    uint32_t v = 0xDEADBEEF;
    EXPECT_EQ(call("WvdiRegRead", {static_cast<uint64_t>(n), ptr(&v)}), 0);
    return v;
  }
  // Reading also empties the stack, so each call reports only the errors since the last one.
  static std::string errors() {
    std::string s = simrun::error_stack_text();
    simrun::clear_stand_in_results();
    return s;
  }
  static WvdiExecStatus status() {
    WvdiExecStatus s{};
    call("WvdiExecReadStatusMCU", {ptr(&s)});
    return s;
  }

  static inline simrun::TargetModule module_;
};

TEST_F(Module, PsKeepsBitSeven) {
  EXPECT_EQ(call("WvdiRegWrite", {5, 0}), 0);
  EXPECT_EQ(reg(5), 0x0080u);
}

// Three outcomes are kept apart: 14 is stored and read back, 13 and 18 succeed without delivering
// a value, and 200 is refused with error 6.
TEST_F(Module, RegisterNumbersFollowTheDebuggersTable) {
  EXPECT_EQ(call("WvdiRegWrite", {14, 0xABCD}), 0);
  EXPECT_EQ(reg(14), 0xABCDu) << "14 is USPCU";
  EXPECT_EQ(reg(13), 0xDEADBEEFu) << "13 names no register here";
  EXPECT_EQ(call("WvdiRegWrite", {13, 5}), 0);
  EXPECT_EQ(reg(18), 0xDEADBEEFu) << "the delayed-request field reads nothing";
  uint32_t v = 0;
  EXPECT_EQ(call("WvdiRegRead", {200, ptr(&v)}), -1);
  EXPECT_EQ(errors(), "[6]");
}

// Writing 0x0100 to PS sets RP to 1, which puts the bank at 0x180 + 1 * 16 = 0x190. Register 23 is
// the bank's first word, low byte first, hence 0x1234.
TEST_F(Module, RegisterBankFollowsRp) {
  ASSERT_EQ(write(0x000190, {0x34, 0x12}), 0);
  ASSERT_EQ(call("WvdiRegWrite", {5, 0x0100}), 0);
  EXPECT_EQ(reg(23), 0x1234u);
}

// Source 0x1000-0x10FF and destination 0x1080-0x117F share 0x1080-0x10FF. Copying upwards would
// overwrite 0x1080 with 0x00 before it was read, and 0x1100 would get 0x00 instead of 0x80.
TEST_F(Module, AMoveToAHigherOverlapCopiesFromTheEnd) {
  std::vector<uint8_t> source(0x100);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i);
  ASSERT_EQ(write(0x001000, source), 0);
  deb_addr_range r{{0x001000, 0, 0}, {0x0010FF, 0, 0}};
  deb_addr d{0x001080, 0, 0};
  EXPECT_EQ(call("WvdiMemMove", {ptr(&r), ptr(&d), 0}), 0);
  EXPECT_EQ(read(0x001080, 0x100), source);
}

// Only two of the four bytes fit below the top of the 24-bit space. The move still returns 0, and
// bytes 3 and 4 must not wrap round to 0x000000.
TEST_F(Module, AMovePastTheTopStopsThere) {
  ASSERT_EQ(write(0xFF0000, {1, 2, 3, 4}), 0);
  deb_addr_range r{{0xFF0000, 0, 0}, {0xFF0003, 0, 0}};
  deb_addr d{0xFFFFFE, 0, 0};
  EXPECT_EQ(call("WvdiMemMove", {ptr(&r), ptr(&d), 0}), 0);
  EXPECT_EQ(read(0xFFFFFE, 2), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(read(0x000000, 2), (std::vector<uint8_t>{0, 0}));
}

// The skipped address still uses up its pattern byte: 0x12 would have had 0xC3, and 0x13 goes on
// with 0xA1. The mask 0x6F leaves out bits 7 and 4, which the standby register reads as set
// whatever was written.
TEST_F(Module, AFillSkipsTheStandbyAddressAndKeepsThePatternAligned) {
  uint32_t standby = 0x12;
  ASSERT_EQ(call("Wvdi16CPUSetStbycAddress", {ptr(&standby)}), 0);
  deb_addr_range r{{0x000010, 0, 0}, {0x000015, 0, 0}};
  const uint8_t pattern[] = {0xA1, 0xB2, 0xC3};
  EXPECT_EQ(call("WvdiMemFill", {ptr(&r), 0, 3, ptr(pattern)}), 0);
  const std::vector<uint8_t> got = read(0x000010, 6);
  EXPECT_EQ(got[0], 0xA1);
  EXPECT_EQ(got[1], 0xB2);
  EXPECT_EQ(got[2] & 0x6F, 0x00) << "the standby register is not written";
  EXPECT_EQ(got[3], 0xA1);
  EXPECT_EQ(got[5], 0xC3);
}

// The bytes before the gap stay written although the call fails, and the error carries the first
// address that could not be filled, 0x010000.
TEST_F(Module, AFillPastTheMappedRunReports267WhereItStopped) {
  deb_addr_range r{{0x00FFFE, 0, 0}, {0x010001, 0, 0}};
  const uint8_t pattern[] = {0x77};
  EXPECT_EQ(call("WvdiMemFill", {ptr(&r), 0, 1, ptr(pattern)}), -1);
  EXPECT_EQ(errors(), "[267 {00010000 00000000 00000000}]");
  EXPECT_EQ(read(0x00FFFE, 2), (std::vector<uint8_t>{0x77, 0x77}));
}

TEST_F(Module, ABlockReadIntoUnmappedMemoryReturnsTheBytesBefore) {
  ASSERT_EQ(write(0x00FFFE, {5, 6}), 0);
  int64_t result = 0;
  EXPECT_EQ(read(0x00FFFE, 4, &result), (std::vector<uint8_t>{5, 6}));
  EXPECT_EQ(result, -1);
  EXPECT_EQ(errors(), "[267 {00010000 00000000 00000000}]");
}

TEST_F(Module, BusWidthOutOfRange) {
  EXPECT_EQ(call("Wvdi16CPUSetBusWidth", {12}), -1);
  EXPECT_EQ(errors(), "[8706]");
  EXPECT_EQ(call("Wvdi16CPUSetBusWidth", {8}), 0);
}


// With the full mode on, the run stops by itself after 1000 one-byte NOPs, one record each; the
// bound of 2000 only ends the loop if that stop never comes. With the mode off, two more steps
// make 1002 records in 1001 places, so the record of 0xFF0000 is lost and number 0 is 0xFF0001.
TEST_F(Module, ATraceFullStopsAtTheThousandthRecordAndNumberZeroIsTheOldest) {
  ASSERT_EQ(write(0xFF0000, std::vector<uint8_t>(1000, 0x00)), 0);
  ASSERT_EQ(write(0xFF0000 + 1000, std::vector<uint8_t>(100, 0x00)), 0);
  ASSERT_EQ(call("WvdiRegWrite", {8, 0xFF}), 0);
  ASSERT_EQ(call("WvdiRegWrite", {6, 0}), 0);
  ASSERT_EQ(call("Wvdi16TrcSetBufferFullMode", {1}), 0);
  ASSERT_EQ(call("Wvdi16TrcSetControl", {0}), 0);
  ASSERT_EQ(call("WvdiExecGoMCU"), 0);
  int steps = 0;
  WvdiExecStatus s{};
  do {
    call("WvdiExecOneMCU");
    ++steps;
    s = status();
  } while (s.word[0] == 10 && steps < 2000);
  EXPECT_EQ(steps, 1000);
  EXPECT_EQ(s.word[9], 8) << "cause: trace full";
  // Two more instructions fill the ring to 1001 and wrap it.
  ASSERT_EQ(call("Wvdi16TrcSetBufferFullMode", {0}), 0);
  // WvdiExecStepMCU only asks for a single step; WvdiExecOneMCU carries it out, so the pair is
  // needed for each instruction.
  for (int i = 0; i < 2; ++i) {
    call("WvdiExecStepMCU");
    call("WvdiExecOneMCU");
  }
  std::vector<WvdiTraceFrame> items(2);
  int32_t start = 0, count = 2;
  EXPECT_EQ(call("Wvdi16TrcRead", {ptr(&start), ptr(&count), ptr(items.data())}), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(items[0].address, 0xFF0001u) << "the oldest of 1001 after 1002 records";
  EXPECT_EQ(items[1].address, 0xFF0002u);
  // Valid numbers run from 0 to 1000, so 1001 is the first one beyond the end. The call succeeds
  // and reports this through the count, which it sets from 5 to 0.
  start = 1001;
  count = 5;
  EXPECT_EQ(call("Wvdi16TrcRead", {ptr(&start), ptr(&count), ptr(items.data())}), 0);
  EXPECT_EQ(count, 0) << "a start beyond the recorded count copies nothing";
}

// Both bytes must go in one step: the program address ends at 0xFF0002, not at 0xFF0001 between
// them.
TEST_F(Module, ASecondByteInstructionSteps) {
  ASSERT_EQ(write(0xFF0000, {0x70, 0x00}), 0);  // ADDL A,RL0
  ASSERT_EQ(call("WvdiRegWrite", {8, 0xFF}), 0);
  ASSERT_EQ(call("WvdiRegWrite", {6, 0}), 0);
  call("WvdiExecStepMCU");
  call("WvdiExecOneMCU");
  const WvdiExecStatus s = status();
  EXPECT_EQ(s.word[0], 2);
  EXPECT_EQ(static_cast<uint32_t>(s.word[kExecProgramAddressWord]), 0xFF0002u);
  EXPECT_EQ(errors(), "[]");
}

// The debugger's port simulation sets a data break from its first
// cycle report once armed: the one after the first element of a string
// move, so that the elements after it are counted.
namespace midstep {
// The callbacks are plain functions without a context argument, so the module and the armed mark
// reach them through these globals.
const simrun::TargetModule* g_module = nullptr;
bool g_armed = false;
int32_t no_request() { return -1; }
int32_t answer_0(int32_t) { return 0; }
int32_t answer_1(uint32_t) { return 1; }
int32_t no_break(uint32_t) { return 0; }
int32_t none() { return 0; }
int32_t no_access(const deb_addr*, int32_t, int32_t, uint32_t) { return 0; }
// Exchanging the mark lets just one cycle report after arming set the break, and the later reports
// of the same move pass through. The call goes back into the module while its step is still
// running.
int32_t set_break_once(uint32_t) {
  if (!std::exchange(g_armed, false)) return 0;
  DebBreakRecord r{};
  r.address = {0x3002, 0, 0};
  r.access = 2;
  r.pass_count = 1;
  std::vector<wvdi::CallArg> args(wvdi::kMaxParams);
  args[0].word = reinterpret_cast<uintptr_t>(&r);
  EXPECT_EQ(g_module->call("WvdiBrkSetData", args.data()), 0);
  return 0;
}
}  // namespace midstep

// The two loads of A leave 0x3000 in AH as the destination and 0x2000 in AL as the source, and RW0
// holds the count of 4. The break on 0x3002 is set after the first element, so the third one hits
// it.
TEST_F(Module, ADataBreakSetWhileAStringMoveRunsCountsTheElementsAfterIt) {
  static const DebPortCallbacks port{midstep::no_request, midstep::answer_0, midstep::set_break_once,
                                     midstep::answer_1,   midstep::none,     midstep::none,
                                     midstep::no_access};
  DebuggerCallbackTables record = simrun::callback_record();
  record.port = &port;
  std::vector<wvdi::CallArg> args(wvdi::kMaxParams);
  args[0].word = ptr(&record);
  ASSERT_EQ(module_.call("WvdiDllInitialize", args.data()), 0);
  midstep::g_module = &module_;
  // MOVW RW0,#4; MOVW A,#0x3000; MOVW A,#0x2000; MOVSI DTB,DTB.
  ASSERT_EQ(write(0xFF0000, {0xA8, 0x04, 0x00, 0x4A, 0x00, 0x30, 0x4A, 0x00, 0x20, 0x6E, 0x05}), 0);
  ASSERT_EQ(write(0x2000, {1, 2, 3, 4}), 0);
  ASSERT_EQ(call("WvdiRegWrite", {8, 0xFF}), 0);
  ASSERT_EQ(call("WvdiRegWrite", {6, 0}), 0);
  ASSERT_EQ(call("WvdiExecGoMCU"), 0);
  for (int i = 0; i < 3; ++i) {
    call("WvdiExecOneMCU");
    ASSERT_EQ(status().word[kExecCauseWord], 11);
  }
  // Armed only after the three loads, as a cycle report of theirs would otherwise use up the one
  // chance before the move starts.
  midstep::g_armed = true;
  call("WvdiExecOneMCU");
  const WvdiExecStatus s = status();
  // The usual tables go back in before the checks, so the memory read below and the tests that
  // follow no longer reach this port simulation.
  args[0].word = ptr(&simrun::callback_record());
  module_.call("WvdiDllInitialize", args.data());
  EXPECT_FALSE(midstep::g_armed);
  EXPECT_EQ(s.word[kExecCauseWord], 7) << "a data event";
  EXPECT_EQ(s.word[kExecCauseDetailWord], 2) << "on a write";
  EXPECT_EQ(static_cast<uint32_t>(s.word[kExecStopAddressWord]), 0x3002u);
  EXPECT_EQ(read(0x3000, 4), (std::vector<uint8_t>{1, 2, 3, 4})) << "the move runs to its end";
}

// The accesses the port lists name are told to the port simulation, by
// direction and size, and no others; a cleared list tells of none.
namespace ports {
// Each entry is address/direction/size with the address in decimal, so 0x2000 appears as 8192.
std::vector<std::string> g_told;
int32_t tell(const deb_addr* a, int32_t direction, int32_t size, uint32_t) {
  g_told.push_back(std::to_string(a->address) + "/" + std::to_string(direction) + "/" + std::to_string(size));
  return 0;
}
}  // namespace ports

// Of the four instructions only the first two match: the third reads the listed address 0x2000 as
// a byte, and the fourth reads a word at 0x2004, which is not listed. The program is laid down
// twice so that the same accesses follow after the lists are cleared, without setting PC again.
TEST_F(Module, TheListedPortsAreToldOfTheirAccessesAlone) {
  static const DebPortCallbacks port{midstep::no_request, midstep::answer_0, midstep::no_break,
                                     midstep::answer_1,   midstep::none,     midstep::none,
                                     ports::tell};
  DebuggerCallbackTables record = simrun::callback_record();
  record.port = &port;
  std::vector<wvdi::CallArg> args(wvdi::kMaxParams);
  args[0].word = ptr(&record);
  ASSERT_EQ(module_.call("WvdiDllInitialize", args.data()), 0);
  // MOVW A,0x2000; MOVW 0x2002,A; MOV A,0x2000; MOVW A,0x2004, twice over.
  const std::vector<uint8_t> program{0x5A, 0x00, 0x20, 0x5B, 0x02, 0x20, 0x52, 0x00, 0x20, 0x5A, 0x04, 0x20};
  std::vector<uint8_t> twice = program;
  twice.insert(twice.end(), program.begin(), program.end());
  ASSERT_EQ(write(0xFF0000, twice), 0);
  deb_addr in{0x2000, 0, 0}, out{0x2002, 0, 0};
  // The lists number directions from 0 for reads and 1 for writes, while the callback is told 1
  // and 2 for them.
  ASSERT_EQ(call("WvdiEnvSetPortAddr", {ptr(&in), 0, 1}), 0);   // word reads at 0x2000
  ASSERT_EQ(call("WvdiEnvSetPortAddr", {ptr(&out), 1, 1}), 0);  // word writes at 0x2002
  ASSERT_EQ(call("WvdiRegWrite", {8, 0xFF}), 0);
  ASSERT_EQ(call("WvdiRegWrite", {6, 0}), 0);
  ports::g_told.clear();
  ASSERT_EQ(call("WvdiExecGoMCU"), 0);
  for (int i = 0; i < 4; ++i) call("WvdiExecOneMCU");
  EXPECT_EQ(ports::g_told, (std::vector<std::string>{"8192/1/1", "8194/2/1"}));
  ports::g_told.clear();
  // Each direction has a list of its own, so both must be cleared.
  ASSERT_EQ(call("WvdiEnvClrPortAddr", {0, 0, 0}), 0);
  ASSERT_EQ(call("WvdiEnvClrPortAddr", {0, 1, 0}), 0);
  for (int i = 0; i < 4; ++i) call("WvdiExecOneMCU");
  EXPECT_TRUE(ports::g_told.empty());
  args[0].word = ptr(&simrun::callback_record());
  module_.call("WvdiDllInitialize", args.data());
}

// A search that never advances could not reach the end of its range, so the call is turned down
// with error 6, as an out-of-range register number is.
TEST_F(Module, ASearchWithStepZeroIsRefused) {
  deb_addr_range r{{0x001000, 0, 0}, {0x001010, 0, 0}};
  const uint8_t pattern[] = {1};
  EXPECT_EQ(call("WvdiMemSearch", {ptr(&r), 0, ptr(pattern), 1, 0}), -1);
  EXPECT_EQ(errors(), "[6]");
}

}  // namespace
