// The front end: answers without a worker, the limits, the time-out
// handed to the next open, and the exchange dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "targets/transport/pseudo_answers.h"
#include "targets/transport/result_codes.h"
#include "targets/transport/tests/fake_fixture.h"

namespace transport_test {
namespace {

// The output lines the dumps wrote through the debugger's output slot.
std::vector<std::string> g_lines;
int32_t keep_line(const char* text) {
  g_lines.emplace_back(text);
  return 0;
}
int32_t no_message(const char*) { return 0; }
int32_t no_slot() { return 0; }
constexpr DebOutputCallbacks kOutput{no_message, no_slot, keep_line};

class FrontEndTest : public TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    DebuggerCallbackTables tables = simrun::callback_record();
    tables.output = &kOutput;
    wvdi::take_callback_tables(&tables);
    g_lines.clear();
  }
  // The byte counts of the lines that start with prefix.
  static std::vector<size_t> bytes_per_line(const std::string& prefix) {
    std::vector<size_t> counts;
    for (const std::string& l : g_lines)
      if (l.rfind(prefix, 0) == 0) counts.push_back((l.size() - prefix.size()) / 3);
    return counts;
  }
};

TEST_F(FrontEndTest, NoWorkerAnswersAndWritesNoDump) {
  TransSetLogOutput(1);
  auto f = frame({0x01, 0x00});
  EXPECT_EQ(TransTransact(f.get()), trans::kNoDevice);
  EXPECT_EQ(TransSend(f.get()), trans::kNoDevice);
  EXPECT_EQ(TransReceive(f.get()), trans::kNoDevice);
  EXPECT_EQ(TransIsReplyReady(), 0);
  EXPECT_EQ(TransAbort(), trans::kOpenFailed);
  EXPECT_EQ(TransClose(), trans::kAlreadyOpen);
  EXPECT_EQ(TransCheckLink(), -1);
  EXPECT_EQ(TransDevWrite("x", 1), trans::kWriteFailed);
  EXPECT_EQ(TransIsOpen(), 0);
  int type = 9;
  TransGetDeviceType(&type);
  EXPECT_EQ(type, 0);
  EXPECT_TRUE(g_lines.empty());
}

TEST_F(FrontEndTest, LimitsAboveTheFrameAreCutAndAnswered34) {
  EXPECT_EQ(TransSetFrameLimits(0, 70000), trans::kNoMemory);
  int s = 0, r = 0;
  TransGetFrameLimits(&s, &r);
  EXPECT_EQ(s, 1000);
  EXPECT_EQ(r, 65536);
}

TEST_F(FrontEndTest, PseudoDeviceNameIgnoresCaseAndLanLimitIs700) {
  ASSERT_EQ(TransOpenLAN("$$QuIrK"), 0);
  int type = 0;
  TransGetDeviceType(&type);
  EXPECT_EQ(type, kTransDeviceDebug);
  int s = 0, r = 0;
  TransGetFrameLimits(&s, &r);
  EXPECT_EQ(s, 1000);
  EXPECT_EQ(r, 700);
  EXPECT_EQ(trans::message_box_dumps(), 0);
}

TEST_F(FrontEndTest, TimeoutSetBeforeTheOpenIsHandedToTheDevice) {
  FakeDevice d(FakeDevice::Kind::kTcp, "", "* drop\n");
  EXPECT_EQ(TransSetTimeout(100), 0);
  ASSERT_EQ(TransOpenLAN(d.address().c_str()), 0);
  EXPECT_EQ(TransGetTimeout(), 100);
  // Four attempts of a tenth of a second each, not of 25 seconds.
  long long start = plat::monotonic_ms();
  auto f = frame({0x01, 0x00});
  EXPECT_EQ(TransTransact(f.get()), trans::kReadFailed);
  EXPECT_LT(plat::monotonic_ms() - start, kPromptlyMs);
}

TEST_F(FrontEndTest, DumpOf200BytesHasLinesOf83And83And34Bytes) {
  FakeDevice d(FakeDevice::Kind::kTcp, "* = 00 CC*199\n");
  ASSERT_EQ(TransOpenLAN(d.address().c_str()), 0);
  TransSetLogOutput(1);
  std::vector<uint8_t> bytes(200, 0xEE);
  auto f = frame(bytes);
  ASSERT_EQ(TransTransact(f.get()), 0);
  EXPECT_EQ(bytes_per_line("Send:"), (std::vector<size_t>{83, 83, 34}));
  EXPECT_EQ(bytes_per_line("----:"), (std::vector<size_t>{83, 83, 34}));
  EXPECT_EQ(std::count(g_lines.begin(), g_lines.end(), "Recv(200):"), 1);
}

TEST_F(FrontEndTest, BoxDumpsWriteFullLinesToTheOutputAndTheLastToABox) {
  ASSERT_EQ(TransOpenLAN("$$quirk2"), 0);
  EXPECT_EQ(trans::message_box_dumps(), 1);
  std::vector<uint8_t> bytes(100, 0x0A);
  bytes[0] = 0x68;  // answered 00 00
  auto f = frame(bytes);
  testing::internal::CaptureStderr();
  ASSERT_EQ(TransTransact(f.get()), 0);
  std::string boxes = testing::internal::GetCapturedStderr();
  EXPECT_EQ(bytes_per_line("Send:"), (std::vector<size_t>{83}));
  EXPECT_NE(boxes.find("Send:0A 0A"), std::string::npos);
  EXPECT_NE(boxes.find("Recv(2):\n----:00 00"), std::string::npos);
  // The console's box has no Cancel: the box dumps stay on until the
  // output takes them.
  EXPECT_EQ(trans::message_box_dumps(), 1);
  TransSetLogOutput(1);
  EXPECT_EQ(trans::message_box_dumps(), 0);
}

// A box with OK and Cancel of the pseudo-device's answer provider: OK
// keeps the box dumps, Cancel turns them off, so that the receive dump
// after a Cancel asks nothing more.
class DumpBoxes : public trans::PseudoAnswers {
 public:
  std::vector<bool> answers;
  std::vector<std::string> shown;
  bool status(trans::StatusDialog&, int) override { return false; }
  bool two_values(trans::TwoValueDialog&, int) override { return false; }
  bool trace_status(trans::TraceStatusDialog&, int) override { return false; }
  bool trace_frame(trans::TraceFrameDialog&, int) override { return false; }
  bool list_count(trans::ListCountDialog&, int) override { return false; }
  bool list_entry(trans::ListEntryDialog&, int) override { return false; }
  bool dump_box(const std::string& line) override {
    shown.push_back(line);
    const bool ok = answers.empty() || answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return ok;
  }
};

TEST_F(FrontEndTest, BoxDumpsCancelledInTheProvidersBoxEnd) {
  DumpBoxes boxes;
  boxes.answers = {true, false, true};
  trans::install_pseudo_answers(&boxes);
  ASSERT_EQ(TransOpenLAN("$$quirk2"), 0);
  auto f = frame({0x68, 0x0A});
  ASSERT_EQ(TransTransact(f.get()), 0);
  EXPECT_EQ(boxes.shown, (std::vector<std::string>{"Send:68 0A ", "Recv(2):\n----:00 00 "}));
  EXPECT_EQ(trans::message_box_dumps(), 0) << "Cancel on the second box";
  f = frame({0x68, 0x0A});
  ASSERT_EQ(TransTransact(f.get()), 0);
  EXPECT_EQ(boxes.shown.size(), 2u) << "no box after the Cancel";
  trans::install_pseudo_answers(nullptr);
}

TEST_F(FrontEndTest, FailedOpenLeavesTheWorkerUntilTheCloseEndsIt) {
  int before = thread_count();
  EXPECT_EQ(TransOpenRS("/nonexistent/tty", 9600, 1), trans::kOpenFailed);
  EXPECT_EQ(thread_count(), before + 1);
  EXPECT_EQ(TransClose(), trans::kNoDevice);
  EXPECT_EQ(thread_count_settled(before), before);
}

TEST_F(FrontEndTest, SendAndReceiveDumpTheirOwnLines) {
  FakeDevice d(FakeDevice::Kind::kTcp, "* = 00 0B\n");
  ASSERT_EQ(TransOpenLAN(d.address().c_str()), 0);
  TransSetLogOutput(1);
  auto f = frame({0x41, 0x0A});
  ASSERT_EQ(TransSend(f.get()), 0);
  while (TransIsReplyReady() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(TransReceive(f.get()), 0);
  EXPECT_EQ(g_lines, (std::vector<std::string>{"Send:41  A ", "Recv: 0  B "}));
}

}  // namespace
}  // namespace transport_test
