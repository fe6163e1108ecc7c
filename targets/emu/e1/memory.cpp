// Memory through this firmware's memory commands: a size index and a
// unit count, read data followed by a status of their own, the data in
// the order of the caller's buffer; the monitor forms with their caps.
#include <algorithm>
#include <cstring>

#include "targets/emu/access_widths.h"
#include "targets/emu/e2/memory_limits.h"
#include "targets/emu/e1/e1.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/byte_order.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

using namespace emu;

namespace {

inline constexpr uint64_t kSpaceEnd = 0x1000000;
inline constexpr uint32_t kErrAddress = 13;
inline constexpr int kMonitorReadCap = 100;
inline constexpr int kMonitorWriteCap = 1000;


// One read command of units at address; the data into out.
int read_piece(uint8_t code, uint32_t address, int32_t size, uint32_t units, uint8_t* out) {
  const uint32_t bytes = units * kAccessWidths[size];
  Command c = e1::command(code, 8);
  c.be32(1, address & wvdi::kAddressMask).byte(5, static_cast<uint8_t>(size)).be16(6, static_cast<uint16_t>(units));
  if (c.transact() != 0) return -1;
  // The data's status follows the data, with its own error entries.
  const int status_at = 3 + static_cast<int>(bytes);
  if (c.received_from(status_at) > 0) {
    if (check_reply_bytes(0, c.frame().receive + status_at, c.received_from(status_at)) != 0) return -1;
  }
  c.copy_out(3, out, static_cast<int>(bytes));
  return 0;
}

int write_piece(uint8_t code, uint32_t address, int32_t size, uint32_t units, const uint8_t* data) {
  const uint32_t bytes = units * kAccessWidths[size];
  Command c = e1::command(code, 8);
  c.be32(1, address & wvdi::kAddressMask).byte(5, static_cast<uint8_t>(size)).be16(6, static_cast<uint16_t>(units));
  uint8_t* d = c.data(8, static_cast<int>(bytes));
  if (!d) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (bytes) std::memcpy(d, data, bytes);
  return c.transact();
}

// Units in pieces of at most limit bytes; *done the units that went.
template <typename Piece>
int by_pieces(uint32_t address, uint32_t unit, uint32_t units, int limit, uint32_t* done, Piece piece) {
  const uint32_t per = std::max<uint32_t>(1, static_cast<uint32_t>(limit) / unit);
  *done = 0;
  while (*done < units) {
    const uint32_t n = std::min(per, units - *done);
    if (piece(address + *done * unit, n, *done * unit) != 0) return -1;
    *done += n;
  }
  return 0;
}

int read_units(uint8_t code, const deb_addr* at, int32_t size, uint16_t* count, uint8_t* buffer, int limit) {
  uint32_t unit = 0;
  if (!at || !count || !buffer || !unit_of(size, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t address = at->address & wvdi::kAddressMask;
  uint32_t units = at->is_bit_address == 1 ? 1 : *count;
  // Across the top of the space: whole units below it, the split unit's
  // bytes read one by one and the rest of it 0.
  uint32_t whole = units, split_bytes = 0;
  if (address + uint64_t{units} * unit > kSpaceEnd) {
    whole = static_cast<uint32_t>((kSpaceEnd - address) / unit);
    split_bytes = static_cast<uint32_t>((kSpaceEnd - address) % unit);
  }
  uint32_t done = 0;
  const int r = by_pieces(address, unit, whole, limit, &done, [&](uint32_t a, uint32_t n, uint32_t offset) {
    return read_piece(code, a, size, n, buffer + offset);
  });
  if (r != 0) {
    *count = static_cast<uint16_t>(done);
    return -1;
  }
  if (split_bytes) {
    uint8_t* tail = buffer + whole * unit;
    std::memset(tail, 0, unit);
    if (read_piece(code, address + whole * unit, 0, split_bytes, tail) != 0) {
      *count = static_cast<uint16_t>(whole);
      return -1;
    }
    ++whole;
  }
  *count = static_cast<uint16_t>(whole);
  return 0;
}

int write_units(uint8_t code, const deb_addr* at, int32_t size, uint32_t units, const uint8_t* data, int limit) {
  uint32_t unit = 0;
  if (!at || !data || !unit_of(size, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t address = at->address & wvdi::kAddressMask;
  uint32_t whole = units, split_bytes = 0;
  const bool cut = address + uint64_t{units} * unit > kSpaceEnd;
  if (cut) {
    whole = static_cast<uint32_t>((kSpaceEnd - address) / unit);
    split_bytes = static_cast<uint32_t>((kSpaceEnd - address) % unit);
  }
  uint32_t done = 0;
  if (by_pieces(address, unit, whole, limit, &done, [&](uint32_t a, uint32_t n, uint32_t offset) {
        return write_piece(code, a, size, n, data + offset);
      }) != 0)
    return -1;
  if (split_bytes && write_piece(code, address + whole * unit, 0, split_bytes, data + whole * unit) != 0) return -1;
  wvdi::mark_changed(wvdi::Change::kMemory);
  if (cut) return wvdi::cb::err_push(kErrAddress);
  return 0;
}

}  // namespace

int emu::e1::read_bytes(uint32_t address, uint8_t* out, int count) {
  int done = 0;
  while (done < count) {
    auto n = static_cast<uint16_t>(std::min(count - done, 0xFFFF));
    const deb_addr piece{address + static_cast<uint32_t>(done), 0, 0};
    if (read_units(0x31, &piece, 0, &n, out + done, read_limit()) != 0) return -1;
    if (n == 0) break;
    done += n;
  }
  return 0;
}

int emu::e1::parallel_write_payload(const deb_addr* at, int32_t size, int32_t count, const uint8_t* data,
                                    uint8_t* out) {
  uint32_t unit = 0;
  if (!at || !data || !unit_of(size, unit) || count < 0 || count > 0xFFFF ||
      static_cast<uint64_t>(count) * unit > 65536)
    return wvdi::cb::err_push(wvdi::kErrParameter);
  wvdi::put_be32(out + 1, at->address & wvdi::kAddressMask);
  out[0] = 0x30;
  out[5] = static_cast<uint8_t>(size);
  out[6] = static_cast<uint8_t>(count >> 8);
  out[7] = static_cast<uint8_t>(count);
  const uint32_t bytes = static_cast<uint32_t>(count) * unit;
  std::memcpy(out + 8, data, bytes);
  return static_cast<int>(8 + bytes);
}

extern "C" int32_t WvdiMemRead(const deb_addr* at, int32_t size, uint16_t* count, uint8_t* buffer) {
  return read_units(0x31, at, size, count, buffer, read_limit());
}

extern "C" int32_t WvdiMemWrite(const deb_addr* at, int32_t size, uint16_t count, const uint8_t* data) {
  return write_units(0x30, at, size, count, data, write_limit());
}

extern "C" int32_t WvdiMemReadMon(uint32_t address, int32_t size, uint16_t* count, uint8_t* buffer, int32_t flag) {
  uint32_t unit = 0;
  if (!count || !buffer || !unit_of(size, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const auto units = static_cast<uint32_t>(std::min<uint32_t>(*count, kMonitorReadCap / unit));
  if (read_piece(flag ? 0xD5 : 0xD1, address, size, units, buffer) != 0) return -1;
  *count = static_cast<uint16_t>(units);
  return 0;
}

extern "C" int32_t WvdiMemWriteMon(uint32_t address, int32_t size, uint16_t count, const uint8_t* data, int32_t flag) {
  uint32_t unit = 0;
  if (!data || !unit_of(size, unit)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const auto units = static_cast<uint32_t>(std::min<uint32_t>(count, kMonitorWriteCap / unit));
  if (write_piece(flag ? 0xD4 : 0xD0, address, size, units, data) != 0) return -1;
  wvdi::mark_changed(wvdi::Change::kMemory);
  return 0;
}

extern "C" const uint32_t* WvdiMemGetAccessWidthTbl() { return kAccessWidths; }
