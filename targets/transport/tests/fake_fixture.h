// A stand-in device run in the test's own process, on a thread of its
// own, and the checks every transport test shares: the stand-ins of the
// debugger's callbacks and no thread left behind.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "targets/iface/callbacks.h"
#include "targets/transport/monitor_protocol.h"
#include "targets/transport/transport.h"
#include "tools/fakedev/device.h"
#include "tools/simrun/standins.h"

namespace transport_test {

// What "at once" means to a test on a busy machine: far below the
// 25-second waits it stands against.
inline constexpr long long kPromptlyMs = 5000;

inline int thread_count() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/task")) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') ++n;
    closedir(d);
  }
  return n;
}

// The thread count once it is `expected`, or after two seconds: a thread
// that was joined may still be listed for a moment as it leaves, longer
// on a loaded machine. One left after that is one that stays.
inline int thread_count_settled(int expected) {
  for (int waited = 0; thread_count() != expected && waited < 2000; waited += 10) ::usleep(10000);
  return thread_count();
}

class FakeDevice {
 public:
  enum class Kind { kPty, kTcp, kUsb };
  // A USB device listens on usb_socket, in the folder of the simulated
  // bus.
  FakeDevice(Kind kind, const std::string& script = "", const std::string& scenario = "",
             fakedev::DeviceOptions modes = {}, const std::string& usb_socket = "") {
    if (kind == Kind::kPty) {
      link_ = std::make_unique<fakedev::PtyLink>(10000, &stop_);
    } else if (kind == Kind::kTcp) {
      link_ = std::make_unique<fakedev::TcpLink>(10000, &stop_);
    } else {
      fakedev::UsbIdentity id;
      id.read_ms = 100;
      link_ = std::make_unique<fakedev::UsbLink>(10000, &stop_, usb_socket, id);
    }
    fakedev::ReplyScript s;
    fakedev::Scenario f;
    std::string error;
    EXPECT_TRUE(s.parse(script, &error)) << error;
    EXPECT_TRUE(f.parse(scenario, &error)) << error;
    EXPECT_TRUE(link_->listen(&address_));
    log_ = open_memstream(&log_text_, &log_size_);
    device_ = std::make_unique<fakedev::FrameDevice>(*link_, std::move(s), std::move(f), modes, log_);
    thread_ = std::thread([this] { device_->run(); });
  }
  ~FakeDevice() { stop(); }

  const std::string& address() const { return address_; }

  // Ends the device and answers its log, a line a frame.
  std::vector<std::string> stop() {
    if (thread_.joinable()) {
      stop_.set();
      thread_.join();
      std::fclose(log_);
      std::istringstream in(std::string(log_text_, log_size_));
      for (std::string line; std::getline(in, line);) lines_.push_back(line);
      free(log_text_);
    }
    return lines_;
  }

 private:
  plat::WaitCancel stop_;
  std::unique_ptr<fakedev::Link> link_;
  std::unique_ptr<fakedev::FrameDevice> device_;
  std::string address_;
  std::FILE* log_ = nullptr;
  char* log_text_ = nullptr;
  size_t log_size_ = 0;
  std::thread thread_;
  std::vector<std::string> lines_;
};

// Every test starts from the transport's state at load, with the
// stand-ins' callbacks, and ends with the transport closed and no thread
// of it left.
class TransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    threads_ = thread_count();
    wvdi::take_callback_tables(&simrun::callback_record());
    simrun::clear_stand_in_results();
    trans::reset_front_end();
    trans::reset_monitor_protocol();
  }
  void TearDown() override {
    TransClose();
    trans::reset_front_end();
    wvdi::forget_callback_tables();
    EXPECT_EQ(thread_count_settled(threads_), threads_) << "a thread of the transport is left";
  }

  static std::unique_ptr<TransFrame> frame(std::vector<uint8_t> bytes) {
    auto f = std::make_unique<TransFrame>();
    f->send_length = static_cast<int32_t>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), f->send);
    f->receive_length = trans::kFrameBytes;
    return f;
  }
  static std::vector<uint8_t> reply(const TransFrame& f) {
    return std::vector<uint8_t>(f.receive, f.receive + f.receive_length);
  }

 private:
  int threads_ = 0;
};

}  // namespace transport_test
