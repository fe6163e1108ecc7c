#include "platform/serial_port.h"

// Linux's own termios, whose speed fields take any rate; the C library's
// <termios.h> cannot be included beside it.
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/clock.h"

namespace plat {

std::string serial_device_path(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return std::string(name);
  if (name.size() > 3 && (name[0] | 0x20) == 'c' && (name[1] | 0x20) == 'o' && (name[2] | 0x20) == 'm') {
    std::string_view digits = name.substr(3);
    bool all_digits = digits.size() <= 4;
    for (char c : digits) all_digits = all_digits && c >= '0' && c <= '9';
    if (all_digits) {
      int n = std::atoi(std::string(digits).c_str());
      return n >= 1 ? "/dev/ttyS" + std::to_string(n - 1) : std::string();
    }
  }
  return "/dev/" + std::string(name);
}

namespace {

bool set_line(int fd, int baud, SerialPort::LineOptions line) {
  termios2 t{};
  if (ioctl(fd, TCGETS2, &t) != 0) return false;
  t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK);
  t.c_oflag &= ~OPOST;
  t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS | CBAUD | (CBAUD << IBSHIFT));
  t.c_cflag |= CS8 | CREAD | CLOCAL | BOTHER | (BOTHER << IBSHIFT);
  if (line.rts_cts) t.c_cflag |= CRTSCTS;
  t.c_ispeed = static_cast<speed_t>(baud);
  t.c_ospeed = static_cast<speed_t>(baud);
  // The reads poll first and take what is there. A minimum of 1 makes a
  // read with nothing there answer EAGAIN; with 0 it would answer 0, the
  // same as a hang-up.
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  if (line.flow_chars) {
    t.c_cc[VSTART] = 0x11;
    t.c_cc[VSTOP] = 0x13;
  }
  return ioctl(fd, TCSETS2, &t) == 0;
}

}  // namespace

SerialPort::OpenError SerialPort::open(std::string_view name, int baud, LineOptions line) {
  close();
  std::string path = serial_device_path(name);
  if (path.empty()) return OpenError::kNoDevice;
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == EBUSY ? OpenError::kBusy : OpenError::kNoDevice;
  if (!isatty(fd)) {
    ::close(fd);
    return OpenError::kNotATerminal;
  }
  // Not shared: a second open by another program is refused.
  if (ioctl(fd, TIOCEXCL) != 0 || !set_line(fd, baud, line)) {
    ::close(fd);
    return OpenError::kSetUp;
  }
  // DTR and RTS on where the line has them (a pseudo-terminal has none).
  int lines = TIOCM_DTR | TIOCM_RTS;
  ioctl(fd, TIOCMBIS, &lines);
  fd_ = fd;
  position_ = count_ = 0;
  return OpenError::kNone;
}

void SerialPort::close() {
  if (fd_ < 0) return;
  ioctl(fd_, TIOCNXCL);
  ::close(fd_);
  fd_ = -1;
  position_ = count_ = 0;
}

IoResult SerialPort::write(const void* data, size_t length, int timeout_ms, const WaitCancel* cancel) {
  if (fd_ < 0) return {IoStatus::kFailed, 0};
  return write_all(fd_, data, length, timeout_ms, cancel,
                   [](int fd, const void* p, size_t n) -> long { return ::write(fd, p, n); });
}

IoResult SerialPort::read_byte(uint8_t* byte, int timeout_ms, const WaitCancel* cancel) {
  // A byte already read comes without a look at the clock (about 60 host
  // instructions a byte before).
  if (position_ < count_) {
    *byte = buffer_[position_++];
    return {IoStatus::kDone, 1};
  }
  if (fd_ < 0) return {IoStatus::kFailed, 0};
  long long start = monotonic_ms();
  while (position_ == count_) {
    ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
    if (n > 0) {
      position_ = 0;
      count_ = static_cast<size_t>(n);
      break;
    }
    if (n < 0 && errno == EINTR) continue;
    // A line that hangs up reads as its end; a pseudo-terminal whose
    // other side closed answers EIO.
    if (n == 0 || errno == EIO) return {IoStatus::kClosed, 0};
    if (errno != EAGAIN) return {IoStatus::kFailed, 0};
    Ready r = wait_ready(fd_, POLLIN, remaining_ms(start, timeout_ms), cancel);
    if (r != Ready::kReady) return {status_of(r), 0};
  }
  *byte = buffer_[position_++];
  return {IoStatus::kDone, 1};
}

bool SerialPort::set_break(bool on) { return fd_ >= 0 && ioctl(fd_, on ? TIOCSBRK : TIOCCBRK) == 0; }

bool SerialPort::set_rts(bool on) {
  int rts = TIOCM_RTS;
  return fd_ >= 0 && ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &rts) == 0;
}

void SerialPort::drop_line_buffers() {
  if (fd_ >= 0) ioctl(fd_, TCFLSH, TCIOFLUSH);
}

void SerialPort::purge() {
  position_ = count_ = 0;
  if (fd_ >= 0) ioctl(fd_, TCFLSH, TCIOFLUSH);
}

}  // namespace plat
