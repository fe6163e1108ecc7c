// The waits of an exchange on a peer that does not answer as it should:
// each ends within its bound with one repeat of the request at most where
// repeats cannot help, a time-out no caller should set is refused, and the
// process's abort flag (SIGINT, SIGTERM) ends a wait within a second.
#include <atomic>
#include <csignal>
#include <thread>

#include "platform/clock.h"
#include "platform/signals.h"
#include "targets/transport/profile.h"
#include "targets/transport/result_codes.h"
#include "targets/transport/tests/fake_fixture.h"
#include "targets/transport/worker.h"

namespace transport_test {
namespace {

using Kind = FakeDevice::Kind;

volatile std::sig_atomic_t g_abort = 0;

class BoundedWaits : public TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    plat::SignalSetup signals;
    signals.abort_flag = &g_abort;
    plat::install_signals(signals);
    g_abort = 0;
  }
  void TearDown() override {
    g_abort = 0;
    TransportTest::TearDown();
  }
  // The loader's row, whose frames are bound by the device's time-out
  // alone, with a short one: its repeats cost what the standard row's
  // 25-second reply bound would.
  int open_loader_row(const FakeDevice& d, int timeout_ms) {
    trans::use_profile(trans::kProfileMonload);
    if (int r = TransOpenLAN(d.address().c_str())) return r;
    return TransSetTimeout(timeout_ms);
  }
  static long long elapsed(long long since) { return plat::monotonic_ms() - since; }
};

struct PeerFault {
  const char* scenario;
  int result;
  size_t writes;  // of the one request
  int timeout_ms;
  long long within_ms;
};

// A peer that stays silent, stops in the middle of a frame or sends
// bytes that start none costs one time-out of the exchange, not one a
// repeat; one that sends more than a frame can hold is refused at once.
// The flood's refusal comes once a frame's worth is read, which a loaded
// machine may take longer than a short time-out to do: its time-out is
// long, so that only the refusal ends it in time.
TEST_F(BoundedWaits, EachFaultEndsWithinOneBound) {
  // The row would write a silent peer's request six times, 300 ms each.
  const PeerFault faults[] = {
      {"* drop\n", trans::kReadFailed, 1, 300, 1200},
      {"* halfframe\n", trans::kReadFailed, 1, 300, 1200},
      {"* endless\n", trans::kFrameFormat, 1, kPromptlyMs, kPromptlyMs},
      {"* noise\n", trans::kFrameFormat, 1, kPromptlyMs, kPromptlyMs},
  };
  for (const PeerFault& f : faults) {
    SCOPED_TRACE(f.scenario);
    FakeDevice d(Kind::kTcp, "", f.scenario);
    ASSERT_EQ(open_loader_row(d, f.timeout_ms), 0);
    auto frame = this->frame({0x40, 0x00});
    const long long start = plat::monotonic_ms();
    EXPECT_EQ(TransTransact(frame.get()), f.result);
    EXPECT_LT(elapsed(start), f.within_ms);
    TransClose();
    EXPECT_EQ(d.stop().size(), f.writes);
    trans::reset_front_end();
  }
}

TEST_F(BoundedWaits, QuickRefusalsAreStillRepeated) {
  FakeDevice d(Kind::kTcp, "", "1-3 badcheck\n");
  ASSERT_EQ(open_loader_row(d, 300), 0);
  auto f = frame({0x40, 0x00});
  EXPECT_EQ(TransTransact(f.get()), 0);
  TransClose();
  EXPECT_EQ(d.stop().size(), 4u);
}

TEST_F(BoundedWaits, TimeOutsNoCallerMeantAreRefused) {
  for (int ms : {-5, -1, 0, trans::kTimeoutMaxMs + 1}) {
    EXPECT_EQ(TransSetTimeout(ms), trans::kTimeoutRefused) << ms;
    EXPECT_EQ(TransGetTimeout(), 25000) << ms;
  }
  FakeDevice d(Kind::kTcp);
  ASSERT_EQ(TransOpenLAN(d.address().c_str()), 0);
  EXPECT_EQ(TransSetTimeout(-5), trans::kTimeoutRefused);
  EXPECT_EQ(TransSetTimeout(trans::kTimeoutMaxMs), 0);
  EXPECT_EQ(TransGetTimeout(), trans::kTimeoutMaxMs);
}

TEST_F(BoundedWaits, AbortFlagEndsAWaitWithinASecondAndNoExchangeFollows) {
  FakeDevice d(Kind::kTcp, "", "1 drop\n");
  ASSERT_EQ(TransOpenLAN(d.address().c_str()), 0);
  std::thread interrupt([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    g_abort = 1;
  });
  auto f = frame({0x40, 0x00});
  const long long start = plat::monotonic_ms();
  EXPECT_EQ(TransTransact(f.get()), trans::kReadFailed);
  interrupt.join();
  EXPECT_LT(elapsed(start), 1200);
  // The peer did not answer in time: while the flag is up nothing more is
  // sent to it, so that ending the session costs no further wait.
  const long long again = plat::monotonic_ms();
  EXPECT_EQ(TransTransact(f.get()), trans::kReadFailed);
  EXPECT_LT(elapsed(again), 200);
  // Once the flag is down, the link serves again.
  g_abort = 0;
  EXPECT_EQ(TransTransact(f.get()), 0);
  TransClose();
  EXPECT_EQ(d.stop().size(), 2u);
}

TEST_F(BoundedWaits, ExchangeBegunUnderTheAbortFlagHasItsGrace) {
  // A peer that answers is still told to stop: the exchange goes through.
  FakeDevice answering(Kind::kTcp, "* = 00 09\n");
  ASSERT_EQ(TransOpenLAN(answering.address().c_str()), 0);
  g_abort = 1;
  auto f = frame({0x43, 0x00});
  EXPECT_EQ(TransTransact(f.get()), 0);
  EXPECT_EQ(reply(*f), (std::vector<uint8_t>{0x00, 0x09}));
  TransClose();
  g_abort = 0;
  // One that does not answer ends with the grace, written once.
  FakeDevice silent(Kind::kTcp, "", "* drop\n");
  ASSERT_EQ(TransOpenLAN(silent.address().c_str()), 0);
  g_abort = 1;
  const long long start = plat::monotonic_ms();
  EXPECT_EQ(TransTransact(f.get()), trans::kReadFailed);
  EXPECT_LT(elapsed(start), trans::kAbortGraceMs + 700);
  TransClose();
  EXPECT_EQ(silent.stop().size(), 1u);
}

TEST_F(BoundedWaits, NoOpenStartsWhileTheAbortFlagIsUp) {
  FakeDevice d(Kind::kTcp);
  g_abort = 1;
  EXPECT_EQ(TransOpenLAN(d.address().c_str()), trans::kOpenFailed);
}

}  // namespace
}  // namespace transport_test
