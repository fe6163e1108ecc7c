// A TCP connection to a host's first IPv4 address. Every wait is bounded
// by a time-out and watches a cancel; writes never raise SIGPIPE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/device_wait.h"

namespace plat {

// The port of a TCP service in the services database; -1 when unknown.
int tcp_service_port(const char* name);

// The host's first IPv4 address (getaddrinfo), in network order; false
// when the name is not found.
bool first_ipv4_address(const std::string& host, uint32_t* address);

class TcpStream {
 public:
  TcpStream() = default;
  ~TcpStream() { close(); }
  TcpStream(const TcpStream&) = delete;
  TcpStream& operator=(const TcpStream&) = delete;

  enum class ConnectError { kNone, kSocket, kRefused };
  // Connects to an address of first_ipv4_address within the time-out.
  ConnectError connect(uint32_t address, int port, int timeout_ms, const WaitCancel* cancel);
  // A connection already made (a listener's accept), now owned here.
  void adopt(int fd);
  bool is_open() const { return fd_ >= 0; }
  void close();
  int fd() const { return fd_; }

  bool set_send_buffer(int bytes);
  // Bytes that can be read without waiting; -1 when the system cannot say.
  int available() const;

  IoResult send(const void* data, size_t length, int timeout_ms, const WaitCancel* cancel);
  // The bytes that have arrived, at most length, waiting up to the
  // time-out for the first; kClosed when the peer has closed.
  IoResult receive(void* buffer, size_t length, int timeout_ms, const WaitCancel* cancel);

 private:
  int fd_ = -1;
};

// A listener on 127.0.0.1, for the device end of a link.
class TcpListener {
 public:
  TcpListener() = default;
  ~TcpListener() { close(); }
  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;

  // Port 0 takes a free one; false when it cannot listen.
  bool listen_loopback(int port);
  int port() const { return port_; }
  // The next connection within the time-out into *stream.
  Ready accept(TcpStream* stream, int timeout_ms, const WaitCancel* cancel);
  void close();

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace plat
