// The records the target layers hand to the transport.
#pragma once

#include <cstddef>
#include <cstdint>

// One request and its reply; the caller owns it.
struct TransFrame {
  int32_t send_length;
  uint8_t send[65536];
  int32_t receive_length;  // the capacity on entry, the bytes stored on return
  uint8_t receive[65536];
};

// The USB exchange with a block beside the frame.
struct TransBulkFrame {
  TransFrame frame;
  int32_t bulk_length;
  void* bulk;
};

inline constexpr int32_t kTransDeviceRs = 1;
inline constexpr int32_t kTransDeviceLan = 3;
inline constexpr int32_t kTransDeviceUsb = 4;
inline constexpr int32_t kTransDeviceDebug = 5;

inline constexpr size_t kTransUsbPathSize = 520;

struct TransOpenRequest {
  int32_t device_type;
  int32_t channel;
  const char* name;  // port or host name; null for USB
  int32_t baud;
  int32_t framing;  // 1 binary formats, 0 hex-ASCII; the parallel port's index
  char usb_path[kTransUsbPathSize];
  int32_t usb_product;  // 0: any device
  int32_t usb_second;
};

namespace trans {
inline constexpr int32_t kFrameBytes = 65536;
}  // namespace trans
