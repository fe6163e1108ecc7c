// Wd513r1's stepping and stop reports against a scripted monitor: where
// the temporary breaks of a step go for the instruction at PC, and what
// a status read asks and answers while the run goes on and after it
// stopped.
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "targets/emu/monitor/state.h"
#include "targets/emu/records.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/transport/tests/fake_fixture.h"

namespace {

using transport_test::FakeDevice;
using Kind = FakeDevice::Kind;
using Sent = std::vector<std::string>;

// The commands sent, each as its bytes after the frame's channel and
// sequence.
Sent commands(const std::vector<std::string>& log) {
  Sent out;
  for (const std::string& line : log)
    if (line.rfind("dle ", 0) == 0 && line.size() > 10) out.push_back(line.substr(10));
  return out;
}

// The register reads of PCB and PC, and the memory reads of one
// element, as the step asks them.
const char* const kReadPcb = "03 06";
const char* const kReadPc = "03 04";
std::string read_at(uint32_t address, int size) {
  char b[40];
  std::snprintf(b, sizeof b, "06 00 %02X %02X %02X %02X 00 01", (address >> 16) & 0xFF, (address >> 8) & 0xFF,
                address & 0xFF, size);
  return b;
}
std::string step_break(uint32_t address) {
  char b[40];
  std::snprintf(b, sizeof b, "0E 00 %02X %02X %02X 03", (address >> 16) & 0xFF, (address >> 8) & 0xFF, address & 0xFF);
  return b;
}

class MonitorStep : public transport_test::TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    reset();
  }
  void TearDown() override {
    simrun::stand_ins().read_register = nullptr;
    reset();
    TransportTest::TearDown();
  }
  static void reset() {
    mon::target() = mon::Target{};
    // The layer keeps the debugger's callbacks in the target's state.
    wvdi::take_callback_tables(&simrun::callback_record());
  }
  // Reads the status until the run has stopped (the stand-in answers at
  // once), so that everything the run sent has reached it.
  static void wait_for_stop(WvdiExecStatus* out = nullptr) {
    WvdiExecStatus local{};
    WvdiExecStatus& s = out ? *out : local;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do {
      ASSERT_EQ(WvdiExecReadStatusMCU(&s), 0);
      if (s.word[0] != 2) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (s.word[0] != 2 && std::chrono::steady_clock::now() < give_up);
    ASSERT_EQ(s.word[0], 2);
  }
  template <class Calls>
  Sent against(const std::string& replies, Calls calls, const std::string& scenario = "") {
    FakeDevice d(Kind::kPty, replies, scenario);
    EXPECT_EQ(TransOpenRS(d.address().c_str(), 115200, 1), 0);
    calls();
    TransClose();
    return commands(d.stop());
  }
};

// PC at 12:1000; the replies after the two register reads are the bytes
// the decoder reads, in turn.
std::string at_121000(const std::string& memory) { return "03=00 00 00 00 12\n03=00 00 00 10 00\n" + memory; }

struct StepCase {
  const char* name;
  const char* memory;  // reply lines of command 06
  bool skip_interrupt;
  Sent reads;  // after PCB and PC
  std::vector<uint32_t> breaks;
};

TEST_F(MonitorStep, TheStepsBreaksGoAfterTheInstructionAndWhereItTransfersTo) {
  const StepCase cases[] = {
      {"a conditional branch plants two breaks", "06=00 00 01 F3 00\n06=00 00 01 20 00\n", false,
       {read_at(0x121000, 0), read_at(0x121001, 0)}, {0x121002, 0x121022}},
      {"a backward branch", "06=00 00 01 F7 00\n06=00 00 01 FE 00\n", false,
       {read_at(0x121000, 0), read_at(0x121001, 0)}, {0x121002, 0x121000}},
      {"an unconditional jump also plants the fall-through", "06=00 00 01 62 00\n06=00 00 01 34 56 00\n", false,
       {read_at(0x121000, 0), read_at(0x121001, 1)}, {0x121003, 0x123456}},
      {"the 24-bit software interrupt plants both breaks",
       "06=00 00 01 6A 00\n06=00 00 01 05 00\n06=00 00 01 78 9A 00\n", false,
       {read_at(0x121000, 0), read_at(0x121003, 0), read_at(0x121001, 1)}, {0x121004, 0x05789A}},
      {"with the skip-interrupt setting it plants only the first",
       "06=00 00 01 6A 00\n06=00 00 01 05 00\n06=00 00 01 78 9A 00\n", true,
       {read_at(0x121000, 0), read_at(0x121003, 0), read_at(0x121001, 1)}, {0x121004}},
      {"an undefined code plants its break at PC", "06=00 00 01 0D 00\n", false, {read_at(0x121000, 0)},
       {0x121000}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    Wvdi16EnvSetSkipINTP(c.skip_interrupt ? 1 : 0);
    int result = -2;
    Sent sent = against(at_121000(c.memory), [&] {
      result = WvdiExecStepMCU();
      wait_for_stop();
    });
    EXPECT_EQ(result, 0);
    // What the stop's read adds: the report and a cancel a break.
    ASSERT_GE(sent.size(), 1 + c.breaks.size());
    EXPECT_EQ(sent[sent.size() - 1 - c.breaks.size()], "0B");
    sent.resize(sent.size() - 1 - c.breaks.size());
    EXPECT_EQ(simrun::error_stack_text(), "[]");
    Sent want = {kReadPcb, kReadPc};
    want.insert(want.end(), c.reads.begin(), c.reads.end());
    for (uint32_t b : c.breaks) want.push_back(step_break(b));
    want.push_back("0D 00 00");
    EXPECT_EQ(sent, want);
    EXPECT_EQ(mon::target().decoder.far_interrupt, !c.skip_interrupt && c.breaks.size() == 2 &&
                                                       c.reads.size() == 3)
        << "the far-interrupt flag is cleared once honoured";
  }
}

TEST_F(MonitorStep, AStepOverPlantsTheSameBreaksAndGoes) {
  const Sent sent = against(at_121000("06=00 00 01 F3 00\n06=00 00 01 20 00\n"), [&] {
    EXPECT_EQ(WvdiExecStepOverMCU(), 0);
    wait_for_stop();
  });
  EXPECT_EQ(sent, (Sent{kReadPcb, kReadPc, read_at(0x121000, 0), read_at(0x121001, 0), step_break(0x121002),
                        step_break(0x121022), "0C 00 00", "0B", "0F 03 00 00 00 00 00", "0F 03 00 00 00 00 00"}));
}

TEST_F(MonitorStep, AMemoryReadThatFailsEndsTheStepBeforeAnyCommand) {
  int result = 0;
  const Sent sent = against(at_121000("06=01\n"), [&] { result = WvdiExecStepMCU(); });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(sent, (Sent{kReadPcb, kReadPc, read_at(0x121000, 0)}));
  EXPECT_FALSE(mon::target().run.pending);
  EXPECT_EQ(mon::target().run.go_count, 0u);
}

// The step's reply comes late: a read before it says executing and asks
// nothing; the read after it collects the stop; a second read with no
// command between asks the monitor nothing more.
TEST_F(MonitorStep, AStatusReadAsksOnlyOnceTheReportHasComeAndOnlyOnce) {
  WvdiExecStatus early{}, stopped{}, again{};
  const std::string replies = at_121000("06=00 00 01 00 00\n") + "0B=00 06 00 00 00 07 00 12 10 01\n";
  const Sent sent = against(
      replies,
      [&] {
        ASSERT_EQ(WvdiExecStepMCU(), 0);
        EXPECT_EQ(WvdiExecReadStatusMCU(&early), 0);
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          ASSERT_EQ(WvdiExecReadStatusMCU(&stopped), 0);
        } while (stopped.word[0] != 2 && std::chrono::steady_clock::now() < give_up);
        EXPECT_EQ(WvdiExecReadStatusMCU(&again), 0);
      },
      "5 delay 2000\n");
  EXPECT_EQ(early.word[0], 10);
  ASSERT_EQ(stopped.word[0], 2);
  EXPECT_EQ(stopped.word[3], 0x121001);
  EXPECT_EQ(stopped.word[6], 0x121001);
  EXPECT_EQ(stopped.word[9], 19) << "bit 1 is tested before bit 2";
  EXPECT_EQ(stopped.word[10], 6);
  EXPECT_EQ(stopped.word[15], 1);
  EXPECT_EQ(stopped.word[20], 7);
  EXPECT_EQ(std::memcmp(&stopped, &again, sizeof stopped), 0);
  // Planted, stepped, asked once, the step breaks cancelled once.
  EXPECT_EQ(sent, (Sent{kReadPcb, kReadPc, read_at(0x121000, 0), step_break(0x121001), "0D 00 00", "0B",
                        "0F 03 00 00 00 00 00"}));
  EXPECT_EQ(simrun::error_stack_text(), "[]");
}

TEST_F(MonitorStep, TheCauseBitsGiveTheStopCause) {
  struct Row {
    const char* bits;
    int cause, word10;
  } rows[] = {{"01", 1, 1}, {"06", 19, 6}, {"04", 5, 4}, {"08", 11, 8}, {"10", 255, 0x10}, {"00", 255, 0},
              {"81", 1, 0xFF81}, {"80", 255, 0xFF80}};
  std::string replies;
  for (const Row& r : rows) replies += std::string("0B=00 ") + r.bits + " 00 00 00 00 00 00 20 00\n";
  std::vector<WvdiExecStatus> read(std::size(rows));
  against(replies, [&] {
    for (WvdiExecStatus& s : read) {
      ASSERT_EQ(WvdiExecGoMCU(), 0);
      wait_for_stop(&s);
    }
  });
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].bits);
    EXPECT_EQ(read[i].word[0], 2);
    EXPECT_EQ(read[i].word[9], rows[i].cause);
    EXPECT_EQ(read[i].word[10], rows[i].word10);
    EXPECT_EQ(read[i].word[3], 0x2000);
  }
}

}  // namespace
