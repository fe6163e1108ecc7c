// The tools' rows of transport options against stand-in devices: their
// numbering across a reopen, retries, channel check, time-outs, frame
// formats, the serial line's set-up and the worker after a failed open.
#include <asm/termbits.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/tcp_stream.h"
#include "targets/transport/device_rs.h"
#include "targets/transport/profile.h"
#include "targets/transport/result_codes.h"
#include "targets/transport/tests/fake_fixture.h"

namespace transport_test {
namespace {

using Kind = FakeDevice::Kind;

// The parameter picks the link: each TEST_P body runs once over a pseudo-terminal and once over
// TCP, so what it expects must hold for both.
class ProfileTest : public TransportTest, public ::testing::WithParamInterface<Kind> {
 protected:
  int open(const FakeDevice& d) {
    return GetParam() == Kind::kPty ? TransOpenRS(d.address().c_str(), 115200, 1)
                                    : TransOpenLAN(d.address().c_str());
  }
  // Takes the third field of a log line: in "dle 00 00 20 21" characters 7 and 8 are the second
  // "00". The position holds only while the line begins with a three-letter format word, and
  // substr throws on a line shorter than seven characters.
  static std::string sequence_of(const std::string& line) { return line.substr(7, 2); }
};

TEST_P(ProfileTest, NumberingGoesOnAcrossAReopenOnlyWhereTheRowSaysSo) {
  // The first session's three exchanges use 00, 01 and 02. A row that goes on numbering therefore
  // shows "03" in the second session, and a row that starts again shows "00".
  const std::pair<const trans::TransProfile*, const char*> cases[] = {
      {&trans::kProfileMonload, "03"}, {&trans::kProfileWvBoot, "03"}, {&trans::kProfileLanaddr, "00"}};
  for (auto [row, want] : cases) {
    // Without this reset the numbering of one row would run into the next: after the four
    // exchanges of the first row, the second would start at 04 and reach its reopen at 07, not 03.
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
    // Three frames for three exchanges: no exchange was retried, and the close put no frame of its
    // own in the log.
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
  // The range of spoiled frames is matched to the row's number of attempts. Monload makes six:
  // with 1-6 spoiled the error comes out, with 1-5 spoiled the sixth attempt succeeds and the
  // result is 0. Lanaddr gives up after four.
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
    // The attempts all happen inside this one call. The caller sees only the final result, so the
    // number of retries has to be read from the device's log.
    EXPECT_EQ(TransTransact(frame({0x40, 0x00}).get()), c.result) << c.row->name << " " << c.faults;
    TransClose();
    EXPECT_EQ(d.stop().size(), c.frames) << c.row->name << " " << c.faults;
  }
}

// The name generator ends the test names in Pty or Tcp where the default would be an index, so a
// failure tells which link it was on.
INSTANTIATE_TEST_SUITE_P(Links, ProfileTest, ::testing::Values(Kind::kPty, Kind::kTcp),
                         [](const auto& info) { return info.param == Kind::kPty ? "Pty" : "Tcp"; });

TEST_F(TransportTest, FailedOpenEndsTheWorkerOnlyWhereTheRowSaysSo) {
  // Counted before the first open, so that a worker left behind shows up as exactly one thread
  // more.
  const int before = thread_count();
  ASSERT_EQ(trans::use_profile(trans::kProfileMonload), 0);
  EXPECT_NE(TransOpenRS("/nonexistent/tty", 9600, 1), 0);
  EXPECT_EQ(thread_count_settled(before), before);
  EXPECT_EQ(TransClose(), trans::kAlreadyOpen);  // no worker to close

  trans::reset_front_end();
  ASSERT_EQ(trans::use_profile(trans::kProfileLanaddr), 0);
  EXPECT_NE(TransOpenRS("/nonexistent/tty", 9600, 1), 0);
  // Under this row the worker outlives the failed open, which is the one extra thread. No
  // TransClose() was needed to end it in the Monload half above.
  EXPECT_EQ(thread_count(), before + 1);
}

TEST_F(TransportTest, RowsSetTheDefaultTimeoutAndTheOpenTimeout) {
  ASSERT_EQ(trans::use_profile(trans::kProfileMonload), 0);
  // Read before any open, this is the row's default. The open below replaces it with 20000, while
  // under Lanaddr the value after an open is 10000.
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
  // The byte 0x40 is not DLE, so nothing in the body is doubled and the vector's size is the
  // length that counts. One byte over the limit is refused before anything goes out: the log at
  // the end holds one frame, the one of 2148 bytes.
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
  // The thread works on `listener` and `seen` by reference. The test must not read `seen` before
  // join().
  std::thread peer([&] {
    plat::TcpStream s;
    if (listener.accept(&s, 10000, nullptr) != plat::Ready::kReady) return;
    char c;
    while (s.receive(&c, 1, 10000, nullptr).count == 1) {
      seen += c;
      if (c == '\r') s.send("#", 1, 1000, nullptr);
      // Leaving after the second byte lets join() return at once. A further receive would hold the
      // thread for up to ten seconds, as the host keeps its end open.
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
  // No further byte is due, so the next read is meant to fail. The short time-out is set only now,
  // after the answer that had to arrive.
  ASSERT_EQ(TransSetTimeout(200), 0);
  EXPECT_EQ(TransReceiveByte(&b), trans::kReadFailed);
  TransClose();
  EXPECT_EQ(seen, "A\r");
}

TEST(RsWritePieces, ByMode) {
  using trans::RsPiece;
  using trans::RsWrite;
  // Lays each piece out as offset, length, wait, so that a whole list can be compared with one
  // vector of numbers.
  auto flat = [](const std::vector<RsPiece>& pieces) {
    std::vector<int> v;
    for (const RsPiece& p : pieces) v.insert(v.end(), {p.offset, p.length, p.wait_ms});
    return v;
  };
  // 130 bytes are 64 + 64 + 2. A full piece carries a wait of 1 ms and the short last one none.
  // 128 bytes give two full pieces, both with the wait, and no empty third.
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
  // The values run from 0x20 to 0x5F and so never meet DLE (0x10): no byte is doubled, and the log
  // shows the body as it was built.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(0x20 + i % 64);
  EXPECT_EQ(TransTransact(frame(big).get()), 0);
  TransClose();
  std::vector<std::string> log = d.stop();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].substr(0, 15), "dle 00 00 20 21");
}

TEST_F(TransportTest, EachRowBuildsOnlyItsOwnFrameFormats) {
  struct Case {
    const trans::TransProfile* row;
    Kind link;
    int framing;
    int format;  // as TransSetCommFormat sets it
    fakedev::DeviceOptions device;
    const char* sent;
  };
  const Case cases[] = {
      {&trans::kProfileStandard, Kind::kTcp, 1, 1, {0, 1, 1}, "length"},
      {&trans::kProfileMonload, Kind::kTcp, 1, 1, {0, 0, 1}, "dle"},
      {&trans::kProfileLanaddr, Kind::kTcp, 1, 2, {0, 0, 1}, "dle"},
      {&trans::kProfileWvBoot, Kind::kTcp, 1, 1, {0, 1, 1}, "length"},
      // No prompt-terminated frame in the loader module: format 2 is the
      // length-prefixed one there.
      {&trans::kProfileWvBoot, Kind::kTcp, 1, 2, {0, 1, 1}, "length"},
      {&trans::kProfileWvBoot, Kind::kTcp, 1, 0, {0, 0, 1}, "dle"},
      // A hex-ASCII frame and its reply stay hex-ASCII whatever the format.
      {&trans::kProfileWvBoot, Kind::kPty, 0, 1, {0, 0, 0}, "hex"},
      {&trans::kProfileMonload, Kind::kPty, 0, 1, {0, 0, 0}, "hex"},
  };
  for (const Case& c : cases) {
    trans::reset_front_end();
    ASSERT_EQ(trans::use_profile(*c.row), 0);
    TransSetCommFormat(c.format);
    FakeDevice d(c.link, "* = 00 5A\n", "", c.device);
    ASSERT_EQ(c.link == Kind::kPty ? TransOpenRS(d.address().c_str(), 115200, c.framing)
                                   : TransOpenLAN(d.address().c_str()),
              0);
    auto f = frame({0x40, 0x00});
    EXPECT_EQ(TransTransact(f.get()), 0) << c.row->name << " format " << c.format;
    // The script's "00 5A" must come back as the same two bytes in each format, so the reply's
    // decoding is checked along with the request's framing.
    EXPECT_EQ(reply(*f), (std::vector<uint8_t>{0x00, 0x5A})) << c.row->name << " format " << c.format;
    TransClose();
    std::vector<std::string> log = d.stop();
    ASSERT_EQ(log.size(), 1u) << c.row->name << " format " << c.format;
    EXPECT_EQ(log[0].substr(0, log[0].find(' ')), c.sent) << c.row->name << " format " << c.format;
  }
}

// A peer that answers every frame with the start of a reply and nothing
// more.
TEST_F(TransportTest, LoaderRowsKeepTheDeviceTimeoutWithinAReply) {
  plat::TcpListener listener;
  ASSERT_TRUE(listener.listen_loopback(0));
  std::thread peer([&] {
    plat::TcpStream s;
    if (listener.accept(&s, 10000, nullptr) != plat::Ready::kReady) return;
    uint8_t buffer[256];
    const uint8_t start[] = {0x10, 0x02, 0x00};
    for (;;) {
      plat::IoResult r = s.receive(buffer, sizeof buffer, 10000, nullptr);
      if (!r.ok() || r.count == 0) return;
      // DLE ETX (10 03) marks the end of a request, so each attempt gets one unfinished reply.
      // Writing the bound as i + 1 < count keeps buffer[i + 1] within what was received.
      for (size_t i = 0; i + 1 < r.count; ++i)
        if (buffer[i] == 0x10 && buffer[i + 1] == 0x03) s.send(start, sizeof start, 1000, nullptr);
    }
  });
  ASSERT_EQ(trans::use_profile(trans::kProfileMonload), 0);
  ASSERT_EQ(TransOpenLAN(("127.0.0.1:" + std::to_string(listener.port())).c_str()), 0);
  ASSERT_EQ(TransSetTimeout(100), 0);
  // The clock starts after the open, so only the exchange is measured: about 600 ms for six
  // attempts, where 25 seconds each would make 150.
  long long start = plat::monotonic_ms();
  // Six attempts of a tenth of a second each, not of 25 seconds.
  EXPECT_EQ(TransTransact(frame({0x40, 0x00}).get()), trans::kReadFailed);
  EXPECT_LT(plat::monotonic_ms() - start, kPromptlyMs);
  // The peer sits in receive() until the link closes. Joining before the close would wait out its
  // ten seconds.
  TransClose();
  peer.join();
}

// The pseudo-terminal's settings are the line's: the master reads what
// the transport set on its end.
TEST_F(TransportTest, LoaderRowsOpenTheLineWithRtsCtsTheirSpeedsAndFlowCharacters) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  // The slave end cannot be opened until grantpt() and unlockpt() have been called on the master.
  grantpt(master);
  unlockpt(master);
  std::string slave = ptsname(master);
  struct Case {
    const trans::TransProfile* row;
    int baud;
    bool rts_cts;
    uint8_t xon, xoff;  // 0x01 and 0x02 are the line's own
  };
  const Case cases[] = {
      {&trans::kProfileStandard, 9600, false, 0x11, 0x13},
      {&trans::kProfileMonload, 1200, true, 0x01, 0x02},
      {&trans::kProfileWvBoot, 2400, true, 0x11, 0x13},
      {&trans::kProfileLanaddr, 1200, true, 0x01, 0x02},
  };
  for (const Case& c : cases) {
    termios2 t{};
    ASSERT_EQ(ioctl(master, TCGETS2, &t), 0);
    // Planted anew for each row, as the settings stay with the terminal while the master is open.
    // Otherwise Monload, which leaves the characters alone, would show the 0x11 and 0x13 that the
    // standard row set before it.
    t.c_cc[VSTART] = 0x01;
    t.c_cc[VSTOP] = 0x02;
    ASSERT_EQ(ioctl(master, TCSETS2, &t), 0);
    trans::reset_front_end();
    ASSERT_EQ(trans::use_profile(*c.row), 0);
    ASSERT_EQ(TransOpenRS(slave.c_str(), c.baud, 1), 0) << c.row->name;
    ASSERT_EQ(ioctl(master, TCGETS2, &t), 0);
    EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.rts_cts) << c.row->name;
    // With termios2 the speed is the plain number of bauds, not a B1200-style code, so it compares
    // directly with the case's value.
    EXPECT_EQ(t.c_ospeed, static_cast<speed_t>(c.baud)) << c.row->name;
    EXPECT_EQ(t.c_cc[VSTART], c.xon) << c.row->name;
    EXPECT_EQ(t.c_cc[VSTOP], c.xoff) << c.row->name;
    TransClose();
  }
  // No use_profile() follows: the reset alone brings back the standard row. The same line at 1200
  // opened under Lanaddr just before, so the refusal comes from the row.
  trans::reset_front_end();
  EXPECT_EQ(TransOpenRS(slave.c_str(), 1200, 1), trans::kOpenFailed) << "the standard row has no 1200";
  close(master);
}

}  // namespace
}  // namespace transport_test
