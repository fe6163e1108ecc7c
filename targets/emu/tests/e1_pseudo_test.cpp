// Wd513e1 against the debug pseudo-device in the test's own process, the
// device's dialogs answered by the test: what a person types into the
// status dialog comes back in the decoded status record, and a request
// repeated with its sequence number is answered again without asking a
// second time.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "targets/emu/records.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/transport/device_debug.h"
#include "targets/transport/frames.h"
#include "targets/transport/pseudo_answers.h"
#include "targets/transport/pseudo_responder.h"
#include "targets/transport/transport.h"
#include "tools/simrun/standins.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace word = emu::status_word;

inline constexpr int32_t kChip70 = 1;

// Status dialogs filled in from a list, one entry an asking; every other
// dialog is Cancel.
class StatusAnswers : public trans::PseudoAnswers {
 public:
  std::deque<std::function<void(trans::StatusDialog&)>> fills;
  int asked = 0;
  bool status(trans::StatusDialog& d, int) override {
    ++asked;
    if (fills.empty()) return false;
    fills.front()(d);
    fills.pop_front();
    return true;
  }
  bool two_values(trans::TwoValueDialog&, int) override { return false; }
  bool trace_status(trans::TraceStatusDialog&, int) override { return false; }
  bool trace_frame(trans::TraceFrameDialog&, int) override { return false; }
  bool list_count(trans::ListCountDialog&, int) override { return false; }
  bool list_entry(trans::ListEntryDialog&, int) override { return false; }
};

class E1Pseudo : public ::testing::Test {
 protected:
  void SetUp() override {
    wvdi::take_callback_tables(&simrun::callback_record());
    simrun::clear_stand_in_results();
    trans::reset_front_end();
    trans::reset_pseudo_responder();
    trans::install_pseudo_answers(&answers_);
    ASSERT_EQ(WvdiEnvSetChip(kChip70), 0);
    ASSERT_EQ(WvdiDeviceOpenLAN("$$quirk"), 0);
    ASSERT_EQ(WvdiInitOpen(), 0) << simrun::error_stack_text();
    ASSERT_EQ(WvdiInitialize(), 0) << simrun::error_stack_text();
    ASSERT_EQ(WvdiInitInfoMCU(), 0) << simrun::error_stack_text();
  }
  void TearDown() override {
    WvdiDeviceClose();
    trans::install_pseudo_answers(nullptr);
    trans::reset_front_end();
    wvdi::forget_callback_tables();
  }

  WvdiExecStatus status() {
    WvdiExecStatus s{};
    EXPECT_EQ(WvdiExecReadStatusMCU(&s), 0) << simrun::error_stack_text();
    return s;
  }

  StatusAnswers answers_;
};

// A go puts the device in its stop-dialog mode: each status read asks,
// the cause bits and the break number their lowest bit names come from
// the dialog's boxes, and the stop kind sets the state byte 0x80, state 0
// with the state flag, which ends the mode.
TEST_F(E1Pseudo, StatusDialogValuesComeBackDecoded) {
  answers_.fills.push_back([](trans::StatusDialog& d) {
    d.stop_kind = 0;
    d.flags[0] = 0x12;
    d.flags[1] = 0x04;
  });
  answers_.fills.push_back([](trans::StatusDialog& d) {
    d.stop_kind = 1;
    d.flags[1] = 0x20;
  });
  ASSERT_EQ(WvdiExecGoMCU(), 0) << simrun::error_stack_text();

  WvdiExecStatus s = status();
  EXPECT_EQ(s.word[word::kState], 0);
  EXPECT_EQ(s.word[word::kStateFlag], 0);
  EXPECT_EQ(s.word[word::kCauseBits], 0x1204);
  EXPECT_EQ(s.word[word::kBreakNumber] & 0xFFFF, 3);
  EXPECT_EQ(s.word[word::kCause], emu::kCauseNone);

  s = status();
  EXPECT_EQ(s.word[word::kState], 0);
  EXPECT_EQ(s.word[word::kStateFlag], 1);
  EXPECT_EQ(s.word[word::kCauseBits], 0x0020);
  EXPECT_EQ(s.word[word::kBreakNumber] & 0xFFFF, 6);
  EXPECT_EQ(answers_.asked, 2);

  // The mode has ended: the fixed stopped-state reply, no dialog.
  s = status();
  EXPECT_EQ(s.word[word::kStateFlag], 1);
  EXPECT_EQ(s.word[word::kCauseBits], 0x0001);
  EXPECT_EQ(answers_.asked, 2);
  EXPECT_EQ(simrun::error_stack_text(), "[]");
}

// The module's status request sent twice under one sequence number gets
// the first reply again, the dialog asked once; the next number asks
// again.
TEST_F(E1Pseudo, RepeatedSequenceIsAnsweredAgainWithoutAskingTwice) {
  for (uint8_t flags : {0x11, 0x22})
    answers_.fills.push_back([flags](trans::StatusDialog& d) { d.flags[1] = flags; });
  ASSERT_EQ(WvdiExecGoMCU(), 0) << simrun::error_stack_text();

  trans::TransDbg device(nullptr, 100);
  ASSERT_EQ(device.Open(nullptr), 0);
  auto exchange = [&](uint8_t sequence) {
    const uint8_t body[] = {0x40};
    uint8_t request[16];
    const size_t n = trans::build_dle_frame(0, sequence, body, sizeof body, request, sizeof request);
    EXPECT_EQ(device.Write(request, static_cast<int>(n)), 0);
    Bytes reply;
    for (uint8_t b; device.Read(&b, 1) == 0;) reply.push_back(b);
    return reply;
  };
  const Bytes first = exchange(9);
  ASSERT_GT(first.size(), 8u);
  EXPECT_EQ(exchange(9), first);
  EXPECT_EQ(answers_.asked, 1);
  const Bytes next = exchange(10);
  EXPECT_EQ(answers_.asked, 2);
  EXPECT_NE(next, first);
  device.Close();
}

}  // namespace
