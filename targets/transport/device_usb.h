// The USB link through the USB transport module (UxUSB.so), loaded by
// path at every USB open and kept loaded; its functions are resolved by
// name each time.
#pragma once

#include <atomic>
#include <string>

#include "targets/transport/device.h"

namespace trans {

inline constexpr size_t kUsbReadBufferSize = 65636;
inline constexpr int kUsbPacket = 64;
inline constexpr int kUsbReadPipe = 3;
inline constexpr int kUsbWritePipe = 2;
inline constexpr int kUsbDefaultWriteLength = 4096;

// The module tried when the given one finds no device: the same name
// with "_DK" before its extension, in the same folder.
std::string usb_second_module_path(const std::string& path);

class TransUsb final : public TransDev {
 public:
  using TransDev::TransDev;
  ~TransUsb() override;
  int Open(const TransOpenRequest* request) override;
  int Write(const void* data, int length) override;
  int Read(uint8_t* byte, int mode) override;
  int ReadBlock(void* buffer, int* length) override;
  void SetWriteLength(int length) override;
  int GetWriteLength() override;
  void Purge() override {}
  int Close() override;
  int BreakPulse() override;
  int IsBusy() override { return busy_; }
  int CheckLink() override;
  // Whether a failed open tries the "_DK" module beside the given one.
  void set_second_module(bool on) { second_module_ = on; }
  // Whether a length-prefixed reply is read in whole packets by its
  // length field; else every read fetches one packet and hands its
  // bytes out one by one.
  void set_length_reassembly(bool on) { length_reassembly_ = on; }

 private:
  // Asks the module for up to n bytes behind what the buffer holds.
  int fetch(size_t n);

  int handle_ = -1;
  std::atomic<int> busy_{0};
  int connected_ = 0;
  int product_ = 0;
  int second_ = 0;
  bool second_module_ = true;
  bool length_reassembly_ = true;
  size_t position_ = 0;
  size_t count_ = 0;
  uint8_t buffer_[kUsbReadBufferSize];
};

}  // namespace trans
