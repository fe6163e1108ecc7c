// A serial port in raw 8N1 without flow control (or with the RTS/CTS
// handshake when asked), DTR and RTS on, opened
// for this process alone. Reads come through a small buffer of what the
// line has delivered, so a byte-at-a-time reader makes no system call a
// byte; every wait watches a cancel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device_wait.h"

namespace plat {

// The device of a port name: COMn is /dev/ttyS(n-1), a name holding '/'
// is used as it stands, any other is /dev/NAME. Empty for a COM number
// below 1.
std::string serial_device_path(std::string_view name);

class SerialPort {
 public:
  SerialPort() = default;
  ~SerialPort() { close(); }
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  enum class OpenError { kNone, kNoDevice, kBusy, kNotATerminal, kSetUp };
  struct LineOptions {
    bool rts_cts = false;    // the hardware handshake, CTS holding the output back
    bool flow_chars = true;  // XON 0x11 and XOFF 0x13 set; else the port's kept
  };
  // Opens the named port (serial_device_path) at this speed; speeds
  // without a standard code are set through the custom-rate interface.
  OpenError open(std::string_view name, int baud, LineOptions line);
  OpenError open(std::string_view name, int baud, bool rts_cts = false) {
    return open(name, baud, LineOptions{rts_cts, true});
  }
  bool is_open() const { return fd_ >= 0; }
  void close();

  // Writes the whole block within the time-out (below 0: no bound).
  IoResult write(const void* data, size_t length, int timeout_ms, const WaitCancel* cancel);
  // One byte: from the buffer, else the first bytes the line delivers
  // within the time-out.
  IoResult read_byte(uint8_t* byte, int timeout_ms, const WaitCancel* cancel);

  bool set_break(bool on);
  bool set_rts(bool on);
  // Drops what waits in both directions, the read buffer included.
  void purge();
  // Drops what waits in the system's buffers only: safe from another
  // thread while one reads.
  void drop_line_buffers();

 private:
  int fd_ = -1;
  uint8_t buffer_[512];
  size_t position_ = 0;
  size_t count_ = 0;
};

}  // namespace plat
