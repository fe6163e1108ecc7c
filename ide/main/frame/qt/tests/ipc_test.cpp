// Programs talking to the IDE's window over its socket: copied data to
// every module, a registered message to the ZIPC slot and its result back,
// bad frames and borrowed sender handles closing their connection only,
// and another Hq513s found by its window class.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <atomic>
#include <cstdio>
#include <future>
#include <thread>

#include "ide/main/frame/qt/tests/window_fixture.h"
#include "ide/shared/ipc/qt/channel.h"

namespace hq_test {
namespace {

using ide::ipc::Frame;
using ide::ipc::FrameKind;

// A send from another thread, which blocks as a client program does, while
// this thread runs the window's loop.
template <typename F>
auto off_thread(F f) {
  auto result = std::async(std::launch::async, std::move(f));
  while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) QApplication::processEvents();
  return result.get();
}

uint32_t fnv(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// A window handle of this process (they hold the process id above the
// instance byte), or of another one.
uint32_t own_handle() { return static_cast<uint32_t>(::getpid()) << 8 | 0x42; }
uint32_t foreign_handle() { return (static_cast<uint32_t>(::getpid()) + 1) << 8 | 0x42; }

std::string copy_data(uint32_t tag, const std::string& bytes, uint32_t sender = own_handle()) {
  Frame f;
  f.kind = FrameKind::kCopyData;
  f.sender = sender;
  f.dwData = tag;
  f.data = bytes;
  return ide::ipc::encode_frame(f);
}

class Ipc : public Window {
 protected:
  void SetUp() override {
    Window::SetUp();
    add_module("ZIPC", stand_in("hq_zipc"));
    configure("zipc", "UxCmZipcReceivedMessage=77");
    ASSERT_EQ(boot(), 1);
    handle_ = qt_->service()->handle();
    clear_log();
  }
  uint32_t handle_ = 0;
};

TEST_F(Ipc, CopiedDataReachesEveryModuleWithTheSameBytes) {
  for (size_t size : {size_t{0}, size_t{1}, size_t{100000}}) {
    clear_log();
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    const auto r = off_thread([&] { return ide::ipc::send_raw(handle_, copy_data(42, bytes)); });
    ASSERT_TRUE(r) << size;
    EXPECT_EQ(*r, 0);
    const std::string seen = "OnCopyData(1, 42, " + std::to_string(size) + ", " + std::to_string(fnv(bytes)) + ")";
    const std::vector<std::string> lines = log();
    ASSERT_EQ(lines.size(), 4u) << "the four modules, size " << size;
    for (const std::string& l : lines) EXPECT_NE(l.find(seen), std::string::npos) << l;
  }
}

TEST_F(Ipc, ARegisteredMessageReachesTheZipcSlotAndItsResultComesBack) {
  Frame f;
  f.kind = FrameKind::kMessage;
  f.name = "ZIPC-VIP INTERFACE";
  f.wparam = 5;
  f.lparam = -6;
  const auto r = off_thread([&] { return ide::ipc::send_raw(handle_, ide::ipc::encode_frame(f)); });
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, 77);
  EXPECT_EQ(log(), std::vector<std::string>{"zipc UxCmZipcReceivedMessage(1, 5, -6)"});
  // Within the process the send is handled at once.
  EXPECT_EQ(ide::ipc::send_message(handle_, 0, "ZIPC-Meridax Project", 1, 2), 77);
}

// A frame claiming 4 GiB, one too short, one of no known kind, and a peer
// that connects and never writes: each closes (or keeps) its own
// connection only, and the window goes on serving.
TEST_F(Ipc, BadFramesCloseOnlyTheirConnection) {
  const std::string huge = std::string("\xFF\xFF\xFF\xFF", 4) + std::string(12, 'x');
  const std::string shortframe = std::string("\x06\x00\x00\x00\x01\x00\x00\x00\x07\x00", 10);
  const std::string unknown = std::string("\x08\x00\x00\x00\x09\x00\x00\x00\x07\x00\x00\x00", 12);
  std::atomic<bool> quiet_open{false};
  auto quiet = std::async(std::launch::async, [&] {
    QLocalSocket s;
    s.connectToServer(QString::fromStdString(ide::ipc::service_folder() + "/MeridaxDuzidazed513." +
                                             QString::number(handle_, 16).rightJustified(8, '0').toStdString()));
    quiet_open = s.waitForConnected(2000);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  });
  for (const std::string& bad : {huge, shortframe, unknown}) {
    const auto r = off_thread([&] { return ide::ipc::send_raw(handle_, bad, 2000); });
    EXPECT_FALSE(r) << "no reply to a bad frame";
  }
  const auto good = off_thread([&] { return ide::ipc::send_raw(handle_, copy_data(1, "ok")); });
  EXPECT_EQ(good, std::optional<int64_t>(0));
  while (quiet.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) QApplication::processEvents();
  EXPECT_TRUE(quiet_open);
  EXPECT_EQ(qt_->service()->refused(), 3);
}

// The socket admits any program of the user; a frame is believed to come
// from the window it names only when that window's process is the peer.
// One claiming another process's window closes its connection unanswered,
// and no module sees it; an anonymous sender (0) and this process's own
// handles are served.
TEST_F(Ipc, AFrameNamingAnotherProcesssWindowIsRefused) {
  const auto borrowed = off_thread([&] { return ide::ipc::send_raw(handle_, copy_data(5, "x", foreign_handle()), 2000); });
  EXPECT_FALSE(borrowed);
  EXPECT_EQ(qt_->service()->refused(), 1);
  EXPECT_TRUE(log().empty());
  for (uint32_t sender : {0u, own_handle(), handle_}) {
    const auto r = off_thread([&] { return ide::ipc::send_raw(handle_, copy_data(6, "y", sender)); });
    EXPECT_EQ(r, std::optional<int64_t>(0)) << sender;
  }
  EXPECT_EQ(qt_->service()->refused(), 1);
  EXPECT_EQ(log().size(), 12u) << "each of the three frames reached the four modules";
}

// Another Hq513s of the same user serves its window under the same class:
// this one finds it, and its modules see the data sent to it.
TEST_F(Ipc, AnotherHq513sIsFoundByItsClassName) {
  QProcess other;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("M513_UI_SCRIPT", QString::fromStdString(write_file("wait.txt", "wait 20000\nquit\n")));
  other.setProcessEnvironment(env);
  other.start(QString::fromLatin1(M513_HQ513S), {});
  ASSERT_TRUE(other.waitForStarted(5000));
  std::vector<uint32_t> found;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 10000) {
    found = ide::ipc::find_windows("MeridaxDuzidazed513");
    if (found.size() >= 2) break;
    QTest::qWait(50);
  }
  ASSERT_GE(found.size(), 2u) << "this window and the other program's";
  uint32_t theirs = 0;
  for (uint32_t h : found)
    if (h != handle_) theirs = h;
  EXPECT_EQ(theirs >> 8, static_cast<uint32_t>(other.processId() & 0xFFFFFF));
  const auto r = off_thread([&] { return ide::ipc::send_copy_data(theirs, handle_, 9, "hello", 5); });
  EXPECT_EQ(r, std::optional<int64_t>(0));
  other.kill();
  other.waitForFinished(5000);
  bool seen = false;
  for (const std::string& l : log()) seen = seen || l.find("OnCopyData(1, 9, 5, ") != std::string::npos;
  EXPECT_TRUE(seen) << "the other program's modules wrote into the same log";
}

// A handler that waits on the user (a box over the IDE) while its peer
// ends: the window serves on, and the next program's frame is answered.
TEST(IpcService, AHandlerThatOutlivesItsPeerLeavesTheWindowServing) {
  std::atomic<bool> peer_gone{false};
  ide::ipc::WindowService* service = nullptr;
  int handled = 0;
  ide::ipc::WindowService::Handlers h;
  h.copy_data = [&](uint32_t, const ide::CopyData& d) -> intptr_t {
    ++handled;
    if (d.dwData != 1) return 7;
    // The box's loop runs until the peer's end has been handled.
    QElapsedTimer clock;
    clock.start();
    while ((!peer_gone || service->connections() != 0) && clock.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 1;
  };
  ide::ipc::WindowService own("TestPeer", 5, h);
  service = &own;
  ASSERT_TRUE(own.listen());
  // The peer sends a frame and ends without waiting for the answer.
  std::thread peer([&] {
    QLocalSocket socket;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", own.handle());
    socket.connectToServer(QString::fromStdString(ide::ipc::service_folder() + "/TestPeer." + hex));
    if (socket.waitForConnected(2000)) {
      const std::string bytes = copy_data(1, "About");
      socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
      socket.waitForBytesWritten(2000);
    }
    socket.abort();
    peer_gone = true;
  });
  QElapsedTimer clock;
  clock.start();
  while (handled == 0 && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  peer.join();
  ASSERT_EQ(handled, 1);
  QCoreApplication::processEvents();
  const auto r = off_thread([&] { return ide::ipc::send_raw(own.handle(), copy_data(2, "next")); });
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, 7);
}

}  // namespace
}  // namespace hq_test
