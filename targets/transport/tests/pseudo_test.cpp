// The debug pseudo-device: its answers from the memory image and register
// file, a repeated request served again, and the dialogs' models behind a
// scripted answer provider.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "targets/transport/device_debug.h"
#include "targets/transport/frames.h"
#include "targets/transport/pseudo_answers.h"
#include "targets/transport/pseudo_responder.h"
#include "targets/transport/tests/fake_fixture.h"

namespace trans {
namespace {

using Bytes = std::vector<uint8_t>;

// The body of a reply frame, doubled DLEs made single; empty when the
// responder refused.
Bytes body_of(const uint8_t* frame, size_t n) {
  // Skips the four header bytes and stops at DLE ETX. That pair is looked for before a DLE is
  // taken as doubled: 00 10 10 10 03 after the header gives 00 10. With n = 0 the loop condition
  // fails at once (7 < 1), so a refusal gives an empty body.
  Bytes body;
  for (size_t i = 4; i + 3 < n + 1 && i < n; ++i) {
    if (frame[i] == kDle && i + 1 < n && frame[i + 1] == kEtx) break;
    if (frame[i] == kDle) ++i;
    body.push_back(frame[i]);
  }
  return body;
}

class PseudoTest : public ::testing::Test {
 protected:
  // The responder's memory, registers, counter and modes are shared by the whole process.
  // Resetting them keeps one test's writes out of the next.
  void SetUp() override { reset_pseudo_responder(); }
  // The tests install a provider that lives on their own stack. Removing it here leaves no pointer
  // to it once the test is over.
  void TearDown() override { install_pseudo_answers(nullptr); }

  // Answers a request; nullopt when refused.
  std::optional<Bytes> ask(Bytes request) {
    uint8_t out[kPseudoReplyBufferSize];
    // A length of 0 is the refusal, which ask() turns into nullopt. That keeps it apart from a
    // reply whose body is empty.
    size_t n = pseudo_respond(0, 7, request.data(), request.size(), out, sizeof out);
    if (n == 0) return std::nullopt;
    // A reply ends in DLE, ETX and one check byte, so the DLE stands three from the end.
    EXPECT_EQ(out[n - 3], kDle);
    return body_of(out, n);
  }
};

TEST_F(PseudoTest, MemoryReadOverTheAreaEndGivesFFForUnmapped) {
  ASSERT_TRUE(ask({0x00, 0x00}));
  // The request is a code, a zero, a three-byte address, a unit code and a two-byte count: four
  // bytes from 0x3FFE. The reply has a status byte, the count and the data. 0x3FFE and 0x3FFF read
  // as 00, while 0x4000 and 0x4001 lie past the area and read as FF.
  EXPECT_EQ(ask({0x31, 0x00, 0x00, 0x3F, 0xFE, 0x00, 0x00, 0x04}),
            (Bytes{0x00, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xFF}));
}

TEST_F(PseudoTest, UnmappedWritesAreRefusedOnlyWhileStrict) {
  ASSERT_TRUE(ask({0x00, 0x00}));
  // Two units of two bytes (unit code 1) at 0x4000, the first address past the area.
  Bytes write = {0x30, 0x00, 0x00, 0x40, 0x00, 0x01, 0x00, 0x02, 1, 2, 3, 4};
  EXPECT_FALSE(ask(write));
  // After request 0x04 the very same write is answered, though the address is still unmapped.
  ASSERT_TRUE(ask({0x04, 0x00}));
  EXPECT_EQ(ask(write), (Bytes{0x00, 0x00, 0x04, 0x00}));
  // Word units at a mapped address: four bytes kept.
  write[3] = 0x38;
  ASSERT_TRUE(ask(write));
  // The count in the reply is in units, as in the request: 2 stands before four bytes of data.
  EXPECT_EQ(ask({0x31, 0x00, 0x00, 0x38, 0x00, 0x01, 0x00, 0x02}), (Bytes{0x00, 0x00, 0x02, 1, 2, 3, 4}));
}

TEST_F(PseudoTest, ReplyCounterIsReportedThenRestarts) {
  ASSERT_TRUE(ask({0x02, 0x00}));
  EXPECT_EQ(ask({0x05, 0x00}), (Bytes{0x00, 0x00}));
  // The second 0 shows that reporting the counter does not count its own reply. The answer to 0x0A
  // in between is counted and makes the third report 1.
  EXPECT_EQ(ask({0x05, 0x00}), (Bytes{0x00, 0x00}));
  ASSERT_TRUE(ask({0x0A, 0x00}));
  EXPECT_EQ(ask({0x05, 0x00}), (Bytes{0x00, 0x01}));
}

TEST_F(PseudoTest, RegistersAndTheResetVector) {
  // Registers are numbered 0 to 23, so 24 is the first number refused, for reading and for
  // writing.
  EXPECT_FALSE(ask({0x11, 24}));
  EXPECT_FALSE(ask({0x10, 24, 0, 0, 0, 1}));
  ASSERT_TRUE(ask({0x00, 0x00}));
  // Puts 34 12 0F at 0x0FFFFC, low byte first, for the address 0x0F1234. After request 0x03 its
  // low 16 bits are found in register 4 and its top byte in register 6.
  ASSERT_TRUE(ask({0x30, 0x00, 0x0F, 0xFF, 0xFC, 0x00, 0x00, 0x03, 0x34, 0x12, 0x0F}));
  ASSERT_TRUE(ask({0x03, 0x00}));
  Bytes all = *ask({0x12, 0x00});
  ASSERT_EQ(all.size(), 97u);
  // The status byte is followed by four bytes a register, high byte first: 1 + 24 * 4 = 97. This
  // takes the low 16 bits. Register 3 starts at 13, so its value is in bytes 15 and 16.
  auto reg = [&](int n) { return (all[1 + 4 * n + 2] << 8) | all[1 + 4 * n + 3]; };
  EXPECT_EQ(reg(3), 0xA0);
  EXPECT_EQ(reg(4), 0x1234);
  EXPECT_EQ(reg(5), 1);
  EXPECT_EQ(reg(6), 0x0F);
}

TEST_F(PseudoTest, RepliesThatWouldNotFitTheBufferAreRefused) {
  ASSERT_TRUE(ask({0x00, 0x00}));
  Bytes fill = {0x37, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x0F, 0x7F, 0xFF, 0x00, 0x00, 0x01, 0x10};
  ASSERT_TRUE(ask(fill));
  // 1020 bytes of 0x10 are 2040 on the wire: more than the buffer.
  EXPECT_FALSE(ask({0x31, 0x00, 0x0F, 0x00, 0x00, 0x02, 0x00, 0xFF}));
  // 127 units of four are 508 bytes, or 1016 when doubled, which fits. The limit is on the frame
  // as sent, not on the bytes asked for.
  EXPECT_TRUE(ask({0x31, 0x00, 0x0F, 0x00, 0x00, 0x02, 0x00, 0x7F}));
  // A trace frame takes 13 bytes, so 158 of them with the status byte would make 2055, too many
  // even with nothing doubled.
  EXPECT_FALSE(ask({0x75, 0x00, 0, 0, 0, 0x00, 158}));
  EXPECT_FALSE(ask({0x99, 0x00}));
}

TEST_F(PseudoTest, DeviceServesARepeatedSequenceAgainWithoutRunningIt) {
  TransDbg dbg(nullptr, 100);
  ASSERT_EQ(dbg.Open(nullptr), 0);
  auto exchange = [&](uint8_t sequence) {
    uint8_t request[16];
    // Request 0x05 suits this test because running it changes state: it restarts the counter it
    // reports.
    const uint8_t body[] = {0x05, 0x00};
    size_t n = build_dle_frame(0, sequence, body, sizeof body, request, sizeof request);
    EXPECT_EQ(dbg.Write(request, static_cast<int>(n)), 0);
    Bytes reply;
    // The reply's length is not known here, so bytes are read one at a time until a read fails.
    for (uint8_t b; dbg.Read(&b, 1) == 0;) reply.push_back(b);
    return body_of(reply.data(), reply.size());
  };
  Bytes first = exchange(1);
  EXPECT_EQ(exchange(1), first);
  // A new sequence number does run the request. The 0 also shows that the reply served again was
  // not counted.
  EXPECT_EQ(exchange(2), (Bytes{0x00, 0x00}));
}

TEST(AddressTextTest, PrefixesAndRefusals) {
  struct Case {
    const char* text;
    std::optional<uint32_t> value;
  };
  // Without a prefix the digits are hexadecimal: "1234" is 0x1234. Reading stops at the first
  // character that is no digit, so "12G" is 0x12, but a text with no digit before it, such as "G",
  // is refused. Empty text reads as 0 and is not a refusal, while "D'0" is one.
  const Case cases[] = {
      {"00000000", 0},        {"1234", 0x1234}, {"D'100", 100},  {"0n100", 100},    {"q'17", 15},
      {"B'101", 5},           {"h'ff", 0xFF},   {"0XfF", 0xFF},  {"  12  ", 0x12},  {"", 0},
      {"G", std::nullopt},    {"0G", std::nullopt}, {"D'0", std::nullopt}, {"12G", 0x12},
  };
  for (const Case& c : cases) EXPECT_EQ(read_address_text(c.text), c.value) << '"' << c.text << '"';
}

// Answers each dialog from a queue of steps; an empty queue cancels.
class Script : public PseudoAnswers {
 public:
  // A step fills in the dialog and returns true for OK or false for cancel. Its int is kAccepted
  // when a dialog is first asked, or the code of the field that was refused when it is asked
  // again.
  template <class D>
  using Step = std::function<bool(D&, int)>;
  std::deque<Step<StatusDialog>> status_steps;
  std::deque<Step<TraceStatusDialog>> trace_status_steps;
  std::deque<Step<TraceFrameDialog>> frame_steps;
  std::deque<Step<ListCountDialog>> count_steps;
  std::deque<Step<ListEntryDialog>> entry_steps;
  std::vector<std::string> progress;

  bool status(StatusDialog& d, int r) override { return next(status_steps, d, r); }
  // Not queued: the answer is the same each time, and the reply to request 0x62 is checked against
  // these two values.
  bool two_values(TwoValueDialog& d, int) override {
    d.value1 = 0x11223344;
    d.value2 = 5;
    return true;
  }
  bool trace_status(TraceStatusDialog& d, int r) override { return next(trace_status_steps, d, r); }
  bool trace_frame(TraceFrameDialog& d, int r) override {
    // Noted before the queue is looked at, so a dialog that ends up cancelled is in the list too.
    progress.push_back(d.progress);
    return next(frame_steps, d, r);
  }
  bool list_count(ListCountDialog& d, int r) override { return next(count_steps, d, r); }
  bool list_entry(ListEntryDialog& d, int r) override {
    // The offered value is taken down before the step can change it.
    progress.push_back(d.progress + " offered " + std::to_string(d.value));
    return next(entry_steps, d, r);
  }

 private:
  template <class D>
  static bool next(std::deque<Step<D>>& q, D& d, int refused) {
    if (q.empty()) return false;
    Step<D> s = q.front();
    q.pop_front();
    return s(d, refused);
  }
};

TEST_F(PseudoTest, WithoutAProviderEveryDialogIsCancel) {
  ASSERT_TRUE(ask({0x42, 0x00}));
  EXPECT_EQ(ask({0x40, 0x00}), (Bytes{0x00, 0x80, 0x00, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ask({0x73, 0x00}), Bytes(10, 0x00));
  // A cancelled list is a status byte, a count of 0 and a zero switch, with no entries behind
  // them.
  EXPECT_EQ(ask({0x76, 0x00}), Bytes(3, 0x00));
}

TEST_F(PseudoTest, StatusDialogRefusesAnAddressUntilItReads) {
  Script s;
  install_pseudo_answers(&s);
  std::vector<int> refusals;
  // Everything but the address is acceptable. Returning true only submits the dialog: the address
  // is refused, and the next step is asked with its code.
  s.status_steps.push_back([&](StatusDialog& d, int r) {
    refusals.push_back(r);
    d.stop_kind = 1;
    d.address = "xyz";
    d.flags[0] = 0x01;
    d.flags[3] = 0x80;
    d.choice1 = 2;
    d.choice2 = 3;
    d.number1 = 7;
    d.number2 = 9;
    return true;
  });
  // Sets the address alone. The flags and choices in the reply come from the first step, so a
  // refusal must not clear what was already entered.
  s.status_steps.push_back([&](StatusDialog& d, int r) {
    refusals.push_back(r);
    d.address = "H'123456";
    return true;
  });
  ASSERT_TRUE(ask({0x43, 0x00}));
  // The byte 0x33 holds both choices, four bits each: the first as 2 + 1 and the second as 3. The
  // last three bytes are the address 0x123456.
  EXPECT_EQ(ask({0x40, 0x00}), (Bytes{0x00, 0x80, 0x00, 0x01, 0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0, 0, 0x33, 0x00,
                                      0x12, 0x34, 0x56}));
  EXPECT_EQ(refusals, (std::vector<int>{kAccepted, StatusDialog::kAddress}));
  // Stop kind 1 ended the stop-dialog mode; the numbers are kept.
  EXPECT_EQ(ask({0x40, 0x00})->at(1), 0x80);
  EXPECT_TRUE(s.status_steps.empty());
  EXPECT_EQ(ask({0x55, 0x00}), (Bytes{0, 0, 0, 0, 7, 0, 0, 0, 9}));
}

TEST_F(PseudoTest, TraceStatusKeepsItsValuesForTheNextTime) {
  Script s;
  install_pseudo_answers(&s);
  s.trace_status_steps.push_back([](TraceStatusDialog& d, int) {
    d.on = true;
    d.number = 300;
    return true;
  });
  // Finds the values of the first request, so the dialog's model outlives it. 300 went out as 01
  // 2C. Once switched off, the reply is all zeros though the number was not touched.
  s.trace_status_steps.push_back([](TraceStatusDialog& d, int) {
    EXPECT_TRUE(d.on);
    EXPECT_EQ(d.number, 300);
    d.on = false;
    return true;
  });
  EXPECT_EQ(ask({0x73, 0x00}), (Bytes{0x00, 0x01, 0x01, 0x2C, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ask({0x73, 0x00}), Bytes(10, 0x00));
  EXPECT_EQ(ask({0x62, 0x00}), (Bytes{0, 0, 0, 0x11, 0x22, 0x33, 0x44, 0, 0, 0, 0, 0, 5}));
}

TEST_F(PseudoTest, TraceFramesAfterCancelAreOneAndZeros) {
  Script s;
  install_pseudo_answers(&s);
  s.frame_steps.push_back([](TraceFrameDialog& d, int) {
    d.choice = 4;
    d.switch2 = true;
    d.address1 = "B'11";
    d.address2 = "0x10000";
    d.list1 = 5;
    d.list2 = 6;
    return true;
  });
  Bytes body = *ask({0x75, 0x00, 0, 0, 0, 0x00, 0x03});
  ASSERT_EQ(body.size(), 1u + 3 * 13);
  // The 13 bytes are the choice, two switches, two addresses of four bytes and two list choices.
  // "B'11" is 3 and "0x10000" is 00 01 00 00.
  EXPECT_EQ(Bytes(body.begin() + 1, body.begin() + 14),
            (Bytes{4, 0, 1, 0, 0, 0, 3, 0, 1, 0, 0, 5, 6}));
  Bytes cancelled = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Bytes(body.begin() + 14, body.begin() + 27), cancelled);
  EXPECT_EQ(Bytes(body.begin() + 27, body.end()), cancelled);
  // Three frames were asked for but only two dialogs shown: the cancel of the second also settles
  // the third.
  EXPECT_EQ(s.progress, (std::vector<std::string>{entry_progress_text(1, 3), entry_progress_text(2, 3)}));
}

TEST_F(PseudoTest, ListEntriesAreOfferedThePreviousValuePlusOne) {
  Script s;
  install_pseudo_answers(&s);
  s.count_steps.push_back([](ListCountDialog& d, int) {
    d.count = 4;
    d.on = true;
    return true;
  });
  auto take = [](ListEntryDialog&, int) { return true; };
  s.entry_steps.push_back(take);
  // The second entry uses up two steps, as 70000 is refused and the same entry is asked again.
  // Then 10 is taken, the third entry is offered 11, and the fourth is offered 12 and cancelled
  // because the queue is empty.
  s.entry_steps.push_back([](ListEntryDialog& d, int) {
    d.value = 70000;  // refused: above 65535
    return true;
  });
  s.entry_steps.push_back([](ListEntryDialog& d, int r) {
    EXPECT_EQ(r, ListEntryDialog::kValue);
    d.value = 10;
    return true;
  });
  s.entry_steps.push_back(take);
  Bytes body = *ask({0x76, 0x00});
  // An entry is eight bytes, the first at offset 3, with its value high byte first in the third
  // and fourth of them.
  auto value = [&](int i) { return (body[3 + 8 * i + 2] << 8) | body[3 + 8 * i + 3]; };
  ASSERT_EQ(body.size(), 3u + 4 * 8);
  EXPECT_EQ(body[1], 4);
  EXPECT_EQ(body[2], 1);
  EXPECT_EQ(value(0), 0);
  EXPECT_EQ(value(1), 10);
  EXPECT_EQ(value(2), 11);
  // The fourth entry's dialog was cancelled: 0.
  EXPECT_EQ(value(3), 0);
  EXPECT_EQ(s.progress.back(), entry_progress_text(4, 4) + " offered 12");
}

TEST(DialogExchangeTest, ValuesThatTheReplyCannotCarryAreRefused) {
  struct Case {
    const char* what;
    std::function<int()> exchange;
    int refused;
  };
  // The first choice goes out plus 1 in four bits: 15 would spill into
  // the second's.
  const Case cases[] = {
      {"choice 1 of 14", [] { StatusDialog d; d.choice1 = 14; return d.exchange(); }, kAccepted},
      {"choice 1 of 15", [] { StatusDialog d; d.choice1 = 15; return d.exchange(); }, StatusDialog::kChoice1},
      {"choice 2 of 16", [] { StatusDialog d; d.choice2 = 16; return d.exchange(); }, StatusDialog::kChoice2},
      {"stop kind 2", [] { StatusDialog d; d.stop_kind = 2; return d.exchange(); }, StatusDialog::kStopKind},
      {"list choice 256", [] { TraceFrameDialog d; d.list2 = 256; return d.exchange(); }, TraceFrameDialog::kList2},
      {"number while off", [] { TraceStatusDialog d; d.number = 70000; return d.exchange(); }, kAccepted},
  };
  // A result is the code of the refused field, or kAccepted. The number 70000 passes because the
  // trace is off and the reply then carries zeros in its place.
  for (const Case& c : cases) EXPECT_EQ(c.exchange(), c.refused) << c.what;
}

// Answers the trace-status dialog, noting the thread that asks and
// doing meanwhile what a GUI thread's event loop may do under a dialog.
class ThreadNotes : public PseudoAnswers {
 public:
  std::vector<std::thread::id> threads;
  // Runs inside the dialog, while the worker is still waiting for the answer.
  std::function<void()> meanwhile;
  bool status(StatusDialog&, int) override { return false; }
  bool two_values(TwoValueDialog&, int) override { return false; }
  bool trace_status(TraceStatusDialog& d, int) override {
    threads.push_back(std::this_thread::get_id());
    if (meanwhile) meanwhile();
    d.on = true;
    d.number = 5;
    return true;
  }
  bool trace_frame(TraceFrameDialog&, int) override { return false; }
  bool list_count(ListCountDialog&, int) override { return false; }
  bool list_entry(ListEntryDialog&, int) override { return false; }
};

class PseudoThreadTest : public transport_test::TransportTest {
 protected:
  // The base fixture is set up first and torn down last, so the provider is installed only while
  // the transport fixture is ready. `notes_` is a member and outlives both.
  void SetUp() override {
    TransportTest::SetUp();
    reset_pseudo_responder();
    install_pseudo_answers(&notes_);
  }
  void TearDown() override {
    install_pseudo_answers(nullptr);
    TransportTest::TearDown();
  }
  ThreadNotes notes_;
};

// A program's GUI thread that waits in the transport is the one thread
// that may show a window: the worker hands it the dialog.
TEST_F(PseudoThreadTest, DialogsAreAskedOnTheThreadThatWaitsForTheExchange) {
  ASSERT_EQ(TransOpenLAN("$$quirk"), 0);
  const Bytes answered = {0x00, 0x01, 0x00, 0x05, 0, 0, 0, 0, 0, 0};
  auto f = frame({0x73, 0x00});
  ASSERT_EQ(TransTransact(f.get()), 0);
  EXPECT_EQ(reply(*f), answered);
  std::thread::id sender;
  std::thread other([&] {
    sender = std::this_thread::get_id();
    auto g = frame({0x73, 0x00});
    // A failed ASSERT here returns from the lambda only, so the thread still ends and join() is
    // reached.
    ASSERT_EQ(TransSend(g.get()), 0);
    while (TransIsReplyReady() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(TransReceive(g.get()), 0);
    EXPECT_EQ(reply(*g), answered);
  });
  // After the join `sender` and the notes can be read without a lock. The thread that sent without
  // waiting is the one asked, while it polls for its reply.
  other.join();
  EXPECT_EQ(notes_.threads, (std::vector<std::thread::id>{std::this_thread::get_id(), sender}));
}

// The worker waits for the thread that answers: what that thread asks of
// the transport meanwhile is refused, not waited for for ever.
TEST_F(PseudoThreadTest, RequestsMadeWhileAnsweringADialogAreRefused) {
  ASSERT_EQ(TransOpenLAN("$$quirk"), 0);
  std::vector<int> results;
  // Called on the test's own thread, from within the TransTransact() below. The results are only
  // collected here and compared after the exchange.
  notes_.meanwhile = [&] {
    auto g = frame({0xFF, 0x00});
    results.push_back(TransTransact(g.get()));
    results.push_back(g->receive_length);
    results.push_back(TransSend(g.get()));
    results.push_back(TransReceive(g.get()));
    results.push_back(TransSetTimeout(100));
    results.push_back(TransClose());
    results.push_back(TransIsOpen());
  };
  auto f = frame({0x73, 0x00});
  ASSERT_EQ(TransTransact(f.get()), 0);
  // The refused calls, TransClose() among them, left the exchange under way untouched: its reply
  // is complete and the link was still open.
  EXPECT_EQ(reply(*f), (Bytes{0x00, 0x01, 0x00, 0x05, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(results, (std::vector<int>{kWriteFailed, 0, kWriteFailed, kReadFailed, kTimeoutRefused, kWriteFailed, 1}));
  // Once answered, the transport takes requests again.
  notes_.meanwhile = nullptr;
  auto g = frame({0xFF, 0x00});
  // The same request that was refused during the dialog now succeeds, so the dialog was the reason
  // for the refusal.
  EXPECT_EQ(TransTransact(g.get()), 0);
  EXPECT_EQ(TransClose(), 0);
}

TEST(ProgressTextTest, EntryOfCountInTheLanguageLumlangChooses) {
  // The environment of the test run may already hold a value, which would decide the first
  // expectation.
  unsetenv("LUMLANG");
  EXPECT_EQ(entry_progress_text(2, 5), "Entry 2 / 3 entries left");
  setenv("LUMLANG", "SJIS", 1);
  // The variable is looked up at each call: the same entry, 2 of 5 with 5 - 2 = 3 left, changes
  // language at once.
  EXPECT_EQ(entry_progress_text(2, 5), "2 データ目 / あと3 データ");
  unsetenv("LUMLANG");
}

}  // namespace
}  // namespace trans
