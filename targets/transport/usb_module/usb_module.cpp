/*
 * Keeps one USB device open in a process-wide state and moves bytes through it for the exported
 * functions. An open walks the listed devices until one matches the product, then reads and checks
 * its configuration descriptor before giving out a handle. Transfers go through two small helpers
 * that turn failure into a count of 0. UsbRead and UsbWrite react to such a 0 by reopening the
 * device with the remembered product, while the DMA and file variants just report it. A reopen
 * that succeeds issues a new handle number, and the file variants accept only the current one.
 */
#include "targets/transport/usb_module/usb_module.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "platform/usb_device.h"

namespace uxusb {
namespace {

struct ModuleState {
  plat::UsbDevice device;
  // -1 means closed. Numbers come from next_handle, which grows with each successful open, so a
  // handle from an earlier open does not match a later one.
  int handle = -1;
  int next_handle = 1;
  char path[kDevicePathSize] = {};
  std::unique_ptr<uint8_t[]> configuration;
  int interface_offset = -1;
  int endpoints[kMaxEndpoints] = {};
  int endpoint_count = 0;
  // Set only by a successful open and left alone by UsbClose, which is how reopen knows what to
  // look for; 0 accepts any product.
  int product_id = 0;
  int write_length = kInitialWriteLength;
  int last_index = -1;
};
ModuleState g;

void pause_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Waits for the layer to list a device; once one appears after the
// first round, gives it time to settle.
void wait_for_listing() {
  // Twelve rounds of 166 ms wait about two seconds in all. A device listed in round 0 was there
  // already and skips the 3000 ms settling pause.
  for (int round = 0; round < kListRounds; ++round) {
    if (!plat::usb_devices().empty()) {
      if (round > 0) pause_ms(kSettleMs);
      return;
    }
    pause_ms(kListRoundMs);
  }
}

bool open_with_tries(const std::string& path) {
  for (int t = 0; t < kOpenTries; ++t) {
    if (t) pause_ms(kOpenPauseMs);
    if (g.device.open(path)) return true;
  }
  return false;
}

int product_of_open_device() {
  uint8_t d[kDeviceDescriptorSize] = {};
  // Both product bytes must have arrived, so at least 12 bytes are needed. The low byte comes
  // first: 34 12 gives 0x1234. The -1 lies outside the range of real ids.
  if (g.device.request(plat::kUsbDeviceRequest, d, sizeof d) < kProductIdOffset + 2) return -1;
  return d[kProductIdOffset] | (d[kProductIdOffset + 1] << 8);
}

// On true the matching device is left open in g.device; one that opens but does not match is
// closed before the next is tried.
bool find_device(int product_id, bool wait) {
  if (wait) wait_for_listing();
  std::vector<std::string> devices = plat::usb_devices();
  for (size_t i = 0; i < devices.size(); ++i) {
    g.last_index = static_cast<int>(i);
    std::strncpy(g.path, devices[i].c_str(), kDevicePathSize - 1);
    g.path[kDevicePathSize - 1] = 0;
    // A path that does not fit with its terminator, 252 characters or more, is passed over without
    // an open.
    if (devices[i].size() >= kDevicePathSize || !open_with_tries(devices[i])) continue;
    if (product_id == 0 || product_of_open_device() == product_id) return true;
    g.device.close();
  }
  return false;
}

void forget_descriptors() {
  g.interface_offset = -1;
  g.endpoint_count = 0;
}

int open_device(int product_id, bool wait) {
  forget_descriptors();
  g.handle = -1;
  if (!find_device(product_id, wait)) return -1;
  // A failed allocation gives null instead of throwing, and then takes the same refusal path as a
  // failed request.
  g.configuration.reset(new (std::nothrow) uint8_t[kConfigurationBufferSize]());
  int n = g.configuration ? g.device.request(plat::kUsbConfigurationRequest, g.configuration.get(),
                                             kConfigurationBufferSize)
                          : -1;
  if (n <= 0 || !check_configuration(g.configuration.get(), n, g.endpoints, &g.endpoint_count)) {
    UsbClose();
    return -1;
  }
  g.interface_offset = g.configuration[0];
  g.product_id = product_id;
  g.handle = g.next_handle++;
  return g.handle;
}

// Does not wait for a listing, so a device that has gone is reported quickly. The close also drops
// the old handle and descriptors, whether or not the open then succeeds.
bool reopen() {
  UsbClose();
  return open_device(g.product_id, false) != -1;
}

int read_once(void* buffer, int length) {
  if (length <= 0) return 0;
  plat::IoResult r = g.device.read(buffer, static_cast<size_t>(length), kTransferTimeoutMs, nullptr);
  return r.ok() ? static_cast<int>(r.count) : 0;
}

int write_once(const void* data, int length) {
  if (length <= 0) return 0;
  plat::IoResult r = g.device.write(data, static_cast<size_t>(length), kTransferTimeoutMs, nullptr);
  return r.ok() ? static_cast<int>(r.count) : 0;
}

// One chunk; a chunk that moves nothing gets one more try on a reopened
// device.
int write_chunk(const uint8_t* data, int length) {
  int n = write_once(data, length);
  if (n == 0 && reopen()) n = write_once(data, length);
  return n;
}

}  // namespace

bool check_configuration(const uint8_t* c, int size, int endpoints[kMaxEndpoints], int* endpoint_count) {
  *endpoint_count = 0;
  // The size test comes first because bytes up to c[4] are read after it. Type 2 is a
  // configuration, and c[4] is its interface count.
  if (size < 5 || c[1] != 2 || c[4] != 1 || c[0] < 2) return false;
  int at = c[0];
  if (at + 5 > size || c[at] < 2 || c[at + 1] != 4 || c[at + 2] != 0) return false;
  int count = c[at + 4];
  at += c[at];
  for (int i = 0; i < count && i < kMaxEndpoints; ++i) {
    // Length and type must lie inside the buffer before they are read, and then the whole
    // descriptor must. In a 32-byte buffer an endpoint at 25 of length 7 just fits.
    if (at + 2 > size || c[at] < 2 || at + c[at] > size) return false;
    if (i < count - 1 && c[at + 1] != 5) return false;
    // Keeps the descriptor's offset in the buffer, not the endpoint address.
    endpoints[(*endpoint_count)++] = at;
    at += c[at];
  }
  return true;
}

}  // namespace uxusb

using uxusb::g;

extern "C" {

void InitDLL(intptr_t, intptr_t, intptr_t) {}
void ExitDLL() {}
int InitInstance() { return 1; }
int ExitInstance() { return 1; }

int UsbOpen(int product_id) { return uxusb::open_device(product_id, true); }

void UsbClose() {
  g.device.close();
  g.handle = -1;
  g.configuration.reset();
  uxusb::forget_descriptors();
}

// A read that moves nothing returns 0 even if the reopen works; the fresh device serves the next
// call.
int UsbRead(int, void* buffer, int length) {
  if (g.handle == -1) return 0;
  int n = uxusb::read_once(buffer, length);
  if (n == 0) uxusb::reopen();
  return n;
}

int UsbReadDMA(int, void* buffer, int length) { return g.handle == -1 ? 0 : uxusb::read_once(buffer, length); }

// The test for -1 keeps a caller's invalid handle from matching the closed state, which is also
// -1.
int UsbReadFile(int handle, void* buffer, int length) {
  return handle != -1 && handle == g.handle ? uxusb::read_once(buffer, length) : 0;
}

int UsbWrite(int, const void* data, int length) {
  // Writing on a closed device tries to open it first, whereas the reads answer 0.
  if (g.handle == -1 && !uxusb::reopen()) return 0;
  const auto* p = static_cast<const uint8_t*>(data);
  if (length <= g.write_length) return uxusb::write_chunk(p, length);
  int done = 0;
  while (done < length) {
    // With the initial limit of 4096, 10000 bytes go out as 4096, 4096 and 1808. A chunk sent in
    // part is continued from where it stopped, as done grows by the count really moved.
    int chunk = length - done < g.write_length ? length - done : g.write_length;
    int n = uxusb::write_chunk(p + done, chunk);
    if (n == 0) break;
    done += n;
  }
  return done;
}

int UsbWriteFile(int handle, const void* data, int length) {
  return handle != -1 && handle == g.handle ? uxusb::write_once(data, length) : 0;
}

// Answers the length asked for, even when the default was put in its place; UsbGetWriteLen tells
// the one in force.
int UsbSetWriteLen(int length) {
  // A chunk of no bytes would never end a write.
  g.write_length = length > 0 ? length : uxusb::kInitialWriteLength;
  return length;
}

int UsbGetWriteLen() { return g.write_length; }

}  // extern "C"
