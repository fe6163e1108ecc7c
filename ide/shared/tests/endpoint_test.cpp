// Endpoints reached by handle and class: replies, the title, two programs
// sending to each other at once, and frames that must be refused.
#include "ide/shared/ipc/endpoint.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "tests/scratch.h"

namespace {

using namespace ide::ipc;

// Points XDG_RUNTIME_DIR at a scratch folder before an endpoint listens. The endpoints are locals
// of the test bodies, so they are destroyed before TearDown deletes the folder.
class EndpointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The socket's whole path must fit the small fixed array in sockaddr_un, so the folder's path
    // has to be short.
    dir_ = m513_test::short_dir("m513-ep-");
    ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  }
  void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }
  std::string dir_;
};

// Leaves the sender unset: the first test expects the receiver to see the sending endpoint's
// handle all the same.
Frame copy_data(std::string bytes) {
  Frame f;
  f.kind = FrameKind::kCopyData;
  f.data = std::move(bytes);
  return f;
}

TEST_F(EndpointTest, SendReachesHandlerWithSenderAndGivesItsResult) {
  Sender seen;
  std::string data;
  Endpoint b("EcRecv", "receiver", [&](const Sender& s, const Frame& f) {
    seen = s;
    data = f.data;
    return int64_t{-17};
  });
  Endpoint a("EcSend", "sender", nullptr);
  ASSERT_TRUE(a.listen());
  ASSERT_TRUE(b.listen());
  EXPECT_NE(a.handle(), b.handle());
  std::atomic<bool> stop{false};
  // send blocks the test's thread until the reply comes, so another thread has to poll b
  // meanwhile.
  std::thread server([&] {
    while (!stop) b.poll(20);
  });
  EXPECT_EQ(a.send(b.handle(), copy_data("hello")), std::optional<int64_t>(-17));
  EXPECT_EQ(window_title(b.handle()), std::optional<std::string>("receiver"));
  stop = true;
  // The handler writes seen and data on the server thread; the join makes reading them here free
  // of a race. From here on nothing polls b, so the lookups below must answer without its help.
  server.join();
  EXPECT_EQ(data, "hello");
  EXPECT_EQ(seen.handle, a.handle());
  EXPECT_EQ(seen.class_name, "EcSend");
  EXPECT_EQ(seen.pid, ::getpid());
  EXPECT_EQ(find_endpoints("EcRecv"), std::vector<uint32_t>{b.handle()});
  EXPECT_EQ(class_of(b.handle()), "EcRecv");
  EXPECT_TRUE(is_window(b.handle()));
  const uint32_t gone = b.handle();
  b.close();
  EXPECT_FALSE(is_window(gone));
  EXPECT_TRUE(find_endpoints("EcRecv").empty());
  EXPECT_FALSE(a.send(gone, copy_data("x")).has_value());
}

// B answers A's send only after sending to A itself: A must serve B's
// frame while it waits, or both would wait out their time.
TEST_F(EndpointTest, CrossedSendsDoNotDeadlock) {
  int a_got = 0;
  Endpoint a("EcA", "", [&](const Sender&, const Frame&) { return int64_t{++a_got}; });
  ASSERT_TRUE(a.listen());
  std::optional<int64_t> inner;
  // The handler needs its own endpoint, which does not exist yet when the lambda is made; the
  // pointer is filled in before anything can be sent.
  Endpoint* self = nullptr;
  Endpoint b2("EcB", "", [&](const Sender& s, const Frame&) {
    inner = self->send(s.handle, copy_data("back"), 2000);
    return int64_t{5};
  });
  self = &b2;
  ASSERT_TRUE(b2.listen());
  std::atomic<bool> stop{false};
  std::thread server([&] {
    while (!stop) b2.poll(20);
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(a.send(b2.handle(), copy_data("go"), 3000), std::optional<int64_t>(5));
  stop = true;
  server.join();
  // The bound lies below both time-outs, 2000 and 3000 ms, so a pass means neither send waited its
  // time out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  EXPECT_EQ(inner, std::optional<int64_t>(1));
  EXPECT_EQ(a_got, 1);
}

int raw_connect(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::strcpy(a.sun_path, path.c_str());
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  return fd;
}

TEST_F(EndpointTest, BorrowedHandleAndBadFramesAreRefused) {
  int handled = 0;
  Endpoint b("EcRecv", "", [&](const Sender&, const Frame&) { return int64_t{++handled}; });
  ASSERT_TRUE(b.listen());
  const std::string path = endpoint_folder() + "/EcRecv." + [&] {
    // Eight hexadecimal digits and the NUL: 0x3e981 gives "0003e981", the ending of the socket's
    // name.
    char h[9];
    std::snprintf(h, sizeof h, "%08x", b.handle());
    return std::string(h);
  }();
  Frame foreign = copy_data("x");
  // Puts the next process number above the low 8 bits: for process 1000 the sender is 1001 << 8 |
  // 0x81, or 0x3e981, which this process does not own.
  foreign.sender = (static_cast<uint32_t>(::getpid()) + 1) << 8 | 0x81;
  const std::string cases[] = {encode_frame(foreign), std::string("\x03\0\0\0\x09\0\0\0\0\0\0", 11)};
  for (const std::string& bytes : cases) {
    const int fd = raw_connect(path);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    b.poll(200);
    char c;
    // A read of 0 is the end of the stream, so b has closed its side; on an open, silent
    // connection this read would block.
    EXPECT_EQ(::read(fd, &c, 1), 0) << "connection left open";
    ::close(fd);
  }
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(b.refused(), 2);
}

// A receiver that takes the frame and never replies costs the sender its
// time-out, not its life.
TEST_F(EndpointTest, SilentReceiverTimesOut) {
  Endpoint b("EcMute", "", nullptr);
  Endpoint a("EcSend", "", nullptr);
  // Nothing ever polls b: the connection is made, but no reply can come.
  ASSERT_TRUE(b.listen());
  ASSERT_TRUE(a.listen());
  EXPECT_FALSE(a.send(b.handle(), copy_data("x"), 300).has_value());
}

}  // namespace
