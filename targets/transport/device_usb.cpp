#include "targets/transport/device_usb.h"

#include <algorithm>

#include "platform/shared_library.h"

namespace trans {
namespace {

using UsbOpenFn = int (*)(int);
using UsbCloseFn = void (*)();
using UsbReadFn = int (*)(int, void*, int);
using UsbWriteFn = int (*)(int, const void*, int);
using UsbSetWriteLenFn = int (*)(int);
using UsbGetWriteLenFn = int (*)();

// The module's functions, process-wide; a missing one answers 0.
struct UsbModule {
  void* library = nullptr;
  UsbOpenFn open = nullptr;
  UsbCloseFn close = nullptr;
  UsbReadFn read = nullptr;
  UsbReadFn read_dma = nullptr;
  UsbWriteFn write = nullptr;
  UsbSetWriteLenFn set_write_length = nullptr;
  UsbGetWriteLenFn get_write_length = nullptr;

  void resolve() {
    open = reinterpret_cast<UsbOpenFn>(plat::library_symbol(library, "UsbOpen"));
    close = reinterpret_cast<UsbCloseFn>(plat::library_symbol(library, "UsbClose"));
    read = reinterpret_cast<UsbReadFn>(plat::library_symbol(library, "UsbRead"));
    read_dma = reinterpret_cast<UsbReadFn>(plat::library_symbol(library, "UsbReadDMA"));
    write = reinterpret_cast<UsbWriteFn>(plat::library_symbol(library, "UsbWrite"));
    set_write_length = reinterpret_cast<UsbSetWriteLenFn>(plat::library_symbol(library, "UsbSetWriteLen"));
    get_write_length = reinterpret_cast<UsbGetWriteLenFn>(plat::library_symbol(library, "UsbGetWriteLen"));
  }
  void forget() { *this = UsbModule{}; }
};

UsbModule g_usb;

int usb_read(void* buffer, int length) { return g_usb.read ? g_usb.read(kUsbReadPipe, buffer, length) : 0; }

}  // namespace

std::string usb_second_module_path(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < name_start) dot = path.size();
  return path.substr(0, dot) + "_DK" + path.substr(dot);
}

TransUsb::~TransUsb() {
  if (handle_ != -1 && g_usb.close) g_usb.close();
}

int TransUsb::Open(const TransOpenRequest* request) {
  if (open_) return kOpenFailed;
  std::string path = request->usb_path;
  // The transport answers a code only: a damaged module is refused
  // before it is loaded, its reason not kept.
  std::string why;
  void* library = plat::open_library(path, why);
  if (!library) return kOpenFailed;
  g_usb.forget();
  g_usb.library = library;
  for (int attempt = 0; attempt < 2; ++attempt) {
    g_usb.resolve();
    busy_ = 1;
    position_ = count_ = 0;
    handle_ = g_usb.open ? g_usb.open(request->usb_product) : -1;
    if (handle_ != -1) break;
    if (attempt == 1 || !second_module_) {
      busy_ = 0;
      return kOpenFailed;
    }
    // Never through the library search path: only beside the given one.
    plat::close_library(g_usb.library);
    g_usb.forget();
    g_usb.library = plat::open_library(usb_second_module_path(path), why);
    if (!g_usb.library) {
      busy_ = 0;
      return kOpenFailed;
    }
  }
  product_ = request->usb_product;
  second_ = request->usb_second;
  open_ = connected_ = 1;
  busy_ = 0;
  return kOk;
}

int TransUsb::Write(const void* data, int length) {
  position_ = count_ = 0;
  if (!connected_) return kUsbNotConnected;
  int written = g_usb.write ? g_usb.write(kUsbWritePipe, data, length) : 0;
  return written == length ? kOk : kWriteFailed;
}

int TransUsb::fetch(size_t n) {
  n = std::min(n, kUsbReadBufferSize - count_);
  int got = usb_read(buffer_ + count_, static_cast<int>(n));
  if (got <= 0) return kReadFailed;
  count_ += std::min(static_cast<size_t>(got), n);
  return kOk;
}

int TransUsb::Read(uint8_t* byte, int mode) {
  if (!connected_) return kUsbNotConnected;
  if (position_ < count_) {
    *byte = buffer_[position_++];
    return kOk;
  }
  position_ = count_ = 0;
  // The module's reads wait by their own bound, which the cancel cannot
  // cut short: none starts once the exchange's time is up or it was
  // ended.
  if (past_deadline() || (cancel_ && cancel_->is_set())) return kReadFailed;
  if (int r = fetch(kUsbPacket)) return r;
  if (mode == 0 && length_reassembly_) {
    // A length-prefixed frame: the rest of it in reads of whole packets.
    if (count_ < 2) return kReadFailed;
    size_t total = size_t{buffer_[0]} * 256 + buffer_[1];
    if (total > kUsbReadBufferSize) return kReadFailed;
    while (count_ < total) {
      size_t missing = total - count_;
      if (int r = fetch((missing + kUsbPacket - 1) / kUsbPacket * kUsbPacket)) {
        position_ = count_ = 0;
        return r;
      }
    }
    count_ = std::max(total, size_t{2});
  }
  *byte = buffer_[position_++];
  return kOk;
}

int TransUsb::ReadBlock(void* buffer, int* length) {
  int got = g_usb.read_dma ? g_usb.read_dma(kUsbReadPipe, buffer, *length) : 0;
  *length = got > 0 ? got : 0;
  return got > 0 ? kOk : kReadFailed;
}

void TransUsb::SetWriteLength(int length) {
  if (g_usb.set_write_length) g_usb.set_write_length(length);
}

int TransUsb::GetWriteLength() {
  return g_usb.get_write_length ? g_usb.get_write_length() : kUsbDefaultWriteLength;
}

int TransUsb::Close() {
  if (!open_) return kAlreadyOpen;
  if (handle_ != -1 && g_usb.close) g_usb.close();
  handle_ = -1;
  open_ = busy_ = connected_ = 0;
  return kOk;
}

int TransUsb::BreakPulse() {
  busy_ = 0;
  return kOk;
}

int TransUsb::CheckLink() {
  if (open_) Close();
  return kLineRefused;
}

}  // namespace trans
