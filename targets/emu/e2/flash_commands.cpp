// The emulator's configuration and its flash: the monitor program, the
// FPGA image and the flex table loaded block by block (the caller cuts
// the blocks), parts of the flash cancelled, a configuration script run,
// and raw command records exchanged. The layer keeps nothing of these.
// Counts and lengths the command cannot carry are refused (6) before
// anything is sent.
#include <algorithm>
#include <cstring>
#include <memory>

#include "targets/emu/command.h"
#include "targets/emu/e2/flash_records.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/transport/transport.h"

using namespace emu;

namespace {

inline constexpr int kMonitorHeader = 10;
inline constexpr int kFpgaHeader = 6;
inline constexpr int kFlexEntryHeader = 2 + kFlexNameBytes + 1;
inline constexpr int kMostCount = 255;
inline constexpr int kQueueBytes = 1024;

// The cancel forms of command 0xF7.
inline constexpr uint8_t kCancelAll = 0x00;
inline constexpr uint8_t kCancelMonitors = 0x02;
inline constexpr uint8_t kCancelListedMonitors = 0x04;
inline constexpr uint8_t kCancelFlex = 0x08;
inline constexpr uint8_t kCancelListedFlex = 0x10;

int refuse() { return wvdi::cb::err_push(wvdi::kErrParameter); }
bool countable(int32_t n) { return n >= 0 && n <= kMostCount; }

int cancel(uint8_t form) {
  Command c(0xF7, 0x00, 5);
  c.byte(2, form);
  return c.transact();
}

}  // namespace

extern "C" int32_t WvdiInitReadConfig(int32_t* a, int16_t* b, int32_t* c, int32_t* d) {
  Command cmd(0xE1, 0x00, 2);
  if (cmd.transact() != 0) return -1;
  if (a) *a = static_cast<int8_t>(cmd.at(1));
  if (b) *b = static_cast<int16_t>(cmd.be16_at(2));
  if (c) *c = static_cast<int32_t>(cmd.be32_at(4));
  if (d) *d = static_cast<int8_t>(cmd.at(8));
  return 0;
}

extern "C" int32_t WvdiInitComAbort(uint8_t kind, int32_t value, char* answer) {
  Command c(0xE2, 0x00, 4);
  c.byte(2, static_cast<uint8_t>(value)).byte(3, kind);
  if (c.transact() != 0) return -1;
  if (answer) *answer = static_cast<char>(c.at(1));
  return 0;
}

extern "C" int32_t WvdiInitReadComQue(int32_t* count, char* buffer) {
  Command c(0xE3, 0x00, 2);
  if (c.transact() != 0) return -1;
  const int n = static_cast<int8_t>(c.at(1));
  // Only the bytes that came, and never past the caller's buffer; the
  // count says how many those are.
  const int have = std::clamp(std::min(n, c.received_from(2)), 0, kQueueBytes);
  if (buffer) c.copy_out(2, reinterpret_cast<uint8_t*>(buffer), have);
  if (count) *count = have;
  return 0;
}

extern "C" int32_t WvdiInitChangeMon(int16_t* number) {
  if (!number) return refuse();
  Command c(0xF0, 0x00, 4);
  c.be16(2, static_cast<uint16_t>(*number));
  return c.transact();
}

extern "C" int32_t WvdiInitRestartMon() { return Command(0xF1, 0x00, 2).transact(); }

extern "C" int32_t WvdiInitLoadMon(uint8_t a, int32_t b, const deb_addr* address, uint16_t length, const uint8_t* data) {
  if (!address || (length && !data) || length > trans::kFrameBytes - kMonitorHeader) return refuse();
  Command c(0xF2, 0x00, kMonitorHeader + length);
  c.byte(2, a).byte(3, static_cast<uint8_t>(b)).be32(4, address->address).be16(8, length);
  if (length) std::memcpy(c.data(kMonitorHeader, length), data, length);
  return c.transact();
}

extern "C" int32_t WvdiInitLoadFpga(uint8_t a, int32_t b, uint16_t length, const uint8_t* data) {
  if ((length && !data) || length > trans::kFrameBytes - kFpgaHeader) return refuse();
  Command c(0xF3, 0x00, kFpgaHeader + length);
  c.byte(2, a).byte(3, static_cast<uint8_t>(b)).be16(4, length);
  if (length) std::memcpy(c.data(kFpgaHeader, length), data, length);
  return c.transact();
}

extern "C" int32_t WvdiInitLoadFlexInfo(uint8_t* record) {
  if (!record) return refuse();
  const auto& r = *reinterpret_cast<const FlexInfoRecord*>(record);
  if (!countable(r.count)) return refuse();
  int length = 3 + 1;
  for (int i = 0; i < r.count; ++i) {
    if (r.text_lengths[i] < 0 || r.text_lengths[i] > kFlexTextBytes) return refuse();
    length += kFlexEntryHeader + r.text_lengths[i];
  }
  if (length > trans::kFrameBytes) return refuse();
  Command c(0xF5, 0x00, length);
  c.byte(2, static_cast<uint8_t>(r.count));
  int at = 3;
  for (int i = 0; i < r.count; ++i) {
    const int n = r.text_lengths[i];
    c.byte(at, r.identifiers[i]).byte(at + 1, static_cast<uint8_t>(n));
    std::memcpy(c.data(at + 2, kFlexNameBytes), r.names[i], kFlexNameBytes);
    c.byte(at + 2 + kFlexNameBytes, r.kinds[i]);
    if (n) std::memcpy(c.data(at + kFlexEntryHeader, n), r.texts[i], static_cast<size_t>(n));
    at += kFlexEntryHeader + n;
  }
  return c.transact();
}

// The entries are read as far as the reply holds them whole; the count
// says how many were.
extern "C" int32_t WvdiInitGetFlexInfo(uint8_t* record) {
  if (!record) return refuse();
  Command c(0xF6, 0x00, 2);
  if (c.transact() != 0) return -1;
  auto& r = *reinterpret_cast<FlexInfoRecord*>(record);
  r.flag = c.at(1);
  r.value = c.be32_at(2);
  const int n = std::max<int>(static_cast<int8_t>(c.at(6)), 0);
  int at = 7, read = 0;
  for (; read < n && c.received_from(at) >= 2; ++read) {
    const int length = c.at(at + 1);
    if (c.received_from(at + 2) < length) break;
    r.identifiers[read] = c.at(at);
    r.text_lengths[read] = length;
    c.copy_out(at + 2, r.texts[read], length);
    at += 2 + length;
  }
  r.count = read;
  return 0;
}

extern "C" int32_t WvdiInitCancelFlashMem() { return cancel(kCancelAll); }

extern "C" int32_t WvdiInitCancelFlashMon(int32_t n, const int16_t* numbers) {
  if (n == 0) return cancel(kCancelMonitors);
  if (!countable(n) || !numbers) return refuse();
  Command c(0xF7, 0x00, 5 + 2 * n);
  c.byte(2, kCancelListedMonitors).byte(3, static_cast<uint8_t>(n));
  for (int i = 0; i < n; ++i) c.be16(5 + 2 * i, static_cast<uint16_t>(numbers[i]));
  return c.transact();
}

extern "C" int32_t WvdiInitCancelFlashFlex(int32_t n, const char* identifiers) {
  if (n == 0) return cancel(kCancelFlex);
  if (!countable(n) || !identifiers) return refuse();
  Command c(0xF7, 0x00, 5 + n);
  c.byte(2, kCancelListedFlex).byte(4, static_cast<uint8_t>(n));
  std::memcpy(c.data(5, n), identifiers, static_cast<size_t>(n));
  return c.transact();
}

extern "C" int32_t WvdiInitExeConfig(int32_t n, const uint8_t* bytes) {
  if (!countable(n) || (n && !bytes)) return refuse();
  Command c(0xFA, 0x00, 3 + n);
  c.byte(2, static_cast<uint8_t>(n));
  if (n) std::memcpy(c.data(3, n), bytes, static_cast<size_t>(n));
  return c.transact();
}
