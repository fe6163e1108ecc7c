// The worker against stand-in devices over the pseudo-terminal and TCP:
// numbering, retries, repeated replies, send-only exchanges and closes
// that a stalled peer cannot hold up.
#include <chrono>
#include <string>
#include <thread>

#include "platform/clock.h"
#include "targets/transport/tests/fake_fixture.h"
#include "targets/transport/result_codes.h"

namespace transport_test {
namespace {

using Kind = FakeDevice::Kind;

// Every TEST_P below runs once for each Kind listed in the instantiation, so an expectation here
// has to hold over the serial path and over TCP alike.
class WorkerTest : public TransportTest, public ::testing::WithParamInterface<Kind> {
 protected:
  // Hands back the transport's own result code rather than asserting, so a test can also expect an
  // open to be refused.
  int open(const FakeDevice& d) {
    return GetParam() == Kind::kPty ? TransOpenRS(d.address().c_str(), 115200, 1)
                                    : TransOpenLAN(d.address().c_str());
  }
};

TEST_P(WorkerTest, FailedChecksWriteTheFrameFourTimesThenTheNextNumber) {
  // The fault script covers writes 1 to 4, so the first exchange uses up its attempts on bad
  // replies and the fifth write is the first one answered properly.
  FakeDevice d(GetParam(), "", "1-4 badcheck\n");
  ASSERT_EQ(open(d), 0);
  auto f = frame({0x02, 0x00});
  EXPECT_EQ(TransTransact(f.get()), trans::kCheckError);
  // A failed exchange must leave no reply length behind, or a caller could take stale bytes for a
  // reply.
  EXPECT_EQ(f->receive_length, 0);
  f = frame({0x02, 0x00});
  EXPECT_EQ(TransTransact(f.get()), 0);
  TransClose();
  // The third field is the sequence number. The four attempts of one exchange share 00, and the
  // failed exchange still uses its number up, so the next frame goes out as 01.
  EXPECT_EQ(d.stop(), (std::vector<std::string>{"dle 00 00 02 00", "dle 00 00 02 00", "dle 00 00 02 00",
                                                "dle 00 00 02 00", "dle 00 01 02 00"}));
}

TEST_P(WorkerTest, SequenceNumberWrapsFrom255To0) {
  FakeDevice d(GetParam(), "* = 00 01\n");
  ASSERT_EQ(open(d), 0);
  // Exchanges 0 to 255 use up the numbers 00 to FF, and the 257th shows the step back to 00.
  for (int i = 0; i < 257; ++i) {
    auto f = frame({0x40, 0x00});
    ASSERT_EQ(TransTransact(f.get()), 0) << "exchange " << i;
  }
  TransClose();
  std::vector<std::string> log = d.stop();
  ASSERT_EQ(log.size(), 257u);
  EXPECT_EQ(log[255], "dle 00 FF 40 00");
  EXPECT_EQ(log[256], "dle 00 00 40 00");
}

TEST_P(WorkerTest, WrongSequenceAndNakAreRetried) {
  // Write 1 is answered with a wrong number and write 2 with a NAK. The third is answered
  // normally, so the caller sees success and the log holds three writes.
  FakeDevice d(GetParam(), "* = 00 09\n", "1 wrongseq\n2 nak\n");
  ASSERT_EQ(open(d), 0);
  auto f = frame({0x40, 0x00});
  EXPECT_EQ(TransTransact(f.get()), 0);
  EXPECT_EQ(reply(*f), (std::vector<uint8_t>{0x00, 0x09}));
  TransClose();
  EXPECT_EQ(d.stop().size(), 3u);
}

TEST_P(WorkerTest, OpenWhileOpenAnswers21AndKeepsTheDevice) {
  FakeDevice d(GetParam());
  ASSERT_EQ(open(d), 0);
  EXPECT_EQ(open(d), trans::kAlreadyOpen);
  // An exchange after the refused second open proves that the first device is still attached and
  // working.
  auto f = frame({0x40, 0x00});
  EXPECT_EQ(TransTransact(f.get()), 0);
}

TEST_P(WorkerTest, SendOnlyReadsOnUntilAbort) {
  FakeDevice d(GetParam(), "", "1 drop\n");
  // With a time-out of 50 ms, the 400 ms sleep below spans about eight time-outs.
  TransSetTimeout(50);
  ASSERT_EQ(open(d), 0);
  auto f = frame({0x41, 0x00});
  ASSERT_EQ(TransSend(f.get()), 0);
  // Many time-outs pass, and the worker still waits for the reply.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_EQ(TransIsReplyReady(), 0);
  long long start = plat::monotonic_ms();
  TransAbort();
  // The 5000 ms bound ends the loop even if the abort never shows, so a failure is reported by the
  // expectation below instead of hanging the run.
  while (TransIsReplyReady() == 0 && plat::monotonic_ms() - start < 5000)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_LT(plat::monotonic_ms() - start, kPromptlyMs);
  // The aborted exchange still has to be collected: the abort makes it ready, and the receive then
  // delivers the failure.
  EXPECT_EQ(TransReceive(f.get()), trans::kReadFailed);
  // The transport is free again, and the device was written once.
  auto g = frame({0x40, 0x00});
  EXPECT_EQ(TransTransact(g.get()), 0);
  TransClose();
  // One write belongs to the send-only frame and one to the exchange after it, so the passing
  // time-outs caused no repeat.
  EXPECT_EQ(d.stop().size(), 2u);
}

TEST_P(WorkerTest, SendReplyIsReadyOnceAndReceived) {
  FakeDevice d(GetParam(), "* = 00 5A\n");
  ASSERT_EQ(open(d), 0);
  auto f = frame({0x41, 0x00});
  ASSERT_EQ(TransSend(f.get()), 0);
  long long start = plat::monotonic_ms();
  while (TransIsReplyReady() == 0 && plat::monotonic_ms() - start < 5000)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The call that ended the loop consumed the ready state, so asking again gives 0, yet the reply
  // itself can still be received.
  EXPECT_EQ(TransIsReplyReady(), 0) << "a reply is ready once";
  EXPECT_EQ(TransReceive(f.get()), 0);
  EXPECT_EQ(reply(*f), (std::vector<uint8_t>{0x00, 0x5A}));
}

TEST_P(WorkerTest, ReceiveFromAnotherThreadEndsTheReservation) {
  FakeDevice d(GetParam(), "* = 00 5A\n");
  ASSERT_EQ(open(d), 0);
  auto f = frame({0x41, 0x00});
  ASSERT_EQ(TransSend(f.get()), 0);
  // The main thread sent the frame and this one receives it, so the reservation must not depend on
  // which thread ends it. The lambda uses f by reference, which is sound because the join comes
  // before f goes out of scope.
  std::thread other([&] {
    while (TransIsReplyReady() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(TransReceive(f.get()), 0);
  });
  // Waits for the reservation as for the lock, then goes through.
  auto g = frame({0x40, 0x00});
  EXPECT_EQ(TransTransact(g.get()), 0);
  other.join();
}

TEST_P(WorkerTest, StalledPeerNeverKeepsCloseWaiting) {
  FakeDevice d(GetParam(), "", "* drop\n");
  ASSERT_EQ(open(d), 0);
  // A send-only exchange that waits for ever...
  auto f = frame({0x41, 0x00});
  ASSERT_EQ(TransSend(f.get()), 0);
  long long start = plat::monotonic_ms();
  EXPECT_EQ(TransClose(), 0);
  EXPECT_LT(plat::monotonic_ms() - start, kPromptlyMs);
}

TEST_P(WorkerTest, StalledExchangeOfAnotherThreadNeverKeepsCloseWaiting) {
  FakeDevice d(GetParam(), "", "* drop\n");
  ASSERT_EQ(open(d), 0);
  // ...and an exchange of another thread in its 25-second waits.
  std::thread other([&] {
    // The frame lives in the thread that waits on it. Which error the close produces is left open;
    // it just must not be success.
    auto f = frame({0x40, 0x00});
    EXPECT_NE(TransTransact(f.get()), 0);
  });
  // Gives the other thread time to get into its exchange. If the close came first, the exchange
  // would find no open device and the test would show nothing about a stalled wait.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  long long start = plat::monotonic_ms();
  EXPECT_EQ(TransClose(), 0);
  // Joining before the clock is read makes the limit cover the release of the blocked thread as
  // well as the close.
  other.join();
  EXPECT_LT(plat::monotonic_ms() - start, kPromptlyMs);
}

INSTANTIATE_TEST_SUITE_P(Links, WorkerTest, ::testing::Values(Kind::kPty, Kind::kTcp),
                         [](const auto& info) { return info.param == Kind::kPty ? "Pty" : "Tcp"; });

TEST_F(TransportTest, OldSequenceReplyIsReadPastWithoutANewWrite) {
  // The second exchange first meets a reply with an old number. Unlike the wrong number in the
  // retry test above, it must lead to no further write: two exchanges, two log entries, and the
  // reply 00 02.
  FakeDevice d(FakeDevice::Kind::kTcp, "40 = 00 01\n40 = 00 02\n", "2 oldseq\n");
  ASSERT_EQ(TransOpenLAN(d.address().c_str()), 0);
  auto f = frame({0x40, 0x00});
  ASSERT_EQ(TransTransact(f.get()), 0);
  f = frame({0x40, 0x00});
  ASSERT_EQ(TransTransact(f.get()), 0);
  EXPECT_EQ(reply(*f), (std::vector<uint8_t>{0x00, 0x02}));
  TransClose();
  EXPECT_EQ(d.stop().size(), 2u);
}

TEST_F(TransportTest, DeviceNameIsKeptAsItsFirst64Characters) {
  // Six characters over the limit, so the kept name must be exactly the first 64.
  std::string name(70, 'h');
  EXPECT_EQ(TransOpenLAN(name.c_str()), trans::kHostNotFound);
  ASSERT_NE(TransGetDeviceName(), nullptr);
  EXPECT_EQ(std::string(TransGetDeviceName()), name.substr(0, 64));
  // The open failed: the worker runs without a device until the close.
  EXPECT_EQ(TransClose(), trans::kNoDevice);
  EXPECT_EQ(TransGetDeviceName(), nullptr);
}

TEST_F(TransportTest, ProtocolOneRefusalIs33) {
  fakedev::DeviceOptions modes;
  modes.protocol = 1;
  FakeDevice d(FakeDevice::Kind::kTcp, "", "* refuse\n", modes);
  // Both ends have to speak protocol 1: the options set it for the device, this call for the
  // transport.
  TransSetProtocol(1);
  ASSERT_EQ(TransOpenLAN(d.address().c_str()), 0);
  auto f = frame({0x40, 0x00});
  EXPECT_EQ(TransTransact(f.get()), trans::kNak);
}

}  // namespace
}  // namespace transport_test
