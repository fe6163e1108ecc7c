// The event break and the task-pair break of the break request, on the
// scripted emulator: which target calls a request makes, and that a
// refusal leaves no event behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "debugger/core/object/event_breaks.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/engine/errors.h"

namespace {

using fixture::ExecFixture;

const char kUsbSetup[] =
    "[Debug Type]\nType=0\nVirtual CPU File=Wd513e1.dll\nMonitor Load=0\nMonitor Combination Version=10100\n"
    "[Device]\nCommunication=USB\n";
// Put before each test's own answers: the emulated target reports itself stopped, so the session
// opens without a run in progress.
const char kStopped[] = "WvdiDllGetDebInformation 0\nWvdiExecReadStatusMCU 0 0=2\nWvdi16EvtGetCodeMaxNumber 3\n";
// A count of zero in these tests means something only for a call that is logged, so a call that is
// to be counted belongs in this list.
const char kLogged[] = "log Wvdi16EvtSet Wvdi16EvtCancel Wvdi16EvtEnable Wvdi16SeqSet\n";

// The callers pass the name with its opening bracket, sometimes with the first arguments, so that
// a longer name is not counted by mistake.
size_t count_of(const std::string& log, const std::string& text) {
  size_t n = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
  return n;
}

class EventBreaks : public ExecFixture {
 protected:
  // A session on an emulator that answers event calls as the script says.
  void open(const std::string& answers) {
    setenv("M513_SCRIPTED_EMULATOR", write_setup("emu.script", kStopped + answers + kLogged).c_str(), 1);
    // GoogleTest allows one stderr capture at a time. A second open() in the same test finds one
    // already running and must not start another.
    if (!captured_) ::testing::internal::CaptureStderr();
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("emu.sup", kUsbSetup).c_str()), 0) << box_texts();
    // Lets the window handle what the start has posted. The log up to here is then thrown away, so
    // the counts cover the break request alone.
    window_->pump();
    ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    captured_ = true;
  }
  void TearDown() override {
    // Ends the running capture, since one left open would stop the next test from starting its
    // own.
    if (captured_) ::testing::internal::GetCapturedStderr();
    ExecFixture::TearDown();
    unsetenv("M513_SCRIPTED_EMULATOR");
  }
  std::string log() {
    // Returns what was logged since open() or the previous call, and begins a new capture at once
    // so that TearDown still finds one to end.
    const std::string text = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    return text;
  }
  static DebBreakpointRecord event_at(const char* text) {
    // Zeroed, so operation is 0, which asks for a set; the switches further down use 1 to cancel
    // and 2 to enable.
    DebBreakpointRecord r{};
    r.flags = kBreakRecordValid | kBreakByExpression;
    r.type = kBreakTypeEvent;
    std::snprintf(r.text, sizeof r.text, "%s", text);
    return r;
  }
  bool captured_ = false;
};

TEST_F(EventBreaks, ASetTakesTheFirstFreeNumberAndTiesItToTheFirstLevel) {
  // Event 1 is in use, event 2 is free.
  open("Wvdi16EvtRead 0\nWvdi16EvtRead 3\n");
  CDebStateGuard guard;
  DebBreakpointRecord r = event_at("H'F000");
  ASSERT_EQ(SetEventBreak(r), 0) << err_number_at(0);
  // On success the record is written back: the request's own flags are replaced, and number holds
  // the event that was taken.
  EXPECT_EQ(r.flags, 0x180u);
  EXPECT_EQ(r.type, kBreakTypeEvent);
  EXPECT_EQ(r.number, 2);
  const std::string calls = log();
  EXPECT_EQ(count_of(calls, "Wvdi16EvtSet("), 1u) << calls;
  // The 2 inside the braces is the event's number, which ties the new event to the level.
  EXPECT_EQ(count_of(calls, "Wvdi16SeqSet(0,1,{0,2,"), 1u) << calls;
  EXPECT_EQ(count_of(calls, "Wvdi16EvtCancel("), 0u) << calls;
}

TEST_F(EventBreaks, RefusedSetsLeaveNoEvent) {
  struct Case {
    const char* what;
    std::string answers;
    DebBreakpointRecord record;
  };
  DebBreakpointRecord no_text = event_at("H'F000");
  // The text still holds H'F000, but without kBreakByExpression it does not count: the flag
  // decides, not the buffer.
  no_text.flags = kBreakRecordValid;
  const Case cases[] = {
      {"no text", "Wvdi16EvtRead 3\n", no_text},
      {"an address that does not evaluate", "Wvdi16EvtRead 3\n", event_at("no_such_symbol")},
      {"every number in use", "Wvdi16EvtRead 0\n", event_at("H'F000")},
      {"the target refuses the event", "Wvdi16EvtRead 3\nWvdi16EvtSet 1 push=1\n", event_at("H'F000")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.answers);
    {
      // The guard lives in this inner block, so it is gone again before the session is ended
      // below.
      CDebStateGuard guard;
      DebBreakpointRecord r = c.record;
      EXPECT_EQ(SetEventBreak(r), -2);
      EXPECT_EQ(std::memcmp(&r, &c.record, sizeof r), 0) << "the record as it was";
      err_clear();
    }
    const std::string calls = log();
    // The level is set only after the event exists, so none of these refusals may get as far as
    // the sequencer.
    EXPECT_EQ(count_of(calls, "Wvdi16SeqSet("), 0u) << calls;
    // Each round needs a session of its own, because the next open() starts one with other
    // answers.
    DebGetCore()->EndSession();
  }
}

TEST_F(EventBreaks, AFailingSequencerLevelCancelsTheEventAgain) {
  // Here the event itself is accepted and the step after it fails, so the request has something to
  // take back.
  open("Wvdi16EvtRead 3\nWvdi16SeqSet 1 push=1\n");
  CDebStateGuard guard;
  DebBreakpointRecord r = event_at("H'F000");
  const DebBreakpointRecord before = r;
  EXPECT_EQ(SetEventBreak(r), -2);
  EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
  const std::string calls = log();
  EXPECT_EQ(count_of(calls, "Wvdi16EvtSet("), 1u) << calls;
  EXPECT_EQ(count_of(calls, "Wvdi16EvtCancel("), 1u) << "the event set goes again\n" << calls;
  err_clear();
}

TEST_F(EventBreaks, SwitchesNeedANumberAndAnUnknownOneChangesNothing) {
  open("Wvdi16EvtCancel 1 push=1\nWvdi16EvtEnable 0\n");
  CDebStateGuard guard;
  DebBreakpointRecord cancel{};
  cancel.operation = 1;
  cancel.flags = kBreakRecordValid | kBreakNumberGiven;
  cancel.type = kBreakTypeEvent;
  cancel.number = 9;
  const DebBreakpointRecord before = cancel;
  // The target refuses this cancel, and the caller's record must come back unchanged, as with a
  // refused set.
  EXPECT_EQ(SetEventBreak(cancel), -2);
  EXPECT_EQ(std::memcmp(&cancel, &before, sizeof cancel), 0);
  err_clear();
  DebBreakpointRecord enable = before;
  enable.operation = 2;
  // The number field still holds 9 from the copied record. Without kBreakNumberGiven it is ignored
  // and the request is refused.
  enable.flags = kBreakRecordValid;
  EXPECT_EQ(SetEventBreak(enable), -2) << "no number";
  enable.flags |= kBreakNumberGiven;
  enable.number = 2;
  ASSERT_EQ(SetEventBreak(enable), 0);
  EXPECT_EQ(enable.flags, 0x180u);
  EXPECT_EQ(enable.number, 2);
  DebBreakpointRecord other = before;
  // Number and flags are those of a well-formed request, so the unknown operation alone is the
  // reason for the refusal.
  other.operation = 7;
  EXPECT_EQ(SetEventBreak(other), -2);

  // A task-pair request with nothing but its type and the valid flag. It is refused as a set, and
  // again below with an operation number of 5.
  DebBreakpointRecord os{};
  os.type = kBreakTypeKernel;
  os.flags = kBreakRecordValid;
  EXPECT_EQ(SetOsBreak(os), -2) << "no task numbers";
  os.operation = 5;
  EXPECT_EQ(SetOsBreak(os), -2);
}

}  // namespace
