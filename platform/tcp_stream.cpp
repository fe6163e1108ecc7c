/*
 * Makes IPv4 TCP connections and a loopback listener over non-blocking descriptors, so that
 * waiting is left to wait_ready, write_all and accept_one, which are given the caller's time-out
 * and cancel. A stream gets its descriptor from connect or from adopt, which TcpListener::accept
 * uses; both first close the one held before. fd_ is -1 while nothing is open, and send, receive
 * and accept then answer kFailed at once.
 */
#include "platform/tcp_stream.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/clock.h"

namespace plat {

int tcp_service_port(const char* name) {
  servent entry;
  servent* found = nullptr;
  char buffer[1024];
  // An unknown name can give a return of 0 with found left null, so both are tested.
  if (getservbyname_r(name, "tcp", &entry, buffer, sizeof buffer, &found) != 0 || !found) return -1;
  return ntohs(static_cast<uint16_t>(found->s_port));
}

bool first_ipv4_address(const std::string& host, uint32_t* address) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0 || !list) return false;
  *address = reinterpret_cast<sockaddr_in*>(list->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(list);
  return true;
}

namespace {

// Small request frames go out at once instead of waiting for the reply
// of the previous segment.
void no_delay(int fd) {
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

}  // namespace

TcpStream::ConnectError TcpStream::connect(uint32_t ipv4, int port, int timeout_ms, const WaitCancel* cancel) {
  close();
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = ipv4;
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return ConnectError::kSocket;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    bool pending = errno == EINPROGRESS;
    int error = 0;
    socklen_t size = sizeof error;
    // A pending connect becomes writable when it fails as well as when it succeeds; only SO_ERROR
    // tells which, 0 meaning connected. A time-out or a cancel also ends here, as kRefused.
    if (!pending || wait_ready(fd, POLLOUT, timeout_ms, cancel) != Ready::kReady ||
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
      ::close(fd);
      return ConnectError::kRefused;
    }
  }
  no_delay(fd);
  // Stored only once connected, so a failed connect leaves the stream closed.
  fd_ = fd;
  return ConnectError::kNone;
}

void TcpStream::adopt(int fd) {
  close();
  // receive counts on EAGAIN to reach its timed wait; on a blocking descriptor recv itself would
  // wait, past any time-out or cancel.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  no_delay(fd);
  fd_ = fd;
}

void TcpStream::close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

bool TcpStream::set_send_buffer(int bytes) {
  return fd_ >= 0 && setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes) == 0;
}

int TcpStream::available() const {
  int n = 0;
  return fd_ >= 0 && ioctl(fd_, FIONREAD, &n) == 0 ? n : -1;
}

IoResult TcpStream::send(const void* data, size_t length, int timeout_ms, const WaitCancel* cancel) {
  if (fd_ < 0) return {IoStatus::kFailed, 0};
  return write_all(fd_, data, length, timeout_ms, cancel,
                   [](int fd, const void* p, size_t n) -> long { return ::send(fd, p, n, MSG_NOSIGNAL); });
}

IoResult TcpStream::receive(void* buffer, size_t length, int timeout_ms, const WaitCancel* cancel) {
  if (fd_ < 0) return {IoStatus::kFailed, 0};
  long long start = monotonic_ms();
  for (;;) {
    ssize_t n = ::recv(fd_, buffer, length, 0);
    if (n > 0) return {IoStatus::kDone, static_cast<size_t>(n)};
    // recv also returns 0 when asked for no bytes, so 0 means a closed peer only when length is
    // not 0.
    if (n == 0) return {length ? IoStatus::kClosed : IoStatus::kDone, 0};
    if (errno == EINTR) continue;
    if (errno == ECONNRESET) return {IoStatus::kClosed, 0};
    if (errno != EAGAIN) return {IoStatus::kFailed, 0};
    // The start is taken once, before the loop, so a wake without data does not renew the
    // time-out: of 1000 ms, a wake after 300 leaves about 700.
    Ready r = wait_ready(fd_, POLLIN, remaining_ms(start, timeout_ms), cancel);
    if (r != Ready::kReady) return {status_of(r), 0};
  }
}

bool TcpListener::listen_loopback(int port) {
  close();
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  int one = 1;
  // Lets the port be bound again while connections of an earlier listener linger in TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // getsockname writes the bound address back over the requested one, so for port 0 port_ gets the
  // number the system chose.
  socklen_t size = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  port_ = ntohs(address.sin_port);
  return true;
}

Ready TcpListener::accept(TcpStream* stream, int timeout_ms, const WaitCancel* cancel) {
  if (fd_ < 0) return Ready::kFailed;
  int fd = -1;
  Ready r = accept_one(fd_, &fd, timeout_ms, cancel);
  if (r == Ready::kReady) stream->adopt(fd);
  return r;
}

void TcpListener::close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  port_ = 0;
}

}  // namespace plat
