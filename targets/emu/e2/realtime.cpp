// The real-time monitor, two 256-byte windows of target memory the
// emulator refreshes while the program runs, and the mirror memory map,
// the 64 KiB banks the emulator mirrors. A window read fills the bytes
// the emulator could not refresh from the layer's shadow and tells which
// bytes came fresh and which changed.
#include <algorithm>
#include <cstring>

#include "targets/emu/command.h"
#include "targets/emu/e2/e2.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

inline constexpr uint32_t kNone = 0xFFFFFFFF;
inline constexpr uint32_t kBank = 0xFF0000;
inline constexpr uint8_t kMirrorAreaByte = 0xFF;

bool window_number(int32_t n) { return n >= 0 && n < kWindows; }

int windows_in_use(uint8_t mask) {
  Command c(0x3B, 0x48, 3);
  c.byte(2, mask);
  return c.transact();
}

int find_mirror(uint32_t bank) {
  const RealtimeState& r = target().realtime;
  for (int i = 0; i < r.mirror_count; ++i)
    if (r.mirror[i].start <= bank && bank + 0xFFFF <= r.mirror[i].end) return i;
  return -1;
}

}  // namespace

int emu::e2::window_holding(uint32_t start, uint32_t end, bool* whole) {
  const RealtimeState& r = target().realtime;
  for (int n = 0; n < kWindows; ++n) {
    const RealtimeWindow& w = r.window[n];
    if (w.start.address == kNone || start < w.start.address || start > w.end) continue;
    *whole = end >= start && end <= w.end;
    return n;
  }
  *whole = false;
  return -1;
}

uint32_t emu::e2::window_start(int n) { return target().realtime.window[n].start.address; }

int emu::e2::read_window(int n, uint8_t* out) {
  RealtimeWindow& w = target().realtime.window[n];
  Command c(0x3A, 0x48, 3);
  c.byte(2, static_cast<uint8_t>(n));
  if (c.transact() != 0) return -1;
  c.copy_out(1, out, kWindowBytes);
  c.copy_out(1 + kWindowBytes, w.valid, kWindowBytes / 8);
  for (int k = 0; k < kWindowBytes; ++k) {
    const int i = k / 8, bit = 1 << (k % 8);
    if (bit == 1) w.changed[i] = 0;
    if (!(w.valid[i] & bit)) out[k] = w.shadow[k];
    if (w.shadow[k] != out[k]) w.changed[i] = static_cast<uint8_t>(w.changed[i] | bit);
  }
  std::memcpy(w.shadow, out, kWindowBytes);
  return 0;
}

void emu::e2::refresh_shadows(uint32_t address, const uint8_t* bytes, uint32_t count) {
  for (RealtimeWindow& w : target().realtime.window) {
    if (w.start.address == kNone) continue;
    const uint64_t from = std::max<uint64_t>(address, w.start.address);
    const uint64_t to = std::min<uint64_t>(uint64_t{address} + count, uint64_t{w.end} + 1);
    for (uint64_t a = from; a < to; ++a) w.shadow[a - w.start.address] = bytes[a - address];
  }
}

bool emu::e2::mirrored(uint32_t start, uint32_t end) {
  if (target().coverage.memory_mode != 0 || end < start) return false;
  const RealtimeState& r = target().realtime;
  for (int i = 0; i < r.mirror_count; ++i)
    if (r.mirror[i].start <= start && end <= r.mirror[i].end) return true;
  return false;
}

void emu::e2::clear_realtime_flags() {
  for (RealtimeWindow& w : target().realtime.window) {
    std::memset(w.valid, 0, sizeof w.valid);
    std::memset(w.changed, 0, sizeof w.changed);
  }
}

extern "C" int32_t Wvdi16MemInitRealtimeMonMap() {
  for (RealtimeWindow& w : target().realtime.window) {
    w.start = {kNone, 0, 0};
    w.end = kNone;
    w.attribute = 3;
  }
  // The emulator is told; what it answers does not change the windows.
  windows_in_use(3);
  return 0;
}

extern "C" int32_t Wvdi16MemSetRealtimeMonMap(int32_t n, deb_addr start, int32_t attribute) {
  if (!window_number(n)) return -1;
  RealtimeWindow& w = target().realtime.window[n];
  w.start = start;
  w.end = start.address + (kWindowBytes - 1);
  w.attribute = attribute;
  std::memset(w.shadow, 0, sizeof w.shadow);
  Command c(0x39, 0x48, 8);
  c.byte(2, static_cast<uint8_t>(n)).be32(3, start.address).byte(7, static_cast<uint8_t>(attribute));
  if (c.transact() != 0) return -1;
  return windows_in_use(static_cast<uint8_t>(1u << n));
}

extern "C" int32_t Wvdi16MemReadRealtimeMonMap(int32_t n, deb_addr* start, int32_t* attribute) {
  if (!window_number(n)) return -1;
  const RealtimeWindow& w = target().realtime.window[n];
  if (start) *start = w.start;
  if (attribute) *attribute = w.attribute;
  return 0;
}

extern "C" int32_t Wvdi16MemReadRealtimeMonMem(int32_t n, uint8_t* buffer) {
  if (!window_number(n) || !buffer) return -1;
  return e2::read_window(n, buffer);
}

extern "C" int32_t Wvdi16MemReadRealtimeMonValidFlag(int32_t n, uint8_t* out) {
  if (!window_number(n)) return -1;
  if (out) std::memcpy(out, target().realtime.window[n].valid, kWindowBytes / 8);
  return 0;
}

extern "C" int32_t Wvdi16MemReadRealtimeMonChangeFlag(int32_t n, uint8_t* out) {
  if (!window_number(n)) return -1;
  if (out) std::memcpy(out, target().realtime.window[n].changed, kWindowBytes / 8);
  return 0;
}

extern "C" int32_t Wvdi16MemSetRealtimeMonFlag(int32_t on) {
  target().realtime.read_flag = on != 0;
  return 0;
}

extern "C" int32_t Wvdi16MemSetKeepFlag(int32_t on) {
  target().realtime.keep_flag = on != 0;
  return 0;
}

extern "C" int32_t Wvdi16MemInitMirrorMemoryMap() {
  RealtimeState& r = target().realtime;
  r.mirror[0] = {0, {0, 0}, 0xFFFF};
  r.mirror_count = 1;
  for (int i = 1; i < kMirrorAreas; ++i) {
    r.mirror[i] = {kNone, {0, 0}, kNone};
    Command c(0x3D, 0x48, 3);
    c.byte(2, static_cast<uint8_t>(i));
    if (c.transact() != 0) return -1;
  }
  return 0;
}

extern "C" int32_t Wvdi16MemSetMirrorMemoryMap(deb_addr address) {
  RealtimeState& r = target().realtime;
  if (r.mirror_count >= kMirrorAreas) return wvdi::cb::err_push(wvdi::kErrMapArea);
  const uint32_t bank = address.address & kBank;
  if (find_mirror(bank) >= 0) return 0;
  int at = 0;
  while (at < r.mirror_count && r.mirror[at].start <= address.address) ++at;
  std::copy_backward(r.mirror + at, r.mirror + r.mirror_count, r.mirror + r.mirror_count + 1);
  r.mirror[at] = {bank, {0, 0}, bank + 0xFFFF};
  ++r.mirror_count;
  // The list keeps the bank even when the emulator refuses it.
  Command c(0x3C, 0x48, 7);
  c.byte(2, kMirrorAreaByte).be32(3, bank);
  return c.transact();
}

// The areas as four words each into the caller's buffer.
extern "C" int32_t Wvdi16MemReadMirrorMemoryMap(int32_t* count, deb_addr* out) {
  const RealtimeState& r = target().realtime;
  if (count) *count = r.mirror_count;
  if (out) std::memcpy(out, r.mirror, sizeof(MirrorArea) * static_cast<size_t>(r.mirror_count));
  return 0;
}

extern "C" int32_t Wvdi16MemCancelMirrorMemoryMap(deb_addr address) {
  RealtimeState& r = target().realtime;
  const int i = find_mirror(address.address & kBank);
  if (i < 0) return wvdi::cb::err_push(wvdi::kErrMapArea);
  if (i == 0) return 0;
  Command c(0x3D, 0x48, 3);
  c.byte(2, static_cast<uint8_t>(i));
  if (c.transact() != 0) return -1;
  std::copy(r.mirror + i + 1, r.mirror + r.mirror_count, r.mirror + i);
  --r.mirror_count;
  return 0;
}
