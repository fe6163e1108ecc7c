// The tools' rows of transport options against stand-in devices: their
// numbering across a reopen, retries, channel check, time-outs and the
// worker after a failed open.
#include <string>
#include <vector>

#include "platform/tcp_stream.h"
#include "targets/transport/device_rs.h"
#include "targets/transport/profile.h"
#include "targets/transport/result_codes.h"
#include "targets/transport/tests/fake_fixture.h"

namespace transport_test {
namespace {

using Kind = FakeDevice::Kind;

class ProfileTest : public TransportTest, public ::testing::WithParamInterface<Kind> {
 protected:
  int open(const FakeDevice& d) {
    return GetParam() == Kind::kPty ? TransOpenRS(d.address().c_str(), 115200, 1)
                                    : TransOpenLAN(d.address().c_str());
  }
  static std::string sequence_of(const std::string& line) { return line.substr(7, 2); }
};

TEST_P(ProfileTest, NumberingGoesOnAcrossAReopenOnlyWhereTheRowSaysSo) {
  const std::pair<const trans::TransProfile*, const char*> cases[] = {
      {&trans::kProfileMonload, "03"}, {&trans::kProfileWvBoot, "03"}, {&trans::kProfileLanaddr, "00"}};
  for (auto [row, want] : cases) {
    trans::reset_front_end();
    ASSERT_EQ(trans::use_profile(*row), 0);
    // A stand-in serves one session: the reopen meets a second one.
    FakeDevice first(GetParam(), "* = 00\n"), second(GetParam(), "* = 00\n");
    ASSERT_EQ(open(first), 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(TransTransact(frame({0x40, 0x00}).get()), 0);
    ASSERT_EQ(TransClose(), 0);
    ASSERT_EQ(open(second), 0);
    ASSERT_EQ(TransTransact(frame({0x40, 0x00}).get()), 0);
    TransClose();
    EXPECT_EQ(first.stop().size(), 3u);
    std::vector<std::string> log = second.stop();
    ASSERT_EQ(log.size(), 1u) << row->name;
    EXPECT_EQ(sequence_of(log[0]), want) << row->name;
  }
}

TEST_P(ProfileTest, RetriesAndChannelCheckFollowTheRow) {
  struct Case {
    const trans::TransProfile* row;
    const char* faults;
    int result;
    size_t frames;
  };
  const Case cases[] = {
      {&trans::kProfileLanaddr, "1-4 badcheck\n", trans::kCheckError, 4},
      {&trans::kProfileMonload, "1-6 badcheck\n", trans::kCheckError, 6},
      {&trans::kProfileMonload, "1-5 badcheck\n", 0, 6},
      {&trans::kProfileMonload, "1-6 wrongchannel\n", trans::kWrongChannel, 6},
      {&trans::kProfileLanaddr, "1-4 wrongchannel\n", trans::kWrongChannel, 4},
      // The standard transport reads past a binary reply's channel.
      {&trans::kProfileStandard, "1 wrongchannel\n", 0, 1},
  };
  for (const Case& c : cases) {
    trans::reset_front_end();
    ASSERT_EQ(trans::use_profile(*c.row), 0);
    FakeDevice d(GetParam(), "* = 00\n", c.faults);
    ASSERT_EQ(open(d), 0);
    EXPECT_EQ(TransTransact(frame({0x40, 0x00}).get()), c.result) << c.row->name << " " << c.faults;
    TransClose();
    EXPECT_EQ(d.stop().size(), c.frames) << c.row->name << " " << c.faults;
  }
}

INSTANTIATE_TEST_SUITE_P(Links, ProfileTest, ::testing::Values(Kind::kPty, Kind::kTcp),
                         [](const auto& info) { return info.param == Kind::kPty ? "Pty" : "Tcp"; });

TEST_F(TransportTest, FailedOpenEndsTheWorkerOnlyWhereTheRowSaysSo) {
  const int before = thread_count();
  ASSERT_EQ(trans::use_profile(trans::kProfileMonload), 0);
  EXPECT_NE(TransOpenRS("/nonexistent/tty", 9600, 1), 0);
  EXPECT_EQ(thread_count(), before);
  EXPECT_EQ(TransClose(), trans::kAlreadyOpen);  // no worker to close

  trans::reset_front_end();
  ASSERT_EQ(trans::use_profile(trans::kProfileLanaddr), 0);
  EXPECT_NE(TransOpenRS("/nonexistent/tty", 9600, 1), 0);
  EXPECT_EQ(thread_count(), before + 1);
}

TEST_F(TransportTest, RowsSetTheDefaultTimeoutAndTheOpenTimeout) {
  ASSERT_EQ(trans::use_profile(trans::kProfileMonload), 0);
  EXPECT_EQ(TransGetTimeout(), 10000);
  FakeDevice d(Kind::kTcp, "* = 00\n");
  ASSERT_EQ(TransOpenLAN(d.address().c_str()), 0);
  EXPECT_EQ(TransGetTimeout(), 20000);
  // Not while a worker runs.
  EXPECT_EQ(trans::use_profile(trans::kProfileLanaddr), trans::kAlreadyOpen);
  TransClose();

  trans::reset_front_end();
  ASSERT_EQ(trans::use_profile(trans::kProfileLanaddr), 0);
  ASSERT_EQ(TransOpenLAN(d.address().c_str()), 0);
  EXPECT_EQ(TransGetTimeout(), 10000);
}

TEST_F(TransportTest, LanaddrFramesHoldAtMost2148Bytes) {
  ASSERT_EQ(trans::use_profile(trans::kProfileLanaddr), 0);
  FakeDevice d(Kind::kTcp, "* = 00 01\n");
  ASSERT_EQ(TransOpenLAN(d.address().c_str()), 0);
  EXPECT_NE(TransTransact(frame(std::vector<uint8_t>(2149, 0x40)).get()), 0);
  auto ok = frame(std::vector<uint8_t>(2148, 0x40));
  EXPECT_EQ(TransTransact(ok.get()), 0);
  TransClose();
  EXPECT_EQ(d.stop().size(), 1u);
}

// A text monitor: answers each carriage return with "#".
TEST_F(TransportTest, LanaddrSendsAndReceivesSingleBytes) {
  plat::TcpListener listener;
  ASSERT_TRUE(listener.listen_loopback(0));
  std::string seen;
  std::thread peer([&] {
    plat::TcpStream s;
    if (listener.accept(&s, 10000, nullptr) != plat::Ready::kReady) return;
    char c;
    while (s.receive(&c, 1, 10000, nullptr).count == 1) {
      seen += c;
      if (c == '\r') s.send("#", 1, 1000, nullptr);
      if (seen.size() == 2) break;
    }
  });
  uint8_t b = 0;
  EXPECT_EQ(TransSendByte('x'), trans::kNoDevice);  // no worker
  ASSERT_EQ(trans::use_profile(trans::kProfileLanaddr), 0);
  ASSERT_EQ(TransOpenLAN(("127.0.0.1:" + std::to_string(listener.port())).c_str()), 0);
  EXPECT_EQ(TransSendByte('A'), 0);
  EXPECT_EQ(TransSendByte('\r'), 0);
  EXPECT_EQ(TransReceiveByte(&b), 0);
  EXPECT_EQ(b, '#');
  peer.join();
  ASSERT_EQ(TransSetTimeout(200), 0);
  EXPECT_EQ(TransReceiveByte(&b), trans::kReadFailed);
  TransClose();
  EXPECT_EQ(seen, "A\r");
}

TEST(RsWritePieces, ByMode) {
  using trans::RsPiece;
  using trans::RsWrite;
  auto flat = [](const std::vector<RsPiece>& pieces) {
    std::vector<int> v;
    for (const RsPiece& p : pieces) v.insert(v.end(), {p.offset, p.length, p.wait_ms});
    return v;
  };
  EXPECT_EQ(flat(trans::rs_write_pieces(RsWrite::kPieces64, 130)), (std::vector<int>{0, 64, 1, 64, 64, 1, 128, 2, 0}));
  EXPECT_EQ(flat(trans::rs_write_pieces(RsWrite::kPieces64, 128)), (std::vector<int>{0, 64, 1, 64, 64, 1}));
  EXPECT_EQ(flat(trans::rs_write_pieces(RsWrite::kPieces64, 5)), (std::vector<int>{0, 5, 0}));
  EXPECT_EQ(flat(trans::rs_write_pieces(RsWrite::kWait100, 130)), (std::vector<int>{0, 130, 100}));
  EXPECT_EQ(flat(trans::rs_write_pieces(RsWrite::kBlock, 130)), (std::vector<int>{0, 130, 0}));
}

TEST_F(TransportTest, MonloadFrameOverThePtyArrivesWholeInPieces) {
  ASSERT_EQ(trans::use_profile(trans::kProfileMonload), 0);
  FakeDevice d(Kind::kPty, "* = 00\n");
  ASSERT_EQ(TransOpenRS(d.address().c_str(), 115200, 1), 0);
  std::vector<uint8_t> big(200);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(0x20 + i % 64);
  EXPECT_EQ(TransTransact(frame(big).get()), 0);
  TransClose();
  std::vector<std::string> log = d.stop();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].substr(0, 15), "dle 00 00 20 21");
}

}  // namespace
}  // namespace transport_test
