// The emulator's USB devices. Two backends: a simulated bus, a folder
// named by M513_USB_SIM in which each socket is one device (sim_link.h),
// and Linux's usbfs, listing only the devices whose vendor id
// M513_USB_VENDOR names (hexadecimal), since the emulator's own driver is
// not part of this system. A device answers the two buffered descriptor
// requests of the driver and moves bulk data on interface 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device_wait.h"

namespace plat {

inline constexpr char kUsbSimulationVariable[] = "M513_USB_SIM";
inline constexpr char kUsbVendorVariable[] = "M513_USB_VENDOR";

// The driver's requests: the configuration descriptor with its interface
// and endpoint descriptors behind it, and the 18-byte device descriptor.
inline constexpr uint32_t kUsbConfigurationRequest = 0x220000;
inline constexpr uint32_t kUsbDeviceRequest = 0x220010;

// The operations of the simulated bus's packets (sim_link.h): the host
// asks, the device answers with the same operation and request number.
enum class UsbSimOp : uint8_t {
  kRequest = 1,  // value: the request code; answer: value 0 and the descriptor, or value 1
  kWrite = 2,    // data: the bytes; answer: value = bytes taken
  kRead = 3,     // value: the most bytes wanted; answer: the bytes (none when the device has none in time)
};

// The present devices, in a stable order: the simulated sockets by name,
// the usbfs nodes by bus and address.
std::vector<std::string> usb_devices();

class UsbDevice {
 public:
  UsbDevice();
  ~UsbDevice();
  UsbDevice(const UsbDevice&) = delete;
  UsbDevice& operator=(const UsbDevice&) = delete;

  // Opens a device of usb_devices() for this process alone.
  bool open(const std::string& path);
  bool is_open() const;
  void close();

  // A descriptor request: its answer, at most size bytes, in buffer; the
  // bytes answered, or -1.
  int request(uint32_t code, void* buffer, int size);
  // One bulk transfer each way, bounded by the time-out.
  IoResult read(void* buffer, size_t length, int timeout_ms, const WaitCancel* cancel);
  IoResult write(const void* data, size_t length, int timeout_ms, const WaitCancel* cancel);

  struct Backend;

 private:
  std::unique_ptr<Backend> backend_;
};

}  // namespace plat
