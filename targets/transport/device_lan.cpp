#include "targets/transport/device_lan.h"

#include <cstdlib>

namespace trans {

bool split_host_port(const std::string& name, std::string* host, int* port) {
  size_t colon = name.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == name.size() || name.size() - colon > 6) return false;
  int n = 0;
  for (size_t i = colon + 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
    n = n * 10 + (name[i] - '0');
  }
  if (n < 1 || n > 65535) return false;
  *host = name.substr(0, colon);
  *port = n;
  return true;
}

int TransLan::Open(const TransOpenRequest* request) {
  if (open_) return kOpenFailed;
  std::string name = request->name ? request->name : "";
  std::string host = name;
  int port = -1;
  bool port_given = split_host_port(name, &host, &port);
  uint32_t address = 0;
  if (!plat::first_ipv4_address(host, &address)) return kHostNotFound;
  if (!port_given) {
    port = plat::tcp_service_port(kLanServiceName);
    if (port < 0) return kServiceUnknown;
  }
  busy_ = 1;
  auto made = socket_.connect(address, port, timeout_, cancel_);
  busy_ = 0;
  if (made == plat::TcpStream::ConnectError::kSocket) return kOpenFailed;
  if (made != plat::TcpStream::ConnectError::kNone) return kCannotConnect;
  if (row_->lan_send_buffer) socket_.set_send_buffer(row_->lan_send_buffer);
  position_ = count_ = 0;
  drop_buffer_ = false;
  open_ = 1;
  return kOk;
}

int TransLan::Write(const void* data, int length) {
  if (!open_) return kNoDevice;
  // What the previous reply left unread is dropped.
  position_ = count_ = 0;
  drop_buffer_ = false;
  busy_ = 1;
  plat::IoResult r = socket_.send(data, static_cast<size_t>(length < 0 ? 0 : length), timeout_, cancel_);
  busy_ = 0;
  return r.ok() ? kOk : kWriteFailed;
}

int TransLan::Read(uint8_t* byte, int) {
  if (!open_) return kNoDevice;
  // Looked at before it is taken: an exchange on every byte would cost
  // more than the byte.
  if (drop_buffer_.load(std::memory_order_relaxed) && drop_buffer_.exchange(false)) position_ = count_ = 0;
  if (position_ == count_) {
    if (past_deadline()) return kReadFailed;
    busy_ = 1;
    // Waits for the first bytes and takes all that have arrived, or, in a
    // row without the read-ahead, exactly one.
    plat::IoResult r = socket_.receive(buffer_, row_->lan_read_ahead ? sizeof buffer_ : 1, read_wait_ms(), cancel_);
    busy_ = 0;
    position_ = 0;
    count_ = r.ok() ? r.count : 0;
    if (count_ == 0) return kReadFailed;
  }
  *byte = buffer_[position_++];
  return kOk;
}

int TransLan::Close() {
  if (!open_) return kAlreadyOpen;
  socket_.close();
  position_ = count_ = 0;
  open_ = 0;
  return kOk;
}

int TransLan::BreakPulse() {
  if (!open_) return kNoDevice;
  drop_buffer_ = true;
  // The blocking call itself ends through the worker's cancel.
  return busy_ ? kOk : kNoBlockingCall;
}

}  // namespace trans
