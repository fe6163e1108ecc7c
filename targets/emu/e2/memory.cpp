// Target memory through commands 0x30 and 0x31: transfers cut into pieces
// that fit the communication limits and never cross a region of the
// emulation-memory map, each piece telling the emulator which kind of
// memory it addresses.
#include <algorithm>
#include <cstring>

#include "targets/emu/access_widths.h"
#include "targets/emu/e2/memory_limits.h"
#include "targets/emu/command.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/e2/e2.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/memory_settings.h"
#include "targets/iface/settings.h"
#include "targets/transport/records.h"

using namespace emu;

namespace {

inline constexpr int32_t kShortWrite = e2::kShortTransfer;
inline constexpr uint32_t kErrWhileRunning = 1028;


// One read command of count bytes in one region.
int read_piece(uint32_t address, int32_t width, uint32_t count, uint8_t kind, uint8_t* out) {
  Command c(0x31, 0x00, 13);
  c.byte(2, static_cast<uint8_t>(width)).be32(4, address).be32(8, count).byte(12, kind);
  if (c.transact() != 0) return -1;
  if (c.be32_at(1) != count || c.received_from(5) < static_cast<int>(count))
    return wvdi::cb::err_push(kErrCommunication);
  c.copy_out(5, out, static_cast<int>(count));
  return 0;
}

int write_piece(uint32_t address, int32_t width, uint32_t count, uint8_t kind, const uint8_t* data) {
  Command c(0x30, 0x00, 13 + static_cast<int>(count));
  c.byte(2, static_cast<uint8_t>(width)).byte(3, target().session.verify != 0).be32(4, address).be32(8, count);
  if (uint8_t* d = c.data(12, static_cast<int>(count))) std::memcpy(d, data, count);
  c.byte(12 + static_cast<int>(count), kind);
  if (c.transact() != 0) return -1;
  return c.be32_at(1) == count ? 0 : kShortWrite;
}

// A read piece as the MCU's state allows it: while the program runs,
// from the real-time monitor's window that holds it, else (unless the
// real-time read flag forbids it) from the mirror copy where mirror says
// so, or from memory.
int read_while(uint32_t address, int32_t width, uint32_t count, uint8_t kind, bool mirror, uint8_t* out) {
  const Target& t = target();
  if (t.exec.executing && count > 0) {
    bool whole = false;
    const int w = e2::window_holding(address, address + count - 1, &whole);
    if (w >= 0 && whole) {
      uint8_t block[kWindowBytes];
      if (e2::read_window(w, block) != 0) return -1;
      std::memcpy(out, block + (address - e2::window_start(w)), count);
      return 0;
    }
    if (t.realtime.read_flag) return wvdi::cb::err_push(kErrWhileRunning);
    if (mirror) kind = e2::kMirrorMemory;
  }
  return read_piece(address, width, count, kind, out);
}

// Walks [address, address + bytes) by regions and pieces of at most
// limit bytes (whole units); done counts the bytes moved.
template <typename Piece>
int by_pieces(uint32_t address, uint64_t bytes, uint32_t unit, int limit, uint64_t& done, Piece piece) {
  const uint32_t most = std::max<uint32_t>(unit, static_cast<uint32_t>(limit) / unit * unit);
  done = 0;
  while (done < bytes) {
    const uint32_t a = static_cast<uint32_t>(address + done);
    const Region region = region_at(target().map, a);
    uint64_t n = std::min<uint64_t>({bytes - done, uint64_t{region.end} - a + 1, most});
    if (n >= unit) n -= n % unit;
    if (int r = piece(a, static_cast<uint32_t>(n), region.kind, done)) return r;
    done += n;
  }
  return 0;
}

}  // namespace

int emu::e2::read_bytes(uint32_t address, uint8_t* out, int count) {
  uint64_t done = 0;
  address &= wvdi::kAddressMask;
  const bool mirror = count > 0 && e2::mirrored(address, address + static_cast<uint32_t>(count) - 1);
  return by_pieces(address, static_cast<uint64_t>(count), 1, read_limit(), done,
                   [&](uint32_t a, uint32_t n, uint8_t kind, uint64_t at) {
                     return read_while(a, 0, n, kind, mirror, out + at);
                   });
}

extern "C" int32_t WvdiMemRead(const deb_addr* start, int32_t width, uint16_t* count, uint8_t* buffer) {
  uint32_t unit;
  if (!start || !count || !buffer || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t a = start->address & wvdi::kAddressMask;
  uint64_t bytes = uint64_t{*count} * unit;
  if (wvdi::watch_answer(a, static_cast<uint32_t>(bytes), buffer)) return 0;
  // A read past the top of the address space takes the whole units below
  // it and the bytes of the last unit one by one.
  uint32_t tail = 0;
  if (a + bytes - 1 > wvdi::kAddressMask) {
    const uint64_t room = uint64_t{wvdi::kAddressMask} - a + 1;
    bytes = room / unit * unit;
    tail = static_cast<uint32_t>(room - bytes);
  }
  uint64_t done = 0;
  const bool mirror = bytes + tail > 0 && e2::mirrored(a, static_cast<uint32_t>(a + bytes + tail - 1));
  const int r = by_pieces(a, bytes, unit, read_limit(), done, [&](uint32_t p, uint32_t n, uint8_t kind, uint64_t at) {
    return read_while(p, width, n, kind, mirror, buffer + at);
  });
  if (r != 0) {
    *count = static_cast<uint16_t>(done / unit);
    return r;
  }
  uint16_t units = static_cast<uint16_t>(bytes / unit);
  if (tail) {
    uint32_t got = 0;
    for (; got < tail; ++got) {
      const uint32_t p = static_cast<uint32_t>(a + bytes + got);
      if (read_while(p, 0, 1, region_at(target().map, p).kind, mirror, buffer + bytes + got) != 0) break;
    }
    if (got) {
      ++units;
      std::memset(buffer + bytes + got, 0, unit - got);
    }
    wvdi::cb::err_clear();
  }
  *count = units;
  if (target().realtime.keep_flag) e2::refresh_shadows(a, buffer, units * unit);
  wvdi::watch_keep(a, buffer, units * unit);
  return 0;
}

extern "C" int32_t WvdiMemWrite(const deb_addr* start, int32_t width, uint16_t count, const uint8_t* data) {
  uint32_t unit;
  if (!start || !data || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t a = start->address & wvdi::kAddressMask;
  uint64_t bytes = uint64_t{count} * unit;
  bool cut = false;
  if (a + bytes - 1 > wvdi::kAddressMask) {
    cut = a + bytes != uint64_t{wvdi::kAddressMask} + 1;
    bytes = uint64_t{wvdi::kAddressMask} - a + 1;
  }
  uint64_t done = 0;
  const int r = by_pieces(a, bytes, unit, write_limit(), done, [&](uint32_t p, uint32_t n, uint8_t kind, uint64_t at) {
    return write_piece(p, n % unit ? 0 : width, n, kind, data + at);
  });
  if (r != 0) return r;
  wvdi::mark_changed(wvdi::Change::kMemory);
  if (cut) return wvdi::cb::err_push(wvdi::kErrAddress);
  return 0;
}

extern "C" int32_t WvdiMemReadMon(uint32_t address, int32_t width, uint16_t* count, uint8_t* buffer, int32_t flag) {
  uint32_t unit;
  if (!count || !buffer || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t bytes = uint32_t{*count} * unit;
  Command c(0x31, 0x00, 13);
  c.byte(2, static_cast<uint8_t>(width)).be32(4, address).be32(8, bytes).byte(12, flag ? 0x80 : 0x01);
  if (c.transact() != 0) return -1;
  const uint32_t got = std::min(c.be32_at(1), bytes);
  c.copy_out(5, buffer, static_cast<int>(got));
  if (got != bytes) {
    *count = static_cast<uint16_t>(got / unit);
    return wvdi::cb::err_push(kErrCommunication);
  }
  return 0;
}

extern "C" int32_t WvdiMemWriteMon(uint32_t address, int32_t width, uint16_t count, const uint8_t* data, int32_t flag) {
  uint32_t unit;
  if (!data || !unit_of(width, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t bytes = uint32_t{count} * unit;
  if (bytes + 13 > static_cast<uint32_t>(trans::kFrameBytes)) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c(0x30, 0x00, 13 + static_cast<int>(bytes));
  c.byte(2, static_cast<uint8_t>(width)).byte(3, target().session.verify != 0).be32(4, address).be32(8, bytes);
  if (uint8_t* d = c.data(12, static_cast<int>(bytes))) std::memcpy(d, data, bytes);
  c.byte(12 + static_cast<int>(bytes), flag ? 0x80 : 0x01);
  if (c.transact() != 0) return -1;
  return c.be32_at(1) == bytes ? 0 : kShortWrite;
}

extern "C" const uint32_t* WvdiMemGetAccessWidthTbl() { return kAccessWidths; }
extern "C" int32_t WvdiMemReadEIB(const deb_addr*, uint8_t*) { return PushUnsupported(); }
extern "C" int32_t WvdiMemWriteEIB(const deb_addr*, uint8_t) { return PushUnsupported(); }
