// The device end of each link the transport opens: a pseudo-terminal's
// master for the serial line, a listener on 127.0.0.1 for the LAN, a
// socket of the simulated USB bus, a socket of a simulated parallel
// port. A link reads as a byte source (the frame receivers' own) and
// writes whole blocks.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/device_wait.h"
#include "platform/sim_link.h"
#include "platform/tcp_stream.h"
#include "targets/transport/frames.h"

namespace fakedev {

// Read answers beside the transport's: the link closed, the idle time
// passed, the stop was set.
inline constexpr int kLinkClosed = 100;
inline constexpr int kIdle = 101;
inline constexpr int kStopped = 102;

class Link : public trans::ByteSource {
 public:
  // idle_ms bounds the wait for a first byte; stop ends every wait.
  Link(int idle_ms, const plat::WaitCancel* stop) : timeout_(idle_ms), idle_ms_(idle_ms), stop_(stop) {}
  ~Link() override = default;

  // Makes the device end; address gets what a host opens.
  virtual bool listen(std::string* address) = 0;
  // Waits for the host (a connection, for the links that have one).
  virtual int connect() { return 0; }
  virtual bool write(const uint8_t* data, size_t n) = 0;

  int Read(uint8_t* byte, int mode) override;
  int GetTimeout() override { return timeout_; }
  int SetTimeout(int ms) override {
    timeout_ = ms;
    return 0;
  }
  // Waits up to ms for what the host sends, kept for the next Read; 0,
  // or an answer above (kIdle when nothing came).
  int wait_input(int ms) { return fill(in_, ms); }
  // Whether the host flushed the line since the last call (a pty's
  // notice in packet mode: the host's purge, or the break of an abort,
  // which a pty cannot carry).
  bool take_flush_notice() { return std::exchange(flush_notice_, false); }
  // The byte is read again by the next Read.
  void unread(uint8_t byte) { pushed_.push_front(byte); }
  // A wait for the next request: the idle time again.
  void await_request() { timeout_ = idle_ms_; }
  // Bytes a serial reset sends between frames, ignored by a length reader.
  virtual bool drops_carriage_returns() const { return false; }
  const plat::WaitCancel* stop() const { return stop_; }
  // The transfers the link saw (USB: "usb-read ASKED GOT", "usb-write N").
  std::vector<std::string> take_transfer_log();

 protected:
  // Fills in with what arrives within ms; 0 or an answer above.
  virtual int fill(std::deque<uint8_t>& in, int ms) = 0;
  void note(const std::string& line) { transfers_.push_back(line); }

  int timeout_;
  int idle_ms_;
  const plat::WaitCancel* stop_;
  std::deque<uint8_t> pushed_;
  std::deque<uint8_t> in_;
  std::vector<std::string> transfers_;
  bool flush_notice_ = false;
};

// The master of a pseudo-terminal pair in packet mode; the host opens the
// slave. The link holds the slave open itself until the host's first
// bytes arrive, so that a host that has not opened it yet is no close.
class PtyLink final : public Link {
 public:
  using Link::Link;
  ~PtyLink() override;
  bool listen(std::string* address) override;
  bool write(const uint8_t* data, size_t n) override;
  bool drops_carriage_returns() const override { return true; }

 private:
  int fill(std::deque<uint8_t>& in, int ms) override;
  int master_ = -1;
  int slave_ = -1;
};

class TcpLink final : public Link {
 public:
  using Link::Link;
  bool listen(std::string* address) override;
  int connect() override;
  bool write(const uint8_t* data, size_t n) override;

 private:
  int fill(std::deque<uint8_t>& in, int ms) override;
  plat::TcpListener listener_;
  plat::TcpStream stream_;
};

// A simulated USB device: it answers the descriptor requests, takes the
// host's writes as bytes in and serves what the device writes to the
// host's reads, a read that finds nothing answered empty after the
// driver's time-out.
struct UsbIdentity {
  int product_id = 0x2005;
  int vendor_id = 0x1D50;
  int interfaces = 1;
  int read_ms = 1000;  // the driver's own time-out of a read
  int reopen_ms = 500;  // how long a host that closed may take to come back
};

class UsbLink final : public Link {
 public:
  UsbLink(int idle_ms, const plat::WaitCancel* stop, std::string path, UsbIdentity id)
      : Link(idle_ms, stop), path_(std::move(path)), id_(id) {}
  bool listen(std::string* address) override;
  int connect() override;
  bool write(const uint8_t* data, size_t n) override;

 private:
  int fill(std::deque<uint8_t>& in, int ms) override;
  // Handles one message of the host; kLinkClosed when it has gone.
  int serve(int ms);
  void answer_read();
  std::vector<uint8_t> device_descriptor() const;
  std::vector<uint8_t> configuration_descriptor() const;

  std::string path_;
  UsbIdentity id_;
  plat::SimListener listener_;
  plat::SimLink host_;
  plat::SimMessage message_;
  std::deque<uint8_t> out_;
  bool read_pending_ = false;
  uint32_t read_id_ = 0;
  size_t read_size_ = 0;
  long long read_deadline_ = 0;
};

// A simulated parallel port: writes are logged and taken whole.
class PrlLink final : public Link {
 public:
  PrlLink(int idle_ms, const plat::WaitCancel* stop, std::string path) : Link(idle_ms, stop), path_(std::move(path)) {}
  bool listen(std::string* address) override;
  int connect() override;
  bool write(const uint8_t*, size_t) override { return true; }

 private:
  int fill(std::deque<uint8_t>& in, int ms) override;
  std::string path_;
  plat::SimListener listener_;
  plat::SimLink host_;
  plat::SimMessage message_;
};

}  // namespace fakedev
