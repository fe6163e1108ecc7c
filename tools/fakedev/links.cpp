/*
 * Gives a simulated device one byte stream over four kinds of link: pseudo-terminal, TCP,
 * simulated USB and simulated parallel port. A link is set up with listen(), then connect(); after
 * that Read() hands out single bytes and calls the link's own fill() when its buffer runs dry.
 * fill() may return 0 without a byte, so callers have to look at the buffer and not just at the
 * result. Platform results are mapped to one shared set of answers, so idle time, a stop and a
 * closed link are told apart in the same way on each link.
 */
#include "tools/fakedev/links.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "platform/usb_device.h"
#include "platform/parallel_port.h"
#include "targets/transport/result_codes.h"

namespace fakedev {

std::vector<std::string> Link::take_transfer_log() {
  std::vector<std::string> out;
  out.swap(transfers_);
  return out;
}

int Link::Read(uint8_t* byte, int) {
  // Bytes given back with unread() come before buffered input; they are pushed at the front, so
  // the last one given back is read first.
  if (!pushed_.empty()) {
    *byte = pushed_.front();
    pushed_.pop_front();
    return 0;
  }
  // A fill may bring no byte (a USB request, a port's reset).
  while (in_.empty()) {
    int r = fill(in_, timeout_);
    // Running out of time counts as idle only while the timeout equals the idle time. With an idle
    // time of 60000 and SetTimeout(500), the same silence ends as kReadFailed.
    if (r == kIdle && timeout_ != idle_ms_) r = trans::kReadFailed;
    if (r != 0) return r;
  }
  *byte = in_.front();
  in_.pop_front();
  return 0;
}

namespace {

int answer_of(plat::Ready r) {
  switch (r) {
    case plat::Ready::kReady: return 0;
    case plat::Ready::kTimedOut: return kIdle;
    case plat::Ready::kCancelled: return kStopped;
    case plat::Ready::kFailed: return kLinkClosed;
  }
  return kLinkClosed;
}

int answer_of(plat::IoStatus s) {
  switch (s) {
    case plat::IoStatus::kDone: return 0;
    case plat::IoStatus::kTimedOut: return kIdle;
    case plat::IoStatus::kCancelled: return kStopped;
    default: return kLinkClosed;
  }
}

}  // namespace

PtyLink::~PtyLink() {
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
}

bool PtyLink::listen(std::string* address) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return false;
  const char* name = ptsname(master_);
  if (!name) return false;
  *address = name;
  slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ < 0) return false;
  termios t;
  // Raw mode stops the terminal layer from echoing the device's bytes or translating line ends,
  // which would corrupt binary frames.
  if (tcgetattr(slave_, &t) == 0) {
    cfmakeraw(&t);
    tcsetattr(slave_, TCSANOW, &t);
  }
  // Packet mode: each read brings a status byte before the data, so a
  // purge on the host's side is no data.
  int on = 1;
  ioctl(master_, TIOCPKT, &on);
  // Non-blocking, so that fill() falls through to wait_ready(), where the time limit and the stop
  // apply, instead of hanging in read().
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  return true;
}

int PtyLink::fill(std::deque<uint8_t>& in, int ms) {
  long long start = plat::monotonic_ms();
  for (;;) {
    uint8_t buffer[4097];
    ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n > 0) {
      // A non-zero status byte marks a control packet without data. A flush returns 0 at once, so
      // that wait_input() comes back and the notice can be taken; other changes are skipped.
      if (buffer[0] != TIOCPKT_DATA) {
        if (buffer[0] & (TIOCPKT_FLUSHREAD | TIOCPKT_FLUSHWRITE)) {
          flush_notice_ = true;
          return 0;
        }
        continue;
      }
      if (n == 1) continue;
      if (slave_ >= 0) {
        // The host is there: its close is now the link's end.
        ::close(slave_);
        // Cleared so that the destructor does not close the same descriptor number a second time.
        slave_ = -1;
      }
      in.insert(in.end(), buffer + 1, buffer + n);
      return 0;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || (n < 0 && errno != EAGAIN)) return kLinkClosed;
    plat::Ready r = plat::wait_ready(master_, POLLIN, plat::remaining_ms(start, ms), stop_);
    if (r != plat::Ready::kReady) return answer_of(r);
  }
}

bool PtyLink::write(const uint8_t* data, size_t n) {
  return plat::write_all(master_, data, n, 5000, stop_,
                         [](int fd, const void* p, size_t k) -> long { return ::write(fd, p, k); })
      .ok();
}

bool TcpLink::listen(std::string* address) {
  // Port 0 lets the system choose a free port, so the address is built from the port the listener
  // reports afterwards.
  if (!listener_.listen_loopback(0)) return false;
  *address = "127.0.0.1:" + std::to_string(listener_.port());
  return true;
}

int TcpLink::connect() { return answer_of(listener_.accept(&stream_, idle_ms_, stop_)); }

int TcpLink::fill(std::deque<uint8_t>& in, int ms) {
  uint8_t buffer[16384];
  plat::IoResult r = stream_.receive(buffer, sizeof buffer, ms, stop_);
  if (!r.ok()) return answer_of(r.status);
  in.insert(in.end(), buffer, buffer + r.count);
  return 0;
}

bool TcpLink::write(const uint8_t* data, size_t n) { return stream_.send(data, n, 5000, stop_).ok(); }

bool UsbLink::listen(std::string* address) {
  if (!listener_.listen(path_)) return false;
  *address = path_;
  return true;
}

int UsbLink::connect() { return answer_of(listener_.accept(&host_, idle_ms_, stop_)); }

// Two-byte fields go low byte first, so vendor 0x1D50 is sent as 50 1D. The pieces must add up to
// the 18 in the first byte: 8 + 3 * 2 + 4.
std::vector<uint8_t> UsbLink::device_descriptor() const {
  std::vector<uint8_t> d = {18, 1, 0x00, 0x02, 0xFF, 0, 0, 64};
  for (int v : {id_.vendor_id, id_.product_id, 0x0100}) {
    d.push_back(static_cast<uint8_t>(v));
    d.push_back(static_cast<uint8_t>(v >> 8));
  }
  for (int b : {1, 2, 0, 1}) d.push_back(static_cast<uint8_t>(b));
  return d;
}

// The total length of 32 in bytes 2-3 covers the configuration (9), the interface (9) and two bulk
// endpoints (7 each), in at 0x81 and out at 0x02; it has to change with the descriptors.
std::vector<uint8_t> UsbLink::configuration_descriptor() const {
  std::vector<uint8_t> c = {9, 2, 32, 0, static_cast<uint8_t>(id_.interfaces), 1, 0, 0x80, 50,
                            9, 4, 0,  0, 2, 0xFF, 0, 0, 0,
                            7, 5, 0x81, 2, 64, 0, 0,
                            7, 5, 0x02, 2, 64, 0, 0};
  return c;
}

// With 100 bytes queued and a read of 64, 64 go out and 36 stay for the next read. An empty queue
// yields a reply of no bytes, which is how a read times out.
void UsbLink::answer_read() {
  size_t n = std::min(read_size_, out_.size());
  std::vector<uint8_t> data(out_.begin(), out_.begin() + static_cast<long>(n));
  out_.erase(out_.begin(), out_.begin() + static_cast<long>(n));
  note("usb-read " + std::to_string(read_size_) + " " + std::to_string(n));
  host_.send(static_cast<uint8_t>(plat::UsbSimOp::kRead), read_id_, 0, data.data(), data.size());
  read_pending_ = false;
}

int UsbLink::serve(int ms) {
  if (read_pending_) {
    int left = static_cast<int>(read_deadline_ - plat::monotonic_ms());
    if (left <= 0) {
      answer_read();
      return 0;
    }
    // The wait is cut to the pending read's deadline: with 300 ms left and ms at 1000 it lasts
    // 300. That time-out returns 0 instead of kIdle, and the next call sends the empty answer.
    if (ms < 0 || left < ms) ms = left;
  }
  plat::IoStatus s = host_.receive(&message_, ms, stop_);
  if (s == plat::IoStatus::kTimedOut) return read_pending_ ? 0 : kIdle;
  if (s == plat::IoStatus::kClosed || s == plat::IoStatus::kFailed) {
    // The host's module reopens the device after a transfer that brought
    // nothing: a host back within the grace time is the same link.
    read_pending_ = false;
    // Bytes queued for the old connection are dropped, so that a host that reopens does not read a
    // stale reply.
    out_.clear();
    host_.close();
    note("usb-closed");
    if (listener_.accept(&host_, id_.reopen_ms, stop_) != plat::Ready::kReady) return kLinkClosed;
    note("usb-reopen");
    return 0;
  }
  if (s != plat::IoStatus::kDone) return answer_of(s);
  switch (static_cast<plat::UsbSimOp>(message_.op)) {
    case plat::UsbSimOp::kRequest: {
      char code[24];
      std::snprintf(code, sizeof code, "usb-request %06X", message_.value);
      note(code);
      std::vector<uint8_t> d = message_.value == plat::kUsbDeviceRequest          ? device_descriptor()
                               : message_.value == plat::kUsbConfigurationRequest ? configuration_descriptor()
                                                                                  : std::vector<uint8_t>{};
      host_.send(message_.op, message_.id, d.empty() ? 1 : 0, d.data(), d.size());
      break;
    }
    case plat::UsbSimOp::kWrite:
      note("usb-write " + std::to_string(message_.data.size()));
      // Read() and wait_input() hand this same in_ to fill(), so its loop sees the bytes stored
      // here.
      in_.insert(in_.end(), message_.data.begin(), message_.data.end());
      host_.send(message_.op, message_.id, static_cast<uint32_t>(message_.data.size()), nullptr, 0);
      break;
    case plat::UsbSimOp::kRead:
      read_pending_ = true;
      read_id_ = message_.id;
      read_size_ = message_.value;
      read_deadline_ = plat::monotonic_ms() + id_.read_ms;
      if (!out_.empty()) answer_read();
      break;
  }
  return 0;
}

int UsbLink::fill(std::deque<uint8_t>& in, int ms) {
  long long start = plat::monotonic_ms();
  while (in.empty()) {
    int r = serve(plat::remaining_ms(start, ms));
    if (r != 0) return r;
    // Requests and reads bring no bytes in, so the total time is checked here too; otherwise a
    // host that kept sending them could hold off kIdle.
    if (ms >= 0 && plat::remaining_ms(start, ms) == 0 && in.empty()) return kIdle;
  }
  return 0;
}

bool UsbLink::write(const uint8_t* data, size_t n) {
  out_.insert(out_.end(), data, data + n);
  // A read already waiting takes the first bytes now; the rest wait for
  // the host's next reads, served while the device waits for its next
  // request.
  if (read_pending_) answer_read();
  return true;
}

bool PrlLink::listen(std::string* address) {
  if (!listener_.listen(path_)) return false;
  *address = path_;
  return true;
}

int PrlLink::connect() { return answer_of(listener_.accept(&host_, idle_ms_, stop_)); }

int PrlLink::fill(std::deque<uint8_t>& in, int ms) {
  plat::IoStatus s = host_.receive(&message_, ms, stop_);
  if (s != plat::IoStatus::kDone) return answer_of(s);
  // A reset carries no bytes and gets no reply; Read() simply fills again.
  if (message_.op == static_cast<uint8_t>(plat::ParallelSimOp::kReset)) {
    note("prl-reset");
    return 0;
  }
  std::string line = "prl-write " + std::to_string(message_.data.size());
  char hex[8];
  // At most 32 bytes are logged, after the full count: 01 AB becomes "prl-write 2: 01 AB".
  for (size_t i = 0; i < message_.data.size() && i < 32; ++i) {
    std::snprintf(hex, sizeof hex, i ? " %02X" : ": %02X", message_.data[i]);
    line += hex;
  }
  note(line);
  in.insert(in.end(), message_.data.begin(), message_.data.end());
  host_.send(message_.op, message_.id, static_cast<uint32_t>(message_.data.size()), nullptr, 0);
  return 0;
}

}  // namespace fakedev
