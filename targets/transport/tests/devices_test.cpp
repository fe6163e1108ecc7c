// The devices on their own: the serial speeds, a silent line, the LAN
// read buffer, the USB module's link check, and the pseudo-device's
// answers and dialogs.
#include <asm/termbits.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/usb_device.h"
#include "platform/tcp_stream.h"
#include "targets/transport/device_lan.h"
#include "targets/transport/device_rs.h"
#include "targets/transport/device_usb.h"
#include "targets/transport/profile.h"
#include "targets/transport/tests/fake_fixture.h"

namespace transport_test {
namespace {

TEST(RsSpeedTest, TheTableOfSpeeds) {
  struct Case {
    int asked, opened;
  };
  for (Case c : {Case{0, 9600}, {4800, 4800}, {56000, 56000}, {128000, 128000}, {256000, 256000},
                 {1200, 0}, {2400, 0}, {300, 0}, {-1, 0}, {115201, 0}})
    EXPECT_EQ(trans::rs_open_speed(c.asked), c.opened) << c.asked;
}

TEST_F(TransportTest, Baud0OpensAt9600And2400IsRefused) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  grantpt(master);
  unlockpt(master);
  std::string slave = ptsname(master);
  EXPECT_EQ(TransOpenRS(slave.c_str(), 2400, 1), trans::kOpenFailed);
  ASSERT_EQ(TransOpenRS(slave.c_str(), 0, 1), 0);
  termios2 t{};
  ioctl(master, TCGETS2, &t);
  EXPECT_EQ(t.c_ospeed, 9600u);
  EXPECT_EQ(TransDevSetRts(), -1) << "a pseudo-terminal has no RTS line";
  TransClose();
  close(master);
}

TEST_F(TransportTest, SilentLineAnswers17AfterTheTimeout) {
  FakeDevice d(FakeDevice::Kind::kPty, "", "* drop\n");
  ASSERT_EQ(TransOpenRS(d.address().c_str(), 0, 1), 0);
  ASSERT_EQ(TransSetTimeout(150), 0);
  long long start = plat::monotonic_ms();
  auto f = frame({0x01, 0x00});
  EXPECT_EQ(TransTransact(f.get()), trans::kReadFailed);
  long long took = plat::monotonic_ms() - start;
  // Four waits of the time-out, with the resets between them.
  EXPECT_GE(took, 4 * 150);
  EXPECT_LT(took, 4 * 150 + 3 * 600 + kPromptlyMs);
}

TEST(LanDeviceTest, WriteDropsTheUnreadBytesOfTheLastReply) {
  plat::TcpListener listener;
  ASSERT_TRUE(listener.listen_loopback(0));
  std::string host = "127.0.0.1:" + std::to_string(listener.port());
  TransOpenRequest r{};
  r.device_type = kTransDeviceLan;
  r.name = host.c_str();
  trans::TransLan lan(nullptr, 2000);
  plat::TcpStream peer;
  std::thread accept([&] { listener.accept(&peer, 2000, nullptr); });
  ASSERT_EQ(lan.Open(&r), 0);
  accept.join();
  ASSERT_TRUE(peer.send("ABCD", 4, 1000, nullptr).ok());
  uint8_t b = 0;
  ASSERT_EQ(lan.Read(&b, 1), 0);
  EXPECT_EQ(b, 'A');
  ASSERT_EQ(lan.Write("q", 1), 0);
  char got;
  ASSERT_TRUE(peer.receive(&got, 1, 1000, nullptr).ok());
  ASSERT_TRUE(peer.send("XY", 2, 1000, nullptr).ok());
  ASSERT_EQ(lan.Read(&b, 1), 0);
  EXPECT_EQ(b, 'X');
  // The peer's close is a failed read, at once.
  peer.close();
  ASSERT_EQ(lan.Read(&b, 1), 0);
  EXPECT_EQ(lan.Read(&b, 1), trans::kReadFailed);
  EXPECT_EQ(lan.Close(), 0);
  EXPECT_EQ(lan.Close(), trans::kAlreadyOpen);
}

// A loader's row reads exactly one byte a call: what the last reply left
// stays in the socket for the next read.
TEST(LanDeviceTest, LoaderRowsReadOneByteWithoutAReadAhead) {
  plat::TcpListener listener;
  ASSERT_TRUE(listener.listen_loopback(0));
  std::string host = "127.0.0.1:" + std::to_string(listener.port());
  TransOpenRequest r{};
  r.device_type = kTransDeviceLan;
  r.name = host.c_str();
  trans::TransLan lan(nullptr, 2000);
  lan.follow(trans::kProfileMonload);
  plat::TcpStream peer;
  std::thread accept([&] { listener.accept(&peer, 2000, nullptr); });
  ASSERT_EQ(lan.Open(&r), 0);
  accept.join();
  ASSERT_TRUE(peer.send("ABCD", 4, 1000, nullptr).ok());
  uint8_t b = 0;
  ASSERT_EQ(lan.Read(&b, 1), 0);
  EXPECT_EQ(b, 'A');
  ASSERT_EQ(lan.Write("q", 1), 0);
  ASSERT_EQ(lan.Read(&b, 1), 0);
  EXPECT_EQ(b, 'B');
  EXPECT_EQ(lan.Close(), 0);
}

TEST(LanDeviceTest, OpenFailuresByStep) {
  trans::TransLan lan(nullptr, 2000);
  TransOpenRequest r{};
  r.name = "no-such-host.invalid";
  EXPECT_EQ(lan.Open(&r), trans::kHostNotFound);
  // The service is looked up only without a port of its own; this host
  // does not list it.
  r.name = "127.0.0.1";
  if (plat::tcp_service_port(trans::kLanServiceName) < 0) {
    EXPECT_EQ(lan.Open(&r), trans::kServiceUnknown);
  }
  plat::TcpListener closed;
  ASSERT_TRUE(closed.listen_loopback(0));
  std::string refused = "127.0.0.1:" + std::to_string(closed.port());
  closed.close();
  r.name = refused.c_str();
  EXPECT_EQ(lan.Open(&r), trans::kCannotConnect);
}

TEST(LanDeviceTest, HostPortNames) {
  std::string host;
  int port = 0;
  EXPECT_TRUE(trans::split_host_port("emu:4000", &host, &port));
  EXPECT_EQ(host, "emu");
  EXPECT_EQ(port, 4000);
  for (const char* name : {"emu", "emu:", ":80", "emu:0", "emu:65536", "emu:8x", "[::1]"})
    EXPECT_FALSE(trans::split_host_port(name, &host, &port)) << name;
}

TEST(UsbDeviceTest, SecondModuleIsBesideTheFirst) {
  EXPECT_EQ(trans::usb_second_module_path("/opt/meridax/bin/UxUSB.so"), "/opt/meridax/bin/UxUSB_DK.so");
  EXPECT_EQ(trans::usb_second_module_path("dir.d/UxUSB"), "dir.d/UxUSB_DK");
}

TEST(UsbDeviceTest, ModuleThatCannotBeLoadedFailsTheOpen) {
  trans::TransUsb usb(nullptr, 1000);
  TransOpenRequest r{};
  std::snprintf(r.usb_path, sizeof r.usb_path, "/nonexistent/UxUSB.so");
  EXPECT_EQ(usb.Open(&r), trans::kOpenFailed);
  EXPECT_EQ(usb.Write("x", 1), trans::kUsbNotConnected);
  uint8_t b;
  EXPECT_EQ(usb.Read(&b, 1), trans::kUsbNotConnected);
  EXPECT_EQ(usb.Close(), trans::kAlreadyOpen);
}

// The simulated bus in a folder of the test's own.
class UsbLinkTest : public TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    char folder[] = "/tmp/m513_usb_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    bus_ = folder;
    setenv(plat::kUsbSimulationVariable, bus_.c_str(), 1);
  }
  void TearDown() override {
    TransportTest::TearDown();
    unsetenv(plat::kUsbSimulationVariable);
    rmdir(bus_.c_str());
  }
  std::string bus_;
};

TEST_F(UsbLinkTest, CheckLinkClosesTheDevice) {
  FakeDevice d(FakeDevice::Kind::kUsb, "* = 00 21\n", "", {}, bus_ + "/dev1");
  ASSERT_EQ(TransOpenUSB(UXUSB_MODULE, 0x2005), 0);
  auto f = frame({0x02, 0x00});
  ASSERT_EQ(TransTransact(f.get()), 0);
  EXPECT_EQ(reply(*f), (std::vector<uint8_t>{0x00, 0x21}));
  EXPECT_EQ(TransGetWriteLength(), 4096);
  EXPECT_EQ(TransCheckLink(), -1);
  EXPECT_EQ(TransIsOpen(), 0);
  EXPECT_EQ(TransTransact(f.get()), trans::kNoDevice);
}

TEST_F(UsbLinkTest, TheSecondModuleIsTriedOnlyWhereTheRowSaysSo) {
  const std::string first = std::string(USB_DK_DIR) + "/UxUSB.so";
  for (auto [row, opened] : {std::pair{&trans::kProfileMonload, true}, {&trans::kProfileLanaddr, false}}) {
    trans::reset_front_end();
    ASSERT_EQ(trans::use_profile(*row), 0);
    FakeDevice d(FakeDevice::Kind::kUsb, "* = 00\n", "", {}, bus_ + "/dev1");
    EXPECT_EQ(TransOpenUSB(first.c_str(), 0x2005) == 0, opened) << row->name;
    TransClose();
  }
}

}  // namespace
}  // namespace transport_test
