// The communication devices of the platform layer: the serial port on a
// pseudo-terminal, TCP on the loopback, the simulated bus's sockets and
// the cancel that ends their waits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <asm/termbits.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "platform/clock.h"
#include "platform/device_wait.h"
#include "platform/parallel_port.h"
#include "platform/serial_port.h"
#include "platform/sim_link.h"
#include "platform/tcp_stream.h"
#include "platform/tests/test_dir.h"

namespace {

// COM ports count from 1 and ttyS devices from 0, so "com12" in either case gives /dev/ttyS11, and
// COM0, with nothing below it, gives an empty path. A name without a slash goes under /dev as it
// stands, COMX too since no number follows its COM; a name with a slash is kept.
TEST(SerialPortTest, PortNames) {
  struct Case {
    const char* name;
    const char* path;
  };
  for (Case c : {Case{"COM1", "/dev/ttyS0"}, {"com12", "/dev/ttyS11"}, {"COM0", ""}, {"ttyUSB0", "/dev/ttyUSB0"},
                 {"/dev/pts/3", "/dev/pts/3"}, {"COMX", "/dev/COMX"}, {"./tty", "./tty"}})
    EXPECT_EQ(plat::serial_device_path(c.name), c.path) << c.name;
}

// A pseudo-terminal pair: the test holds the master, the port opens the
// slave.
class PtyPair {
 public:
  PtyPair() {
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    // The slave can be opened only after grantpt and unlockpt, so both run before its name is
    // handed out.
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    slave_ = ptsname(master_);
  }
  ~PtyPair() { close(master_); }
  int master() const { return master_; }
  const std::string& slave() const { return slave_; }
  // Asked on the master, TCGETS2 reports the settings of the slave side, so the test sees what the
  // port set without opening the slave itself. c_ospeed holds the speed as a plain number, not as
  // a B constant.
  speed_t speed() const {
    termios2 t{};
    ioctl(master_, TCGETS2, &t);
    return t.c_ospeed;
  }
  bool handshake() const {
    termios2 t{};
    ioctl(master_, TCGETS2, &t);
    return (t.c_cflag & CRTSCTS) != 0;
  }

 private:
  int master_;
  std::string slave_;
};

// 9600 has a B constant, the other three speeds have none, so a port that knew only the constants
// would fail on them. The master stays open across the rounds, which lets each new port open the
// same slave.
TEST(SerialPortTest, SpeedsWithoutAStandardCodeAreSetAsTheyAre) {
  PtyPair pty;
  for (int baud : {9600, 56000, 128000, 256000}) {
    plat::SerialPort port;
    ASSERT_EQ(port.open(pty.slave(), baud), plat::SerialPort::OpenError::kNone);
    EXPECT_EQ(pty.speed(), static_cast<speed_t>(baud));
  }
}

TEST(SerialPortTest, TheHandshakeIsOnOnlyWhenAsked) {
  PtyPair pty;
  // The round without the handshake comes second, on a terminal that has just been opened with it.
  for (bool on : {true, false}) {
    plat::SerialPort port;
    ASSERT_EQ(port.open(pty.slave(), 9600, on), plat::SerialPort::OpenError::kNone);
    EXPECT_EQ(pty.handshake(), on);
  }
}

TEST(SerialPortTest, ReadsWaitTheTimeoutAndEndAtTheCancel) {
  PtyPair pty;
  plat::SerialPort port;
  ASSERT_EQ(port.open(pty.slave(), 9600), plat::SerialPort::OpenError::kNone);
  uint8_t b;
  long long start = plat::monotonic_ms();
  EXPECT_EQ(port.read_byte(&b, 100, nullptr).status, plat::IoStatus::kTimedOut);
  // Only the lower bound is checked here: a wait may run long on a busy machine but must not end
  // early.
  EXPECT_GE(plat::monotonic_ms() - start, 100);
  plat::WaitCancel cancel;
  std::thread set([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancel.set();
  });
  start = plat::monotonic_ms();
  // The read is given 10 seconds and the cancel comes after about 50 ms, so ending within 5
  // seconds shows that the cancel ended it and not the timeout.
  EXPECT_EQ(port.read_byte(&b, 10000, &cancel).status, plat::IoStatus::kCancelled);
  EXPECT_LT(plat::monotonic_ms() - start, 5000);
  // Between the thread's start and this join stand only EXPECT checks: an ASSERT that failed would
  // return with the thread still joinable, and its destructor would end the process.
  set.join();
  // Raw bytes through, none changed by the line discipline.
  ASSERT_EQ(write(pty.master(), "\r\n\x11\xff", 4), 4);
  // A terminal in its usual mode could turn the carriage return into a newline, take 0x11 as flow
  // control, or strip the top bit of 0xFF.
  std::string got;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(port.read_byte(&b, 1000, nullptr).ok());
    got += static_cast<char>(b);
  }
  EXPECT_EQ(got, "\r\n\x11\xff");
  ASSERT_TRUE(port.write("ab", 2, 1000, nullptr).ok());
  char out[2];
  EXPECT_EQ(read(pty.master(), out, 2), 2);
}

TEST(SerialPortTest, MissingPortIsNoDevice) {
  plat::SerialPort port;
  EXPECT_EQ(port.open("/nonexistent/ttyS9", 9600), plat::SerialPort::OpenError::kNoDevice);
  plat_test::TestDir dir;
  dir.write("plain", "x");
  // A path that exists but is no terminal has an error of its own, apart from the missing device.
  EXPECT_EQ(port.open(dir.file("plain"), 9600), plat::SerialPort::OpenError::kNotATerminal);
}

TEST(TcpStreamTest, BytesWaitingClosedPeerAndCancel) {
  plat::TcpListener listener;
  // Port 0 lets the system pick a free port, which listener.port() then tells, so tests running at
  // once do not collide.
  ASSERT_TRUE(listener.listen_loopback(0));
  uint32_t address = 0;
  ASSERT_TRUE(plat::first_ipv4_address("127.0.0.1", &address));
  plat::TcpStream client, server;
  // The connect can finish before accept is called, because the kernel completes the connection
  // for a listening socket; one thread is enough for both ends.
  ASSERT_EQ(client.connect(address, listener.port(), 1000, nullptr), plat::TcpStream::ConnectError::kNone);
  ASSERT_EQ(listener.accept(&server, 1000, nullptr), plat::Ready::kReady);
  ASSERT_TRUE(server.send("hello", 5, 1000, nullptr).ok());
  // Sent bytes may take a moment to reach the other socket, so this polls for up to 100 times 5
  // ms.
  for (int i = 0; i < 100 && client.available() < 5; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(client.available(), 5);
  char buffer[16];
  // The buffer holds 16 bytes and 5 are waiting: receive returns what is there instead of waiting
  // to fill it.
  plat::IoResult r = client.receive(buffer, sizeof buffer, 1000, nullptr);
  EXPECT_EQ(r.count, 5u);
  plat::WaitCancel cancel;
  cancel.set();
  // The cancel was set before the wait began and still counts.
  EXPECT_EQ(client.receive(buffer, sizeof buffer, 10000, &cancel).status, plat::IoStatus::kCancelled);
  cancel.clear();
  EXPECT_FALSE(cancel.is_set());
  server.close();
  EXPECT_EQ(client.receive(buffer, sizeof buffer, 1000, nullptr).status, plat::IoStatus::kClosed);
  // A write into a closed connection fails without a signal.
  for (int i = 0; i < 10; ++i) client.send("x", 1, 100, nullptr);
  // The first sends after the peer's close may succeed, since the failure shows only once the peer
  // has answered with a reset; the ten sends before this one give it time. SIGPIPE would have
  // killed the test process.
  EXPECT_FALSE(client.send("x", 1, 100, nullptr).ok());
}

TEST(SimLinkTest, DevicesInNameOrderAndMessagesWhole) {
  plat_test::TestDir dir;
  plat::SimListener b, a;
  // The listeners start in the order b, a, so the sorted list below cannot come from the order of
  // creation. The plain file must not appear in it.
  ASSERT_TRUE(b.listen(dir.file("b")));
  ASSERT_TRUE(a.listen(dir.file("a")));
  dir.write("not-a-socket", "");
  EXPECT_EQ(plat::sim_devices(dir.path()), (std::vector<std::string>{dir.path() + "/a", dir.path() + "/b"}));
  plat::SimLink host, device;
  ASSERT_TRUE(host.connect(dir.file("a")));
  ASSERT_EQ(a.accept(&device, 1000, nullptr), plat::Ready::kReady);
  // The largest payload goes out in one send and must come back from one receive, however the
  // socket splits it.
  std::string big(plat::kSimMaxData, 'z');
  ASSERT_TRUE(host.send(7, 42, 9, big.data(), big.size()));
  plat::SimMessage m;
  ASSERT_EQ(device.receive(&m, 1000, nullptr), plat::IoStatus::kDone);
  EXPECT_EQ(m.op, 7);
  EXPECT_EQ(m.id, 42u);
  EXPECT_EQ(m.value, 9u);
  EXPECT_EQ(m.data.size(), plat::kSimMaxData);
  host.close();
  EXPECT_EQ(device.receive(&m, 1000, nullptr), plat::IoStatus::kClosed);
  a.close();
  // Closing the listener also removes its socket from the folder.
  EXPECT_FALSE(plat_test::exists(dir.file("a")));
}

TEST(ParallelPortTest, NamesAndTheSimulatedPorts) {
  // A value inherited from the environment would send the names to simulated ports, so it is
  // cleared before the /dev/lp names are checked.
  unsetenv(plat::kParallelSimulationVariable);
  EXPECT_EQ(plat::parallel_device_path("LPT1"), "/dev/lp0");
  EXPECT_EQ(plat::parallel_device_path("lpt3"), "/dev/lp2");
  EXPECT_EQ(plat::parallel_device_path("LPT0"), "");
  EXPECT_EQ(plat::parallel_device_path("COM1"), "");
  plat_test::TestDir dir;
  setenv(plat::kParallelSimulationVariable, dir.path().c_str(), 1);
  plat::SimListener port;
  ASSERT_TRUE(port.listen(dir.file("p1")));
  EXPECT_EQ(plat::parallel_device_path("LPT1"), dir.path() + "/p1");
  // The folder holds a socket p1 but no p2, so the second port has no path.
  EXPECT_EQ(plat::parallel_device_path("LPT2"), "");
  plat::ParallelPort lpt;
  ASSERT_TRUE(lpt.open("LPT1"));
  plat::SimLink device;
  ASSERT_EQ(port.accept(&device, 1000, nullptr), plat::Ready::kReady);
  // The reset succeeds before the device has read anything; its message waits in the socket for
  // the thread below.
  EXPECT_TRUE(lpt.reset());
  // The device answers from its own thread while the main one is inside write. It takes the queued
  // reset first, then the data, and replies with the same op and id and the byte count as value,
  // here 3.
  std::thread answer([&] {
    plat::SimMessage m;
    device.receive(&m, 1000, nullptr);
    EXPECT_EQ(m.op, static_cast<uint8_t>(plat::ParallelSimOp::kReset));
    device.receive(&m, 1000, nullptr);
    device.send(m.op, m.id, static_cast<uint32_t>(m.data.size()), nullptr, 0);
  });
  EXPECT_EQ(lpt.write("abc", 3, 1000, nullptr).count, 3u);
  answer.join();
  unsetenv(plat::kParallelSimulationVariable);
}

}  // namespace
